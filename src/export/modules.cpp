// Object modules: the point list and polygons of every object with a body,
// the landing-base subroutine and the texture coordinates of a vertex.
#include "scasm.h"

#include "geometry_calls.h"

#include "model/catalog_reader.h"
#include "platform/convert.h"

#include <algorithm>
#include <cmath>

namespace uvo {

namespace {

// Number of polygons of a type: the value of its "polygon" record.
int PolygonCount(AppState& st, const CatalogEntry& e)
{
    // -1 stands for no count read. It remains when the data file is closed, the record number is 1
    // or less, or the read fails; a negative stored count ends in the same fallback.
    int n = -1;
    if (st.cat.ObjFile.isOpen() && e.PolygonRecordNo > 1) {
        ObjFileRecord rec;
        if (st.cat.ObjFile.read(e.PolygonRecordNo - 1, rec)) {
            const Checked<Int16> count = FitFloor<Int16>(Val(rec.value()));
            if (!count.ok()) count.get(QStringLiteral("polygon count of %1").arg(e.TypeKey));
            n = count.value;
        }
    }
    if (n < 0) {  // a catalogue filled without its data file: the polygons it holds
        n = 0;
        for (const CatalogPolygon& p : e.Polygons)
            if (!p.PointList.isEmpty()) ++n;
    }
    // ScasmModule runs its index into e.Polygons up to this count, so a larger number from the
    // data file must not get through.
    return std::clamp(n, 0, kMaxPolygons);
}

// The head of a module; the text of a module is about this long per point
// and polygon.
constexpr int kModuleChars = 512, kPointChars = 24, kPolygonChars = 160;
// Reserves room for the whole module and not just its head, because the callers go on appending to
// the returned string: 8 points and 6 polygons reserve 512 + 192 + 960 = 1664 characters. The
// figure is an estimate; a longer text still grows.
QString ModuleHeader(MacroContext& c, int i, int points, int polygons)
{
    const ObjectRecord& o = c.obj(i);
    QString t;
    t.reserve(kModuleChars + points * kPointChars + polygons * kPolygonChars);
    t += u";Module description\r\n\r\n:Module" % NumberText::Zeros(i, 2) % u"\r\n; "
         % c.st.cat.requireEntryOf(o).TypeKey % u" - " % o.ObjectName % u"\r\n";
    return t;
}

// Writes the first m cached points under the start number PointCounter, so that the polygon lines
// reach point p as PointCounter + p. The counter must still be the one the module began with,
// which is why the callers advance it last. Height goes in the middle: X, Z, Y.
void PointLines(MacroContext& c, int i, int m, QString& t)
{
    AppState& st = c.st;
    ObjectRecord& o = c.obj(i);
    t += o.Shading == 1 ? QStringView(u"VecPoints( a ") : QStringView(u"Points( ");
    AppendInt(t, st.exp.PointCounter);
    t += kCrLf;
    // The object's own height is added to the written points unless the project sets
    // NoShadowCorrection. The symbol box gets the points without it.
    const int h = st.doc.project().NoShadowCorrection ? 0 : o.Z;
    for (int p = 0; p < m; ++p) {
        const Point3D& pt = o.PointCache[p];
        if (c.kind == MacroKind::CityBuilder) t += u"P:";
        t += u"  " % NumberText::At(pt.X, 3) % u' ' % NumberText::At(pt.Z + h, 3) % u' '
             % NumberText::At(pt.Y, 3) % u" ;" % NumberText::Spaced(p) % u"\r\n";
        SymbolBoxAddPoint(c, pt);
    }
    t += u")\r\n";
}

// A point list that keeps the limits: a two-digit count and that many
// two-digit point numbers below `points`.
bool PointListValid(const QString& list, int points)
{
    // The length is tested before the point numbers are read; surplus characters at the end are
    // ignored. "0400010203" needs 2 + 2 * 4 = 10 characters and passes with 4 points, but fails
    // with 3, because point number 3 is not below 3.
    const PointListView pl(list);
    bool ok = false;
    const int n = pl.count(&ok);
    if (!ok || n < 0 || list.size() < 2 + 2 * n) return false;
    for (int k = 0; k < n; ++k) {
        const int v = pl.at(k, &ok);
        if (!ok || v < 0 || v >= std::min(points, int(kMaxPoints))) return false;
    }
    return true;
}

// Takes the first four cached points, in reverse order, as the border of the landing base, moved
// to the object's place and scaled to metres. The % marks are not filled in here: they go into the
// macro text as they stand.
QString LandingBase(MacroContext& c, int i)
{
    const ObjectRecord& o = c.obj(i);
    const float f = c.st.doc.project().MetresPerUnit;
    auto r = [](double v) { return int(RoundHalfEven(v)); };
    auto corner = [&](const Point3D& p) {
        // The 0.1 tips exact halves upward before the rounding. With 0.5 metres per unit, 5 units
        // make 2.5, then 2.6, and give 3; -5 units make -2.4 and give -2.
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

// The frame of every module: the header of its points and polygons and the
// drawing priority (its keyword written as each kind of module writes it),
// and at the end the priority reset, the return and the point cache left to
// be computed anew.
QString ModuleOpening(MacroContext& c, int i, int points, int polygons, QStringView zBiasKeyword)
{
    const ObjectRecord& o = c.obj(i);
    QString t = ModuleHeader(c, i, points, polygons);
    // A priority of zero writes no line, and ModuleClosing tests the same field, so a set priority
    // and its reset appear as a pair.
    if (o.ZBias != 0) {
        t += zBiasKeyword;
        AppendInt(t, o.ZBias);
        t += u" ) ;ZBias: Drawing priority\r\n";
    }
    return t;
}

// Only raises the flag on the cache and leaves the points in it, which LandingBase still reads
// after this call. PointsDirty can be set through a const record because it is a mutable member.
void ModuleClosing(const ObjectRecord& o, QString& t)
{
    if (o.ZBias != 0) t += u"  ZBias( 0 ) \r\n";
    t += u"Return\r\n";
    o.PointsDirty = true;
}

}  // namespace

// Writes one object as a subroutine: opening, point lines, polygons in drawing order, closing. The
// text is empty for a lamp, a line, or an object that shares another's module; round objects go to
// ScasmRoundModule. It works on the context's copy of the scene and moves PointCounter on for the
// next module.
QString ScasmModule(MacroContext& c, int i)
{
    AppState& st = c.st;
    if (st.opts.MinimizeMacroCode && c.SameAs[i] != -1) return QString();
    // The limit is tested only between modules, so one module's points stay consecutive: a module
    // of 8 points that starts at 299 runs to 306, and the next one starts again at 0.
    if (st.exp.PointCounter >= 300 || st.opts.StartWithPointNullForEveryModule) st.exp.PointCounter = 0;
    // Each module is a subroutine of its own, so its first textured polygon has to write its
    // bitmap line even when the module before ended with the same bitmap.
    c.LastBitmapLine.clear();
    if (IsRoundObject(st, c.scene(), i)) return ScasmRoundModule(c, i);
    const QString key = c.typeKey(i);
    if (key == QLatin1String("lamp") || key == QLatin1String("line")) return QString();
    if (i == 0) st.exp.PointCounter = 0;

    ObjectRecord& o = c.obj(i);
    const CatalogEntry& e = st.cat.requireEntryOf(o);
    const int n = PolygonCount(st, e);
    const int m = std::clamp<int>(e.NumPoints, 0, kMaxPoints);
    QString t = ModuleOpening(c, i, m, n, u"  zBias( ");

    CalcObjectPoints(st, c.scene(), i);
    o.PointsDirty = false;
    o.PointsRotation = 0;
    // The points are written turned by -RZ about the object's own origin, and PointsRotation notes
    // the angle. This has to come after CalcObjectPoints and before PointLines, which writes the
    // cache as it finds it.
    if (o.RZ != 0) {
        for (int p = 0; p < m; ++p) RotatePoint(o.PointCache[p].X, o.PointCache[p].Y, 0, 0, Int16(-o.RZ));
        o.PointsRotation = o.RZ;
    }
    PointLines(c, i, m, t);
    CalcMacroPoints(c, i);
    // Writes the polygons by their Order, taking the first match for each value: orders 2, 0, 1
    // give polygons 1, 2, 0. A polygon appears only if its order lies in 0..n-1 and no earlier
    // polygon has the same one.
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < n; ++j) {
            const CatalogPolygon& poly = e.Polygons[j];
            if (poly.Order != k) continue;
            // ScasmTexPoly uses the numbers of the list as indexes into MacroPts without a check
            // of its own, so a broken list has to be stopped here.
            if (PointListValid(poly.PointList, m))
                t += ScasmTexPoly(c, i, poly, poly.CornerCode, poly.PointList);
            else
                st.uiRef().setStatusText(QStringLiteral("Polygon %1 of the type ").arg(j) + key
                                         + QStringLiteral(" has a broken point list; it is left out"));
            break;
        }
    }
    ModuleClosing(o, t);
    if (key == QLatin1String("lbase")) {
        st.exp.UsedLandingBase = true;
        c.LandingBaseText += LandingBase(c, i);
    }
    // Comes after the polygons, because their lines add the counter to the list's point numbers:
    // with a counter of 8, point 3 is written as 11.
    st.exp.PointCounter = short(st.exp.PointCounter + m);
    return t;
}

// Fills MacroPts from the catalogue entry, not from the point cache, so the turn by -RZ does not
// enter. An object without an entry leaves the old points in place.
void CalcMacroPoints(MacroContext& c, int i)
{
    AppState& st = c.st;
    const ObjectRecord& o = c.obj(i);
    const CatalogEntry* e = st.cat.entryOf(o);
    if (!e) return;
    const int m = std::clamp<int>(e->NumPoints, 0, kMaxPoints);
    for (int p = 0; p < m; ++p) {
        for (int a = 0; a < 3; ++a) {
            // An index outside the object's dimensions ends the whole calculation; points already
            // computed stay changed and the rest keep their former values.
            const int d = e->DimIndex[a][p];
            if (d < 0 || d >= kMaxDims) {
                st.uiRef().setStatusText(QStringLiteral("FATAL ERROR - Error in UVO-Object Database :-("));
                return;
            }
            const double v = CatalogCoordinate(*e, o, a, p);
            // Y and Z change sign before the floor, so the same size can give different
            // magnitudes: 2.5 becomes 2 on X but -3 on Y and Z.
            const Int16 r = Int16(IntFloor(a == 0 ? v : -v));
            if (a == 0) c.MacroPts[p].X = r;
            else if (a == 1) c.MacroPts[p].Y = r;
            else c.MacroPts[p].Z = r;
        }
    }
}

// Needs the state ScasmTexPoly prepares for the current polygon: MacroPts moved to start at 0 and
// TexExtent holding the size. The plane code names two axes at its first and third characters and
// a direction after each. A short code or another pair of axes writes 0 0.
void AppendTexCoord(MacroContext& c, int i, int p, const QString& planeCode, const CatalogPolygon& poly,
                    QString& out)
{
    const ObjectRecord& o = c.obj(i);
    const SideRecord& s = o.Sides[std::clamp<int>(poly.SideIndex, 0, kMaxSides - 1)];
    const TexArea ta = MirrorTexArea(s.X1, s.Y1, s.X2, s.Y2, s.FlipH, !s.FlipV);
    const QString pl = planeCode.isLower() ? planeCode : planeCode.toLower();
    double a = 0, b = 0, eu = 0, ev = 0;
    bool known = false;
    if (pl.size() >= 4) {
        const Point3D& v = c.MacroPts[p];
        const Point3D& ex = c.TexExtent;
        const bool s1 = pl[1] == QLatin1Char('s');
        const bool s2 = pl[3] == QLatin1Char('s');
        const auto axes = [&](char first, char second) { return pl[0] == QLatin1Char(first) && pl[2] == QLatin1Char(second); };
        // An 's' measures X and Z back from the far end but Y forward from the start; other
        // letters do the reverse. In "xnyn", a is v.X and b is ex.Y - v.Y.
        if (axes('x', 'y')) {
            a = s1 ? ex.X - v.X : v.X; eu = ex.X;
            b = s2 ? v.Y : ex.Y - v.Y; ev = ex.Y;
            known = true;
        } else if (axes('y', 'z')) {
            a = s1 ? v.Y : ex.Y - v.Y; eu = ex.Y;
            b = s2 ? ex.Z - v.Z : v.Z; ev = ex.Z;
            known = true;
        } else if (axes('x', 'z')) {
            a = s1 ? ex.X - v.X : v.X; eu = ex.X;
            b = s2 ? ex.Z - v.Z : v.Z; ev = ex.Z;
            known = true;
        }
    }
    int u = 0, w = 0;
    if (known) {
        // The small addend keeps a flat extent of 0 from dividing by zero. It also keeps the far
        // end just under the limit: for an area from 0 to 255 and an extent of 10, position 10
        // gives 254.9997 and so 254.
        u = int(IntFloor(ta.X1 + a * (ta.X2 - ta.X1) / (eu + 0.00001)));
        w = int(IntFloor(ta.Y1 + b * (ta.Y2 - ta.Y1) / (ev + 0.00001)));
    }
    out += u' ' % NumberText::At(u, 3) % u' ' % NumberText::At(w, 3);
}

QString TexCoordText(MacroContext& c, int i, int p, const QString& planeCode, const CatalogPolygon& poly)
{
    QString t;
    AppendTexCoord(c, i, p, planeCode, poly, t);
    return t;
}

// The round counterpart of ScasmModule, reached through it after the counter limit and the bitmap
// line are dealt with. Points and polygons come from the round-object builders, and MacroPts is a
// copy of the point cache, because ScasmTexPoly does not compute it for round types.
QString ScasmRoundModule(MacroContext& c, int i)
{
    AppState& st = c.st;
    if (i == 0) st.exp.PointCounter = 0;
    BuildRoundObjectPolygons(st, c.scene(), i);
    ObjectRecord& o = c.obj(i);
    const QString key = c.typeKey(i);
    const bool cone = key == QLatin1String("cone");
    const int g = key == QLatin1String("custom") ? c.scene().CustomShapes[std::min(i, kShapeSlots - 1)].PointCount
                                                 : RoundSegments(o);
    // A cone has one ring and a tip, the others two rings, and the polygon count is twice the
    // faces. With g = 8 a cone has 9 points, 9 faces and 18 polygons; a cylinder has 16 points, 10
    // faces and 20 polygons.
    const int m = std::clamp(cone ? g + 1 : 2 * g, 0, int(kMaxPoints));
    const int faces = cone ? g + 1 : g + 2;
    const int total = std::clamp(2 * faces, 0, int(kMaxPolygons));
    QString t = ModuleOpening(c, i, m, total, u"  ZBias( ");
    PointLines(c, i, m, t);

    BuildRoundObjectPolygons(st, c.scene(), i);
    BuildRoundObjectPoints(st, c.scene(), i);
    for (int p = 0; p < m; ++p) c.MacroPts[p] = o.PointCache[p];

    const CatalogEntry& e = st.cat.requireEntryOf(o);
    const bool half = key == QLatin1String("hcylinder");
    for (int k = 0; k < total; ++k) {
        for (int j = 0; j < total; ++j) {
            const CatalogPolygon& poly = e.Polygons[j];
            if (poly.Order != k) continue;
            const SideRecord& s = o.Sides[std::clamp<int>(poly.SideIndex, 0, kMaxSides - 1)];
            const TexArea ta = MirrorTexArea(s.X1, s.Y1, s.X2, s.Y2, s.FlipH, !s.FlipV);
            QStringView shade;
            if (half) shade = j > total / 2 ? QStringView(u"aibL ") : QStringView(u"abL ");
            else shade = j >= total / 2 ? QStringView(u"aib") : QStringView(u"ab");
            const QString corner = shade % u"L " % NumberText::At(ta.X1, 3) % u' ' % NumberText::At(ta.Y1, 3)
                                   % u' ' % NumberText::At(ta.X2, 3) % u' ' % NumberText::At(ta.Y2, 3) % u"/*???";
            if (PointListValid(poly.PointList, m))
                t += ScasmTexPoly(c, i, poly, corner, poly.PointList);
            break;
        }
    }
    ModuleClosing(o, t);
    st.exp.PointCounter = short(st.exp.PointCounter + m);
    return t;
}

}  // namespace uvo
