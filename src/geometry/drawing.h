// Drawing of one object into the three views, called by DrawViews. Outlines,
// lines and dots are written straight into the pictures (pixels.h); circles,
// pictures and text go through a painter of the view, begun at its first use.
#pragma once

#include "model/appstate.h"
#include "pixels.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace uvo {

struct ViewCanvas;

// The pictures of one redraw and the scratch state of the object being drawn.
struct DrawContext {
    DrawContext(AppState& state, ViewCanvas& views);
    ~DrawContext();

    // The painter of a view, begun on its picture at the first call.
    QPainter& painter(int view);
    // Notes that the painter of a view draws within the rectangle (the
    // pixels under it and two more around it).
    void painted(int view, const QRectF& area);
    // Ends the painters; the pictures are complete.
    void finish();

    AppState& st;
    ViewCanvas& canvas;
    std::array<PixelTarget, 3> pixels{};
    Point3D ObjDrawPos;      // position of the object being drawn
    // The fonts of the names (0 normal, 1 bold), made at their first use in a redraw.
    std::array<std::optional<QFont>, 2> nameFont;
    std::array<std::optional<QFontMetrics>, 2> nameMetrics;
    // The lower-cased type key of each catalogue entry sorted into the kinds
    // that the drawing tells apart, worked out once per redraw (-1 not yet).
    std::vector<std::int8_t> kinds;
    // The corners of the polygon being drawn, in the world and in a view
    // (at most 99: the count has two digits).
    std::array<Vector3, 100> corners;
    std::array<QPoint, 100> screen;

private:
    std::array<std::unique_ptr<QPainter>, 3> painters_;
};

void DrawObject(DrawContext& dc, int obj, std::uint32_t colour);
void DrawLampLine(DrawContext& dc, int obj, std::uint32_t colour);
void DrawRoundObject(DrawContext& dc, int obj, std::uint32_t colour);
void DrawObjectCenter(DrawContext& dc, int obj);
// Draws the outline of one catalogue polygon (PointList text) in the three
// views and appends it to the polygon list.
void DrawPolygon(DrawContext& dc, int obj, const QString& pointList, std::uint32_t colour,
                 int polyIndex);
// A filled mark at a world point (radius in world units).
void DrawPointMark(DrawContext& dc, const Point3D& point, std::uint32_t colour, float radius);

// The number of polygons of a formula type: the "polygon" record's value in
// the open catalogue data file; without an open file, the number of leading
// catalogue polygons that have a point list.
int CatalogPolygonCount(AppState& st, int catIndex);
// The number of points of a formula type ("points" record, else NumPoints).
int CatalogPointCount(AppState& st, int catIndex);

}  // namespace uvo
