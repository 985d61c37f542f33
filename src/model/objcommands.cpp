/*
 * Carries out the user's commands on the selected object or, in group mode, on its group:
 * stepping, deleting, grouping, renaming and converting, besides a pass over texture variants and
 * the start of a helper program. A command typically fetches the selected slot's record, asks the
 * user through UiServices, changes the scene and then refreshes the controls, the object list and
 * the views. Objects fill the slots from 0 without gaps, so the loops here stop at the first free
 * one. After a change of membership RefreshGroups has to run before the groups' used flags are
 * read.
 */
#include "objcommands.h"

#include "fileio.h"
#include "objects.h"
#include "storable.h"
#include "texvariants.h"

#include <QProcess>

namespace uvo {

namespace {

constexpr int kTextDeleteObject = 565;
constexpr int kTextDeleteGroup = 566;
constexpr int kTextDeleteTitle = 567;
constexpr int kTextDisintegrate = 697;
constexpr int kTextGroupName = 698;
constexpr int kTextObjectName = 708;
constexpr int kTextRename = 709;
constexpr int kTextGroupOf = 717;
constexpr int kTextConvertQuestion = 741;
constexpr int kTextActivateVariants = 759;

// Guards an index into Groups; -1, the mark of an object without a group, fails it.
bool GroupValid(int g) { return g >= 0 && g < kGroupCount; }

// The pointer belongs to the slot, not to the object: once DeleteSceneObject has moved the records
// down, it points at whatever came next. It is null when the selected slot is free.
ObjectRecord* SelectedRecord(AppState& st)
{
    const int s = st.sel.SelectedObject;
    return SlotInUse(st.scene, s) ? &st.scene.Objects[size_t(s)] : nullptr;
}

// The first slot (up to the first free one) whose object belongs to `group`; -1 none.
int FirstMember(const Scene& sc, int group)
{
    for (int i = 0; i < kObjectSlots && sc.Objects[size_t(i)].InUse; ++i)
        if (sc.Objects[size_t(i)].Group == group) return i;
    return -1;
}

// An index outside the table leaves the selection as it is, but the list and the views are
// refreshed all the same.
void SelectAndRefresh(AppState& st, int slot)
{
    SelectSceneObject(st, slot);
    st.uiRef().objectListFill();
    st.uiRef().drawViews();
}

}  // namespace

// ---- choosing objects ---------------------------------------------------------------

namespace {

// Stepping works on single objects, so group mode ends first, even when there is no other object
// to go to.
void StepObject(AppState& st, int step)
{
    st.sel.GroupMode = false;
    const int n = ObjectCount(st.scene);
    if (st.sel.SelectedObject >= n) st.sel.SelectedObject = 0;
    if (n > 1) {
        // Adding n before the remainder keeps it from going negative: with 5 objects, a step of -1
        // from slot 0 gives (0 - 1 + 5) % 5 = 4, and a step of 1 from slot 4 gives 0.
        const int s = (st.sel.SelectedObject + step + n) % n;
        SelectSceneObject(st, s);
        st.uiRef().objectListFill();
    } else if (SlotInUse(st.scene, st.sel.SelectedObject)) {
        ReloadSelectionControls(st);  // the group toggle and the name label show group mode off
    }
    st.uiRef().drawViews();
}

}  // namespace

void NextObject(AppState& st) { StepObject(st, 1); }

void PreviousObject(AppState& st) { StepObject(st, -1); }

// A call that arrives while UpdatingSelGroup is set changes nothing. Selecting the same slot again
// lets SelectSceneObject turn group mode back off for an object that has no group.
void SelectWholeGroupToggled(AppState& st, bool checked)
{
    if (st.sel.UpdatingSelGroup) return;
    st.sel.GroupMode = checked;
    st.sel.SelectWholeGroup = checked;
    SelectAndRefresh(st, st.sel.SelectedObject);
}

// ---- delete -----------------------------------------------------------------------------

int SelectionAfterDelete(const Scene& scene, int old, int group)
{
    // The group's first remaining member is preferred. A result of 0 gives way to the slot before
    // the old one, and a free slot falls back to 0. Without a group, old = 5 gives 4 and old = 1
    // gives 0; with a member left in slot 3, the result is 3. If old = 7 and only 5 objects
    // remain, slot 6 is free and the result is 0.
    int s = 0;
    if (group != -1) s = std::max(0, FirstMember(scene, group));
    if (old - 1 > 0 && s == 0) s = old - 1;
    if (!SlotInUse(scene, s)) s = 0;
    return s;
}

void DeleteSelection(AppState& st)
{
    ObjectRecord* o = SelectedRecord(st);
    if (!o) return;
    UiServices& ui = st.uiRef();
    // The slot and the group number are copied before anything is deleted, because afterwards the
    // record behind o may be another object's.
    const int old = st.sel.SelectedObject;
    const int g = o->Group;
    if (st.sel.GroupMode) {
        if (!GroupValid(g) || !st.scene.Groups[size_t(g)].GroupUsed) {
            ui.beep();
            return;
        }
        QString members;
        for (int i = 0; i < kObjectSlots && st.scene.Objects[size_t(i)].InUse; ++i)
            if (st.scene.Objects[size_t(i)].Group == g)
                members += QStringLiteral("    ") + st.scene.Objects[size_t(i)].ObjectName + QStringLiteral("\r\n");
        // The group's name is put in before the member list is appended, so a "%1" inside an
        // object's name stays as typed.
        const QString question = st.text(kTextDeleteGroup).replace(QStringLiteral("%1"),
                                                                   st.scene.Groups[size_t(g)].GroupName) +
                                 QStringLiteral("\r\n") + members;
        if (ui.messageBox(question, MsgButtons::YesNo, MsgIcon::Warning, st.text(kTextDeleteTitle)) ==
            MsgResult::Yes) {
            // Deleting moves the later objects down: look again from slot 0 each time.
            for (int m = FirstMember(st.scene, g); m >= 0; m = FirstMember(st.scene, g)) DeleteSceneObject(st, m);
            // The group has no members now; this clears its used flag, which makes its index
            // available to AddGroup again.
            RefreshGroups(st);
        }
    } else {
        const QString question = st.text(kTextDeleteObject).replace(QStringLiteral("%1"), o->ObjectName);
        if (ui.messageBox(question, MsgButtons::YesNo, MsgIcon::Warning, st.text(kTextDeleteTitle)) ==
            MsgResult::Yes)
            DeleteSceneObject(st, old);
    }
    SelectAndRefresh(st, SelectionAfterDelete(st.scene, old, g));
    st.Modified = true;
}

// ---- groups -----------------------------------------------------------------------------

PopupGroupItems PreparePopup(AppState& st)
{
    PopupGroupItems p;
    const ObjectRecord* o = SelectedRecord(st);
    if (!o) return p;
    p.objectSelected = true;
    p.addEnabled = true;
    p.removeEnabled = p.disintegrateEnabled = o->Group != -1;
    // Brings the used flags up to date before they are read below. It changes the document only
    // when a flag or a name really differs, so opening the menu normally leaves no trace.
    RefreshGroups(st);
    // The menu covers only the first kGroupMenuItems groups, and the item's position is the
    // group's index. The object's own group is left out, since joining it again would do nothing.
    for (int g = 0; g < kGroupMenuItems; ++g)
        p.groupShown[size_t(g)] = st.scene.Groups[size_t(g)].GroupUsed && g != o->Group &&
                                  FirstMember(st.scene, g) >= 0;
    return p;
}

// The item is either kCreateNewGroupItem or the index of an existing group; another value returns
// before anything is changed or marked modified.
void AddSelectionToGroup(AppState& st, int item)
{
    ObjectRecord* o = SelectedRecord(st);
    if (!o) return;
    UiServices& ui = st.uiRef();
    if (item == kCreateNewGroupItem) {
        QString dropped;
        const QString answer = CleanTypedName(ui.inputBox(st.text(kTextGroupName), QStringLiteral("UVO"),
                                                          st.text(kTextGroupOf) + QLatin1Char(' ') + o->ObjectName),
                                              &dropped);
        ReportDroppedCharacters(st, dropped);
        // AddGroup marks the group used while it has no member yet, so the object must join before
        // RefreshGroups runs, or the flag would be cleared again. An empty name is accepted here
        // and replaced by a numbered one in RefreshGroups.
        const int g = AddGroup(st, answer);
        if (g >= 0) o->Group = Int16(g);  // with every group in use the object keeps its group
    } else if (item >= 0 && item < kGroupMenuItems) {
        o->Group = Int16(item);
    } else {
        return;
    }
    // Also frees the group the object came from if it was the last member there.
    RefreshGroups(st);
    st.Modified = true;
    ReloadSelectionControls(st);
    ui.objectListFill();
    ui.drawViews();
}

// Group mode is not changed here, which is why the group commands test the object's group number
// again before they use it.
void RemoveSelectionFromGroup(AppState& st)
{
    ObjectRecord* o = SelectedRecord(st);
    if (!o) return;
    o->Group = -1;
    RefreshGroups(st);
    st.Modified = true;
    ReloadSelectionControls(st);
    st.uiRef().objectListFill();
    st.uiRef().drawViews();
}

void DisintegrateSelectedGroup(AppState& st)
{
    UiServices& ui = st.uiRef();
    const ObjectRecord* o = SelectedRecord(st);
    if (st.sel.GroupMode && o && GroupValid(o->Group)) {
        if (ui.messageBox(st.text(kTextDisintegrate), MsgButtons::YesNo) != MsgResult::Yes) return;
        // The number is passed by value, so DeleteGroup can set this object's Group to -1 on its
        // way through the slots and still compare the others with the old number.
        DeleteGroup(st, o->Group);
        st.Modified = true;
        ReloadSelectionControls(st);
    } else {
        ui.beep();
    }
    ui.objectListFill();
    ui.drawViews();
}

QString CleanTypedName(const QString& name, QString* dropped) { return StorableText(name, dropped); }

// In group mode the new name goes to the group, and the object keeps its own. An answer that is
// empty after cleaning leaves the old name in place.
void RenameSelection(AppState& st)
{
    ObjectRecord* o = SelectedRecord(st);
    if (!o) return;
    UiServices& ui = st.uiRef();
    const QString title = QStringLiteral("UVO - ") + st.text(kTextRename);
    if (st.sel.GroupMode) {
        if (!GroupValid(o->Group)) {  // group mode for an object that left its group: no group to rename
            ui.beep();
            return;
        }
        GroupRecord& gr = st.scene.Groups[size_t(o->Group)];
        QString dropped;
        const QString answer = CleanTypedName(ui.inputBox(st.text(kTextGroupName), title, gr.GroupName), &dropped);
        ReportDroppedCharacters(st, dropped);
        if (!answer.isEmpty()) gr.GroupName = answer;
    } else {
        QString dropped;
        const QString answer = CleanTypedName(ui.inputBox(st.text(kTextObjectName), title, o->ObjectName), &dropped);
        ReportDroppedCharacters(st, dropped);
        if (!answer.isEmpty()) o->ObjectName = answer;
    }
    ReloadSelectionControls(st);  // the name label above the bars
    ui.objectListFill();
    st.Modified = true;
}

// ---- type conversion -------------------------------------------------------------------

std::optional<std::array<ConvertItem, kConvertItems>> ConvertMenuItems(const AppState& st)
{
    const int s = st.sel.SelectedObject;
    // No value means that no object is selected; an object without a conversion still gets the
    // full set of items, captioned as not available.
    if (!SlotInUse(st.scene, s)) return std::nullopt;
    std::array<ConvertItem, kConvertItems> items;
    for (ConvertItem& it : items) it.caption = QStringLiteral(" - n/a - ");
    const QString key = st.cat.typeKeyOf(st.scene.Objects[size_t(s)]).toLower();
    // The keys are in lower case to match the lowered type key. The targets have to be ones that
    // ConvertObjectType knows for the same key; it lowers the target itself, so "FS2000tree"
    // matches there.
    static const struct { const char* key; const char* caption; const char* target; } offers[] = {
        {"tree", "FS2000 tree", "FS2000tree"},
        {"cube", "Extended Cube", "ecube"},
        {"roof1", "Extended Roof", "eroof"},
    };
    // An object has one type key, so at most one offer applies and the first item is enough for
    // it.
    for (const auto& offer : offers)
        if (key == QLatin1String(offer.key))
            items[0] = {QString::fromLatin1(offer.caption), QString::fromLatin1(offer.target), true};
    return items;
}

void ConvertSelection(AppState& st, const QString& target)
{
    if (st.uiRef().messageBox(st.text(kTextConvertQuestion), MsgButtons::OkCancel, MsgIcon::None,
                              QStringLiteral("UVO - Convert object")) != MsgResult::Ok)
        return;
    ConvertObjectType(st, st.sel.SelectedObject, target);
}

// ---- automatisms ---------------------------------------------------------------------

bool AskActivateTextureVariants(AppState& st)
{
    return st.uiRef().messageBox(st.text(kTextActivateVariants), MsgButtons::YesNo, MsgIcon::None,
                                 QStringLiteral("UVO - Automatism")) == MsgResult::Yes;
}

// Sets the four variant flags of the textured sides from TexVariantExists, overwriting what was
// ticked before, whether that turns a flag on or off.
void ActivateTextureVariants(AppState& st)
{
    UiServices& ui = st.uiRef();
    ui.setProgress(true, 0);
    const int n = ObjectCount(st.scene);
    for (int i = 0; i < kObjectSlots && st.scene.Objects[size_t(i)].InUse; ++i) {
        ObjectRecord& o = st.scene.Objects[size_t(i)];
        // Progress counts the objects already done: the second of 3 objects (i = 1) shows 33, and
        // the bar is taken away at the end without having reached 100.
        const float percent = 100.0f * float(i) / float(n);
        ui.setProgress(true, int(percent));
        ui.setStatusText(QStringLiteral("Working: ") + QString::number(int(percent)) +
                         QStringLiteral("% - Checking textures of ") + o.ObjectName);
        for (int k = 0; k < o.SideCount && k < kMaxSides; ++k) {
            SideRecord& side = o.Sides[size_t(k)];
            // A side with no texture file, or with "*" in its place, has no file name to look up
            // and keeps its flags.
            if (side.TextureFile.isEmpty() || side.TextureFile == QLatin1String("*")) continue;
            side.NightTex = TexVariantExists(st, side.TextureFile, QStringLiteral("_LM"));
            side.SpringTex = TexVariantExists(st, side.TextureFile, QStringLiteral("_SP"));
            side.FallTex = TexVariantExists(st, side.TextureFile, QStringLiteral("_FA"));
            side.WinterTex = TexVariantExists(st, side.TextureFile, QStringLiteral("_WI"));
        }
    }
    ui.setProgress(false, 0);
    ui.setStatusText(QStringLiteral("Done"));
    st.Modified = true;
}

// ---- the help finder ----------------------------------------------------------------

QString HelpFinderProgram(const AppState& st) { return ResolveNoCase(st.programFile(QStringLiteral("skimdoc"))); }

// Tests the same resolved path that StartHelpFinder runs, so the two agree on which file is meant.
bool HelpFinderAvailable(const AppState& st) { return Fso::FileExists(HelpFinderProgram(st)); }

void StartHelpFinder(AppState& st)
{
    QProcess p;
    p.setProgram(HelpFinderProgram(st));
    p.setArguments({});
    p.setWorkingDirectory(st.AppPath);
    // A detached start lets the program live on after p is destroyed at the end of this function.
    // Only a failure to start is reported; how the program ends is not followed.
    if (!p.startDetached()) st.uiRef().messageBox(p.errorString());
}

}  // namespace uvo
