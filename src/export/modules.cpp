// Object modules: the point list and polygons of every object with a body,
// the landing-base subroutine and the texture coordinates of a vertex.
#include "scasm.h"

#include "geometry_calls.h"
#include "model/catalog_reader.h"
#include "model/convert.h"

#include <algorithm>
#include <cmath>

namespace uvo {

namespace {

// Number of polygons of a type: the value of its "polygon" record.
int PolygonCount(AppState& st, const CatalogEntry& e)
{
    int n = -1;
    if (st.cat.ObjFile.isOpen() && e.PolygonRecordNo > 1) {
        ObjFileRecord rec;
        if (st.cat.ObjFile.read(e.PolygonRecordNo - 1, rec)) n = FitFloor<Int16>(Val(rec.value())).get(QStringLiteral("polygon count of %1").arg(e.TypeKey));
    }
    if (n < 0) {  // a catalogue filled without its data file: the polygons it holds
        n = 0;
        for (const CatalogPolygon& p : e.Polygons)
            if (!p.PointList.isEmpty()) ++n;
    }
    return std::clamp(n, 0, kMaxPolygons);
}

QString ModuleHeader(MacroContext& c, int i)
{
    const ObjectRecord& o = c.obj(i);
    return QStringLiteral(";Module description") + kCrLf + kCrLf + QStringLiteral(":Module")
           + FormatZeros(i, 2) + kCrLf + QStringLiteral("; ") + c.st.cat.requireEntryOf(o).TypeKey
           + QStringLiteral(" - ")
           + o.ObjectName + kCrLf;
}

QString PointLines(MacroContext& c, int i, int m)
{
    AppState& st = c.st;
    ObjectRecord& o = c.obj(i);
    QString t = (o.Shading == 1 ? QStringLiteral("VecPoints( a ") : QStringLiteral("Points( "))
                + Plain(int(st.exp.PointCounter)) + kCrLf;
    const int h = st.project.NoShadowCorrection ? 0 : o.Z;
    for (int p = 0; p < m; ++p) {
        const Point3D& pt = o.PointCache[p];
        if (c.kind == MacroKind::CityBuilder) t += QStringLiteral("P:");
        t += QStringLiteral("  ") + Field3(pt.X) + QLatin1Char(' ') + Field3(pt.Z + h) + QLatin1Char(' ')
             + Field3(pt.Y) + QStringLiteral(" ;") + Spaced(p) + kCrLf;
        SymbolBoxAddPoint(c, pt);
    }
    t += QStringLiteral(")") + kCrLf;
    return t;
}

// A point list that keeps the limits: a two-digit count and that many
// two-digit point numbers below `points`.
bool PointListValid(const QString& list, int points)
{
    bool ok = false;
    const int n = list.left(2).toInt(&ok);
    if (!ok || n < 0 || list.size() < 2 + 2 * n) return false;
    for (int k = 0; k < n; ++k) {
        const int v = list.mid(2 + 2 * k, 2).toInt(&ok);
        if (!ok || v < 0 || v >= std::min(points, int(kMaxPoints))) return false;
    }
    return true;
}

QString LandingBase(MacroContext& c, int i)
{
    const ObjectRecord& o = c.obj(i);
    const float f = c.st.project.MetresPerUnit;
    auto r = [](double v) { return int(RoundHalfEven(v)); };
    auto corner = [&](const Point3D& p) {
        const double x = double(float(p.X + o.X) * f) + 0.1;
        const double y = double(float(p.Y + o.Y) * f) + 0.1;
        return QStringLiteral("    ") + Spaced(r(x)) + QStringLiteral("  ") + Spaced(r(y));
    };
    const QStringList lines{
        QStringLiteral("Area16( a %1 %2 5.5 5.5 )"),
        QStringLiteral("mif( %11  )"),
        QStringLiteral("  RefPoint(  2  :  %4 %1 %2 v1=  %10 E=  %11 )"),
        QStringLiteral("melse"),
        QStringLiteral("  RefPoint(  7  :  %4 %1 %2 v1=  %10 )"),
        QStringLiteral("mifend"),
        QStringLiteral("  SenseBorder( : "),
        corner(o.PointCache[3]),
        corner(o.PointCache[2]),
        corner(o.PointCache[1]),
        corner(o.PointCache[0]),
        QStringLiteral("  )"),
        QStringLiteral("SetElevation( [%11+") + Plain(r(double(float(o.Z) * f))) + QStringLiteral("] )"),
        QStringLiteral("End16"),
    };
    QString t;
    for (const QString& l : lines) t += l + kCrLf;
    return t + kCrLf;
}

}  // namespace

QString ScasmModule(MacroContext& c, int i)
{
    AppState& st = c.st;
    if (st.opts.MinimizeMacroCode && c.SameAs[i] != -1) return QString();
    LoadSideNames(st, i);
    if (st.exp.PointCounter >= 300 || st.opts.StartWithPointNullForEveryModule) st.exp.PointCounter = 0;
    c.LastBitmapLine.clear();
    if (IsRoundObject(st, i)) return ScasmRoundModule(c, i);
    const QString key = c.typeKey(i);
    if (key == QLatin1String("lamp") || key == QLatin1String("line")) return QString();
    if (i == 0) st.exp.PointCounter = 0;

    ObjectRecord& o = c.obj(i);
    const CatalogEntry& e = st.cat.requireEntryOf(o);
    const int n = PolygonCount(st, e);
    QString t = ModuleHeader(c, i);
    if (o.ZBias != 0)
        t += QStringLiteral("  zBias( ") + Plain(int(o.ZBias)) + QStringLiteral(" ) ;ZBias: Drawing priority") + kCrLf;

    CalcObjectPoints(st, i);
    o.PointsDirty = false;
    o.PointsRotation = 0;
    const int m = std::clamp<int>(e.NumPoints, 0, kMaxPoints);
    if (o.RZ != 0) {
        for (int p = 0; p < m; ++p) RotatePoint(o.PointCache[p].X, o.PointCache[p].Y, 0, 0, Int16(-o.RZ));
        o.PointsRotation = o.RZ;
    }
    t += PointLines(c, i, m);
    CalcMacroPoints(c, i);
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < n; ++j) {
            const CatalogPolygon& poly = e.Polygons[j];
            if (poly.Order != k) continue;
            if (PointListValid(poly.PointList, m))
                t += ScasmTexPoly(c, i, poly, poly.CornerCode, poly.PointList);
            else
                st.uiRef().setStatusText(QStringLiteral("Polygon %1 of the type ").arg(j) + key
                                         + QStringLiteral(" has a broken point list; it is left out"));
            break;
        }
    }
    if (o.ZBias != 0) t += QStringLiteral("  ZBias( 0 ) ") + kCrLf;
    t += QStringLiteral("Return") + kCrLf;
    o.PointsDirty = true;
    if (key == QLatin1String("lbase")) {
        st.exp.UsedLandingBase = true;
        c.LandingBaseText += LandingBase(c, i);
    }
    st.exp.PointCounter = short(st.exp.PointCounter + m);
    return t;
}

void CalcMacroPoints(MacroContext& c, int i)
{
    AppState& st = c.st;
    const ObjectRecord& o = c.obj(i);
    const CatalogEntry* e = st.cat.entryOf(o);
    if (!e) return;
    const int m = std::clamp<int>(e->NumPoints, 0, kMaxPoints);
    for (int p = 0; p < m; ++p) {
        for (int a = 0; a < 3; ++a) {
            const int d = e->DimIndex[a][p];
            if (d < 0 || d >= kMaxDims) {
                st.uiRef().setStatusText(QStringLiteral("FATAL ERROR - Error in UVO-Object Database :-("));
                return;
            }
            double v = double(e->Percent[a][p]) * (double(o.Dims[d + 1]) / 100.0);
            if (e->Negate[p][a]) v = -v;
            const Int16 r = Int16(IntFloor(a == 0 ? v : -v));
            if (a == 0) c.MacroPts[p].X = r;
            else if (a == 1) c.MacroPts[p].Y = r;
            else c.MacroPts[p].Z = r;
        }
    }
}

QString TexCoordText(MacroContext& c, int i, int p, const QString& planeCode, const CatalogPolygon& poly)
{
    const ObjectRecord& o = c.obj(i);
    const SideRecord& s = o.Sides[std::clamp<int>(poly.SideIndex, 0, kMaxSides - 1)];
    const TexArea ta = MirrorTexArea(s.X1, s.Y1, s.X2, s.Y2, s.FlipH, !s.FlipV);
    const QString pl = planeCode.toLower();
    double a = 0, b = 0, eu = 0, ev = 0;
    bool known = false;
    if (pl.size() >= 4) {
        const Point3D& v = c.MacroPts[p];
        const Point3D& ex = c.TexExtent;
        const bool s1 = pl[1] == QLatin1Char('s');
        const bool s2 = pl[3] == QLatin1Char('s');
        const QString axes = QString(pl[0]) + pl[2];
        if (axes == QLatin1String("xy")) {
            a = s1 ? ex.X - v.X : v.X; eu = ex.X;
            b = s2 ? v.Y : ex.Y - v.Y; ev = ex.Y;
            known = true;
        } else if (axes == QLatin1String("yz")) {
            a = s1 ? v.Y : ex.Y - v.Y; eu = ex.Y;
            b = s2 ? ex.Z - v.Z : v.Z; ev = ex.Z;
            known = true;
        } else if (axes == QLatin1String("xz")) {
            a = s1 ? ex.X - v.X : v.X; eu = ex.X;
            b = s2 ? ex.Z - v.Z : v.Z; ev = ex.Z;
            known = true;
        }
    }
    int u = 0, w = 0;
    if (known) {
        u = int(IntFloor(ta.X1 + a * (ta.X2 - ta.X1) / (eu + 0.00001)));
        w = int(IntFloor(ta.Y1 + b * (ta.Y2 - ta.Y1) / (ev + 0.00001)));
    }
    return QStringLiteral(" ") + Field3(u) + QStringLiteral(" ") + Field3(w);
}

QString ScasmRoundModule(MacroContext& c, int i)
{
    AppState& st = c.st;
    if (i == 0) st.exp.PointCounter = 0;
    BuildRoundObjectPolygons(st, i);
    ObjectRecord& o = c.obj(i);
    const QString key = c.typeKey(i);
    QString t = ModuleHeader(c, i);
    if (o.ZBias != 0)
        t += QStringLiteral("  ZBias( ") + Plain(int(o.ZBias)) + QStringLiteral(" ) ;ZBias: Drawing priority") + kCrLf;
    const bool cone = key == QLatin1String("cone");
    const int g = key == QLatin1String("custom") ? st.scene.CustomShapes[std::min(i, kShapeSlots - 1)].PointCount
                                                 : o.Dims[6];
    const int m = std::clamp(cone ? g + 1 : 2 * g, 0, int(kMaxPoints));
    const int faces = cone ? g + 1 : g + 2;
    const int total = std::clamp(2 * faces, 0, int(kMaxPolygons));
    t += PointLines(c, i, m);

    BuildRoundObjectPolygons(st, i);
    BuildRoundObjectPoints(st, i);
    for (int p = 0; p < m; ++p) c.MacroPts[p] = o.PointCache[p];

    const CatalogEntry& e = st.cat.requireEntryOf(o);
    const bool half = key == QLatin1String("hcylinder");
    for (int k = 0; k < total; ++k) {
        for (int j = 0; j < total; ++j) {
            const CatalogPolygon& poly = e.Polygons[j];
            if (poly.Order != k) continue;
            const SideRecord& s = o.Sides[std::clamp<int>(poly.SideIndex, 0, kMaxSides - 1)];
            const TexArea ta = MirrorTexArea(s.X1, s.Y1, s.X2, s.Y2, s.FlipH, !s.FlipV);
            QString shade;
            if (half) shade = j > total / 2 ? QStringLiteral("aibL ") : QStringLiteral("abL ");
            else shade = j >= total / 2 ? QStringLiteral("aib") : QStringLiteral("ab");
            const QString corner = shade + QStringLiteral("L ") + Field3(ta.X1) + QLatin1Char(' ') + Field3(ta.Y1)
                                   + QLatin1Char(' ') + Field3(ta.X2) + QLatin1Char(' ') + Field3(ta.Y2)
                                   + QStringLiteral("/*???");
            if (PointListValid(poly.PointList, m))
                t += ScasmTexPoly(c, i, poly, corner, poly.PointList);
            break;
        }
    }
    if (o.ZBias != 0) t += QStringLiteral("  ZBias( 0 ) ") + kCrLf;
    t += QStringLiteral("Return") + kCrLf;
    o.PointsDirty = true;
    st.exp.PointCounter = short(st.exp.PointCounter + m);
    return t;
}

}  // namespace uvo
