#include "drawing.h"

#include "model/convert.h"
#include "model/failure.h"
#include "points.h"
#include "round.h"
#include "views.h"

#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <algorithm>
#include <cmath>

namespace uvo {

namespace {

[[noreturn]] void Subscript() { throw RuntimeFailure(QStringLiteral("Subscript out of range")); }

constexpr int kPolyListFullText = 2990;

int Nearest(double v) { return int(RoundHalfEven(v)); }

// The catalogue entry of an object, or nullptr when its TypeNo names none.
const CatalogEntry* EntryOf(const AppState& st, const ObjectRecord& o)
{
    if (o.TypeNo.isEmpty()) return nullptr;
    bool ok = false;
    const double n = o.TypeNo.trimmed().toDouble(&ok);
    if (!ok) return nullptr;
    const double ci = n - 1;
    if (ci < 0 || ci >= st.cat.ObjTypeCount || ci >= double(st.cat.Catalog.size())) return nullptr;
    return &st.cat.Catalog[std::size_t(RoundHalfEven(ci))];
}

// Pixel position of a world point in one view, in the form the polygon
// outlines use: Z * coordinates + Z * offset.
QPointF PolygonPixel(const ViewState& vw, int view, double x, double y, double z)
{
    const double zf = vw.ZoomFactor;
    const double a = vw.View3D ? vw.ObliqueSkewH : 0.0;
    const double b = vw.View3D ? vw.ObliqueSkewV : 0.0;
    const double g = vw.GroundLineY;
    switch (view) {
    case 0:
        return QPointF(zf * (x - a * y) + zf * vw.ViewOffsetH[0],
                       g - (zf * (z + b * y) - zf * vw.ViewOffsetV[0]));
    case 1:
        return QPointF(zf * (-y - a * x) + zf * vw.ViewOffsetH[1],
                       g - (zf * (z + b * x) - zf * vw.ViewOffsetV[1]));
    default:
        return QPointF(zf * x + zf * vw.ViewOffsetH[2], zf * (-y) + zf * vw.ViewOffsetV[2]);
    }
}

QPointF ViewPixel(const ViewState& vw, int view, const Point3D& p)
{
    return WorldToView(vw, view, p.X, p.Y, p.Z);
}

Int16 Clamp16(double v)
{
    if (!std::isfinite(v)) return 0;
    return Int16(std::clamp<std::int64_t>(RoundHalfEven(std::clamp(v, -1e9, 1e9)), -32768, 32767));
}

int Byte255(int v) { return std::clamp(v, 0, 255); }

bool IsSelected(const AppState& st, int obj) { return st.sel.SelectedObject == obj; }

// An object's name in orange on a transparent picture as wide as the text's
// advance and as high as the font; kept in the canvas between redraws.
QImage NamePicture(DrawContext& dc, const QFont& font, const QFontMetrics& fm, const QString& text)
{
    const QString key = font.key() + QLatin1Char('\n') + text;
    if (dc.canvas) {
        const auto it = dc.canvas->nameCache.constFind(key);
        if (it != dc.canvas->nameCache.constEnd()) return *it;
    }
    const int w = std::max(1, fm.horizontalAdvance(text));
    const int h = std::max(1, fm.height());
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(ToQColor(kColorName));
        p.drawText(QPointF(0, fm.ascent()), text);
    }
    if (dc.canvas) {
        if (dc.canvas->nameCache.size() > 1000) dc.canvas->nameCache.clear();
        dc.canvas->nameCache.insert(key, img);
    }
    return img;
}

}  // namespace

int CatalogPolygonCount(AppState& st, int catIndex)
{
    if (catIndex < 0 || catIndex >= int(st.cat.Catalog.size())) Subscript();
    const CatalogEntry& e = st.cat.Catalog[catIndex];
    int p = 0;
    if (st.cat.ObjFile.isOpen() && e.PolygonRecordNo > 1) {
        p = st.cat.ObjFile.intValue(e.PolygonRecordNo - 1);
    } else {
        while (p < kMaxPolygons && !e.Polygons[p].PointList.isEmpty()) ++p;
    }
    if (p > kMaxPolygons) Subscript();
    return p;
}

int CatalogPointCount(AppState& st, int catIndex)
{
    if (catIndex < 0 || catIndex >= int(st.cat.Catalog.size())) Subscript();
    const CatalogEntry& e = st.cat.Catalog[catIndex];
    int m = e.NumPoints;
    if (st.cat.ObjFile.isOpen() && e.PointsRecordNo > 1) m = st.cat.ObjFile.intValue(e.PointsRecordNo - 1);
    if (m > kMaxPoints) Subscript();
    return m;
}

void DrawObject(DrawContext& dc, int obj, std::uint32_t colour)
{
    AppState& st = dc.st;
    if (obj < 0 || obj >= kObjectSlots) Subscript();
    ObjectRecord& o = st.scene.Objects[obj];
    const CatalogEntry* e = EntryOf(st, o);
    if (!e) return;   // an unknown type is not drawn at all
    const QString key = e->TypeKey.toLower();
    if (key == QLatin1String("line") || key == QLatin1String("lamp")) {
        DrawLampLine(dc, obj, colour);
        DrawObjectCenter(dc, obj);
        return;
    }
    if (IsRoundObject(st, obj)) {
        DrawRoundObject(dc, obj, colour);
        return;
    }
    dc.ObjDrawPos = Point3D{o.X, o.Y, o.Z};
    const int ci = int(e - st.cat.Catalog.data());
    st.cat.CurCatIndex = Int16(ci);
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
        if (collect) {
            if (poly.SideIndex < 0 || poly.SideIndex >= kMaxSides) Subscript();
            if (!o.Sides[poly.SideIndex].TextureFile.isEmpty())
                DrawPolygon(dc, obj, poly.PointList, colour, i);
        } else if (poly.ShowInViews) {
            DrawPolygon(dc, obj, poly.PointList, colour, 0);
        }
    }
    DrawObjectCenter(dc, obj);
}

void DrawLampLine(DrawContext& dc, int obj, std::uint32_t colour)
{
    AppState& st = dc.st;
    const ViewState& vw = st.view;
    ObjectRecord& o = st.scene.Objects[obj];
    dc.ObjDrawPos = Point3D{o.X, o.Y, o.Z};
    const QString key = st.cat.typeKeyOf(o);
    const double z = vw.ZoomFactor;
    for (int v = 0; v < 3; ++v) {
        QPainter& p = *dc.painter[v];
        const QPointF a = ViewPixel(vw, v, dc.ObjDrawPos);
        if (key == QLatin1String("line")) {
            const QPointF b = WorldToView(vw, v, double(o.X) + o.Dims[1], double(o.Y) + o.Dims[2],
                                          double(o.Z) + o.Dims[3]);
            QPoint pa, pb;
            if (v == 0) {
                pa = QPoint(Nearest(a.x()), Nearest(a.y()));
                pb = QPoint(Nearest(b.x()), Nearest(b.y()));
            } else {
                pa = QPoint(int(std::floor(a.x())), int(std::floor(a.y())));
                pb = QPoint(int(std::floor(b.x())), int(std::floor(b.y())));
            }
            p.setPen(ToQColor(colour));
            p.setBrush(Qt::NoBrush);
            p.drawLine(pa, pb);
        } else {
            const double r = IsSelected(st, obj) ? z * 1.0 : z * 0.5;
            p.setPen(ToQColor(colour));
            p.setBrush(QColor(Byte255(o.Dims[1]), Byte255(o.Dims[2]), Byte255(o.Dims[3])));
            p.drawEllipse(a, r, r);
            p.setBrush(Qt::NoBrush);
        }
    }
}

void DrawPolygon(DrawContext& dc, int obj, const QString& pointList, std::uint32_t colour,
                 int polyIndex)
{
    AppState& st = dc.st;
    ViewState& vw = st.view;
    PolyListState& pl = vw.poly;
    const ObjectRecord& o = st.scene.Objects[obj];
    const int n = pointList.left(2).toInt();
    // Entries beyond the list's end or with more corners than an entry holds
    // are drawn but not listed.
    const bool room = pl.PolyCount >= 0 && pl.PolyCount < kPolyListSize;
    const bool listed = room && n <= kPolyVertices;
    if (!room && !pl.FullReported) {
        pl.FullReported = true;
        st.uiRef().setStatusText(st.text(kPolyListFullText));
    }
    PolyListEntry* entry = listed ? &pl.PolyList[pl.PolyCount] : nullptr;
    if (entry) entry->VertexCount = Int16(std::max(n, 0));

    std::vector<Point3D> world;
    world.reserve(std::max(n, 0));
    for (int i = 0; i < n; ++i) {
        bool ok = false;
        const int k = pointList.mid(2 * i + 2, 2).toInt(&ok);
        if (!ok || k < 0 || k >= kMaxPoints) Subscript();
        const Point3D& c = o.PointCache[k];
        world.push_back(c);
        if (entry)
            entry->Vertex[i] = Vector3{double(dc.ObjDrawPos.X) + c.X, double(dc.ObjDrawPos.Y) + c.Y,
                                       double(dc.ObjDrawPos.Z) + c.Z};
    }
    if (entry && pl.Collect3D) {
        const int ci = o.catIndex();
        if (ci < 0 || ci >= int(st.cat.Catalog.size()) || polyIndex < 0 || polyIndex >= kMaxPolygons)
            Subscript();
        entry->Orientation = st.cat.Catalog[ci].Polygons[polyIndex].Orientation;
    }
    QPolygon screen(std::max(n, 0));
    for (int v = 0; v < 3; ++v) {
        for (int i = 0; i < n; ++i) {
            const QPointF q = PolygonPixel(vw, v, double(dc.ObjDrawPos.X) + world[i].X,
                                           double(dc.ObjDrawPos.Y) + world[i].Y,
                                           double(dc.ObjDrawPos.Z) + world[i].Z);
            screen[i] = QPoint(Nearest(q.x()), Nearest(q.y()));
        }
        QPainter& p = *dc.painter[v];
        p.setPen(ToQColor(colour));
        p.setBrush(Qt::NoBrush);
        if (n > 0) p.drawPolygon(screen);
    }
    if (listed) ++pl.PolyCount;
}

void DrawPointMark(DrawContext& dc, const Point3D& point, std::uint32_t colour, float radius)
{
    const ViewState& vw = dc.st.view;
    const double r = vw.ZoomFactor * double(radius);
    for (int v = 0; v < 3; ++v) {
        const QPointF q = ViewPixel(vw, v, point);
        const QPoint c(Clamp16(q.x()), Clamp16(q.y()));
        QPainter& p = *dc.painter[v];
        p.setPen(ToQColor(colour));
        p.setBrush(ToQColor(colour));
        if (r > 2) p.drawEllipse(QPointF(c), r, r);
        else p.fillRect(c.x() - 2, c.y() - 2, 4, 4, ToQColor(colour));
        p.setBrush(Qt::NoBrush);
    }
}

void DrawRoundObject(DrawContext& dc, int obj, std::uint32_t colour)
{
    AppState& st = dc.st;
    ObjectRecord& o = st.scene.Objects[obj];
    dc.ObjDrawPos = Point3D{o.X, o.Y, o.Z};
    if (o.TypeNo.isEmpty()) return;
    const CatalogEntry* e = EntryOf(st, o);
    if (!e) return;
    const int ci = int(e - st.cat.Catalog.data());
    st.cat.CurCatIndex = Int16(ci);
    const QString key = e->TypeKey.toLower();
    int f = 0;
    if (key == QLatin1String("cylinder")) f = o.Dims[6] + 2;
    else if (key == QLatin1String("cone")) f = o.Dims[6] + 1;
    else if (key == QLatin1String("custom")) {
        if (obj >= kShapeSlots) Subscript();
        f = st.scene.CustomShapes[obj].PointCount + 2;
    }
    BuildRoundObjectPolygons(st, obj);
    int last = 2 * f;
    if (2 * f > kMaxPolygons - 1) {
        st.uiRef().setHintText(QStringLiteral("Error, too many polygons. UVO can't display the object"));
        last = 0;
    }
    const Int16 pi = st.view.PointIndex;
    if (pi >= 0 && IsSelected(st, obj) && obj < kShapeSlots) {
        const int g = pi < 10 ? pi : pi - 10 + st.scene.CustomShapes[obj].PointCount;
        if (g < 0 || g >= kMaxPoints) Subscript();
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
            if (poly.SideIndex < 0 || poly.SideIndex >= kMaxSides) Subscript();
            draw = !o.Sides[poly.SideIndex].TextureFile.isEmpty();
        } else {
            draw = poly.ShowInViews;
        }
        if (draw) DrawPolygon(dc, obj, poly.PointList, colour, g);
    }
    DrawObjectCenter(dc, obj);
}

void DrawObjectCenter(DrawContext& dc, int obj)
{
    AppState& st = dc.st;
    ViewState& vw = st.view;
    const ObjectRecord& o = st.scene.Objects[obj];
    const bool selected = IsSelected(st, obj);
    const bool lamp = st.cat.typeKeyOf(o) == QLatin1String("lamp");
    const double z = vw.ZoomFactor;
    std::optional<QImage> name;
    for (int v = 0; v < 3; ++v) {
        const QPointF q = ViewPixel(vw, v, dc.ObjDrawPos);
        // Far outside the view a marker position no longer fits 16 bits; it
        // is kept at the nearest 16-bit value.
        if (obj < kShapeSlots) vw.ObjScreenPos[v][obj] = Point2D{Clamp16(q.x()), Clamp16(q.y())};
        QPainter& p = *dc.painter[v];
        if (vw.ShowObjectCentres && !lamp) {
            const QColor green = ToQColor(kColorMarker);
            if (z * 0.5 > 2) {
                p.setPen(green);
                p.setBrush(selected ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
                p.drawEllipse(q, z * 0.5, z * 0.5);
            } else {
                const QPoint c(Nearest(q.x()), Nearest(q.y()));
                p.fillRect(c.x() - 1, c.y() - 1, 3, 3, green);
            }
            p.setBrush(Qt::NoBrush);
        }
        if (vw.ShowObjectNames) {
            const int b = selected ? 1 : 0;
            if (!dc.nameFont[b]) {
                QFont f = p.font();
                f.setBold(selected);
                dc.nameFont[b] = f;
                dc.nameMetrics[b].emplace(f);
            }
            const QFontMetrics& fm = *dc.nameMetrics[b];
            if (!name) name = NamePicture(dc, *dc.nameFont[b], fm, o.ObjectName);
            p.drawImage(QPoint(Nearest(q.x() - name->width() / 2.0), Nearest(q.y() - name->height())), *name);
        }
    }
}

}  // namespace uvo
