/*
 * Builds the corner points and the polygon table of the cylinder, hcylinder, cone and custom
 * types, whose corner count depends on the object. BuildRoundObjectPolygons takes the points from
 * BuildRoundObjectPoints or from the memo, turns new ones about the three axes, and writes the
 * texts of a ready-made table into the catalogue entry. That entry belongs to the type, so its
 * polygons fit the object built last and must be built again before another object of the type
 * uses them.
 */
#include "round.h"

#include "vecmath.h"

#include "model/catalog_reader.h"
#include "platform/convert.h"
#include "platform/failure.h"

#include <array>
#include <cmath>
#include <memory>

namespace uvo {

namespace {

const ObjectRecord& Slot(const Scene& scene, int index)
{
    if (index < 0 || index >= kObjectSlots) FailSubscript();
    return scene.Objects[index];
}

// CurCatIndex from TypeNo; a TypeNo that names no type fails.
int SetCurCat(AppState& st, const ObjectRecord& o)
{
    const CatalogEntry& e = st.cat.requireEntryOf(o);
    // The address difference is the index because requireEntryOf returns a reference into Catalog
    // itself.
    st.cat.CurCatIndex = Int16(&e - st.cat.Catalog.data());
    return st.cat.CurCatIndex;
}

QString KeyOf(const AppState& st, int ci)
{
    const CatalogEntry* e = st.cat.entry(ci);
    return e ? e->lowerKey() : QString();
}

// Writes n corners of an ellipse with diameters dx and dy at height z, starting on the positive X
// side. X is rounded by adding 0.5 and flooring, Y to the nearest after a small upward push of the
// sine; changing either can move corners by a unit. For n = 4 and diameters of 100 the corners are
// (50, 0), (0, 50), (-50, 0), (0, -50). With n <= 0 nothing is written.
void CylinderRing(const ObjectRecord& o, int n, int first, double dx, double dy, Int16 z)
{
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * i * 3.1415926 / n;
        Point3D& p = o.PointCache[first + i];
        p.X = FitFloor<Int16>(dx / 2.0 * std::cos(a) + 0.5).get();
        p.Y = FitHalfEven<Int16>((std::sin(a) + 0.001) * (dy / 2.0)).get();
        p.Z = z;
    }
}

QString Two(int v) { return FormatZeros(v, 2); }

QString Reversed(const QString& pointList)
{
    // A list is a two-digit corner count followed by two digits per corner, so "03000102" becomes
    // "03020100".
    const int n = pointList.left(2).toInt();
    QString r = pointList.left(2);
    for (int k = n - 1; k >= 0; --k) r += pointList.mid(2 + 2 * k, 2);
    return r;
}

enum RoundKind { kNotRound = -1, kCylinderKind, kHCylinderKind, kConeKind, kCustomKind };

RoundKind KindOfKey(const QString& key)
{
    if (key == QLatin1String("cylinder")) return kCylinderKind;
    if (key == QLatin1String("hcylinder")) return kHCylinderKind;
    if (key == QLatin1String("cone")) return kConeKind;
    if (key == QLatin1String("custom")) return kCustomKind;
    return kNotRound;
}

// The polygon table of a round type for one shape (cone, cylinder types,
// custom prism) and segment or corner count. Each table is made once; the
// tables written from it share its texts, so that writing an unchanged table
// again only compares them.
struct TableEntry {
    QString pointList;
    QString cornerCode;
    int show = -1;   // ShowInViews: -1 left as it is (the caps), else 0 or 1
};
struct RoundTable {
    int count = 0;   // 2 * PC entries
    std::array<TableEntry, kMaxPolygons> entries;
};

// The largest count, 16, needs 2 * (16 + 2) = 36 entries, so raising this also needs room in
// kMaxPolygons.
constexpr int kTableCounts = 17;   // n = 0 .. 16

// Lists the outer faces first: the base and n triangles to the tip (point n) for a cone, otherwise
// the upper cap, the lower cap and n quadrilaterals. The lower ring is points 0 .. n - 1, the
// upper ring n .. 2n - 1. For n = 4 a cylinder's first side is "0400040501" and its last wraps
// round as "0403070400". A custom prism lists caps and sides in the opposite sense.
std::unique_ptr<RoundTable> MakeTable(bool cone, bool custom, int n)
{
    auto t = std::make_unique<RoundTable>();
    const int pc = cone ? n + 1 : n + 2;
    t->count = 2 * pc;
    // Heap copies, so that the tables written from these texts share them.
    const QString capCode = QString::fromLatin1("a/xnyn");
    const QString sideCode = QString::fromLatin1("a/*nxn");
    const QString innerCode = QString::fromLatin1("ai/xnxn");
    auto cap = [&](int entry, const QString& list) { t->entries[entry] = {list, capCode, -1}; };
    auto side = [&](int entry, const QString& list) { t->entries[entry] = {list, sideCode, 1}; };
    if (cone) {
        QString base = Two(n);
        for (int i = 0; i < n; ++i) base += Two(i);
        cap(0, base);
        for (int k = 0; k < n; ++k)
            side(k + 1, QString::fromLatin1("03") + Two(k) + Two(n) + Two(k + 1 < n ? k + 1 : 0));
    } else {
        QString c0 = Two(n), c1 = Two(n);
        if (custom) {
            for (int i = n; i <= 2 * n - 1; ++i) c0 += Two(i);
            for (int i = n - 1; i >= 0; --i) c1 += Two(i);
        } else {
            for (int i = 2 * n - 1; i >= n; --i) c0 += Two(i);
            for (int i = 0; i < n; ++i) c1 += Two(i);
        }
        cap(0, c0);
        cap(1, c1);
        for (int k = 0; k < n; ++k) {
            const bool last = k == n - 1;
            QString l = QString::fromLatin1("04");
            if (custom) {
                if (last) l += Two(0) + Two(n) + Two(2 * n - 1) + Two(n - 1);
                else l += Two(k + 1) + Two(n + k + 1) + Two(n + k) + Two(k);
            } else {
                if (last) l += Two(n - 1) + Two(2 * n - 1) + Two(n) + Two(0);
                else l += Two(k) + Two(n + k) + Two(n + k + 1) + Two(k + 1);
            }
            side(k + 2, l);
        }
    }
    // Each outer face gets an inner twin pc entries later, with its corners reversed so that it
    // faces the other way, and hidden in the views.
    for (int l = 0; l < pc; ++l) t->entries[pc + l] = {Reversed(t->entries[l].pointList), innerCode, 0};
    return t;
}

const RoundTable& TableFor(bool cone, bool custom, int n)
{
    using Tables = std::array<std::unique_ptr<RoundTable>, 3 * kTableCounts>;
    // All tables are made at the first call and live until the program ends, so the returned
    // references stay valid.
    static const Tables tables = [] {
        Tables all;
        for (int n = 0; n < kTableCounts; ++n) {
            all[n] = MakeTable(true, false, n);
            all[kTableCounts + n] = MakeTable(false, false, n);
            all[2 * kTableCounts + n] = MakeTable(false, true, n);
        }
        return all;
    }();
    // Cones come first, then cylinders, then custom prisms: custom with n = 5 is at 2 * 17 + 5 =
    // 39. n is not checked here and must lie in 0 .. 16.
    return *tables[(cone ? 0 : custom ? 2 : 1) * kTableCounts + n];
}

void Share(QString& to, const QString& from)
{
    // Compares the buffers, not the characters; an equal text held in another buffer is replaced
    // by the shared one.
    if (!to.isSharedWith(from)) to = from;
}

}  // namespace

bool IsRoundObject(AppState& st, const Scene& scene, int index)
{
    const ObjectRecord& o = Slot(scene, index);
    const int ci = st.cat.indexOf(o);
    // An unknown type is simply not round here, whereas the build functions fail on it. For a
    // known type CurCatIndex changes even when the answer is false.
    if (ci < 0) return false;
    st.cat.CurCatIndex = Int16(ci);
    const QString key = KeyOf(st, ci);
    return key == QLatin1String("cylinder") || key == QLatin1String("hcylinder") ||
           key == QLatin1String("cone") || key == QLatin1String("custom");
}

void BuildRoundObjectPoints(AppState& st, const Scene& scene, int index)
{
    const ObjectRecord& o = Slot(scene, index);
    const int ci = SetCurCat(st, o);
    const QString key = KeyOf(st, ci);
    if (key == QLatin1String("cylinder") || key == QLatin1String("hcylinder")) {
        // The half cylinder starts from the cylinder's points; the polygon
        // build lifts and turns them once.
        const int n = RoundSegments(o);
        if (n > 0 && 2 * n > kMaxPoints) FailSubscript();
        // Flooring both halves keeps an odd height whole: 5 gives Z from -3 to 2.
        CylinderRing(o, n, 0, o.Dims[1], o.Dims[2], FitFloor<Int16>(-double(o.Dims[5]) / 2.0).get());
        CylinderRing(o, n, n > 0 ? n : 0, o.Dims[3], o.Dims[4], FitFloor<Int16>(double(o.Dims[5]) / 2.0).get());
    } else if (key == QLatin1String("cone")) {
        const int n = RoundSegments(o);
        // The tip takes one slot after the ring, so n itself must be a valid index.
        if (n >= kMaxPoints) FailSubscript();
        CylinderRing(o, n, 0, o.Dims[1], o.Dims[2], FitFloor<Int16>(-double(o.Dims[5]) / 2.0).get());
        if (n >= 0) o.PointCache[n] = Point3D{o.Dims[3], o.Dims[4], FitFloor<Int16>(double(o.Dims[5]) / 2.0).get()};
    } else if (key == QLatin1String("custom")) {
        if (index >= kShapeSlots) FailSubscript();
        const CustomShape& cs = scene.CustomShapes[index];
        const int n = cs.PointCount;
        if (n > kRingPoints) FailSubscript();
        const Int16 zb = FitHalfEven<Int16>(-double(cs.ShapeHeight) / 2.0).get();
        const Int16 zt = FitHalfEven<Int16>(double(cs.ShapeHeight) / 2.0).get();
        for (int i = 0; i < n; ++i) {
            o.PointCache[i] = Point3D{cs.Pt[i].X, cs.Pt[i].Y, zb};
            // The upper outline starts at the fixed place 10 in the shape but follows the lower
            // one directly in the cache: with n = 4, Pt[10] goes to point 4.
            o.PointCache[n + i] = Point3D{cs.Pt[10 + i].X, cs.Pt[10 + i].Y, zt};
        }
    }
}

// Meant for types that IsRoundObject accepts: a type of another kind would have its catalogue
// polygons overwritten with a cylinder's table.
void BuildRoundObjectPolygons(AppState& st, const Scene& scene, int index, RoundBuildMemo* memo)
{
    const ObjectRecord& o = Slot(scene, index);
    const int ci = SetCurCat(st, o);
    const QString key = KeyOf(st, ci);
    const RoundKind kind = KindOfKey(key);
    const bool cone = kind == kConeKind;
    const bool custom = kind == kCustomKind;
    const bool hcyl = kind == kHCylinderKind;

    int n = 0;
    if (custom) {
        if (index >= kShapeSlots) FailSubscript();
        n = scene.CustomShapes[index].PointCount;
        if (n < 0 || n > kRingPoints) FailSubscript();
    } else {
        n = RoundSegments(o);
        if (n != o.Dims[6]) st.uiRef().setStatusText(QStringLiteral("Wrong value for sides in ") + o.ObjectName);
    }
    // pc counts the outer faces and e is the last point used: a cone with n = 8 has 9 and 8, a
    // cylinder 10 and 15.
    const int pc = cone ? n + 1 : n + 2;
    const int e = cone ? n : 2 * n - 1;

    // The points follow from the type, the dimensions, the outline and the
    // turns alone: the same values give the same points.
    RoundBuildMemo::Inputs inputs;
    RoundBuildMemo::Entry* remembered = nullptr;
    if (memo && kind != kNotRound) {
        inputs.kind = kind;
        for (int d = 0; d < 6; ++d) inputs.dims[d] = o.Dims[d + 1];
        inputs.RX = o.RX;
        inputs.RY = o.RY;
        inputs.RZ = o.RZ;
        // For the other types the shape stays at its default, so edits to an outline do not
        // disturb their comparison.
        if (custom) inputs.shape = scene.CustomShapes[index];
        remembered = &memo->built[std::size_t(index)];
    }
    if (remembered && remembered->valid && remembered->inputs == inputs) {
        // The remembered points are already turned, so their rotation is restored with them and no
        // turning follows.
        std::copy(remembered->points.begin(), remembered->points.begin() + (e + 1), o.PointCache.begin());
        st.cat.CurCatIndex = Int16(ci);
        o.PointsDirty = false;
        o.PointsRotation = remembered->rotation;
    } else {
        if (remembered) remembered->valid = false;
        BuildRoundObjectPoints(st, scene, index);
        st.cat.CurCatIndex = Int16(ci);
        o.PointsDirty = false;
        o.PointsRotation = 0;

        if (hcyl) {
            for (int i = 0; i <= e; ++i) {
                Point3D& p = o.PointCache[i];
                // Lifting by half the height puts the lower ring near Z = 0 before the turn:
                // height 100 moves -50 and 50 to 0 and 100. The turn by 270 degrees then lays the
                // axis along Y.
                p.Z = FitHalfEven<Int16>(double(p.Z) + double(o.Dims[5]) / 2.0).get();
                RotatePoint(p.Y, p.Z, 0, 0, 270);
                p.Y = FitHalfEven<Int16>(-double(p.Y)).get();
            }
        }

        if (o.RZ != 0 || o.RX > 0 || o.RY > 0) {
            const Int16 ax = FitHalfEven<Int16>(-double(o.RX)).get();
            const Int16 ay = FitHalfEven<Int16>(-double(o.RY)).get();
            const Int16 az = FitHalfEven<Int16>(-double(o.RZ)).get();
            // The order X, Y, Z matters, because each turn works on the coordinates left by the
            // one before.
            for (int i = 0; i <= e; ++i) RotatePoint(o.PointCache[i].Y, o.PointCache[i].Z, 0, 0, ax);
            for (int i = 0; i <= e; ++i) RotatePoint(o.PointCache[i].X, o.PointCache[i].Z, 0, 0, ay);
            for (int i = 0; i <= e; ++i) RotatePoint(o.PointCache[i].X, o.PointCache[i].Y, 0, 0, az);
            // Tells UpdatePointCache that RZ is already in the points, so that it does not turn
            // them again.
            o.PointsRotation = o.RZ;
        }
        if (remembered) {
            // Stored after the last turn, so a build that fails midway leaves the entry invalid.
            remembered->inputs = inputs;
            remembered->points = o.PointCache;
            remembered->rotation = o.PointsRotation;
            remembered->valid = true;
        }
    }

    if (2 * pc > kMaxPolygons) FailSubscript();
    const RoundTable& table = TableFor(cone, custom, n);
    auto& polys = st.cat.Catalog[ci].Polygons;
    for (int i = 0; i < table.count; ++i) {
        const TableEntry& t = table.entries[i];
        CatalogPolygon& p = polys[i];
        Share(p.PointList, t.pointList);
        Share(p.CornerCode, t.cornerCode);
        p.SideIndex = Int16(i);
        // The caps keep whatever ShowInViews the catalogue entry already has.
        if (t.show >= 0) p.ShowInViews = t.show != 0;
        p.Orientation = true;
        // Order runs against the index: with 12 entries the first gets 11 and the last 0.
        p.Order = Int16(2 * pc - 1 - i);
    }
}

// The forms without a scene work on the document's own scene.
bool IsRoundObject(AppState& st, int index) { return IsRoundObject(st, st.doc.scene(), index); }

void BuildRoundObjectPoints(AppState& st, int index) { BuildRoundObjectPoints(st, st.doc.scene(), index); }

void BuildRoundObjectPolygons(AppState& st, int index, RoundBuildMemo* memo)
{
    BuildRoundObjectPolygons(st, st.doc.scene(), index, memo);
}

}  // namespace uvo
