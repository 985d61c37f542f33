/*
 * Draws one scene object into all three views at once and records its polygon outlines in the view
 * state's list. DrawObject sorts the object by its catalogue kind: lines and lamps go to
 * DrawLampLine, round kinds to DrawRoundOf, and the rest polygon by polygon to DrawPolygon; all
 * three ways end in DrawObjectCenter. The steps share the DrawContext, above all ObjDrawPos, which
 * must be set before DrawPolygon or DrawObjectCenter runs, since they place things by it and not
 * by the object's own coordinates. Most pixels go straight into the pictures, and a view's painter
 * is begun when a circle cannot be stamped.
 */
#include "drawing.h"

#include "points.h"
#include "round.h"
#include "views.h"

#include "model/catalog_reader.h"
#include "platform/convert.h"
#include "platform/failure.h"

#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <utility>

namespace uvo {

namespace {

constexpr int kPolyListFullText = 2990;

int Nearest(double v) { return int(RoundHalfEven(v)); }

// Pixel positions of world points in one view, in the form the polygon
// outlines use: Z * coordinates + Z * offset, rounded to the nearest.
struct PolygonProjection {
    // Without View3D both skews are 0, so one formula serves the flat and the oblique views. The
    // offsets are multiplied by the zoom here, once per view: zoom 2 and a horizontal offset of 30
    // give offH = 60.
    PolygonProjection(const ViewState& vw, int view)
        : view(view), zf(vw.ZoomFactor), a(vw.View3D ? vw.ObliqueSkewH : 0.0),
          b(vw.View3D ? vw.ObliqueSkewV : 0.0), g(vw.GroundLineY),
          offH(vw.ZoomFactor * vw.ViewOffsetH[view]), offV(vw.ZoomFactor * vw.ViewOffsetV[view])
    {
    }
    // Views 0 and 1 measure height upwards from the ground line g, so a larger z gives a smaller
    // row: zf = 2, g = 400, offV = 10, z = 50 and no skew give 400 - (100 - 10) = 310. The
    // remaining view ignores z, the skews and g, and shows y pointing up.
    QPoint operator()(double x, double y, double z) const
    {
        switch (view) {
        case 0: return QPoint(Nearest(zf * (x - a * y) + offH), Nearest(g - (zf * (z + b * y) - offV)));
        case 1: return QPoint(Nearest(zf * (-y - a * x) + offH), Nearest(g - (zf * (z + b * x) - offV)));
        default: return QPoint(Nearest(zf * x + offH), Nearest(zf * (-y) + offV));
        }
    }
    int view;
    double zf, a, b, g, offH, offV;
};

// The fraction is kept because the callers turn it into pixels in different ways: rounded, rounded
// down, or clamped to 16 bits.
QPointF ViewPixel(const ViewState& vw, int view, const Point3D& p)
{
    return WorldToView(vw, view, p.X, p.Y, p.Z);
}

Int16 Clamp16(double v)
{
    // A NaN would pass through the clamp unchanged, and an infinity would end up at a 16-bit
    // limit; both become 0 instead.
    if (!std::isfinite(v)) return 0;
    // The inner clamp keeps the value small enough to become an integer at all, the outer one
    // brings it into 16 bits: 40000.0 gives 32767.
    return Int16(std::clamp<std::int64_t>(RoundHalfEven(std::clamp(v, -1e9, 1e9)), -32768, 32767));
}

int Byte255(int v) { return std::clamp(v, 0, 255); }

bool IsSelected(const AppState& st, int obj) { return st.doc.selection().SelectedObject == obj; }

// What the drawing tells apart by the lower-cased type key.
enum Kind : std::int8_t { kOther, kLine, kLamp, kCylinder, kHCylinder, kCone, kCustom };

// The answer is remembered in dc.kinds by catalogue index, so the key is lower-cased and compared
// once per entry and context. The enumerators start at 0, which leaves -1 free for "not worked out
// yet".
Kind KindOf(DrawContext& dc, int ci)
{
    const auto& cat = dc.st.cat.Catalog;
    if (ci < 0 || ci >= int(cat.size())) return kOther;
    // Starts the memory afresh when the catalogue's size has changed. A type key altered while the
    // size stays the same is not noticed by this context.
    if (dc.kinds.size() != cat.size()) dc.kinds.assign(cat.size(), -1);
    std::int8_t& k = dc.kinds[std::size_t(ci)];
    if (k < 0) {
        const QString key = cat[std::size_t(ci)].TypeKey.toLower();
        static const std::pair<const char*, Kind> names[] = {
            {"line", kLine},           {"lamp", kLamp}, {"cylinder", kCylinder},
            {"hcylinder", kHCylinder}, {"cone", kCone}, {"custom", kCustom}};
        // Set before the search so that a key matching no name is remembered as well and not
        // searched for again.
        k = kOther;
        for (const auto& [name, kind] : names)
            if (key == QLatin1String(name)) k = kind;
    }
    return Kind(k);
}

// The kind by the object's type key as the catalogue names it for lamps and
// lines (typeKeyOf).
Kind KeyKindOf(DrawContext& dc, const ObjectRecord& o)
{
    const int ci = dc.st.cat.indexOf(o);
    return ci >= 0 ? KindOf(dc, ci) : kOther;
}

// The two-digit number of a point list at position i; false where the text
// holds no number there.
inline bool TwoDigits(const QString& list, qsizetype i, int& value)
{
    // The usual case, two plain digits, is read without making a temporary string: "07" gives 0 *
    // 10 + 7 = 7.
    if (i + 2 <= list.size()) {
        const char16_t c0 = list.constData()[i].unicode(), c1 = list.constData()[i + 1].unicode();
        if (c0 >= u'0' && c0 <= u'9' && c1 >= u'0' && c1 <= u'9') {
            value = (c0 - u'0') * 10 + (c1 - u'0');
            return true;
        }
    }
    // Anything else goes through toInt, which also takes a single digit at the end of the text, a
    // blank beside a digit, or a sign. The result can therefore be negative, and callers have to
    // check its range.
    bool ok = false;
    value = list.mid(i, 2).toInt(&ok);
    return ok;
}

// An object's name in orange on a transparent picture as wide as the text's
// advance and as high as the font; kept in the canvas between redraws.
PixelStamp& NamePicture(DrawContext& dc, int bold, const QString& text)
{
    QHash<QString, PixelStamp>& cache = dc.canvas.names[bold];
    const auto it = cache.find(text);
    if (it != cache.end()) return *it;
    const QFont& font = *dc.nameFont[bold];
    const QFontMetrics& fm = *dc.nameMetrics[bold];
    // An empty name has an advance of 0, and an image of width 0 is a null image that no painter
    // can begin on.
    const int w = std::max(1, fm.horizontalAdvance(text));
    const int h = std::max(1, fm.height());
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before StampOf reads the pixels.
        QPainter p(&img);
        p.setFont(font);
        p.setPen(ToQColor(kColorName));
        p.drawText(QPointF(0, fm.ascent()), text);
    }
    // Emptied before the insertion, so the new picture survives. The returned reference points
    // into the hash and holds only until the next insertion or clearing; DrawObjectCenter uses it
    // for one name across its three views and then drops it.
    if (cache.size() > 1000) cache.clear();
    return *cache.insert(text, StampOf(img));
}

// A circle in a view as the painter draws it with the pen colour and the
// brush: stamped where a stamp gives the painter's pixels, else painted.
void Circle(DrawContext& dc, int view, QPointF centre, double r, std::uint32_t pen, const QBrush& brush)
{
    const bool filled = brush.style() != Qt::NoBrush;
    // StampCircle declines radii above 32, circles near or over the picture's edge, and centres or
    // radii that are not whole 256ths of a pixel; those are painted below.
    if (StampCircle(dc.pixels[view], dc.canvas.circles, centre, r, OpaquePixel(pen), filled,
                    filled ? brush.color().rgb() : 0))
        return;
    QPainter& p = dc.painter(view);
    p.setPen(ToQColor(pen));
    p.setBrush(brush);
    p.drawEllipse(centre, r, r);
    // The stamp marks its tiles itself, whereas the painter leaves no trace in the tile marks, so
    // the area has to be noted here.
    dc.painted(view, QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
    // The view's painter lives on after this call, and later drawing with it would otherwise
    // inherit the fill.
    p.setBrush(Qt::NoBrush);
}

// The round types' drawing once the object's catalogue index and kind are known.
void DrawRoundOf(DrawContext& dc, int obj, std::uint32_t colour, int ci, Kind kind);

}  // namespace

int CatalogPolygonCount(AppState& st, int catIndex)
{
    const CatalogEntry* found = st.cat.entry(catIndex);
    if (!found) FailSubscript();
    const CatalogEntry& e = *found;
    int p = 0;
    // The count is held in the record just before PolygonRecordNo, so a number of 2 reads record
    // 1. Numbers of 1 or less have no such record and fall back to counting entries; that count
    // stops at the first empty list, so lists at 0, 1 and 3 give 2.
    if (st.cat.ObjFile.isOpen() && e.PolygonRecordNo > 1) {
        p = st.cat.ObjFile.intValue(e.PolygonRecordNo - 1);
    } else {
        while (p < kMaxPolygons && !e.Polygons[p].PointList.isEmpty()) ++p;
    }
    // The value may come from the data file, and callers use it as the bound for indexing the
    // entry's polygon array.
    if (p > kMaxPolygons) FailSubscript();
    return p;
}

int CatalogPointCount(AppState& st, int catIndex)
{
    const CatalogEntry* found = st.cat.entry(catIndex);
    if (!found) FailSubscript();
    const CatalogEntry& e = *found;
    int m = e.NumPoints;
    // Replaces the entry's own NumPoints under the same record rule as in CatalogPolygonCount.
    if (st.cat.ObjFile.isOpen() && e.PointsRecordNo > 1) m = st.cat.ObjFile.intValue(e.PointsRecordNo - 1);
    if (m > kMaxPoints) FailSubscript();
    return m;
}

DrawContext::DrawContext(AppState& state, ViewCanvas& views) : st(state), canvas(views) {}

DrawContext::~DrawContext() = default;

QPainter& DrawContext::painter(int view)
{
    std::unique_ptr<QPainter>& p = painters_[std::size_t(view)];
    if (!p) p = std::make_unique<QPainter>(&canvas.picture[std::size_t(view)]);
    return *p;
}

void DrawContext::painted(int view, const QRectF& area)
{
    const QRectF r = area.normalized();
    if (!std::isfinite(r.left()) || !std::isfinite(r.right()) || !std::isfinite(r.top()) ||
        !std::isfinite(r.bottom()))
        return;
    // Limits the value before the cast, because converting a double beyond the integer's range is
    // undefined.
    auto px = [](double v) { return qint64(std::clamp(v, -1e9, 1e9)); };
    // Rounds outwards and adds two pixels on each side: an extent from 10.4 to 20.2 marks 8 to 23.
    MarkPixels(pixels[std::size_t(view)], px(std::floor(r.left())) - 2, px(std::floor(r.top())) - 2,
               px(std::ceil(r.right())) + 2, px(std::ceil(r.bottom())) + 2);
}

// The ended painters stay in painters_, and painter() would hand them out again as they are, so
// nothing may be painted through this context afterwards.
void DrawContext::finish()
{
    for (auto& p : painters_)
        if (p) p->end();
}

void DrawObject(DrawContext& dc, int obj, std::uint32_t colour)
{
    AppState& st = dc.st;
    if (obj < 0 || obj >= kObjectSlots) FailSubscript();
    const ObjectRecord& o = st.doc.scene().Objects[obj];
    const CatalogEntry* e = st.cat.entryOf(o);
    if (!e) return;   // an unknown type is not drawn at all
    // The entry's address less the start of the catalogue gives its index.
    const int ci = int(e - st.cat.Catalog.data());
    const Kind kind = KindOf(dc, ci);
    if (kind == kLine || kind == kLamp) {
        DrawLampLine(dc, obj, colour);
        DrawObjectCenter(dc, obj);
        return;
    }
    st.cat.CurCatIndex = Int16(ci);
    if (kind == kCylinder || kind == kHCylinder || kind == kCone || kind == kCustom) {
        dc.ObjDrawPos = Point3D{o.X, o.Y, o.Z};
        DrawRoundOf(dc, obj, colour, ci, kind);
        return;
    }
    dc.ObjDrawPos = Point3D{o.X, o.Y, o.Z};
    // Freshly calculated points count as unrotated. Setting PointsRotation to 0 makes the
    // comparison below call UpdatePointCache for an object with RZ = 90, but not for one with RZ =
    // 0. Reversing the two steps would leave the new points unturned.
    if (o.PointsDirty) {
        CalcObjectPoints(st, obj);
        o.PointsDirty = false;
        o.PointsRotation = 0;
    }
    if (o.RZ != o.PointsRotation) UpdatePointCache(st, obj, CatalogPointCount(st, ci));
    st.cat.CurCatIndex = Int16(ci);
    const int p = CatalogPolygonCount(st, ci);
    const bool collect = st.view.poly.Collect3D;
    for (int i = 0; i < p; ++i) {
        const CatalogPolygon& poly = st.cat.Catalog[ci].Polygons[i];
        // While polygons are collected for 3D, those whose side has a texture file are taken;
        // otherwise ShowInViews decides.
        if (collect) {
            if (poly.SideIndex < 0 || poly.SideIndex >= kMaxSides) FailSubscript();
            if (!o.Sides[poly.SideIndex].TextureFile.isEmpty())
                DrawPolygon(dc, obj, poly.PointList, colour, i);
        } else if (poly.ShowInViews) {
            // DrawPolygon looks at the polygon index only while Collect3D is set, so 0 will do
            // here.
            DrawPolygon(dc, obj, poly.PointList, colour, 0);
        }
    }
    DrawObjectCenter(dc, obj);
}

void DrawLampLine(DrawContext& dc, int obj, std::uint32_t colour)
{
    AppState& st = dc.st;
    const ViewState& vw = st.view;
    const ObjectRecord& o = st.doc.scene().Objects[obj];
    dc.ObjDrawPos = Point3D{o.X, o.Y, o.Z};
    const bool line = KeyKindOf(dc, o) == kLine;
    const double z = vw.ZoomFactor;
    for (int v = 0; v < 3; ++v) {
        const QPointF a = ViewPixel(vw, v, dc.ObjDrawPos);
        if (line) {
            // For a line, Dims 1 to 3 are the distance from its start to its end along x, y and z:
            // X = 100 and Dims[1] = 50 end it at 150. For a lamp the same three fields are the
            // red, green and blue of its fill, limited to 0 to 255.
            const QPointF b = WorldToView(vw, v, double(o.X) + o.Dims[1], double(o.Y) + o.Dims[2],
                                          double(o.Z) + o.Dims[3]);
            QPoint pa, pb;
            // View 0 rounds to the nearest pixel, the other two round down: 10.7 becomes 11 in
            // view 0 and 10 elsewhere.
            if (v == 0) {
                pa = QPoint(Nearest(a.x()), Nearest(a.y()));
                pb = QPoint(Nearest(b.x()), Nearest(b.y()));
            } else {
                pa = QPoint(int(std::floor(a.x())), int(std::floor(a.y())));
                pb = QPoint(int(std::floor(b.x())), int(std::floor(b.y())));
            }
            PixelLine(dc.pixels[v], pa, pb, OpaquePixel(colour));
        } else {
            const double r = IsSelected(st, obj) ? z * 1.0 : z * 0.5;
            Circle(dc, v, a, r, colour, QColor(Byte255(o.Dims[1]), Byte255(o.Dims[2]), Byte255(o.Dims[3])));
        }
    }
}

void DrawPolygon(DrawContext& dc, int obj, const QString& pointList, std::uint32_t colour,
                 int polyIndex)
{
    AppState& st = dc.st;
    ViewState& vw = st.view;
    PolyListState& pl = vw.poly;
    const ObjectRecord& o = st.doc.scene().Objects[obj];
    int n = 0;
    // A count that cannot be read becomes 0: nothing is drawn, yet an entry without corners is
    // still listed if there is room.
    if (!TwoDigits(pointList, 0, n)) n = 0;
    // Entries beyond the list's end or with more corners than an entry holds
    // are drawn but not listed.
    const bool room = pl.PolyCount >= 0 && pl.PolyCount < kPolyListSize;
    const bool listed = room && n <= kPolyVertices;
    // The flag limits the message to the first polygon that finds the list full; the following
    // ones are drawn silently.
    if (!room && !pl.FullReported) {
        pl.FullReported = true;
        st.uiRef().setStatusText(st.text(kPolyListFullText));
    }
    PolyListEntry* entry = listed ? &pl.PolyList[pl.PolyCount] : nullptr;
    if (entry) entry->VertexCount = Int16(std::max(n, 0));

    auto& world = dc.corners;
    const Point3D at = dc.ObjDrawPos;
    for (int i = 0; i < n; ++i) {
        int k = 0;
        // Two digits of count come first, then two per corner, so corner i starts at character 2 *
        // i + 2: "03010207" means three corners, the points 1, 2 and 7. The number is checked
        // because it indexes PointCache next.
        if (!TwoDigits(pointList, 2 * i + 2, k) || k < 0 || k >= kMaxPoints) FailSubscript();
        // Cached points are relative to the object, so its drawing position is added to get world
        // coordinates.
        const Point3D& c = o.PointCache[k];
        world[i] = Vector3{double(at.X) + c.X, double(at.Y) + c.Y, double(at.Z) + c.Z};
        if (entry) entry->Vertex[i] = world[i];
    }
    if (entry && pl.Collect3D) {
        const CatalogEntry& e = st.cat.requireEntryOf(o);
        if (polyIndex < 0 || polyIndex >= kMaxPolygons) FailSubscript();
        entry->Orientation = e.Polygons[polyIndex].Orientation;
    }
    if (n > 0) {
        const QRgb value = OpaquePixel(colour);
        auto& screen = dc.screen;
        for (int v = 0; v < 3; ++v) {
            const PolygonProjection project(vw, v);
            for (int i = 0; i < n; ++i) screen[i] = project(world[i].X, world[i].Y, world[i].Z);
            // PixelOutline joins the last corner to the first, so a point list need not repeat its
            // first point.
            PixelOutline(dc.pixels[v], screen.data(), n, value);
        }
    }
    // Counted last, when the corners and the orientation are in place; until then the slot is
    // still the next free one.
    if (listed) ++pl.PolyCount;
}

void DrawPointMark(DrawContext& dc, const Point3D& point, std::uint32_t colour, float radius)
{
    const ViewState& vw = dc.st.view;
    const double r = vw.ZoomFactor * double(radius);
    for (int v = 0; v < 3; ++v) {
        const QPointF q = ViewPixel(vw, v, point);
        const QPoint c(Clamp16(q.x()), Clamp16(q.y()));
        // A mark of radius 0.5 is a circle at zoom 10 (5 pixels), but at zoom 3 (1.5 pixels) a
        // square of 4 by 4 pixels, which for a centre at 100 covers 98 to 101.
        if (r > 2) {
            Circle(dc, v, QPointF(c), r, colour, ToQColor(colour));
        } else {
            PixelRect(dc.pixels[v], c.x() - 2, c.y() - 2, 4, 4, OpaquePixel(colour));
        }
    }
}

void DrawRoundObject(DrawContext& dc, int obj, std::uint32_t colour)
{
    AppState& st = dc.st;
    const ObjectRecord& o = st.doc.scene().Objects[obj];
    // DrawRoundOf and the functions it calls read this position without setting it.
    dc.ObjDrawPos = Point3D{o.X, o.Y, o.Z};
    const CatalogEntry* e = st.cat.entryOf(o);
    if (!e) return;
    const int ci = int(e - st.cat.Catalog.data());
    DrawRoundOf(dc, obj, colour, ci, KindOf(dc, ci));
}

namespace {

void DrawRoundOf(DrawContext& dc, int obj, std::uint32_t colour, int ci, Kind kind)
{
    AppState& st = dc.st;
    const ObjectRecord& o = st.doc.scene().Objects[obj];
    st.cat.CurCatIndex = Int16(ci);
    int f = 0;
    if (kind == kCylinder) f = RoundSegments(o) + 2;
    else if (kind == kCone) f = RoundSegments(o) + 1;
    else if (kind == kCustom) {
        // CustomShapes is indexed by object number, and its range is narrower than what the caller
        // has checked.
        if (obj >= kShapeSlots) FailSubscript();
        f = st.doc.scene().CustomShapes[obj].PointCount + 2;
    }
    // Has to come before the point mark and the polygon loop, which read the object's point cache
    // and the catalogue entry's polygons.
    BuildRoundObjectPolygons(st, obj, &dc.canvas.roundMemo);
    // f is half the number of polygons: a cylinder of 12 segments has f = 14 and so 28 polygons, 0
    // to 27.
    int last = 2 * f;
    if (2 * f > kMaxPolygons - 1) {
        st.uiRef().setHintText(QStringLiteral("Error, too many polygons. UVO can't display the object"));
        // With no polygons to go through, the object still gets its point mark, centre and name.
        last = 0;
    }
    const Int16 pi = st.view.PointIndex;
    if (pi >= 0 && IsSelected(st, obj) && obj < kShapeSlots) {
        // Indices below 10 are cache positions as they stand; those from 10 on continue after the
        // shape's own points. With PointCount = 6, index 12 becomes 12 - 10 + 6 = 8. A negative
        // PointIndex means no mark.
        const int g = pi < 10 ? pi : pi - 10 + st.doc.scene().CustomShapes[obj].PointCount;
        if (g < 0 || g >= kMaxPoints) FailSubscript();
        const Point3D& c = o.PointCache[g];
        DrawPointMark(dc, Point3D{Clamp16(double(dc.ObjDrawPos.X) + c.X), Clamp16(double(dc.ObjDrawPos.Y) + c.Y),
                                  Clamp16(double(dc.ObjDrawPos.Z) + c.Z)},
                      kColorPointMark, 0.5f);
    }
    const bool collect = st.view.poly.Collect3D;
    for (int g = 0; g < last; ++g) {
        const CatalogPolygon& poly = st.cat.Catalog[ci].Polygons[g];
        bool draw = false;
        if (collect) {
            if (poly.SideIndex < 0 || poly.SideIndex >= kMaxSides) FailSubscript();
            draw = !o.Sides[poly.SideIndex].TextureFile.isEmpty();
        } else {
            draw = poly.ShowInViews;
        }
        if (draw) DrawPolygon(dc, obj, poly.PointList, colour, g);
    }
    DrawObjectCenter(dc, obj);
}

}  // namespace

void DrawObjectCenter(DrawContext& dc, int obj)
{
    AppState& st = dc.st;
    ViewState& vw = st.view;
    const ObjectRecord& o = st.doc.scene().Objects[obj];
    const bool selected = IsSelected(st, obj);
    const bool lamp = KeyKindOf(dc, o) == kLamp;
    const double z = vw.ZoomFactor;
    // Found at the first view that needs it and reused for the others, as the name and its weight
    // are the same in all three.
    PixelStamp* name = nullptr;
    for (int v = 0; v < 3; ++v) {
        const QPointF q = ViewPixel(vw, v, dc.ObjDrawPos);
        // Far outside the view a marker position no longer fits 16 bits; it
        // is kept at the nearest 16-bit value.
        if (obj < kShapeSlots) vw.ObjScreenPos[v][obj] = Point2D{Clamp16(q.x()), Clamp16(q.y())};
        // Lamps get no marker, since DrawLampLine has already drawn a circle at their position.
        if (vw.ShowObjectCentres && !lamp) {
            // The marker is a circle above zoom 4 and a square of 3 by 3 pixels up to it.
            if (z * 0.5 > 2) {
                Circle(dc, v, q, z * 0.5, kColorMarker, selected ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            } else {
                const QPoint c(Nearest(q.x()), Nearest(q.y()));
                PixelRect(dc.pixels[v], c.x() - 1, c.y() - 1, 3, 3, OpaquePixel(kColorMarker));
            }
        }
        if (vw.ShowObjectNames) {
            const int b = selected ? 1 : 0;
            if (!dc.nameFont[b]) {
                // The pictures kept from earlier redraws hold the names in
                // the views' font; another font starts them afresh.
                const QFont base;
                if (!(dc.canvas.namesFont == base)) {
                    dc.canvas.names[0].clear();
                    dc.canvas.names[1].clear();
                    dc.canvas.namesFont = base;
                }
                QFont f = base;
                f.setBold(selected);
                dc.nameFont[b] = f;
                dc.nameMetrics[b].emplace(f);
            }
            if (!name) name = &NamePicture(dc, b, o.ObjectName);
            // Centres the name over the position with its lower edge on it: a picture of 40 by 12
            // at (100, 50) starts at (80, 38). The view's plain background colour lets the stamp
            // use blends worked out beforehand wherever nothing has been drawn yet.
            PixelStampAt(dc.pixels[v], *name, Nearest(q.x() - name->width / 2.0),
                         Nearest(q.y() - name->height), dc.canvas.cleared[v].plain);
        }
    }
}

}  // namespace uvo
