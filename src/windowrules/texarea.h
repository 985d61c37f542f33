// The area of a 256 x 256 bitmap that a side shows, as the texture dialog
// edits it: the corners and their limits, what a pointer move over the
// picture does, the fine-tuning steps, the places of the selection outline
// and its handles, and the read-outs. The dialog only forwards its mouse and
// button events here and draws what comes back.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <Qt>
#include <array>

namespace uvo {

// The allowed ranges of the corners (SelMinX1 ... SelMaxY2).
struct TexAreaLimits {
    double MinX1 = 0, MaxX1 = 254;
    double MinX2 = 1, MaxX2 = 255;
    double MinY1 = 0, MaxY1 = 254;
    double MinY2 = 1, MaxY2 = 255;
};

// What a left-button drag over the picture changes (AreaDragMode): a
// corner 0..3 (top-left, top-right, bottom-right, bottom-left), the whole
// area, or nothing.
constexpr int kAreaDragNone = -1;
constexpr int kAreaDragWhole = 99;

// The corner handles are 9 x 9 pixels, centred on their corners.
constexpr double kAreaHandleSize = 9;

// The area being edited, in pixels of the picture as displayed (0..255, X to
// the right, Y downward; X1..X2 and Y1..Y2 inclusive), with the drag state.
// A new dialog starts with (0, 0)-(200, 150).
struct TexAreaEdit {
    double X1 = 0, Y1 = 0, X2 = 200, Y2 = 150;
    TexAreaLimits lim;
    int DragMode = 0;
    double AnchorX = 0, AnchorY = 0;  // where the last move of the whole area was applied
    bool HandlesVisible = true;
};

// Sets the variable limits from the corners: MaxX1 = X2 - 1, MaxY1 = Y2 - 1,
// MinX2 = X1 + 1, MinY2 = Y1 + 1.
void RecomputeAreaLimits(TexAreaEdit& a);

// The pointer shape over the picture.
enum class AreaCursor {
    Arrow,
    SizeFDiag,  // handles 0 and 2: from top left to bottom right
    SizeBDiag,  // handles 1 and 3: from top right to bottom left
    SizeAll,    // inside the area: the whole area moves
};

// The places of the selection outline and of the four handles (0 on (X1, Y1),
// 1 on (X2, Y1), 2 on (X2, Y2), 3 on (X1, Y2)), in picture pixels.
struct AreaShapes {
    QRectF outline;  // X1, Y1, X2 - X1 + 1 wide, Y2 - Y1 + 1 high
    std::array<QRectF, 4> handles;
};

struct AreaMoveResult {
    bool setCursor = false;        // no button was pressed: the cursor becomes `cursor`
    AreaCursor cursor = AreaCursor::Arrow;
    bool handlesChanged = false;   // the handles are to be shown or hidden (a.HandlesVisible)
    // The outline and the handles are to be drawn at `shapes`, and the
    // read-out rebuilt (not when the drag mode is "nothing").
    bool placed = false;
    AreaShapes shapes;
};

// A pointer move over the picture at (x, y) with `buttons` held:
// - no button: the hit test sets the drag mode and the cursor; the handles
//   win over the inside (a handle box and the inside count strictly, so the
//   left and top border pixels x = X1, y = Y1 are not inside, x = X2, y = Y2 are);
// - exactly the left button: the drag mode's corner follows the pointer
//   within its limits, or the whole area moves by the pointer's way and
//   stops at the picture's edges with its size kept; the handles hide;
// - any other buttons: nothing changes.
AreaMoveResult AreaPointerMove(TexAreaEdit& a, Qt::MouseButtons buttons, double x, double y);

// A fine-tuning button 0..7 (X1-1, Y1-1, X1+1, Y1+1, X2-1, Y2-1, X2+1, Y2+1):
// a step that would cross a limit leaves the value at the limit. Returns the
// new places of the outline and the handles (the read-out is always rebuilt).
AreaShapes FineTuneStep(TexAreaEdit& a, int index);

// FangpunkteAusrichten: an empty or inverted range is corrected first (Y1 =
// Y2 - 1, and likewise X1 = X2 - 1; when that would leave the picture the
// range becomes 0..1), so that no outline of width or height 0 or less is
// drawn; then the places of the outline and handles.
AreaShapes FangpunkteAusrichten(TexAreaEdit& a);
// The places for the area as it stands, without correcting it.
AreaShapes AreaShapesOf(const TexAreaEdit& a);

// The fine-tuning read-out (labFineTPos): four lines, each ended by CR LF,
// numbers with at least three digits: "X1: 016      X2: 143", "Y1: ...",
// "Width: 127", "Height: 063" (texts 636 and 637 in the dialog's language).
QString FineTunePositionText(const TexAreaEdit& a, int languageOffset);

// The selection read-outs labPoint(0..5): X1, Y1, X2, Y2, X2 - X1, Y2 - Y1 as plain numbers.
std::array<QString, 6> AreaValueTexts(const TexAreaEdit& a);

// The part of the dialog that the magnifier shows twice as large: a
// rectangle of half the magnifier's inner size around the pointer (x, y) of
// the picture, whose top left corner lies at `pictureInDialog` in the dialog.
QRect MagnifierSource(double x, double y, QSize zoomInner, QPoint pictureInDialog);

}  // namespace uvo
