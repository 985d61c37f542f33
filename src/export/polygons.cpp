// The lines of one polygon: nothing for an unpainted side, a colour and a
// plain polygon, or a bitmap line with a textured polygon.
#include "scasm.h"

#include "geometry_calls.h"

#include "model/catalog_reader.h"
#include "model/texvariants.h"
#include "platform/convert.h"

#include <algorithm>

namespace uvo {

namespace {

// The corner code right-aligned in two characters, never cut.
void AppendCornerField(QString& t, const QString& corner)
{
    // Both tests can apply: an empty code gives two blanks, "a" gives " a", and "abL" goes in
    // unchanged.
    if (corner.size() < 2) t += QLatin1Char(' ');
    if (corner.isEmpty()) t += QLatin1Char(' ');
    t += corner;
}

// Whether the night or season variant of a bitmap exists; the disk is asked
// once per bitmap and variant in an export.
bool VariantExists(MacroContext& c, const QString& file, QLatin1String suffix)
{
    // Negative answers are kept as well, so a bitmap that appears on the disk during the export is
    // not noticed.
    const QString key = suffix + file;
    const auto it = c.VariantFound.constFind(key);
    if (it != c.VariantFound.constEnd()) return it.value();
    const bool found = TexVariantExists(c.st, file, suffix);
    c.VariantFound.insert(key, found);
    return found;
}

}  // namespace

QString SplitPlaneCode(QString& corner)
{
    // In "a/xnyn" the length is 6 and the slash stands at index 1, which is 6 - 5. The plane code
    // has to be copied before the truncation removes it.
    const qsizetype n = corner.size();
    if (n >= 5 && corner[n - 5] == QLatin1Char('/')) {
        const QString plane = corner.right(4);
        corner.truncate(n - 5);
        return plane;
    }
    return QString();
}

// Expects a point list that has already passed PointListValid. The corner code comes by value, so
// cutting it here does not reach the caller.
QString ScasmColorPoly(MacroContext& c, int i, const CatalogPolygon& poly, QString corner,
                       const QString& pointList)
{
    AppState& st = c.st;
    const ObjectRecord& o = c.obj(i);
    const SideRecord& s = o.Sides[std::clamp<int>(poly.SideIndex, 0, kMaxSides - 1)];
    // A plain colour needs no texture plane, so the split-off plane code is dropped and only the
    // shortened corner code is used.
    SplitPlaneCode(corner);
    const PointListView pl(pointList);
    const int n = pl.count();
    QString t;
    t.reserve(64 + 6 * n + s.SideName.size());
    t += u"RGBSColor( EF " % NumberText::Int(s.Red) % u' ' % NumberText::Int(s.Green) % u' '
         % NumberText::Int(s.Blue) % u" )\r\n";
    if (o.Shading == 1 || o.Shading == 2) t += u"Shaded";
    t += u"Poly( ";
    AppendCornerField(t, corner);
    for (int k = 0; k < n; ++k) {
        if (c.kind == MacroKind::CityBuilder) t += u"\r\nT:";
        t += u' ' % NumberText::At(pl.at(k) + st.exp.PointCounter, 3);
    }
    if (s.SideName.isEmpty()) t += u" )\r\n";
    else t += u" ) ;" % s.SideName % u"\r\n";
    st.exp.UsedColorPolygon = true;
    return t;
}

// Chooses the form by the side's TextureFile: empty gives no text, "*" a colour polygon, a name
// the textured form. For the last it works out the polygon's own extent for AppendTexCoord, then
// writes the bitmap line if needed and the vertices. The point list must be valid beforehand.
QString ScasmTexPoly(MacroContext& c, int i, const CatalogPolygon& poly, QString corner,
                     const QString& pointList)
{
    AppState& st = c.st;
    ObjectRecord& o = c.obj(i);
    SideRecord& s = o.Sides[std::clamp<int>(poly.SideIndex, 0, kMaxSides - 1)];
    if (s.TextureFile.isEmpty()) return QString();
    if (s.TextureFile == QLatin1String("*")) return ScasmColorPoly(c, i, poly, corner, pointList);

    // A body type's points are made anew for each polygon; a round module
    // has made its own once for all its polygons.
    st.cat.CurCatIndex = Int16(st.cat.indexOf(o));
    if (!IsRoundTypeKey(c.typeKey(i))) CalcMacroPoints(c, i);
    const PointListView pl(pointList);
    const int n = pl.count();
    Point3D lo = c.MacroPts[0], hi = c.MacroPts[0];
    for (int k = 0; k < n; ++k) {
        const Point3D& v = c.MacroPts[pl.at(k)];
        lo.X = std::min(lo.X, v.X); lo.Y = std::min(lo.Y, v.Y); lo.Z = std::min(lo.Z, v.Z);
        hi.X = std::max(hi.X, v.X); hi.Y = std::max(hi.Y, v.Y); hi.Z = std::max(hi.Z, v.Z);
    }
    // Moves the polygon's points in place so that the low corner becomes 0: X from -20 to 30 turns
    // into 0 to 50, with an extent of 50. This is why a body type needs fresh points for the next
    // polygon. A point number listed twice would be moved twice.
    for (int k = 0; k < n; ++k) {
        Point3D& v = c.MacroPts[pl.at(k)];
        v.X = Int16(v.X - lo.X); v.Y = Int16(v.Y - lo.Y); v.Z = Int16(v.Z - lo.Z);
    }
    c.TexExtent = Point3D{Int16(hi.X - lo.X), Int16(hi.Y - lo.Y), Int16(hi.Z - lo.Z)};
    const QString plane = SplitPlaneCode(corner);
    s.AreaMaxX = 255;
    s.AreaMaxY = 255;

    QString bitmap;
    bitmap.reserve(32 + s.TextureFile.size());
    const bool loadBitmap = st.doc.project().UseLoadBitmap;
    if (loadBitmap) {
        // A missing variant clears the flag in the scene copy, so the letters below name only
        // bitmaps that were found, and later polygons of the side skip the question.
        if (s.WinterTex && !VariantExists(c, s.TextureFile, QLatin1String("_WI"))) s.WinterTex = false;
        if (s.SpringTex && !VariantExists(c, s.TextureFile, QLatin1String("_SP"))) s.SpringTex = false;
        if (s.FallTex && !VariantExists(c, s.TextureFile, QLatin1String("_FA"))) s.FallTex = false;
        if (s.NightTex && !VariantExists(c, s.TextureFile, QLatin1String("_LM"))) s.NightTex = false;
        // The letters keep the fixed order W, F, S, L: a side with winter and night bitmaps gives
        // "LoadBitmap( 0 WL6 EF 0 0 0 " and the file name.
        bitmap += u"LoadBitmap( 0 ";
        if (s.WinterTex) bitmap += QLatin1Char('W');
        if (s.FallTex) bitmap += QLatin1Char('F');
        if (s.SpringTex) bitmap += QLatin1Char('S');
        if (s.NightTex) bitmap += QLatin1Char('L');
        bitmap += u"6 EF 0 0 0 " % s.TextureFile % u" )";
    } else {
        bitmap += u"Bitmap( " % s.TextureFile % u" 0 0 0 0 )";
    }
    QString t;
    t.reserve(128 + bitmap.size() + 16 * n + s.SideName.size());
    // Polygons in a row with the same bitmap share one line. The comparison covers the whole line,
    // so the same file with other variant letters is written again.
    if (bitmap != c.LastBitmapLine) {
        t += bitmap % u"\r\n";
        c.LastBitmapLine = bitmap;
    }
    if (!loadBitmap) t += u"ConcavePoly\r\n";
    // The mode is switched back after the polygon, under the same condition, so that it does not
    // carry over to the polygons that follow.
    if (s.Transparent) {
        t += u"BitmapMode( 1 ) ; transparent\r\n";
        st.exp.UsedTransparency = true;
    }
    if (!loadBitmap) t += u"Inst_7D\r\n";
    if (o.Shading == 1 || o.Shading == 2) t += u"Shaded";
    t += u"TexPoly( ";
    AppendCornerField(t, corner);
    // The asterisk comes from the corner code of a round module. An empty plane code does not
    // count as one, so its vertices still get coordinates, written as 0 0.
    const bool noCoords = plane.startsWith(QLatin1Char('*'));
    for (int k = 0; k < n; ++k) {
        if (c.kind == MacroKind::CityBuilder) t += u"\r\nT:";
        // The written number includes the counter, while AppendTexCoord gets the bare list number,
        // because that one indexes MacroPts.
        t += u' ' % NumberText::At(pl.at(k) + st.exp.PointCounter, 3);
        if (!noCoords) AppendTexCoord(c, i, pl.at(k), plane, poly, t);
    }
    if (s.SideName.isEmpty()) t += u" ) \r\n";
    else t += u" ) ;" % s.SideName % u"\r\n";
    if (s.Transparent) t += u"BitmapMode( 0 )\r\n";
    return t;
}

}  // namespace uvo
