// The mouse in the three views (south 0, east 1, top 2): picking objects by
// their centre markers as the last redraw left them, dragging the selected
// object in the top view, the pick list of the views' popup, the pointer's
// world position and the hover hint. The window hands its mouse events here
// and shows what comes back.
#pragma once

#include "model/appstate.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <optional>

namespace uvo {

// Mouse buttons as the views report them.
enum MouseButtonBit { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// A press on the selected object's marker in the top view, pending until the
// release: the drag holds for half a second before it moves anything.
struct ViewDrag {
    bool Dragging = false;
    double DragStart = 0;  // seconds since midnight at the press
};
constexpr double kDragHoldSeconds = 0.5;

// A marker at `marker` is under the pointer (x, y) when it lies less than 4
// pixels away in both directions.
bool MarkerUnderPointer(Point2D marker, double x, double y);

// The objects other than the selected one whose markers in `view` lie under
// the pointer, by slot (slots 0..80, up to the first free slot). An object
// the views do not draw (ShownInViews) is not there to be picked, hovered or
// dragged, wherever its marker was last drawn.
QList<int> OtherObjectsUnderPointer(const AppState& st, int view, double x, double y);

// The world position of a pixel of the top view, each coordinate rounded
// halves to even; none when the zoom is not positive or the result does not
// fit 16 bits.
std::optional<Point2D> TopViewWorldPoint(const ViewState& vw, double x, double y);

// The pixel of the top view at which the world point `p` lies.
QPointF TopViewPixel(const ViewState& vw, Point2D p);

// The two lines of the mouse-position label for a world point of the top view.
QString MousePosCaption(Point2D p);

// The caption of the popup's pick item for the object in `slot` (text 720).
QString PickItemCaption(const AppState& st, int slot);

// The status-line hint for the object in `slot` under the pointer (text 684).
QString HoverHintText(const AppState& st, int slot);

struct MouseDownResult {
    enum class Kind {
        Nothing,      // nothing happened
        DragPending,  // a drag of the selected object may follow (status text 719 shown)
        Popup,        // the views' popup is to open at the pointer with these pick items
        Picked,       // another object was selected (the window shows it in the list and the views)
    };
    Kind kind = Kind::Nothing;
    QList<int> pickSlots;  // Popup: the objects under the pointer besides the selected one
};

// V_MouseDown: `button` one of the MouseButtonBit values.
MouseDownResult ViewMouseDown(AppState& st, ViewDrag& drag, int view, int button, double x, double y);

struct MouseMoveResult {
    // The mouse-position label: its new caption when `setMousePos`.
    bool setMousePos = false;
    QString mousePos;
    // The drop marker of the top view, centred on this pixel, while a drag moves.
    bool showMarker = false;
    QPointF markerCentre;
    // The status line's text (empty over free space).
    QString hint;
};

// V_MouseMove: `buttons` the held buttons as MouseButtonBit values;
// `currentMousePos` what the label shows now.
MouseMoveResult ViewMouseMove(AppState& st, const ViewDrag& drag, int view, int buttons, double x,
                              double y, const QString& currentMousePos);

enum class MouseUpResult {
    Ignored,     // not the end of a drag
    ShortClick,  // released within half a second: nothing moved, the window draws the views again
    Dropped,     // the selected object moved to the release point
};

// V_MouseUp. A drop is kept within the position bars' ranges and marks the
// project modified.
MouseUpResult ViewMouseUp(AppState& st, ViewDrag& drag, int view, int button, double x, double y);

// Picking an item of the popup's pick list: selects that object (the window
// shows it in the list and the views).
void PickItemChosen(AppState& st, int slot);

}  // namespace uvo
