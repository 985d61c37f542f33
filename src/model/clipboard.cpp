/*
 * Copies, pastes and duplicates scene objects, each together with its custom shape. New objects go
 * into the slot whose index is the current object count, shifted by 5 divided by the zoom factor
 * and renamed by MakeUniqueObjectName; then the last one is selected, the object list refilled and
 * the views redrawn. The overloads without a clipboard argument run the same code on the one from
 * ProgramClipboard.
 */
#include "clipboard.h"

#include "convert.h"
#include "objects.h"

namespace uvo {

namespace {
constexpr int kTextMaxObjects = 550;
constexpr int kTextCopySuffix = 716;

// Saturates instead of wrapping: 32766 + 5 gives 32767, where a bare cast would turn it negative.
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
    // An underscore and two characters at the end count as an old number, so "Wall_02" has the
    // base "Wall". The two need not be digits, and "Wall_100" keeps its ending.
    if (name.size() > 2 && name.at(name.size() - 3) == QLatin1Char('_')) base = name.left(name.size() - 3);
    const int n = ObjectCount(st.scene);
    for (int k = 0; k <= n; ++k) {
        // Numbers start at 02, and two digits are a minimum: k = 98 gives "_100".
        const QString candidate = base + QLatin1Char('_') + FormatZeros(k + 2, 2);
        bool taken = false;
        for (int i = 0; i <= n && i < kObjectSlots; ++i)
            if (st.scene.Objects[i].ObjectName == candidate) { taken = true; break; }
        if (!taken) return candidate;
    }
    return name;
}

void CopyObject(AppState& st, ClipboardState& clip, int index)
{
    if (st.sel.GroupMode) st.uiRef().messageBox(QStringLiteral("Sorry, UVO can't copy a group"));
    if (index < 0 || index >= kObjectSlots) return;
    clip.ClipObject = st.scene.Objects[index];
    // Indexes from kShapeSlots on have no shape; an empty one replaces whatever an earlier copy
    // left here.
    clip.ClipShape = index < kShapeSlots ? st.scene.CustomShapes[index] : CustomShape{};
}

void PasteObject(AppState& st, ClipboardState& clip)
{
    // Nothing copied yet (or a copy of an empty scene): nothing to paste.
    if (!clip.ClipObject.InUse) return;
    const int s = ObjectCount(st.scene);
    if (s >= kMaxObjects) {
        st.uiRef().messageBox(st.text(kTextMaxObjects));
        return;
    }
    const double step = 5.0 / st.view.ZoomFactor;
    // The clipboard's own copy moves, so repeated pastes form a staircase. At zoom 2 the step is
    // 2.5: X = 100 becomes 102 (102.5 to even), then 104.
    clip.ClipObject.X = Clamp16(RoundHalfEven(clip.ClipObject.X + step));
    clip.ClipObject.Y = Clamp16(RoundHalfEven(clip.ClipObject.Y + step));
    clip.ClipObject.ObjectName = MakeUniqueObjectName(st, clip.ClipObject.ObjectName);
    st.scene.Objects[s] = clip.ClipObject;
    st.scene.CustomShapes[s] = clip.ClipShape;
    // A group dissolved since the copy: the object comes without a group, so
    // that the object list shows it.
    ObjectRecord& o = st.scene.Objects[s];
    if (o.Group >= 0) {
        bool used = o.Group < kGroupCount && st.scene.Groups[o.Group].GroupUsed;
        if (!used) o.Group = -1;
    }
    st.sel.SelectedObject = Int16(s);
    st.uiRef().objectListFill();
    SelectSceneObject(st, s);
    st.uiRef().drawViews();
}

void DuplicateObjectOrGroup(AppState& st, ClipboardState& clip, int index, bool asGroup)
{
    if (index < 0 || index >= kObjectSlots || !st.scene.Objects[index].InUse) return;
    UiServices& ui = st.uiRef();
    const QString suffix = st.text(kTextCopySuffix);
    const int s = ObjectCount(st.scene);
    const int g = st.scene.Objects[index].Group;
    int select = -1;

    if (asGroup && g >= 0 && g < kGroupCount) {
        QString name = st.scene.Groups[g].GroupName;
        // A name already ending in the suffix does not get it twice, and one less than two
        // characters longer than the suffix stays as it is.
        if (name.size() >= suffix.size() + 2 && !name.endsWith(suffix)) name += suffix;
        const int g2 = AddGroup(st, name);
        // One whole step for the entire group keeps its members' distances, short of clamping:
        // zoom 2 gives 2.
        const Int16 step = Clamp16(IntFloor(5.0 / st.view.ZoomFactor));
        int t = s;
        // s was counted before the first copy, so the loop does not reach the copies it appends.
        for (int i = 0; i < s; ++i) {
            if (st.scene.Objects[i].Group != g) continue;
            if (t >= kMaxObjects) {
                ui.messageBox(st.text(kTextMaxObjects));
                break;
            }
            st.scene.Objects[t] = st.scene.Objects[i];
            st.scene.CustomShapes[t] = st.scene.CustomShapes[i];
            st.scene.Objects[t].ObjectName = MakeUniqueObjectName(st, st.scene.Objects[i].ObjectName);
            st.scene.Objects[t].X = Clamp16(st.scene.Objects[t].X + step);
            st.scene.Objects[t].Y = Clamp16(st.scene.Objects[t].Y + step);
            st.scene.Objects[t].Group = Int16(g2);
            select = t;
            ++t;
        }
        // Still -1 when no member was copied, for instance with a full table; it must not be used
        // as an index below.
        if (select < 0) return;
        st.sel.GroupMode = true;
    } else {
        // A duplicate goes through its own fields, so a later paste still gives the object last
        // copied.
        clip.DupObject = st.scene.Objects[index];
        clip.DupShape = index < kShapeSlots ? st.scene.CustomShapes[index] : CustomShape{};
        if (s >= kMaxObjects) {
            ui.messageBox(st.text(kTextMaxObjects));
            return;
        }
        const double step = 5.0 / st.view.ZoomFactor;
        clip.DupObject.X = Clamp16(RoundHalfEven(clip.DupObject.X + step));
        clip.DupObject.Y = Clamp16(RoundHalfEven(clip.DupObject.Y + step));
        // The whole record is taken over, Group included: a single duplicate stays in its source's
        // group.
        st.scene.Objects[s] = clip.DupObject;
        st.scene.Objects[s].ObjectName = MakeUniqueObjectName(st, st.scene.Objects[s].ObjectName);
        st.scene.CustomShapes[s] = clip.DupShape;
        select = s;
    }
    st.sel.SelectedObject = Int16(select);
    ui.objectListFill();
    SelectSceneObject(st, select);
    ui.drawViews();
}

void CopyObject(AppState& st, int index) { CopyObject(st, ProgramClipboard(), index); }
void PasteObject(AppState& st) { PasteObject(st, ProgramClipboard()); }
void DuplicateObjectOrGroup(AppState& st, int index, bool asGroup)
{
    DuplicateObjectOrGroup(st, ProgramClipboard(), index, asGroup);
}

}  // namespace uvo
