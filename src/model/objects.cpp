#include "objects.h"

#include "catalog_reader.h"
#include "convert.h"
#include "scopedflag.h"
#include "texts.h"

namespace uvo {

namespace {

constexpr int kTextMaxObjects = 550;
constexpr int kTextGroup = 695;
constexpr int kTextUnknownType = 2980;

bool SlotValid(int index) { return index >= 0 && index < kObjectSlots; }

// The default outline every new object gets.
CustomShape DefaultOutline()
{
    static const Point2D ring[kRingPoints] = {{-6, -10}, {-10, -4}, {-10, 4}, {-6, 10}, {6, 10},
                                               {10, 4},   {10, -4},  {6, -10}, {3, -12}, {-3, -12}};
    CustomShape s;
    s.PointCount = 8;
    for (int i = 0; i < kRingPoints; ++i) {
        s.Pt[i] = ring[i];
        s.Pt[kRingPoints + i] = ring[i];
    }
    s.ShapeHeight = 10;
    return s;
}

}  // namespace

void NewSceneObject(AppState& st, int typeNumber)
{
    UiServices& ui = st.uiRef();
    const int n = ObjectCount(st.scene);
    if (n >= kMaxObjects) {
        ui.messageBox(st.text(kTextMaxObjects));
        return;
    }
    const CatalogEntry* type = st.cat.entry(typeNumber - 1);
    int storedType = typeNumber;
    if (type && type->TypeKey.toLower() == QLatin1String("hcylinder"))
        storedType = FindTypeNumber(st.cat, QStringLiteral("cylinder"));
    if (!type || storedType <= 0) {
        // No object ever gets a type number that names no type.
        ui.beep();
        ui.setStatusText(st.text(kTextUnknownType));
        return;
    }

    st.sel.SelectedObject = Int16(n);
    ObjectRecord& o = st.scene.Objects[n];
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
    o.ObjectName = type->DisplayName + QLatin1String("  ") + QString::number(n + 1);

    if (storedType != typeNumber) {  // a half cylinder is a cylinder on its side
        o.TypeNo = QString::number(storedType);
        o.RX = 270;
    }

    st.scene.CustomShapes[n] = DefaultOutline();

    o.DimCount = Int16(ReadDimensionDefaults(st, typeNumber - 1, o.Dims));

    ui.objectListFill();
    SelectSceneObject(st, n);
    ui.drawViews();
}

void DeleteSceneObject(AppState& st, int index)
{
    const int n = ObjectCount(st.scene);
    if (index >= 0 && index < n) {
        for (int i = index; i <= n && i < kMaxObjects; ++i) {
            st.scene.CustomShapes[i] = st.scene.CustomShapes[i + 1];
            st.scene.Objects[i] = st.scene.Objects[i + 1];
        }
        st.scene.Objects[n].InUse = false;
    } else if (n < kObjectSlots) {
        st.scene.Objects[n].InUse = false;
    }
    st.sel.SelectedObject = 0;
}

QString SelectionLabel(const AppState& st, int index)
{
    if (!SlotValid(index)) return QString();
    const ObjectRecord& o = st.scene.Objects[index];
    if (st.sel.GroupMode && o.Group >= 0 && o.Group < kGroupCount)
        return st.text(kTextGroup) + QLatin1String(": ") + st.scene.Groups[o.Group].GroupName +
               QLatin1String(" (") + o.ObjectName + QLatin1Char(')');
    return o.ObjectName;
}

bool ShownInViews(const AppState& st, int slot)
{
    if (!SlotInUse(st.scene, slot)) return false;
    const int sel = st.sel.SelectedObject;
    if (slot == sel) return true;
    const ObjectRecord& o = st.scene.Objects[size_t(slot)];
    if (o.Group != -1 && SlotValid(sel) && o.Group == st.scene.Objects[size_t(sel)].Group) return true;
    return o.Visibility <= 2;  // 0 normal, 1 grey, 2 at 25 %
}

void SelectSceneObject(AppState& st, int index)
{
    if (index == -1 || !SlotValid(index)) return;
    const ObjectRecord& o = st.scene.Objects[index];
    if (o.Group == -1) st.sel.GroupMode = false;
    st.sel.SelectedObject = Int16(index);
    ReloadSelectionControls(st);
    st.uiRef().arrangeBoxTabs();
    st.Modified = true;
}

void ReloadSelectionControls(AppState& st)
{
    // The window loads the position and rotation bars (a value outside a
    // bar's range leaves that bar as it was), the name label
    // (SelectionLabel) and the group toggle: pressed exactly when GroupMode
    // is on, enabled when the object has a group or GroupMode is on.
    ScopedFlag updating(st.guard.UpdatingControls);
    ScopedFlag selGroup(st.sel.UpdatingSelGroup);
    st.uiRef().loadSelectionControls();
}

int AddGroup(AppState& st, const QString& name)
{
    for (int g = 0; g < kGroupCount; ++g) {
        GroupRecord& gr = st.scene.Groups[g];
        if (!gr.GroupUsed) {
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
    for (ObjectRecord& o : st.scene.Objects)
        if (o.Group == group) o.Group = -1;
    if (group >= 0 && group < kGroupCount) {
        st.scene.Groups[group].GroupName.clear();
        st.scene.Groups[group].GroupUsed = false;
    }
}

void RefreshGroups(AppState& st)
{
    for (GroupRecord& g : st.scene.Groups) g.GroupUsed = false;
    for (int i = 0; i < kObjectSlots && st.scene.Objects[i].InUse; ++i) {
        const int g = st.scene.Objects[i].Group;
        if (g < 0 || g >= kGroupCount) continue;
        GroupRecord& gr = st.scene.Groups[g];
        gr.GroupUsed = true;
        if (gr.GroupName.isEmpty())
            gr.GroupName = st.text(kTextGroup) + QLatin1Char(' ') + QString::number(g + 1);
    }
}

void ConvertObjectType(AppState& st, int slot, const QString& target)
{
    UiServices& ui = st.uiRef();
    if (!SlotValid(slot) || !st.scene.Objects[slot].InUse) {
        ui.beep();
        return;
    }
    ObjectRecord& o = st.scene.Objects[slot];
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
    auto ceilHalf = [](int v) { return Int16(-IntFloor(-v / 2.0)); };

    if (key == QLatin1String("tree") && t == QLatin1String("fs2000tree")) {
        if (!changeType("wall")) return;
        o.RotateToAircraft = true;
        o.RZ = 0;
    } else if (key == QLatin1String("cube") && t == QLatin1String("ecube")) {
        if (!changeType("ecube")) return;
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
    o.DimCount = Int16(ReadDimensionCount(st, st.cat.indexOf(o)));
    o.PointsDirty = true;
    st.Modified = true;
    ui.objectListFill();
    ui.arrangeBoxTabs();
    ui.drawViews();
}

}  // namespace uvo
