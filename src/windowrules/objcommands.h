// The main window's commands on objects and groups: previous and next, the
// group toggle, delete with its question and the new selection, the group
// items of the views' popup, rename, the "Convert object into" submenu, the
// automatisms of the Project menu and the help finder of the Help menu. Each
// works on the scene and reaches the windows through UiServices; the window
// only wires its controls to them and gives the focus back to the views.
#pragma once

#include "model/appstate.h"

#include <QString>
#include <array>
#include <optional>

namespace uvo {

// ---- choosing objects ---------------------------------------------------------------

// butNext_Click, butPrev_Click: the next or previous object, cyclically
// (group mode off); then a redraw.
void NextObject(AppState& st);
void PreviousObject(AppState& st);

// chkSelGroup_Click: the toggle "Select whole group" was set (checked) or
// cleared by the user; nothing while SelectSceneObject sets it itself.
void SelectWholeGroupToggled(AppState& st, bool checked);

// ---- delete -----------------------------------------------------------------------------

// The slot to select after a delete: `old` the slot that was selected, `group`
// its group (-1 none), the scene as the delete left it.
int SelectionAfterDelete(const Scene& scene, int old, int group);

// mnuDelete_Click: asks, deletes the selected object (or, in group mode, its
// whole group), selects again by SelectionAfterDelete also after No, and
// marks the project modified. Nothing with no object; a beep in group mode
// for an object without a used group.
void DeleteSelection(AppState& st);

// ---- groups -----------------------------------------------------------------------------

// Item 99 of the "Add to Group" submenu: "> Create new group <".
constexpr int kCreateNewGroupItem = 99;
constexpr int kGroupMenuItems = 80;  // items 0..79, one per group

// What the views' popup offers when it opens (mnuPopupA_Click). The groups'
// used flags are brought up to date first.
struct PopupGroupItems {
    bool objectSelected = false;  // false: "Add to Group" and "Remove from group" are disabled
    bool addEnabled = false;
    bool removeEnabled = false;
    bool disintegrateEnabled = false;
    std::array<bool, kGroupMenuItems> groupShown{};  // caption: the group's name
};
PopupGroupItems PreparePopup(AppState& st);

// mnuGroupList_Click: puts the selected object into group `item`, or for
// item 99 into a new group named in an input box. With every group in use the
// object stays in its group.
void AddSelectionToGroup(AppState& st, int item);
// mnuGroupRemove_Click: the selected object leaves its group.
void RemoveSelectionFromGroup(AppState& st);
// mnuGroupDisintegrate_Click: dissolves the selected object's group after a
// question; a beep unless group mode is on and the object is grouped.
void DisintegrateSelectedGroup(AppState& st);

// A name typed for an object or a group as a project file can store it
// (StorableText): without CR, LF and the other control characters, as
// project files and macros are line based, and without the characters that
// Windows-1252 cannot hold, which `dropped` receives.
QString CleanTypedName(const QString& name, QString* dropped = nullptr);

// mnuRename_Click: renames the selected object, or in group mode its group;
// an empty or cancelled answer keeps the name. A beep in group mode for an
// object without a group.
void RenameSelection(AppState& st);

// ---- type conversion -------------------------------------------------------------------

constexpr int kConvertItems = 5;
struct ConvertItem {
    QString caption;
    QString target;  // the item's tag
    bool enabled = false;
};
// mnuConvertObj_Click: the five items of "Convert object into" for the
// selected object; none when no object is selected (the items keep what they show).
std::optional<std::array<ConvertItem, kConvertItems>> ConvertMenuItems(const AppState& st);
// mnuConvertObjList_Click: after the question, ConvertObjectType of the
// selected object into `target`.
void ConvertSelection(AppState& st, const QString& target);

// ---- automatisms ---------------------------------------------------------------------

// The question before the activation of the night and season textures;
// true for Yes.
bool AskActivateTextureVariants(AppState& st);
// The activation itself: every textured side's variant flags follow the
// variant files in the texture folders, with the progress bar and status.
void ActivateTextureVariants(AppState& st);

// ---- the help finder ----------------------------------------------------------------

// The help finder beside the program, and whether it is there.
QString HelpFinderProgram(const AppState& st);
bool HelpFinderAvailable(const AppState& st);
// mnuSkimdoc_Click: starts the help finder with no arguments and without
// waiting; a failure to start is shown in a message box.
void StartHelpFinder(AppState& st);

}  // namespace uvo
