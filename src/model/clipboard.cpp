/*
 * Copies, pastes and duplicates scene objects, carrying each one's custom shape along. A copy
 * waits in a ClipboardState until a paste writes it to the slot numbered by ObjectCount, which is
 * taken as the first free one. A duplicate skips the copied object and goes through separate work
 * copies, or straight from slot to slot for a group. New objects get their name from
 * MakeUniqueObjectName, are written inside an edit scope and are then selected.
 */
#include "clipboard.h"

#include "objects.h"

#include "platform/convert.h"

namespace uvo {

namespace {
constexpr int kTextMaxObjects = 550;
constexpr int kTextCopySuffix = 716;

// Values past the 16-bit range stick at its ends, so 32770 becomes 32767 and a copy near the edge
// does not wrap round to the other side.
Int16 Clamp16(std::int64_t v) { return Int16(std::clamp<std::int64_t>(v, -32768, 32767)); }
}  // namespace

ClipboardState& ProgramClipboard()
{
    static ClipboardState clip;
    return clip;
}

QString MakeUniqueObjectName(const AppState& st, const QString& name)
{
    QString base = name;
    // An existing two-character suffix is replaced, not extended: "Box_02" gives the base "Box",
    // so its next copy is "Box_03" if that is free, not "Box_02_02".
    if (name.size() > 2 && name.at(name.size() - 3) == QLatin1Char('_')) base = name.left(name.size() - 3);
    const int n = ObjectCount(st.doc.scene());
    for (int k = 0; k <= n; ++k) {
        const QString candidate = base + QLatin1Char('_') + FormatZeros(k + 2, 2);
        bool taken = false;
        for (int i = 0; i <= n && i < kObjectSlots; ++i)
            if (st.doc.scene().Objects[i].ObjectName == candidate) { taken = true; break; }
        if (!taken) return candidate;
    }
    return name;
}

void CopyObject(AppState& st, ClipboardState& clip, int index)
{
    if (st.doc.selection().GroupMode) st.uiRef().messageBox(QStringLiteral("Sorry, UVO can't copy a group"));
    if (index < 0 || index >= kObjectSlots) return;
    clip.ClipObject = st.doc.scene().Objects[index];
    // A slot without a stored shape puts in a default one, so that the shape of an earlier copy is
    // not pasted with this object.
    clip.ClipShape = index < kShapeSlots ? st.doc.scene().CustomShapes[index] : CustomShape{};
}

namespace {

// A pasted or duplicated object lies 5 screen pixels east and north of its
// original, whatever the zoom.
void OffsetCopy(const AppState& st, ObjectRecord& o)
{
    const double step = 5.0 / st.view.ZoomFactor;
    o.X = Clamp16(RoundHalfEven(o.X + step));
    o.Y = Clamp16(RoundHalfEven(o.Y + step));
}

}  // namespace

void PasteObject(AppState& st, ClipboardState& clip)
{
    // Nothing copied yet (or a copy of an empty scene): nothing to paste.
    if (!clip.ClipObject.InUse) return;
    const int s = ObjectCount(st.doc.scene());
    if (s >= kMaxObjects) {
        st.uiRef().messageBox(st.text(kTextMaxObjects));
        return;
    }
    // The clipboard's own record is moved and renamed, so repeated pastes form a staircase. At
    // zoom 2 the step is 2.5: X = 10 becomes 12 (12.5 to even), then 14. The limit is tested
    // first, so a refused paste leaves the record as it was.
    OffsetCopy(st, clip.ClipObject);
    clip.ClipObject.ObjectName = MakeUniqueObjectName(st, clip.ClipObject.ObjectName);
    auto e = st.doc.edit(Change::Geometry | Change::ObjectList);
    e.scene().Objects[s] = clip.ClipObject;
    e.scene().CustomShapes[s] = clip.ClipShape;
    // A group dissolved since the copy: the object comes without a group, so
    // that the object list shows it.
    ObjectRecord& o = e.scene().Objects[s];
    if (o.Group >= 0) {
        bool used = o.Group < kGroupCount && st.doc.scene().Groups[o.Group].GroupUsed;
        if (!used) o.Group = -1;
    }
    // The edit scope is still open here, so the listeners are told after the new object has been
    // selected.
    SelectSceneObject(st, s);
}

void DuplicateObjectOrGroup(AppState& st, ClipboardState& clip, int index, bool asGroup)
{
    if (index < 0 || index >= kObjectSlots || !st.doc.scene().Objects[index].InUse) return;
    UiServices& ui = st.uiRef();
    const QString suffix = st.text(kTextCopySuffix);
    const int s = ObjectCount(st.doc.scene());
    const int g = st.doc.scene().Objects[index].Group;
    int select = -1;

    // Opened without naming a change; the branches add Geometry and ObjectList only once an object
    // is really about to be written.
    auto e = st.doc.edit();
    if (asGroup && g >= 0 && g < kGroupCount) {
        QString name = st.doc.scene().Groups[g].GroupName;
        if (name.size() >= suffix.size() + 2 && !name.endsWith(suffix)) name += suffix;
        const int g2 = AddGroup(st, name);
        // One whole step serves all members, which keeps their distances from each other; at zoom
        // 2 it is 2.
        const Int16 step = Clamp16(IntFloor(5.0 / st.view.ZoomFactor));
        int t = s;
        Scene& scene = e.scene();
        // The bound s is the count from before the copying, so the copies appended from slot s on
        // are not copied again.
        for (int i = 0; i < s; ++i) {
            if (scene.Objects[i].Group != g) continue;
            if (t >= kMaxObjects) {
                ui.messageBox(st.text(kTextMaxObjects));
                break;
            }
            e.add(Change::Geometry | Change::ObjectList);
            scene.Objects[t] = scene.Objects[i];
            scene.CustomShapes[t] = scene.CustomShapes[i];
            scene.Objects[t].ObjectName = MakeUniqueObjectName(st, scene.Objects[i].ObjectName);
            scene.Objects[t].X = Clamp16(scene.Objects[t].X + step);
            scene.Objects[t].Y = Clamp16(scene.Objects[t].Y + step);
            scene.Objects[t].Group = Int16(g2);
            select = t;
            ++t;
        }
        if (select < 0) return;
        e.selection().GroupMode = true;
    } else {
        // The work copy is separate from ClipObject, so duplicating does not alter what the next
        // paste inserts. It is taken afresh from the scene each time, and it keeps the Group
        // number of its original.
        clip.DupObject = st.doc.scene().Objects[index];
        clip.DupShape = index < kShapeSlots ? st.doc.scene().CustomShapes[index] : CustomShape{};
        if (s >= kMaxObjects) {
            ui.messageBox(st.text(kTextMaxObjects));
            return;
        }
        OffsetCopy(st, clip.DupObject);
        e.add(Change::Geometry | Change::ObjectList);
        e.scene().Objects[s] = clip.DupObject;
        e.scene().Objects[s].ObjectName = MakeUniqueObjectName(st, st.doc.scene().Objects[s].ObjectName);
        e.scene().CustomShapes[s] = clip.DupShape;
        select = s;
    }
    SelectSceneObject(st, select);
}

void CopyObject(AppState& st, int index) { CopyObject(st, ProgramClipboard(), index); }
void PasteObject(AppState& st) { PasteObject(st, ProgramClipboard()); }
void DuplicateObjectOrGroup(AppState& st, int index, bool asGroup)
{
    DuplicateObjectOrGroup(st, ProgramClipboard(), index, asGroup);
}

}  // namespace uvo
