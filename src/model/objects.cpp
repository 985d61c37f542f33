/*
 * Keeps the scene's object table, the selection and the groups, and writes them through
 * st.doc.edit with flags that name what changed. Objects occupy slots 0 to n - 1, with each
 * outline under the same index: a new object goes to slot n, and deletion closes the gap.
 * Membership is stored in the object's Group, with -1 for none, and RefreshGroups derives the
 * groups' used flags from it. Checks that can refuse a request come before the edit is opened, so
 * a refused request leaves the document untouched.
 */
#include "objects.h"

#include "catalog_reader.h"

#include "platform/convert.h"
#include "platform/scopedflag.h"
#include "platform/texts.h"

namespace uvo {

namespace {

constexpr int kTextMaxObjects = 550;
constexpr int kTextGroup = 695;
constexpr int kTextUnknownType = 2980;

// Tests the range only; whether the slot holds an object is a separate question.
bool SlotValid(int index) { return index >= 0 && index < kObjectSlots; }

// The default outline every new object gets.
CustomShape DefaultOutline()
{
    static const Point2D ring[kRingPoints] = {{-6, -10}, {-10, -4}, {-10, 4}, {-6, 10}, {6, 10},
                                               {10, 4},   {10, -4},  {6, -10}, {3, -12}, {-3, -12}};
    CustomShape s;
    // Only the first 8 of the listed points count. The last two, (3, -12) and (-3, -12), are
    // stored behind them and would lie between the eighth point and the first.
    s.PointCount = 8;
    for (int i = 0; i < kRingPoints; ++i) {
        s.Pt[i] = ring[i];
        // The second ring starts at kRingPoints, not at PointCount, so its points keep their
        // places when the count changes.
        s.Pt[kRingPoints + i] = ring[i];
    }
    s.ShapeHeight = 10;
    return s;
}

}  // namespace

void NewSceneObject(AppState& st, int typeNumber)
{
    UiServices& ui = st.uiRef();
    const int n = ObjectCount(st.doc.scene());
    if (n >= kMaxObjects) {
        ui.messageBox(st.text(kTextMaxObjects));
        return;
    }
    // Type numbers start at 1 and catalogue entries at 0.
    const CatalogEntry* type = st.cat.entry(typeNumber - 1);
    int storedType = typeNumber;
    // A half cylinder is stored under the number of "cylinder", while typeNumber still supplies
    // its name and default dimensions. If the catalogue has no cylinder, storedType is not
    // positive and the request is refused below.
    if (type && type->TypeKey.toLower() == QLatin1String("hcylinder"))
        storedType = FindTypeNumber(st.cat, QStringLiteral("cylinder"));
    if (!type || storedType <= 0) {
        // No object ever gets a type number that names no type.
        ui.beep();
        ui.setStatusText(st.text(kTextUnknownType));
        return;
    }

    auto e = st.doc.edit(Change::Geometry | Change::ObjectList);
    e.selection().SelectedObject = Int16(n);
    // The slot is reused, not built anew, so a field that is not set here keeps what the slot held
    // before.
    ObjectRecord& o = e.scene().Objects[n];
    o.X = o.Y = o.Z = 0;
    o.RX = o.RY = o.PointsRotation = 0;
    o.Group = -1;
    o.RZ = 0;
    o.Visibility = 0;
    for (SideRecord& s : o.Sides) {
        s.TextureFile.clear();
        s.FlipV = false;
        s.FlipH = false;
    }
    o.InUse = true;
    o.TypeNo = QString::number(typeNumber);
    o.RotateToAircraft = o.Crash = o.Spin = false;
    o.Shading = 0;
    o.ZBias = 0;
    o.PointsDirty = true;

    st.cat.CurCatIndex = Int16(typeNumber - 1);
    // The number is the count at this moment, not a unique one: with 3 objects the next is 4, and
    // after one deletion the number 4 is given out again.
    o.ObjectName = type->DisplayName + QLatin1String("  ") + QString::number(n + 1);

    if (storedType != typeNumber) {  // a half cylinder is a cylinder on its side
        o.TypeNo = QString::number(storedType);
        o.RX = 270;
    }

    e.scene().CustomShapes[n] = DefaultOutline();

    o.DimCount = Int16(ReadDimensionDefaults(st, typeNumber - 1, o.Dims));

    // Comes last because it reads the finished record: Group is -1, so it also ends group mode.
    SelectSceneObject(st, n);
}

void DeleteSceneObject(AppState& st, int index)
{
    const int n = ObjectCount(st.doc.scene());
    auto e = st.doc.edit(Change::Geometry | Change::ObjectList | Change::Selection);
    Scene& scene = e.scene();
    if (index >= 0 && index < n) {
        // Slot n is free, and copying it down is what frees the last object's old slot. With n = 5
        // and index 2, slots 3 and 4 move to 2 and 3, and slot 4 takes the free record of slot 5.
        // The limit kMaxObjects keeps i + 1 inside the table when it is full.
        for (int i = index; i <= n && i < kMaxObjects; ++i) {
            scene.CustomShapes[i] = scene.CustomShapes[i + 1];
            scene.Objects[i] = scene.Objects[i + 1];
        }
        scene.Objects[n].InUse = false;
    } else if (n < kObjectSlots) {
        scene.Objects[n].InUse = false;
    }
    // Slot numbers above the index have changed, so the selection returns to 0, even for an index
    // that names no object; a caller that wants another one selects it afterwards.
    e.selection().SelectedObject = 0;
}

QString SelectionLabel(const AppState& st, int index)
{
    if (!SlotValid(index)) return QString();
    const ObjectRecord& o = st.doc.scene().Objects[index];
    // In group mode the label reads as the group text, a colon, the group's name and the object's
    // name in brackets; an object without a valid group shows just its own name.
    if (st.doc.selection().GroupMode && o.Group >= 0 && o.Group < kGroupCount)
        return st.text(kTextGroup) + QLatin1String(": ") + st.doc.scene().Groups[o.Group].GroupName +
               QLatin1String(" (") + o.ObjectName + QLatin1Char(')');
    return o.ObjectName;
}

bool ShownInViews(const AppState& st, int slot)
{
    const Scene& scene = st.doc.scene();
    if (!SlotInUse(scene, slot)) return false;
    const int sel = st.doc.selection().SelectedObject;
    if (slot == sel) return true;
    const ObjectRecord& o = scene.Objects[size_t(slot)];
    // Without the test for -1, objects in no group would count as members of one group, and
    // selecting any of them would reveal every hidden one.
    if (o.Group != -1 && SlotValid(sel) && o.Group == scene.Objects[size_t(sel)].Group) return true;
    return o.Visibility <= 2;  // 0 normal, 1 grey, 2 at 25 %
}

void SelectSceneObject(AppState& st, int index)
{
    // A free slot is accepted, so slot 0 can be selected in an empty scene.
    if (index == -1 || !SlotValid(index)) return;
    const ObjectRecord& o = st.doc.scene().Objects[index];
    // The window loads the selection's controls and arranges its tabs.
    auto e = st.doc.edit(Change::Selection | Change::Tabs);
    if (o.Group == -1) e.selection().GroupMode = false;
    e.selection().SelectedObject = Int16(index);
}

// Takes the lowest unused index. The new group has no members, so the caller must assign one
// before RefreshGroups runs, which would otherwise mark it unused again.
int AddGroup(AppState& st, const QString& name)
{
    for (int g = 0; g < kGroupCount; ++g) {
        if (!st.doc.scene().Groups[g].GroupUsed) {
            auto e = st.doc.edit(Change::ObjectList);
            GroupRecord& gr = e.scene().Groups[g];
            gr.GroupName = name;
            gr.GroupUsed = true;
            return g;
        }
    }
    st.uiRef().messageBox(QStringLiteral("Number of groups is limited"));
    return -1;
}

void DeleteGroup(AppState& st, int group)
{
    auto e = st.doc.edit(Change::ObjectList);
    // Free slots are included, so no record keeps the number of the dissolved group.
    for (ObjectRecord& o : e.scene().Objects)
        if (o.Group == group) o.Group = -1;
    if (group >= 0 && group < kGroupCount) {
        // With the name gone, RefreshGroups gives the index a default name if it comes into use
        // again; a group that merely ran out of members keeps its name.
        e.scene().Groups[group].GroupName.clear();
        e.scene().Groups[group].GroupUsed = false;
    }
}

void RefreshGroups(AppState& st)
{
    // The groups' use follows from their members; a name is given only to a
    // used group that has none.
    const Scene& scene = st.doc.scene();
    std::array<GroupRecord, kGroupCount> groups = scene.Groups;
    for (GroupRecord& g : groups) g.GroupUsed = false;
    for (int i = 0; i < kObjectSlots && scene.Objects[i].InUse; ++i) {
        const int g = scene.Objects[i].Group;
        if (g < 0 || g >= kGroupCount) continue;
        GroupRecord& gr = groups[g];
        gr.GroupUsed = true;
        if (gr.GroupName.isEmpty())
            gr.GroupName = st.text(kTextGroup) + QLatin1Char(' ') + QString::number(g + 1);
    }
    // The work is done on a copy so that an unchanged result opens no edit, and calling this just
    // to be up to date does not count as a change.
    if (groups == scene.Groups) return;
    auto e = st.doc.edit(Change::ObjectList);
    e.scene().Groups = groups;
}

void ConvertObjectType(AppState& st, int slot, const QString& target)
{
    UiServices& ui = st.uiRef();
    if (!SlotValid(slot) || !st.doc.scene().Objects[slot].InUse) {
        ui.beep();
        return;
    }
    // The conversion works on a copy; when changeType fails, returning is enough to leave the
    // stored object as it was.
    ObjectRecord o = st.doc.scene().Objects[slot];
    const QString key = st.cat.typeKeyOf(o);
    const QString t = target.toLower();
    auto changeType = [&](const char* newKey) {
        const int n = FindTypeNumber(st.cat, QLatin1String(newKey));
        if (n <= 0) {  // never give an object a type number that names no type
            ui.beep();
            ui.setStatusText(st.text(kTextUnknownType));
            return false;
        }
        o.TypeNo = QString::number(n);
        return true;
    };
    auto floorHalf = [](int v) { return Int16(IntFloor(v / 2.0)); };
    // Together the two halves always give the whole again: 7 splits into 3 and 4, and -7 into -4
    // and -3.
    auto ceilHalf = [](int v) { return Int16(-IntFloor(-v / 2.0)); };

    if (key == QLatin1String("tree") && t == QLatin1String("fs2000tree")) {
        if (!changeType("wall")) return;
        o.RotateToAircraft = true;
        o.RZ = 0;
    } else if (key == QLatin1String("cube") && t == QLatin1String("ecube")) {
        if (!changeType("ecube")) return;
        // The old values are copied first because Dims[3] is overwritten before the height is
        // needed. A cube of 7, 4, 5 becomes 7, 4, 3, 4, 2, 2, 5, 5, 0.
        const Int16 l = o.Dims[1], w = o.Dims[2], h = o.Dims[3];
        o.Dims[1] = l;
        o.Dims[2] = w;
        o.Dims[3] = floorHalf(l);
        o.Dims[4] = ceilHalf(l);
        o.Dims[5] = floorHalf(w);
        o.Dims[6] = ceilHalf(w);
        o.Dims[7] = h;
        o.Dims[8] = h;
        o.Dims[9] = 0;
    } else if (key == QLatin1String("roof1") && t == QLatin1String("eroof")) {
        if (!changeType("roof3")) return;
        // The target "eroof" is stored as the catalogue type "roof3". Dimensions 10, 5, 3, 2
        // become 10, 10, 2, 3, 3, 2, 2, 0, 0.
        const Int16 d1 = o.Dims[1], d2 = o.Dims[2], d3 = o.Dims[3], d4 = o.Dims[4];
        o.Dims[1] = d1;
        o.Dims[2] = d1;
        o.Dims[3] = floorHalf(d2);
        o.Dims[4] = ceilHalf(d2);
        o.Dims[5] = d3;
        o.Dims[6] = d4;
        o.Dims[7] = d4;
        o.Dims[8] = 0;
        o.Dims[9] = 0;
    }
    // Must follow the type change, since the count is looked up for the type that the copy now
    // has.
    o.DimCount = Int16(ReadDimensionCount(st, st.cat.indexOf(o)));
    o.PointsDirty = true;
    // The type changed: the list shows its picture, the tabs are arranged
    // anew and the selection's controls show the converted values.
    auto e = st.doc.edit(Change::Geometry | Change::ObjectList | Change::Tabs | Change::Selection);
    e.scene().Objects[slot] = o;
}

}  // namespace uvo
