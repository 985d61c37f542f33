// Drawing of one object into the three views, called by DrawViews. Each
// routine paints through the painters of the three views of a redraw.
#pragma once

#include "model/appstate.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <cstdint>
#include <optional>

namespace uvo {

struct ViewCanvas;

// The painters of one redraw, one per view, and the scratch state of the
// object being drawn.
struct DrawContext {
    AppState& st;
    std::array<QPainter*, 3> painter{};
    Point3D ObjDrawPos;      // position of the object being drawn
    ViewCanvas* canvas = nullptr;  // for the cached name pictures (optional)
    // The fonts of the names (0 normal, 1 bold), made at their first use in a redraw.
    std::array<std::optional<QFont>, 2> nameFont;
    std::array<std::optional<QFontMetrics>, 2> nameMetrics;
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
