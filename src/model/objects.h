// The object table, the selection and the groups.
#pragma once

#include "appstate.h"

#include <QString>

namespace uvo {

// Appends an object of the catalogue type `typeNumber` (1-based) and selects
// it, one change of the document. Text 550 when 80 objects exist; a type the catalogue does not
// hold is refused with a beep and a status text.
void NewSceneObject(AppState& st, int typeNumber);

// Removes the object in `index`; the later records (and outlines) move down.
void DeleteSceneObject(AppState& st, int index);

// Makes `index` the selected object (the window then shows its controls and
// tabs); -1 does nothing.
void SelectSceneObject(AppState& st, int index);

// The text of the name label above the position bars for the object in `index`.
QString SelectionLabel(const AppState& st, int index);

// Whether the views draw the object in `slot`: the selected object and the
// members of its group whatever their visibility, every other object unless
// it is totally invisible (visibility 3) or of a visibility the views do not
// know. What the views do not draw does not answer the mouse there either.
bool ShownInViews(const AppState& st, int slot);

// Creates a group named `name`; returns its index, or -1 when all 81 are used.
int AddGroup(AppState& st, const QString& name);

// Dissolves a group: every slot referring to it gets no group.
void DeleteGroup(AppState& st, int group);

// Recomputes the used flags of the groups and names unnamed used groups.
void RefreshGroups(AppState& st);

// Turns the object in `slot` into a related type: target "FS2000tree" (tree),
// "ecube" (cube) or "eroof" (roof1); marks the project modified. Beeps for a
// free slot; a type the catalogue lacks is refused with a beep and a status text.
void ConvertObjectType(AppState& st, int slot, const QString& target);

}  // namespace uvo
