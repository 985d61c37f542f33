// Corner points of the object types described by catalogue formulas.
#pragma once

#include "model/appstate.h"

namespace uvo {

// Fills PointCache(0 .. NumPoints - 1) of the object in `index` from the
// formulas of its catalogue type: each coordinate is Dims(DimIndex + 1) / 100
// times Percent, negated when flagged, then rounded down. The points are not
// turned (the points are the record's cache, filled through a const record).
// Sets st.cat.CurCatIndex; leaves PointsDirty and PointsRotation alone.
// Throws RuntimeFailure for a TypeNo that names no type of the catalogue or a
// dimension index outside the table ("Subscript out of range") and for a
// coordinate outside 16 bits ("Overflow").
void CalcObjectPoints(AppState& st, int index);

// The catalogue formula of one coordinate (axis 0 X, 1 Y, 2 Z) of point `p`:
// Dims(DimIndex + 1) / 100 times Percent, negated when flagged, unrounded.
// The dimension index must lie in the table (-1 .. 11).
double CatalogCoordinate(const CatalogEntry& e, const ObjectRecord& o, int axis, int p);
void CalcObjectPoints(AppState& st, const Scene& scene, int index);

// The cache rule of the formula types before their points are used: when
// PointsDirty is set the points are rebuilt (PointsDirty false,
// PointsRotation 0); then, when RZ differs from PointsRotation, the first
// `pointCount` points are turned about (0, 0) by PointsRotation - RZ degrees
// and PointsRotation becomes RZ. `pointCount` < 0 takes the type's NumPoints.
void UpdatePointCache(AppState& st, int index, int pointCount = -1);
void UpdatePointCache(AppState& st, const Scene& scene, int index, int pointCount = -1);

}  // namespace uvo
