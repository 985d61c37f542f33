// The lines of one polygon: nothing for an unpainted side, a colour and a
// plain polygon, or a bitmap line with a textured polygon.
#include "scasm.h"

#include "geometry_calls.h"
#include "model/texvariants.h"

#include <algorithm>

namespace uvo {

namespace {

QString CornerField(const QString& corner) { return corner.rightJustified(2, QLatin1Char(' ')); }

struct PointListView {
    explicit PointListView(const QString& l) : list(l) {}
    int count() const { return list.left(2).toInt(); }
    int at(int k) const { return list.mid(2 + 2 * k, 2).toInt(); }
    const QString& list;
};

}  // namespace

QString SplitPlaneCode(QString& corner)
{
    const qsizetype n = corner.size();
    if (n >= 5 && corner[n - 5] == QLatin1Char('/')) {
        const QString plane = corner.right(4);
        corner.truncate(n - 5);
        return plane;
    }
    return QString();
}

QString ScasmColorPoly(MacroContext& c, int i, const CatalogPolygon& poly, QString corner,
                       const QString& pointList)
{
    AppState& st = c.st;
    const ObjectRecord& o = c.obj(i);
    const SideRecord& s = o.Sides[std::clamp<int>(poly.SideIndex, 0, kMaxSides - 1)];
    SplitPlaneCode(corner);
    QString t = QStringLiteral("RGBSColor( EF ") + Plain(int(s.Red)) + QLatin1Char(' ') + Plain(int(s.Green))
                + QLatin1Char(' ') + Plain(int(s.Blue)) + QStringLiteral(" )") + kCrLf;
    if (o.Shading == 1 || o.Shading == 2) t += QStringLiteral("Shaded");
    t += QStringLiteral("Poly( ") + CornerField(corner);
    const PointListView pl(pointList);
    for (int k = 0; k < pl.count(); ++k) {
        if (c.kind == MacroKind::CityBuilder) t += kCrLf + QStringLiteral("T:");
        t += QLatin1Char(' ') + Field3(pl.at(k) + st.exp.PointCounter);
    }
    t += QStringLiteral(" )");
    if (!s.SideName.isEmpty()) t += QStringLiteral(" ;") + s.SideName;
    t += kCrLf;
    st.exp.UsedColorPolygon = true;
    return t;
}

QString ScasmTexPoly(MacroContext& c, int i, const CatalogPolygon& poly, QString corner,
                     const QString& pointList)
{
    AppState& st = c.st;
    ObjectRecord& o = c.obj(i);
    SideRecord& s = o.Sides[std::clamp<int>(poly.SideIndex, 0, kMaxSides - 1)];
    if (s.TextureFile.isEmpty()) return QString();
    if (s.TextureFile == QLatin1String("*")) return ScasmColorPoly(c, i, poly, corner, pointList);

    if (!IsRoundObject(st, i)) CalcMacroPoints(c, i);
    const PointListView pl(pointList);
    const int n = pl.count();
    Point3D lo = c.MacroPts[0], hi = c.MacroPts[0];
    for (int k = 0; k < n; ++k) {
        const Point3D& v = c.MacroPts[pl.at(k)];
        lo.X = std::min(lo.X, v.X); lo.Y = std::min(lo.Y, v.Y); lo.Z = std::min(lo.Z, v.Z);
        hi.X = std::max(hi.X, v.X); hi.Y = std::max(hi.Y, v.Y); hi.Z = std::max(hi.Z, v.Z);
    }
    for (int k = 0; k < n; ++k) {
        Point3D& v = c.MacroPts[pl.at(k)];
        v.X = Int16(v.X - lo.X); v.Y = Int16(v.Y - lo.Y); v.Z = Int16(v.Z - lo.Z);
    }
    c.TexExtent = Point3D{Int16(hi.X - lo.X), Int16(hi.Y - lo.Y), Int16(hi.Z - lo.Z)};
    const QString plane = SplitPlaneCode(corner);
    s.AreaMaxX = 255;
    s.AreaMaxY = 255;

    QString bitmap;
    const bool loadBitmap = st.project.UseLoadBitmap;
    if (loadBitmap) {
        if (s.WinterTex && !TexVariantExists(st, s.TextureFile, QStringLiteral("_WI"))) s.WinterTex = false;
        if (s.SpringTex && !TexVariantExists(st, s.TextureFile, QStringLiteral("_SP"))) s.SpringTex = false;
        if (s.FallTex && !TexVariantExists(st, s.TextureFile, QStringLiteral("_FA"))) s.FallTex = false;
        if (s.NightTex && !TexVariantExists(st, s.TextureFile, QStringLiteral("_LM"))) s.NightTex = false;
        bitmap = QStringLiteral("LoadBitmap( 0 ");
        if (s.WinterTex) bitmap += QLatin1Char('W');
        if (s.FallTex) bitmap += QLatin1Char('F');
        if (s.SpringTex) bitmap += QLatin1Char('S');
        if (s.NightTex) bitmap += QLatin1Char('L');
        bitmap += QStringLiteral("6 EF") + QStringLiteral(" 0 0 0 ") + s.TextureFile + QStringLiteral(" )");
    } else {
        bitmap = QStringLiteral("Bitmap( ") + s.TextureFile + QStringLiteral(" 0 0 0 0 )");
    }
    QString t;
    if (bitmap != c.LastBitmapLine) {
        t += bitmap + kCrLf;
        c.LastBitmapLine = bitmap;
    }
    if (!loadBitmap) t += QStringLiteral("ConcavePoly") + kCrLf;
    if (s.Transparent) {
        t += QStringLiteral("BitmapMode( 1 ) ; transparent") + kCrLf;
        st.exp.UsedTransparency = true;
    }
    if (!loadBitmap) t += QStringLiteral("Inst_7D") + kCrLf;
    if (o.Shading == 1 || o.Shading == 2) t += QStringLiteral("Shaded");
    t += QStringLiteral("TexPoly( ") + CornerField(corner);
    const bool noCoords = plane.startsWith(QLatin1Char('*'));
    for (int k = 0; k < n; ++k) {
        if (c.kind == MacroKind::CityBuilder) t += kCrLf + QStringLiteral("T:");
        t += QLatin1Char(' ') + Field3(pl.at(k) + st.exp.PointCounter);
        if (!noCoords) t += TexCoordText(c, i, pl.at(k), plane, poly);
    }
    t += QStringLiteral(" ) ");
    if (!s.SideName.isEmpty()) t += QStringLiteral(";") + s.SideName;
    t += kCrLf;
    if (s.Transparent) t += QStringLiteral("BitmapMode( 0 )") + kCrLf;
    return t;
}

}  // namespace uvo
