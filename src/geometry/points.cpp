/*
 * Turns the catalogue formulas of an object's type into corner points, kept as 16-bit values in
 * the record's PointCache. UpdatePointCache rebuilds that cache through CalcObjectPoints when
 * PointsDirty is set, then turns it by the angle still separating PointsRotation from RZ.
 * CalcObjectPoints by itself leaves unturned points beside the old PointsRotation.
 */
#include "points.h"

#include "vecmath.h"

#include "platform/convert.h"
#include "platform/failure.h"

#include <cmath>

namespace uvo {

double CatalogCoordinate(const CatalogEntry& e, const ObjectRecord& o, int axis, int p)
{
    // Dims 250 with Percent -50 gives 2.5 * -50 = -125. DimIndex and Percent are indexed axis
    // first, Negate point first.
    double v = double(o.Dims[e.DimIndex[axis][p] + 1]) / 100.0 * double(e.Percent[axis][p]);
    if (e.Negate[p][axis]) v = -v;
    return v;
}

void CalcObjectPoints(AppState& st, const Scene& scene, int index)
{
    if (index < 0 || index >= kObjectSlots) FailSubscript();
    const ObjectRecord& o = scene.Objects[index];
    const CatalogEntry& e = st.cat.requireEntryOf(o);
    st.cat.CurCatIndex = Int16(st.cat.indexOf(o));
    if (e.NumPoints > kMaxPoints) FailSubscript();
    for (int p = 0; p < e.NumPoints; ++p) {
        double v[3];
        for (int k = 0; k < 3; ++k) {
            // Checked here because CatalogCoordinate indexes Dims unchecked; a DimIndex of -1 is
            // valid and reads Dims[0].
            const int d = e.DimIndex[k][p] + 1;
            if (d < 0 || d > kMaxDims) FailSubscript();
            v[k] = CatalogCoordinate(e, o, k, p);
        }
        o.PointCache[p] = Point3D{FitFloor<Int16>(v[0]).get(), FitFloor<Int16>(v[1]).get(),
                                  FitFloor<Int16>(v[2]).get()};
    }
}

void UpdatePointCache(AppState& st, const Scene& scene, int index, int pointCount)
{
    if (index < 0 || index >= kObjectSlots) FailSubscript();
    const ObjectRecord& o = scene.Objects[index];
    if (o.PointsDirty) {
        CalcObjectPoints(st, scene, index);
        o.PointsDirty = false;
        o.PointsRotation = 0;
    }
    if (o.RZ != o.PointsRotation) {
        int m = pointCount;
        if (m < 0) m = st.cat.requireEntryOf(o).NumPoints;
        if (m > kMaxPoints) FailSubscript();
        // The cached points already carry PointsRotation, so the difference is enough: from 30 to
        // an RZ of 90 the turn is -60.
        const Int16 turn = FitHalfEven<Int16>(int(o.PointsRotation) - int(o.RZ)).get();
        for (int p = 0; p < m; ++p) RotatePoint(o.PointCache[p].X, o.PointCache[p].Y, 0, 0, turn);
        o.PointsRotation = o.RZ;
    }
}

void CalcObjectPoints(AppState& st, int index) { CalcObjectPoints(st, st.doc.scene(), index); }

void UpdatePointCache(AppState& st, int index, int pointCount)
{
    UpdatePointCache(st, st.doc.scene(), index, pointCount);
}

}  // namespace uvo
