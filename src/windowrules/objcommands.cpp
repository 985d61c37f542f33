/*
 * Applies the user's object and group commands to the scene held in the document. A command looks
 * up the selected record, asks its question or name through st.uiRef() where it needs one, and
 * writes inside an edit scope whose Change flags name what is affected. The object slots are read
 * as filled from slot 0 without gaps, so the loops stop at the first free one. Group membership is
 * just a number in the object's record, with -1 for none, and GroupMode decides whether delete and
 * rename act on the object or on its group. Changes of membership are followed by RefreshGroups.
 */
#include "objcommands.h"

#include "model/objects.h"
#include "model/texvariants.h"
#include "platform/fileio.h"
#include "platform/storable.h"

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

// Range check to make before indexing Groups; it also rejects -1, the number of an ungrouped
// object.
bool GroupValid(int g) { return g >= 0 && g < kGroupCount; }

// The result points into the scene's own array. Deleting shifts records between slots, so a caller
// must copy what it still needs from the record before it deletes.
const ObjectRecord* SelectedRecord(const AppState& st)
{
    const int s = st.doc.selection().SelectedObject;
    return SlotInUse(st.doc.scene(), s) ? &st.doc.scene().Objects[size_t(s)] : nullptr;
}

// The first slot (up to the first free one) whose object belongs to `group`; -1 none.
int FirstMember(const Scene& sc, int group)
{
    for (int i = 0; i < kObjectSlots && sc.Objects[size_t(i)].InUse; ++i)
        if (sc.Objects[size_t(i)].Group == group) return i;
    return -1;
}

// Selects `slot`; the window shows it in the list, the controls and the views.
void SelectAndRefresh(AppState& st, int slot) { SelectSceneObject(st, slot); }

}  // namespace

// ---- choosing objects ---------------------------------------------------------------

namespace {

// Group mode ends: the window loads the selection's controls (the group
// toggle shows it off) also when a single object is left selected.
void StepObject(AppState& st, int step)
{
    auto e = st.doc.edit(Change::Selection);
    e.selection().GroupMode = false;
    // A selection at or beyond the object count first falls back to slot 0, and the step is then
    // taken from there. With one object or none nothing is stepped, and the open edit scope alone
    // reports the change.
    const int n = ObjectCount(st.doc.scene());
    if (st.doc.selection().SelectedObject >= n) e.selection().SelectedObject = 0;
    if (n > 1) {
        // Adding n keeps the left side of % from going negative when stepping back from the first
        // slot: with n = 5, slot 0 and step -1 give (0 - 1 + 5) % 5 = 4.
        const int s = (st.doc.selection().SelectedObject + step + n) % n;
        SelectSceneObject(st, s);
    }
}

}  // namespace

void NextObject(AppState& st) { StepObject(st, 1); }

void PreviousObject(AppState& st) { StepObject(st, -1); }

void SelectWholeGroupToggled(AppState& st, bool checked)
{
    if (st.guard.UpdatingSelGroup) return;
    auto e = st.doc.edit(Change::Selection);
    e.selection().GroupMode = checked;
    e.selection().SelectWholeGroup = checked;
    // The slot stays the same; it is selected again so that the new mode takes effect in what is
    // shown.
    SelectAndRefresh(st, st.doc.selection().SelectedObject);
}

// ---- delete -----------------------------------------------------------------------------

int SelectionAfterDelete(const Scene& scene, int old, int group)
{
    // 0 serves as "nothing found yet". A member left in slot 2 of the group gives 2. With no
    // member left, old = 5 gives 4, the slot before the deleted one, while old = 1 stays at 0. A
    // candidate that is no longer in use also ends at 0, so for an empty scene the result is a
    // slot that holds nothing.
    int s = 0;
    if (group != -1) s = std::max(0, FirstMember(scene, group));
    if (old - 1 > 0 && s == 0) s = old - 1;
    if (!SlotInUse(scene, s)) s = 0;
    return s;
}

void DeleteSelection(AppState& st)
{
    const ObjectRecord* o = SelectedRecord(st);
    if (!o) return;
    UiServices& ui = st.uiRef();
    auto e = st.doc.edit(Change::Selection);
    // Slot and group number are copied now because the record behind `o` may hold another object,
    // or none, once something has been deleted.
    const int old = st.doc.selection().SelectedObject;
    const int g = o->Group;
    if (st.doc.selection().GroupMode) {
        // GroupValid has to come first, as it protects the index into Groups.
        if (!GroupValid(g) || !st.doc.scene().Groups[size_t(g)].GroupUsed) {
            ui.beep();
            return;
        }
        // The question lists every member by name, one indented line each, so the user sees what
        // Yes will remove.
        QString members;
        for (int i = 0; i < kObjectSlots && st.doc.scene().Objects[size_t(i)].InUse; ++i)
            if (st.doc.scene().Objects[size_t(i)].Group == g)
                members += QStringLiteral("    ") + st.doc.scene().Objects[size_t(i)].ObjectName + QStringLiteral("\r\n");
        const QString question = st.text(kTextDeleteGroup).replace(QStringLiteral("%1"),
                                                                   st.doc.scene().Groups[size_t(g)].GroupName) +
                                 QStringLiteral("\r\n") + members;
        if (ui.messageBox(question, MsgButtons::YesNo, MsgIcon::Warning, st.text(kTextDeleteTitle)) ==
            MsgResult::Yes) {
            // Deleting moves the later objects down: look again from slot 0 each time.
            for (int m = FirstMember(st.doc.scene(), g); m >= 0; m = FirstMember(st.doc.scene(), g)) DeleteSceneObject(st, m);
            // The group has lost its members, so its used flag has to be brought up to date.
            RefreshGroups(st);
        }
    } else {
        const QString question = st.text(kTextDeleteObject).replace(QStringLiteral("%1"), o->ObjectName);
        if (ui.messageBox(question, MsgButtons::YesNo, MsgIcon::Warning, st.text(kTextDeleteTitle)) ==
            MsgResult::Yes)
            DeleteSceneObject(st, old);
    }
    // Works from the copies `old` and `g`, not from `o`, and looks at the scene as it is now.
    SelectAndRefresh(st, SelectionAfterDelete(st.doc.scene(), old, g));
}

// ---- groups -----------------------------------------------------------------------------

PopupGroupItems PreparePopup(AppState& st)
{
    PopupGroupItems p;
    const ObjectRecord* o = SelectedRecord(st);
    // Without an object the default answer goes back, with every item disabled and no group shown.
    if (!o) return p;
    p.objectSelected = true;
    p.addEnabled = true;
    p.removeEnabled = p.disintegrateEnabled = o->Group != -1;
    // Must run before the loop, which reads the GroupUsed flags it updates.
    RefreshGroups(st);
    // A group is offered only if it is in use, has at least one member and is not the one the
    // object is already in.
    for (int g = 0; g < kGroupMenuItems; ++g)
        p.groupShown[size_t(g)] = st.doc.scene().Groups[size_t(g)].GroupUsed && g != o->Group &&
                                  FirstMember(st.doc.scene(), g) >= 0;
    return p;
}

void AddSelectionToGroup(AppState& st, int item)
{
    const ObjectRecord* o = SelectedRecord(st);
    if (!o) return;
    UiServices& ui = st.uiRef();
    const int sel = st.doc.selection().SelectedObject;
    // The list shows the group, the controls the name label and the toggle.
    auto e = st.doc.edit(Change::Selection);
    // 99 lies outside the group items 0..79, so the two cases cannot collide.
    if (item == kCreateNewGroupItem) {
        QString dropped;
        const QString answer = CleanTypedName(ui.inputBox(st.text(kTextGroupName), QStringLiteral("UVO"),
                                                          st.text(kTextGroupOf) + QLatin1Char(' ') + o->ObjectName),
                                              &dropped);
        ReportDroppedCharacters(st, dropped);
        // A negative result means no group could be made, and the object's record is then left
        // untouched.
        const int g = AddGroup(st, answer);
        if (g >= 0) {  // with every group in use the object keeps its group
            e.add(Change::ObjectList);
            e.scene().Objects[size_t(sel)].Group = Int16(g);
        }
    } else if (item >= 0 && item < kGroupMenuItems) {
        // The item number is the group number itself, so item 12 stores group 12.
        e.add(Change::ObjectList);
        e.scene().Objects[size_t(sel)].Group = Int16(item);
    } else {
        return;
    }
    // Needed for both sides of the move: the old group may have lost its last member and the new
    // one may have gained its first.
    RefreshGroups(st);
}

void RemoveSelectionFromGroup(AppState& st)
{
    // Checked before the edit scope opens, so with no object no change is announced.
    if (!SelectedRecord(st)) return;
    auto e = st.doc.edit(Change::ObjectList | Change::Selection);
    e.scene().Objects[size_t(st.doc.selection().SelectedObject)].Group = -1;
    // The object may have been the last member of its group.
    RefreshGroups(st);
}

void DisintegrateSelectedGroup(AppState& st)
{
    UiServices& ui = st.uiRef();
    const ObjectRecord* o = SelectedRecord(st);
    if (st.doc.selection().GroupMode && o && GroupValid(o->Group)) {
        // The edit scope opens only after Yes, so any other answer leaves the document alone.
        if (ui.messageBox(st.text(kTextDisintegrate), MsgButtons::YesNo) != MsgResult::Yes) return;
        auto e = st.doc.edit(Change::Selection);
        DeleteGroup(st, o->Group);
    } else {
        ui.beep();
    }
}

QString CleanTypedName(const QString& name, QString* dropped) { return StorableText(name, dropped); }

void RenameSelection(AppState& st)
{
    const ObjectRecord* o = SelectedRecord(st);
    if (!o) return;
    UiServices& ui = st.uiRef();
    const QString title = QStringLiteral("UVO - ") + st.text(kTextRename);
    QString answer;
    if (st.doc.selection().GroupMode) {
        if (!GroupValid(o->Group)) {  // group mode for an object that left its group: no group to rename
            ui.beep();
            return;
        }
        // The group number is copied before the input box opens, and the write below uses the copy
        // rather than the selection at that time.
        const int g = o->Group;
        QString dropped;
        answer = CleanTypedName(ui.inputBox(st.text(kTextGroupName), title, st.doc.scene().Groups[size_t(g)].GroupName),
                                &dropped);
        // Runs before the test for an empty name, so the user also hears of dropped characters
        // when nothing else was typed. Such a name is empty after cleaning and the old one stays.
        ReportDroppedCharacters(st, dropped);
        // The list and the name label above the bars show the new name.
        if (!answer.isEmpty())
            st.doc.edit(Change::ObjectList | Change::Selection).scene().Groups[size_t(g)].GroupName = answer;
    } else {
        const int sel = st.doc.selection().SelectedObject;
        QString dropped;
        answer = CleanTypedName(ui.inputBox(st.text(kTextObjectName), title, o->ObjectName), &dropped);
        ReportDroppedCharacters(st, dropped);
        // The edit scope here is a temporary that ends with the statement, so none is open while
        // the input box waits.
        if (!answer.isEmpty())
            st.doc.edit(Change::ObjectList | Change::Selection).scene().Objects[size_t(sel)].ObjectName = answer;
    }
}

// ---- type conversion -------------------------------------------------------------------

std::optional<std::array<ConvertItem, kConvertItems>> ConvertMenuItems(const AppState& st)
{
    const int s = st.doc.selection().SelectedObject;
    // nullopt differs from five "n/a" items: the latter means an object is selected but its type
    // has no conversion.
    if (!SlotInUse(st.doc.scene(), s)) return std::nullopt;
    std::array<ConvertItem, kConvertItems> items;
    for (ConvertItem& it : items) it.caption = QStringLiteral(" - n/a - ");
    // Lower-cased because the keys in the table below are lower case and the comparison is exact.
    const QString key = st.cat.typeKeyOf(st.doc.scene().Objects[size_t(s)]).toLower();
    static const struct { const char* key; const char* caption; const char* target; } offers[] = {
        {"tree", "FS2000 tree", "FS2000tree"},
        {"cube", "Extended Cube", "ecube"},
        {"roof1", "Extended Roof", "eroof"},
    };
    // The keys differ, so at most one offer matches and only the first item is ever filled. A type
    // key "Roof1" gives "Extended Roof" with target "eroof"; the other four items stay disabled.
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
    ConvertObjectType(st, st.doc.selection().SelectedObject, target);
}

// ---- automatisms ---------------------------------------------------------------------

bool AskActivateTextureVariants(AppState& st)
{
    return st.uiRef().messageBox(st.text(kTextActivateVariants), MsgButtons::YesNo, MsgIcon::None,
                                 QStringLiteral("UVO - Automatism")) == MsgResult::Yes;
}

void ActivateTextureVariants(AppState& st)
{
    UiServices& ui = st.uiRef();
    ui.setProgress(true, 0);
    const int n = ObjectCount(st.doc.scene());
    // One edit scope spans the whole run, so all objects belong to a single change.
    auto e = st.doc.edit(Change::Values);
    for (int i = 0; i < kObjectSlots && st.doc.scene().Objects[size_t(i)].InUse; ++i) {
        ObjectRecord& o = e.scene().Objects[size_t(i)];
        // The share of objects already done: with three objects the display shows 0, 33 and 66. In
        // an empty scene the loop body is not entered, so there is no division by zero.
        const float percent = 100.0f * float(i) / float(n);
        ui.setProgress(true, int(percent));
        ui.setStatusText(QStringLiteral("Working: ") + QString::number(int(percent)) +
                         QStringLiteral("% - Checking textures of ") + o.ObjectName);
        // The second bound keeps the index inside Sides whatever SideCount says.
        for (int k = 0; k < o.SideCount && k < kMaxSides; ++k) {
            SideRecord& side = o.Sides[size_t(k)];
            // Sides without a file name, or with "*", keep the flags they have.
            if (side.TextureFile.isEmpty() || side.TextureFile == QLatin1String("*")) continue;
            // Each flag is assigned, not just switched on, so a variant file that is gone clears
            // it.
            side.NightTex = TexVariantExists(st, side.TextureFile, QStringLiteral("_LM"));
            side.SpringTex = TexVariantExists(st, side.TextureFile, QStringLiteral("_SP"));
            side.FallTex = TexVariantExists(st, side.TextureFile, QStringLiteral("_FA"));
            side.WinterTex = TexVariantExists(st, side.TextureFile, QStringLiteral("_WI"));
        }
    }
    ui.setProgress(false, 0);
    ui.setStatusText(QStringLiteral("Done"));
}

// ---- the help finder ----------------------------------------------------------------

QString HelpFinderProgram(const AppState& st) { return ResolveNoCase(st.programFile(QStringLiteral("skimdoc"))); }

bool HelpFinderAvailable(const AppState& st) { return Fso::FileExists(HelpFinderProgram(st)); }

void StartHelpFinder(AppState& st)
{
    QProcess p;
    p.setProgram(HelpFinderProgram(st));
    p.setArguments({});
    p.setWorkingDirectory(st.AppPath);
    // A detached process does not depend on `p`, which is destroyed when this function returns.
    if (!p.startDetached()) st.uiRef().messageBox(p.errorString());
}

}  // namespace uvo
