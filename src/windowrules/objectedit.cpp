/*
 * Writes the values of the property controls into the selected object's record and formats the
 * read-outs beside them. The store functions open an edit scope without naming a change, fetch the
 * record through Selected, and leave early if the object, its type or an index does not fit. Only
 * after a write do they add Geometry or Values, so a rejected call names no change. Turning, typed
 * dimensions and outline points also set PointsDirty, whereas moving an object does not.
 */
#include "objectedit.h"

#include "platform/shellhelpers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace uvo {

namespace {

constexpr int kTextAxisX = 556;       // 556..558: X, Y, Z
constexpr int kTextRotation = 559;
constexpr int kTextUnitsFromCentre = 569;
constexpr int kTextLength = 718;

// The selected object, written through the edit scope `e`; nullptr when the
// selected slot holds none.
ObjectRecord* Selected(Document::Edit& e, const AppState& st)
{
    const int s = st.doc.selection().SelectedObject;
    return SlotInUse(st.doc.scene(), s) ? &e.scene().Objects[size_t(s)] : nullptr;
}

QString SelectedKey(const AppState& st, const ObjectRecord& o) { return st.cat.typeKeyOf(o); }

// Returns a reference, so the same helper serves for reading a coordinate and for assigning it.
Int16& Coordinate(ObjectRecord& o, Axis axis)
{
    return axis == Axis::X ? o.X : axis == Axis::Y ? o.Y : o.Z;
}

// How far a coordinate lies outside the range (0 inside it).
int Outside(const PositionRange& r, int v) { return v < r.min ? r.min - v : v > r.max ? v - r.max : 0; }

}  // namespace

// ---- position and rotation --------------------------------------------------------

PositionRange RangeOf(Axis axis) { return axis == Axis::Z ? PositionRange{0, 1500} : PositionRange{-1500, 1500}; }

// Adds the enumerator's position to the first text number, so the order X, Y, Z in Axis has to
// match texts 556..558.
QString AxisCaption(const AppState& st, Axis axis) { return st.text(kTextAxisX + int(axis)); }

QString UnitsReadout(const AppState& st, int v)
{
    QString s = QString::number(v);
    if (st.doc.project().FixedScale)
        s += QStringLiteral(" = ") + PlainNumber(double(float(v) * st.doc.project().MetresPerUnit)) + QStringLiteral(" m");
    return s;
}

QString RotationReadout(int v) { return QString::number(v) + QStringLiteral("°"); }

MoveResult MoveSelection(AppState& st, Axis axis, int v)
{
    auto e = st.doc.edit();
    ObjectRecord* o = Selected(e, st);
    if (!o) return MoveResult::NoObject;
    const int sel = st.doc.selection().SelectedObject;
    // The distance is taken before anything is written, as the other members move by it: from 100
    // to v = 130 it is 30, and a member at -20 goes to 10.
    const int delta = v - Coordinate(*o, axis);
    // Group mode alone is not enough; an object without a group moves by itself.
    const bool group = st.doc.selection().GroupMode && o->Group != -1;
    QString name = o->ObjectName;
    if (group) {
        const PositionRange range = RangeOf(axis);
        // Calls `each` for every other object of the group. The selected one is left out because
        // it receives `v` directly at the end.
        auto mates = [&](auto&& each) {
            for (int i = 0; i < kObjectSlots; ++i) {
                if (i == sel) continue;
                ObjectRecord& m = e.scene().Objects[size_t(i)];
                if (!m.InUse) break;
                if (m.Group == o->Group) each(m);
            }
        };
        // The whole group moves or nothing does.
        bool refused = false;
        int refusedValue = 0;
        // A first pass that only checks, so a refusal has nothing to undo. The first member that
        // fails supplies the value for the message.
        mates([&](ObjectRecord& m) {
            const int now = Coordinate(m, axis), moved = now + delta;
            // Compares distances outside the range rather than testing the range itself. For
            // -1500..1500, a member going from 1490 to 1510 is refused (10 against 0), but one
            // going from 1600 to 1580 may move (80 against 100), so a stray member can be brought
            // back.
            if (!refused && Outside(range, moved) > Outside(range, now)) {
                refused = true;
                refusedValue = moved;
            }
        });
        if (refused) {
            st.uiRef().setStatusText(RangeMessage(st, PlainInt(refusedValue), float(range.min), float(range.max),
                                                  AxisCaption(st, axis)));
            return MoveResult::Refused;
        }
        mates([&](ObjectRecord& m) { Coordinate(m, axis) = Int16(Coordinate(m, axis) + delta); });
        // -1 is already ruled out by `group`; this test guards the upper end of Groups.
        if (o->Group < kGroupCount) name = st.doc.scene().Groups[size_t(o->Group)].GroupName;
    }
    if (!(group && axis == Axis::X))
        st.uiRef().setStatusText(name + QStringLiteral(" - ") + AxisCaption(st, axis) + QLatin1Char(' ') +
                                 QString::number(v) + st.text(kTextUnitsFromCentre));
    // Only the other members were measured against the range. `v` is stored as given, so the
    // caller has to pass a value that suits the axis.
    Coordinate(*o, axis) = Int16(v);
    e.add(Change::Geometry);
    return MoveResult::Stored;
}

MoveResult TurnSelection(AppState& st, Rotation which, int v)
{
    auto e = st.doc.edit();
    ObjectRecord* o = Selected(e, st);
    if (!o) return MoveResult::NoObject;
    // Refused whenever group mode is on, even if the object has no group, unlike MoveSelection.
    if (st.doc.selection().GroupMode) return MoveResult::Refused;  // a group is never turned
    if (which == Rotation::RZ)
        st.uiRef().setStatusText(o->ObjectName + QStringLiteral(" - ") + st.text(kTextRotation) +
                                 QStringLiteral(": ") + RotationReadout(v));
    (which == Rotation::RZ ? o->RZ : which == Rotation::RX ? o->RX : o->RY) = Int16(v);
    // The object's points depend on its rotation and have to be computed again.
    o->PointsDirty = true;
    e.add(Change::Geometry);
    return MoveResult::Stored;
}

// ---- typed numbers and the Dim. panel ------------------------------------------------------

QString OverflowStatus(int stored)
{
    return QStringLiteral("Overflow! Unvalid value. Stored value is ") + QString::number(stored);
}

Checked<Int16> StoreDimensionText(AppState& st, int row, const QString& text)
{
    // Read before any check, so the caller gets the number as typed even when nothing can be
    // stored.
    const Checked<Int16> typed = TextToInteger(text);
    auto e = st.doc.edit();
    ObjectRecord* o = Selected(e, st);
    if (!o || row < 0 || row >= kMaxDims) return typed;
    // Rows count from 0 and the dimensions used here from 1, so row 2 is Dims(3) and Dims(0) is
    // not reached.
    Int16& dim = o->Dims[size_t(row + 1)];
    if (typed.error == NumberError::TypeMismatch) return typed;
    if (typed.error == NumberError::Overflow) {
        // `dim` has not been written yet, so the message shows the value that stays.
        st.uiRef().setStatusText(OverflowStatus(dim));
        return typed;
    }
    // Leaves before PointsDirty is set, which spares a recomputation when the text changes but the
    // number does not.
    if (dim == typed.value) return typed;
    dim = typed.value;
    o->PointsDirty = true;
    e.add(Change::Geometry);
    return typed;
}

// ---- the Edit panel ------------------------------------------------------------------

QString LineLengthReadout(const AppState& st, int x, int y, int z)
{
    // Converted to float before squaring, because three squares of large 16-bit values would
    // overflow an int: 32767 squared is already 1073676289. The vector 3, 4, 12 gives 13.
    const float length = std::sqrt(float(x) * float(x) + float(y) * float(y) + float(z) * float(z));
    QLocale locale;
    // Leaves out the thousands separator, while the decimal sign still follows the locale.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString s = st.text(kTextLength) + QStringLiteral(": ");
    if (st.doc.project().FixedScale)
        s += locale.toString(double(st.doc.project().MetresPerUnit * length), 'f', 2) + QStringLiteral(" m");
    else
        s += locale.toString(double(length), 'f', 2);
    return s;
}

void StoreLineComponent(AppState& st, int index, int v)
{
    auto e = st.doc.edit();
    ObjectRecord* o = Selected(e, st);
    // The bound on `index` keeps the write within Dims(1..3); a line's colour starts at Dims(4).
    if (!o || index < 0 || index > 2 || SelectedKey(st, *o) != QLatin1String("line")) return;
    o->Dims[size_t(index + 1)] = Int16(v);
    e.add(Change::Geometry);
}

void StoreColour(AppState& st, int red, int green, int blue)
{
    auto e = st.doc.edit();
    ObjectRecord* o = Selected(e, st);
    if (!o) return;
    const QString key = SelectedKey(st, *o);
    // The first of three consecutive Dims for red, green and blue; 0 marks a type without a
    // colour. For a line, 255, 128, 0 go to Dims(4), Dims(5) and Dims(6).
    const int first = key == QLatin1String("lamp") ? 1 : key == QLatin1String("line") ? 4 : 0;
    if (first == 0) {
        st.uiRef().messageBox(QStringLiteral("ERROR - Farbanpassung in conEdit"));
        return;
    }
    o->Dims[size_t(first)] = Int16(red);
    o->Dims[size_t(first + 1)] = Int16(green);
    o->Dims[size_t(first + 2)] = Int16(blue);
    // The views show a lamp in its colour; a line is drawn in the object colour.
    e.add(first == 1 ? Change::Geometry : Change::Values);
}

void StoreLampSetting(AppState& st, int dim, int value)
{
    auto e = st.doc.edit();
    ObjectRecord* o = Selected(e, st);
    // Dims below 4 are refused because they hold the lamp's colour.
    if (!o || dim < 4 || dim > 6 || SelectedKey(st, *o) != QLatin1String("lamp")) return;
    o->Dims[size_t(dim)] = Int16(value);
    e.add(Change::Values);
}

// ---- the Options panel -----------------------------------------------------------------

void StoreOption(AppState& st, ObjectOption option, int value)
{
    auto e = st.doc.edit();
    ObjectRecord* o = Selected(e, st);
    if (!o) return;
    switch (option) {
    case ObjectOption::Crash: o->Crash = value != 0; break;
    case ObjectOption::RotateToAircraft: o->RotateToAircraft = value != 0; break;
    case ObjectOption::Spin: o->Spin = value != 0; break;
    // Clamped before the narrowing to Byte, since -1 would otherwise wrap to 255; here it becomes
    // 0. ZBias below works the same way, so 20 becomes 15.
    case ObjectOption::Shading: o->Shading = Byte(std::clamp(value, 0, 2)); break;
    case ObjectOption::ZBias: o->ZBias = Byte(std::clamp(value, 0, 15)); break;
    }
    e.add(Change::Values);
}

// ---- the Points panel -------------------------------------------------------------------

void StorePoint(AppState& st, int coord, int v)
{
    auto e = st.doc.edit();
    ObjectRecord* o = Selected(e, st);
    const int sel = st.doc.selection().SelectedObject;
    const int p = st.view.PointIndex;
    // CustomShapes is indexed by the object's slot but has its own size, so the slot is checked
    // against kShapeSlots as well. The point number comes from the view state and is checked here
    // too.
    if (!o || sel >= kShapeSlots || p < 0 || p >= 2 * kRingPoints || coord < 0 || coord > 1) return;
    Point2D& pt = e.scene().CustomShapes[size_t(sel)].Pt[size_t(p)];
    (coord == 0 ? pt.X : pt.Y) = Int16(v);
    o->PointsDirty = true;
    e.add(Change::Geometry);
}

}  // namespace uvo
