#include "points.h"

#include "model/convert.h"
#include "model/failure.h"
#include "vecmath.h"

#include <cmath>

namespace uvo {

namespace {

[[noreturn]] void Subscript() { throw RuntimeFailure(QStringLiteral("Subscript out of range")); }

// The catalogue index named by TypeNo: the number minus 1, rounded.
int TypeIndex(const AppState& st, const ObjectRecord& o)
{
    bool ok = false;
    const double n = o.TypeNo.trimmed().toDouble(&ok);
    if (!ok) throw RuntimeFailure(QStringLiteral("Type mismatch"));
    const auto r = ToInt16(n - 1);
    if (!r) throw RuntimeFailure(QStringLiteral("Overflow"));
    return *r;
}

}  // namespace

void CalcObjectPoints(AppState& st, int index)
{
    if (index < 0 || index >= kObjectSlots) Subscript();
    ObjectRecord& o = st.scene.Objects[index];
    const int ci = TypeIndex(st, o);
    st.cat.CurCatIndex = Int16(ci);
    if (ci < 0 || ci >= int(st.cat.Catalog.size())) Subscript();
    const CatalogEntry& e = st.cat.Catalog[ci];
    if (e.NumPoints > kMaxPoints) Subscript();
    for (int p = 0; p < e.NumPoints; ++p) {
        double v[3];
        for (int k = 0; k < 3; ++k) {
            const int d = e.DimIndex[k][p] + 1;
            if (d < 0 || d > kMaxDims) Subscript();
            v[k] = double(o.Dims[d]) / 100.0 * double(e.Percent[k][p]);
            if (e.Negate[p][k]) v[k] = -v[k];
        }
        Int16 c[3];
        for (int k = 0; k < 3; ++k) {
            const double f = std::floor(v[k]);
            if (f < -32768.0 || f > 32767.0) throw RuntimeFailure(QStringLiteral("Overflow"));
            c[k] = Int16(f);
        }
        o.PointCache[p] = Point3D{c[0], c[1], c[2]};
    }
}

void UpdatePointCache(AppState& st, int index, int pointCount)
{
    if (index < 0 || index >= kObjectSlots) Subscript();
    ObjectRecord& o = st.scene.Objects[index];
    if (o.PointsDirty) {
        CalcObjectPoints(st, index);
        o.PointsDirty = false;
        o.PointsRotation = 0;
    }
    if (o.RZ != o.PointsRotation) {
        int m = pointCount;
        if (m < 0) {
            const int ci = TypeIndex(st, o);
            if (ci < 0 || ci >= int(st.cat.Catalog.size())) Subscript();
            m = st.cat.Catalog[ci].NumPoints;
        }
        if (m > kMaxPoints) Subscript();
        const int turn = int(o.PointsRotation) - int(o.RZ);
        const auto a = ToInt16(turn);
        if (!a) throw RuntimeFailure(QStringLiteral("Overflow"));
        for (int p = 0; p < m; ++p) RotatePoint(o.PointCache[p].X, o.PointCache[p].Y, 0, 0, *a);
        o.PointsRotation = o.RZ;
    }
}

}  // namespace uvo
