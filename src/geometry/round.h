// The generated types: cylinder, half cylinder, cone and custom prism.
#pragma once

#include "model/appstate.h"

namespace uvo {

// True when the object's catalogue type is "cylinder", "hcylinder", "cone" or
// "custom". Sets st.cat.CurCatIndex to the object's catalogue index. An empty
// TypeNo or one that names no catalogue entry gives false.
bool IsRoundObject(AppState& st, int index);

// Fills the point cache with the unturned points of a round object:
// cylinder and half cylinder 0..n-1 bottom ring and n..2n-1 top ring, cone
// 0..n-1 base ring and n the apex, custom 0..n-1 base ring and n..2n-1 top
// ring. Other types: nothing is written. The segment count is used as it is;
// BuildRoundObjectPolygons checks it first.
void BuildRoundObjectPoints(AppState& st, int index);

// Checks the segment count (out of 4..16 it becomes 8, with the status text
// "Wrong value for sides in " and the object's name), builds the points,
// applies the half cylinder's turn and the object's three rotations, and
// rewrites the polygon table of the type's catalogue entry for this object:
// PC outer polygons followed by PC inner copies.
void BuildRoundObjectPolygons(AppState& st, int index);

}  // namespace uvo
