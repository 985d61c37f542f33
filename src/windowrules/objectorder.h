// The order of the objects, as the object order list shows and changes it:
// the names in slot order, the facts of one object, the move of an object
// one place up or down (its whole record and its custom outline swapped with
// the neighbour's), and what the list's closing hands to the main window.
// The dialog (dialogs/frmobjlist.h) shows them.
#pragma once

#include "model/appstate.h"

#include <QStringList>

namespace uvo {

// The names of the objects, slot 0 first.
QStringList ObjectOrderNames(const AppState& st);

// The nine rows of facts of the object in `slot`: "3. " and its name, an
// empty row, "X = ", "Y = ", "Z = ", text 596, " - " and its heading with
// "°", text 597, " - " and its type's name.
QStringList ObjectInfoRows(const AppState& st, int slot);

// Moves the object in `slot` one place (by -1 up, by +1 down): its record and
// its outline change places with the neighbour's. Returns the slot it now
// lies in; a move past either end does nothing and returns `slot`. A move
// marks the project modified; the selection (a slot number) stays.
int MoveObjectInOrder(AppState& st, int slot, int by);

// The list closes (by Close or by its close box): the highlighted object (-1
// none) becomes the selected one; the document tells the main window, which
// fills its list (showing that selection) and draws the views again.
void ObjectOrderClosed(AppState& st, int highlighted);

}  // namespace uvo
