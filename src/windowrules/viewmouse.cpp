/*
 * Turns mouse positions in the three views into picks, drags and label texts, and hands the
 * outcome back as result values. A press arms a drag, asks for the popup or selects another
 * object; moves preview the drop point while the drag is armed; the release writes the new
 * position. The hold time is measured from the start time stored at the press, so the same
 * ViewDrag must go through press, moves and release. Hit tests compare against the marker pixels
 * kept in the view state, not against freshly projected positions.
 */
#include "viewmouse.h"

#include "objectedit.h"

#include "model/objects.h"
#include "platform/convert.h"

#include <algorithm>

namespace uvo {

namespace {

constexpr int kTextHoverHint = 684;
constexpr int kTextMoveObject = 719;
constexpr int kTextSelectObject = 720;
constexpr int kTopView = 2;
constexpr double kTolerance = 4;
constexpr int kPickSlots = 81;  // slots 0..80 can be picked

// Keeps a bad view number from indexing the per-view arrays.
bool ViewValid(int view) { return view >= 0 && view < 3; }

bool SelectedInUse(const AppState& st) { return SlotInUse(st.doc.scene(), st.doc.selection().SelectedObject); }

bool SelectedMarkerUnder(const AppState& st, int view, double x, double y)
{
    const int s = st.doc.selection().SelectedObject;
    // The in-use test comes before `s` serves as an index. A selected object in slot 81 or above
    // counts as not hit, in line with the slots the pick loop scans.
    if (!SelectedInUse(st) || s >= kPickSlots) return false;
    return MarkerUnderPointer(st.view.ObjScreenPos[size_t(view)][size_t(s)], x, y);
}

// A newly picked grouped object takes group mode from the toolbar toggle.
void GroupModeFromToggle(AppState& st, int slot)
{
    // Group -1 means ungrouped and leaves the mode alone. An edit is opened only when the mode
    // really differs.
    if (st.doc.scene().Objects[size_t(slot)].Group != -1 &&
        st.doc.selection().GroupMode != st.doc.selection().SelectWholeGroup)
        st.doc.edit(Change::Selection).selection().GroupMode = st.doc.selection().SelectWholeGroup;
}

}  // namespace

bool MarkerUnderPointer(Point2D marker, double x, double y)
{
    // Both bounds are exclusive: with a marker at 100, a pointer at 96.5 hits, while 96 and 104
    // miss.
    return marker.X - kTolerance < x && x < marker.X + kTolerance && marker.Y - kTolerance < y &&
           y < marker.Y + kTolerance;
}

QList<int> OtherObjectsUnderPointer(const AppState& st, int view, double x, double y)
{
    QList<int> hits;
    if (!ViewValid(view)) return hits;
    // Slots are scanned upwards, so the first hit is the lowest slot, which is the one a press
    // picks and the hint names.
    for (int i = 0; i < kPickSlots && st.doc.scene().Objects[size_t(i)].InUse; ++i) {
        if (i == st.doc.selection().SelectedObject || !ShownInViews(st, i)) continue;
        if (MarkerUnderPointer(st.view.ObjScreenPos[size_t(view)][size_t(i)], x, y)) hits << i;
    }
    return hits;
}

std::optional<Point2D> TopViewWorldPoint(const ViewState& vw, double x, double y)
{
    const double z = vw.ZoomFactor;
    // Written as a negation so that a NaN zoom is turned away too, before the division.
    if (!(z > 0)) return std::nullopt;
    const auto wx = ToInt16(x / z - vw.ViewOffsetH[kTopView]);
    // Pixels grow downwards and world Y upwards, hence the sign. With zoom 2 and both offsets 100,
    // pixel (300, 60) gives X = 150 - 100 = 50 and Y = -(30 - 100) = 70.
    const auto wy = ToInt16(-(y / z - vw.ViewOffsetV[kTopView]));
    if (!wx || !wy) return std::nullopt;
    return Point2D{*wx, *wy};
}

QPointF TopViewPixel(const ViewState& vw, Point2D p)
{
    const double z = vw.ZoomFactor;
    // Inverse of TopViewWorldPoint without rounding: zoom 2, offsets 100 and point (50, 70) give
    // back pixel (300, 60).
    return {z * (p.X + vw.ViewOffsetH[kTopView]), z * (vw.ViewOffsetV[kTopView] - p.Y)};
}

QString MousePosCaption(Point2D p)
{
    return QStringLiteral("X: %1 \n Y:%2").arg(p.X).arg(p.Y);
}

QString PickItemCaption(const AppState& st, int slot)
{
    // Slots count from 0 but are shown from 1: slot 4 reads "[5]".
    return st.text(kTextSelectObject) + st.doc.scene().Objects[size_t(slot)].ObjectName + QStringLiteral(" [") +
           QString::number(slot + 1) + QLatin1Char(']');
}

QString HoverHintText(const AppState& st, int slot)
{
    const QString who = QString::number(slot + 1) + QStringLiteral(" - '") +
                        st.doc.scene().Objects[size_t(slot)].ObjectName + QLatin1Char('\'');
    // The inserted text is not scanned again, so a "%1" within an object name stays as typed.
    return st.text(kTextHoverHint).replace(QStringLiteral("%1"), who);
}

MouseDownResult ViewMouseDown(AppState& st, ViewDrag& drag, int view, int button, double x, double y)
{
    MouseDownResult r;
    if (!ViewValid(view)) return r;
    UiServices& ui = st.uiRef();
    // The selected object's own marker is tested first, so it wins over others lying under the
    // same pixel.
    if (SelectedMarkerUnder(st, view, x, y)) {
        // In group mode, or in a side view, a left press on the selected marker falls through to
        // the picking below.
        if (button == kLeftButton && view == kTopView && !st.doc.selection().GroupMode) {
            drag.Dragging = true;
            drag.DragStart = ui.secondsSinceMidnight();
            ui.setStatusText(st.text(kTextMoveObject));
            r.kind = MouseDownResult::Kind::DragPending;
            return r;
        }
        if (button == kRightButton) {
            // The name label, the group toggle, the object list and the views
            // show the mode that the popup's and the panel's commands now act in.
            GroupModeFromToggle(st, st.doc.selection().SelectedObject);
            r.kind = MouseDownResult::Kind::Popup;
            r.pickSlots = OtherObjectsUnderPointer(st, view, x, y);
            return r;
        }
    }
    // While a drag is pending, a further left press must not change the selection, because the
    // release moves whatever is selected then.
    if (button != kLeftButton || drag.Dragging) return r;
    const QList<int> hits = OtherObjectsUnderPointer(st, view, x, y);
    if (hits.isEmpty()) return r;
    const int slot = hits.first();
    // Held until the return, so the group mode and the selection change while this one edit is
    // open.
    auto e = st.doc.edit(Change::Selection);
    GroupModeFromToggle(st, slot);
    SelectSceneObject(st, slot);
    r.kind = MouseDownResult::Kind::Picked;
    return r;
}

MouseMoveResult ViewMouseMove(AppState& st, const ViewDrag& drag, int view, int buttons, double x,
                              double y, const QString& currentMousePos)
{
    MouseMoveResult r;
    if (!ViewValid(view)) return r;
    std::optional<Point2D> world;
    if (view == kTopView) {
        world = TopViewWorldPoint(st.view, x, y);
        if (world) {
            r.setMousePos = true;
            r.mousePos = MousePosCaption(*world);
        }
    } else if (!currentMousePos.isEmpty()) {
        // The caption stays empty, which clears the label; a label that is already empty is left
        // alone.
        r.setMousePos = true;
    }
    // Left must be the sole button held: left and right together give 3 and show no marker.
    if (view == kTopView && buttons == kLeftButton && drag.Dragging && world &&
        st.uiRef().secondsSinceMidnight() - drag.DragStart >= kDragHoldSeconds) {
        r.showMarker = true;
        // Going through the rounded world point snaps the marker to whole world units: with zoom 4
        // and offset 0, pixel 103 becomes 25.75, then 26, and is drawn at 104.
        r.markerCentre = TopViewPixel(st.view, *world);
        return r;
    }
    const QList<int> hits = OtherObjectsUnderPointer(st, view, x, y);
    if (!hits.isEmpty()) r.hint = HoverHintText(st, hits.first());
    return r;
}

MouseUpResult ViewMouseUp(AppState& st, ViewDrag& drag, int view, int button, double x, double y)
{
    if (view != kTopView || button != kLeftButton || !drag.Dragging) return MouseUpResult::Ignored;
    // Cleared before the tests below, so a short click and a failed drop end the drag as well.
    drag.Dragging = false;
    UiServices& ui = st.uiRef();
    const std::optional<Point2D> world = TopViewWorldPoint(st.view, x, y);
    // The selection is checked again because it may have changed since the press.
    if (!world || ui.secondsSinceMidnight() - drag.DragStart < kDragHoldSeconds || !SelectedInUse(st))
        return MouseUpResult::ShortClick;
    // The bars show the new place.
    auto e = st.doc.edit(Change::Geometry | Change::Selection);
    ObjectRecord& o = e.scene().Objects[size_t(st.doc.selection().SelectedObject)];
    const PositionRange rx = RangeOf(Axis::X), ry = RangeOf(Axis::Y);
    o.X = Int16(std::clamp<int>(world->X, rx.min, rx.max));
    o.Y = Int16(std::clamp<int>(world->Y, ry.min, ry.max));
    return MouseUpResult::Dropped;
}

void PickItemChosen(AppState& st, int slot)
{
    // The limit is the full slot count, not the 81 slots the pointer can pick.
    if (slot < 0 || slot >= kObjectSlots) return;
    SelectSceneObject(st, slot);  // the list, the controls and the views show it
}

}  // namespace uvo
