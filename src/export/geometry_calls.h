// The geometry routines the module writers use.
#pragma once

#include "geometry/vecmath.h"
#include "model/appstate.h"

namespace uvo {

void CalcObjectPoints(AppState& st, int index);
bool IsRoundObject(AppState& st, int index);
void BuildRoundObjectPoints(AppState& st, int index);
void BuildRoundObjectPolygons(AppState& st, int index);

}  // namespace uvo
