/*
 * Edits a rectangular area by its edges X1, Y1, X2 and Y2, with the pointer or in single steps,
 * and gives the shapes and texts that show it. A pointer move without a button chooses the drag
 * mode and anchor in TexAreaEdit, and later moves with the left button act on them, so the hover
 * must come before the drag. Both ways of editing first derive the limits from the current edges,
 * then clamp, and end in FangpunkteAusrichten, which repairs an empty range and returns the
 * shapes.
 */
#include "texarea.h"

#include "platform/convert.h"
#include "platform/texts.h"

namespace uvo {

namespace {

// The upper bound is tested first.
double Clamp(double v, double lo, double hi)
{
    // This order matters only when lo exceeds hi: 4 with lo 5 and hi 3 gives 3, not 5.
    if (v > hi) return hi;
    if (v < lo) return lo;
    return v;
}

// Strictly inside a box: left < x < left + width, top < y < top + height.
bool StrictlyInside(const QRectF& r, double x, double y)
{
    return r.left() < x && x < r.left() + r.width() && r.top() < y && y < r.top() + r.height();
}

// Corrects an empty or inverted range: low = high - 1, or 0..1 at the edge.
void CorrectRange(double& low, double& high)
{
    if (high - low > 0) return;
    // The high edge stays and the low one gives way: 10..4 becomes 3..4. At 0..0 the low edge
    // would be -1, so the range becomes 0..1.
    low = high - 1;
    if (low < 0) {
        low = 0;
        high = 1;
    }
}

QString Zeros3(double v) { return FormatZeros(RoundHalfEven(v), 3); }

}  // namespace

void RecomputeAreaLimits(TexAreaEdit& a)
{
    // Keeps opposite edges at least 1 apart: X1 = 10 and X2 = 20 let X1 rise to 19 and X2 fall to
    // 11. The outer bounds MinX1, MinY1, MaxX2 and MaxY2 are not touched here.
    a.lim.MaxX1 = a.X2 - 1;
    a.lim.MaxY1 = a.Y2 - 1;
    a.lim.MinX2 = a.X1 + 1;
    a.lim.MinY2 = a.Y1 + 1;
}

AreaShapes AreaShapesOf(const TexAreaEdit& a)
{
    const double h = kAreaHandleSize / 2;
    AreaShapes s;
    // The far edges count as part of the area, hence the 1 added: 10..19 is 10 wide.
    s.outline = QRectF(a.X1, a.Y1, a.X2 - a.X1 + 1, a.Y2 - a.Y1 + 1);
    // Clockwise from the top left; the index of a corner is also its drag mode in AreaPointerMove.
    const QPointF corners[4] = {{a.X1, a.Y1}, {a.X2, a.Y1}, {a.X2, a.Y2}, {a.X1, a.Y2}};
    for (int i = 0; i < 4; ++i)
        s.handles[i] = QRectF(corners[i].x() - h, corners[i].y() - h, kAreaHandleSize, kAreaHandleSize);
    return s;
}

AreaShapes FangpunkteAusrichten(TexAreaEdit& a)
{
    CorrectRange(a.Y1, a.Y2);
    CorrectRange(a.X1, a.X2);
    return AreaShapesOf(a);
}

AreaMoveResult AreaPointerMove(TexAreaEdit& a, Qt::MouseButtons buttons, double x, double y)
{
    AreaMoveResult r;
    bool show = true;
    RecomputeAreaLimits(a);
    const TexAreaLimits& l = a.lim;
    if (buttons == Qt::NoButton) {
        const AreaShapes s = AreaShapesOf(a);
        r.setCursor = true;
        int hit = -1;
        // Handles are tested before the outline because they overlap its corners. Where handles
        // overlap each other in a small area, the lowest index wins.
        for (int i = 0; i < 4 && hit < 0; ++i)
            if (StrictlyInside(s.handles[i], x, y)) hit = i;
        if (hit >= 0) {
            r.cursor = (hit == 0 || hit == 2) ? AreaCursor::SizeFDiag : AreaCursor::SizeBDiag;
            a.DragMode = hit;
        } else if (StrictlyInside(s.outline, x, y)) {
            r.cursor = AreaCursor::SizeAll;
            // Renewed on each hover inside the outline, so a drag measures its shift from the last
            // position before the button went down.
            a.AnchorX = x;
            a.AnchorY = y;
            a.DragMode = kAreaDragWhole;
        } else {
            r.cursor = AreaCursor::Arrow;
            a.DragMode = kAreaDragNone;
        }
    } else if (buttons == Qt::LeftButton) {
        show = false;
        switch (a.DragMode) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // Corners 0 and 3 lie on the left edge, 0 and 1 on the top edge.
            const int corner = a.DragMode;
            if (corner == 0 || corner == 3)
                a.X1 = Clamp(x, l.MinX1, l.MaxX1);
            else
                a.X2 = Clamp(x, l.MinX2, l.MaxX2);
            if (corner == 0 || corner == 1)
                a.Y1 = Clamp(y, l.MinY1, l.MaxY1);
            else
                a.Y2 = Clamp(y, l.MinY2, l.MaxY2);
            break;
        }
        case kAreaDragWhole: {
            double dx = x - a.AnchorX;
            double dy = y - a.AnchorY;
            // The shift is shortened instead of clamping each edge, which keeps the size: with X1
            // = 3, MinX1 = 0 and dx = -5, both edges move by -3.
            if (a.X1 + dx < l.MinX1)
                dx = l.MinX1 - a.X1;
            else if (a.X2 + dx > l.MaxX2)
                dx = l.MaxX2 - a.X2;
            if (a.Y1 + dy < l.MinY1)
                dy = l.MinY1 - a.Y1;
            else if (a.Y2 + dy > l.MaxY2)
                dy = l.MaxY2 - a.Y2;
            a.X1 += dx;
            a.X2 += dx;
            a.Y1 += dy;
            a.Y2 += dy;
            // A pointer that ran past the limit must first come back by the refused distance
            // before the area follows it again.
            a.AnchorX += dx;  // the anchor moves by the shift applied, not to the pointer
            a.AnchorY += dy;
            break;
        }
        default:
            break;
        }
    }
    if (a.HandlesVisible != show) {
        a.HandlesVisible = show;
        r.handlesChanged = true;
    }
    // This also holds while merely hovering over the area. Without a drag mode the shapes stay
    // empty, so they count only when placed is set.
    if (a.DragMode != kAreaDragNone) {
        r.placed = true;
        r.shapes = FangpunkteAusrichten(a);
    }
    return r;
}

AreaShapes FineTuneStep(TexAreaEdit& a, int index)
{
    RecomputeAreaLimits(a);
    double x1 = a.X1, y1 = a.Y1, x2 = a.X2, y2 = a.Y2;
    switch (index) {
    case 0: x1 -= 1; break;
    case 1: y1 -= 1; break;
    case 2: x1 += 1; break;
    case 3: y1 += 1; break;
    case 4: x2 -= 1; break;
    case 5: y2 -= 1; break;
    case 6: x2 += 1; break;
    case 7: y2 += 1; break;
    default: break;
    }
    // The limits date from before the step, so an edge already 1 from its opposite stays put. All
    // four edges are clamped, even for an unknown index.
    const TexAreaLimits& l = a.lim;
    a.X1 = Clamp(x1, l.MinX1, l.MaxX1);
    a.Y1 = Clamp(y1, l.MinY1, l.MaxY1);
    a.X2 = Clamp(x2, l.MinX2, l.MaxX2);
    a.Y2 = Clamp(y2, l.MinY2, l.MaxY2);
    return FangpunkteAusrichten(a);
}

QString FineTunePositionText(const TexAreaEdit& a, int languageOffset)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("X1: ") + Zeros3(a.X1) + QStringLiteral("      X2: ") + Zeros3(a.X2) + crlf
           + QStringLiteral("Y1: ") + Zeros3(a.Y1) + QStringLiteral("      Y2: ") + Zeros3(a.Y2) + crlf
           + Text(636, languageOffset) + QStringLiteral(": ") + Zeros3(a.X2 - a.X1) + crlf
           + Text(637, languageOffset) + QStringLiteral(": ") + Zeros3(a.Y2 - a.Y1) + crlf;
}

std::array<QString, 6> AreaValueTexts(const TexAreaEdit& a)
{
    return {PlainNumber(a.X1), PlainNumber(a.Y1), PlainNumber(a.X2),
            PlainNumber(a.Y2), PlainNumber(a.X2 - a.X1), PlainNumber(a.Y2 - a.Y1)};
}

QRect MagnifierSource(double x, double y, QSize zoomInner, QPoint pictureInDialog)
{
    // The source is half the zoom box in each direction, centred on the pointer: a 200 x 100 box
    // with the pointer at 50, 40 and the picture at 10, 20 gives left 10, top 35, size 100 x 50.
    // Nothing is clamped, so left and top can be negative.
    const auto hw = RoundHalfEven(zoomInner.width() / 2.0);
    const auto hh = RoundHalfEven(zoomInner.height() / 2.0);
    const auto left = RoundHalfEven(x - hw / 2.0 + pictureInDialog.x());
    const auto top = RoundHalfEven(y - hh / 2.0 + pictureInDialog.y());
    return QRect(int(left), int(top), int(hw), int(hh));
}

}  // namespace uvo
