// What the views show, told in words for a screen reader: the selected
// object and the number of objects the last redraw showed.
#pragma once

#include "model/appstate.h"
#include "views.h"

#include <QString>

namespace uvo {

// "Selected object: Tower, 3 objects shown" in the language of the state.
QString ViewsDescription(const AppState& st, const ViewCanvas& canvas);

}  // namespace uvo
