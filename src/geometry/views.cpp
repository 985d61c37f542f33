#include "views.h"

#include "drawing.h"

#include "platform/convert.h"
#include "platform/failure.h"
#include "platform/fileio.h"
#include "platform/scopedflag.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace uvo {

namespace {

// Without the 3D view both skews are 0, so the same formulas give the flat projection.
double SkewH(const ViewState& vw) { return vw.View3D ? vw.ObliqueSkewH : 0.0; }
double SkewV(const ViewState& vw) { return vw.View3D ? vw.ObliqueSkewV : 0.0; }

int Nearest(double v) { return int(RoundHalfEven(v)); }

// The pixel size of a view's canvas, never empty.
QSize CanvasSize(const ViewCanvas& c, int view)
{
    // A QImage with a zero side is null and cannot be painted on, hence at least 1 by 1.
    const QSize s = c.size[view];
    return QSize(std::max(1, s.width()), std::max(1, s.height()));
}

// Paints the project's background picture into its view. Any problem skips
// the picture silently; a picture that failed to load is tried again at the
// next redraw.
void DrawBackground(AppState& st, ViewCanvas& canvas, DrawContext& dc)
{
    const ProjectHeader& pj = st.doc.project();
    const ViewState& vw = st.view;
    if (!pj.BgVisible) return;
    if (canvas.bgTag != pj.BgFile || canvas.bgImage.isNull()) {
        // A regular file only: a pipe of that name never holds the redraw up.
        const QImage img = pj.BgFile.isEmpty() ? QImage() : LoadPictureFile(pj.BgFile);
        if (img.isNull()) {
            canvas.bgImage = QImage();
            canvas.bgTag.clear();
            return;
        }
        canvas.bgImage = img;
        canvas.bgTag = pj.BgFile;
    }
    canvas.BgPixelWidth = Int16(std::clamp(canvas.bgImage.width(), 0, 32767));
    canvas.BgPixelHeight = Int16(std::clamp(canvas.bgImage.height(), 0, 32767));
    const int v = pj.BgViewIndex;
    if (v < 0 || v > 2) return;
    if (canvas.BgPixelWidth <= 0) return;
    const double z = vw.ZoomFactor;
    const float h = float(pj.BgWidth) / float(canvas.BgPixelWidth) * float(canvas.BgPixelHeight);
    const double left = z * (double(pj.BgX) + vw.ViewOffsetH[v]);
    double top = 0;
    if (v == 2) top = z * (double(vw.ViewOffsetV[2]) - pj.BgY);
    else top = vw.GroundLineY + z * (double(vw.ViewOffsetV[v]) - pj.BgY);
    const QRectF target(left, top, z * pj.BgWidth, z * double(h));
    if (!std::isfinite(target.width()) || !std::isfinite(target.height())) return;
    dc.painter(v).drawImage(target, canvas.bgImage);
    dc.painted(v, target);
}

// The picture of a view for this redraw: the last one again while nobody
// shares it, else the spare one once the window has let go of it, else a new
// one; either way opaque and of the view's size. Its state goes with it.
QImage& FreshPicture(ViewCanvas& canvas, int view, QSize size)
{
    auto usable = [&](const QImage& img) {
        // While another QImage shares the pixels, the first write would copy the whole picture, so
        // a shared one is passed over.
        return img.size() == size && img.format() == QImage::Format_RGB32 && img.isDetached();
    };
    QImage& pic = canvas.picture[view];
    if (!usable(pic)) {
        // The shared picture is parked as the spare and can serve again once it is released. Its
        // state must move with it, or the marks would describe the wrong picture.
        std::swap(pic, canvas.spare[view]);
        std::swap(canvas.pictureState[view], canvas.spareState[view]);
        if (!usable(pic)) {
            pic = QImage(size, QImage::Format_RGB32);
            // A new QImage has undefined pixels, so it has to be filled whole.
            canvas.pictureState[view].valid = false;
        }
    }
    return pic;
}

// The cleared layer of a view, made anew when size, colour or grid changed:
// the grid composed over the back colour once, and what differs kept.
const ViewCanvas::ClearedLayer& ClearedLayerOf(ViewCanvas& canvas, int view, QSize size)
{
    ViewCanvas::ClearedLayer& layer = canvas.cleared[view];
    const QImage& grid = canvas.grid[view];
    // A new or changed grid has another cache key, which makes the layer be rebuilt; 0 stands for
    // no grid.
    const qint64 gridKey = grid.isNull() ? 0 : grid.cacheKey();
    if (layer.valid && layer.size == size && layer.back == canvas.back[view] && layer.gridKey == gridKey)
        return layer;
    QImage base(size, QImage::Format_RGB32);
    base.fill(canvas.back[view]);
    // Read back from the image, so that it compares equal to the pixels as the format stores them.
    const QRgb plain = base.pixel(0, 0);
    if (!grid.isNull()) {
        // The painter lives in this block so that it has ended before the pixels are read
        // directly.
        QPainter gp(&base);
        gp.drawImage(0, 0, grid);
    }
    const PixelTarget t = PixelsOf(base);
    TileMarks tiles;
    tiles.reset(t.width, t.height);
    std::vector<std::pair<qsizetype, QRgb>> dots;
    std::vector<std::uint32_t> tileOf;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const qsizetype i = y * t.stride + x;
            if (t.bits[i] == plain) continue;
            dots.emplace_back(i, t.bits[i]);
            tileOf.push_back(std::uint32_t((y / kTileHeight) * tiles.columns + x / kTileWidth));
        }
    // The dots tile by tile, in pixel order within a tile.
    const std::size_t tileCount = tiles.marked.size();
    // A counting sort: tileDots[k] to tileDots[k + 1] bound the dots of tile k. Tiles with 2, 0
    // and 3 dots give 0, 2, 2, 5, so the dots of tile 2 are at 2 to 4.
    layer.tileDots.assign(tileCount + 1, 0);
    for (std::uint32_t k : tileOf) ++layer.tileDots[k + 1];
    for (std::size_t k = 0; k < tileCount; ++k) layer.tileDots[k + 1] += layer.tileDots[k];
    layer.dots.assign(dots.size(), {});
    // The next free place for each tile. Going through the dots in their found order keeps the
    // pixel order within a tile.
    std::vector<std::uint32_t> next(layer.tileDots.begin(), layer.tileDots.end() - 1);
    for (std::size_t k = 0; k < dots.size(); ++k) layer.dots[next[tileOf[k]]++] = dots[k];
    layer.plain = plain;
    layer.size = size;
    layer.back = canvas.back[view];
    layer.gridKey = gridKey;
    layer.valid = true;
    // A new number makes pictures cleared to the older layer be filled whole.
    ++layer.generation;
    return layer;
}

// Clears a view's picture to its cleared layer. A picture that holds the
// same layer and only what the last redraw drew into it gets back only the
// tiles drawn into; any other is filled whole.
void ClearView(ViewCanvas& canvas, int view, QImage& pic)
{
    const ViewCanvas::ClearedLayer& layer = ClearedLayerOf(canvas, view, pic.size());
    ViewCanvas::PictureState& state = canvas.pictureState[view];
    TileMarks& marks = state.marks;
    // The marks are trusted only if the picture still has the layer, cache key and size noted
    // after the last redraw; a picture changed elsewhere fails the key test.
    const bool partial = state.valid && state.layer == layer.generation && state.key == pic.cacheKey() &&
                         marks.width == pic.width() && marks.height == pic.height();
    // Stays false until KeepPictureStates, so a redraw that breaks off leads to a full clearing
    // next time.
    state.valid = false;
    const PixelTarget t = PixelsOf(pic);
    if (!partial) {
        // FreshPicture has handed over an unshared picture, so the fill works in place and the
        // pixel pointer taken above stays valid.
        pic.fill(canvas.back[view]);
        for (const auto& [i, value] : layer.dots) t.bits[i] = value;
        marks.reset(pic.width(), pic.height());
        return;
    }
    for (int r = 0; r < marks.rows; ++r) {
        for (int c = 0; c < marks.columns; ++c) {
            std::uint8_t& m = marks.marked[std::size_t(r) * marks.columns + c];
            if (!m) continue;
            // Unmarked here, so that after the redraw the marks name just what that redraw drew.
            m = 0;
            const int x0 = c * kTileWidth, x1 = std::min(x0 + kTileWidth, t.width);
            const int y0 = r * kTileHeight, y1 = std::min(y0 + kTileHeight, t.height);
            for (int y = y0; y < y1; ++y) {
                QRgb* row = t.bits + y * t.stride + x0;
                if (x1 - x0 == kTileWidth) {
                    for (int k = 0; k < kTileWidth; ++k) row[k] = layer.plain;
                } else {
                    std::fill(row, row + (x1 - x0), layer.plain);
                }
            }
            // The plain fill has wiped this tile's grid dots, so they are put back from the layer.
            const std::size_t tile = std::size_t(r) * marks.columns + c;
            for (std::uint32_t k = layer.tileDots[tile]; k < layer.tileDots[tile + 1]; ++k)
                t.bits[layer.dots[k].first] = layer.dots[k].second;
        }
    }
}

// Notes what each picture now holds, for the next redraw's clearing.
void KeepPictureStates(ViewCanvas& canvas)
{
    for (int i = 0; i < 3; ++i) {
        ViewCanvas::PictureState& state = canvas.pictureState[i];
        state.layer = canvas.cleared[i].generation;
        // Taken once the drawing has ended, because changing a QImage gives it a new key and an
        // earlier one would not match.
        state.key = canvas.picture[i].cacheKey();
        state.valid = true;
    }
}

}  // namespace

// View 0 shows x to the right, view 1 shows -y to the right, both with z upwards; view 2 shows x
// to the right and y upwards. In a flat view 0 with zoom 2, offsets 100 and 0 and the ground line
// at 400, the point x = 30, z = 50 lands at (260, 300).
QPointF WorldToView(const ViewState& vw, int view, double x, double y, double z)
{
    const double zf = vw.ZoomFactor;
    const double a = SkewH(vw), b = SkewV(vw);
    const double g = vw.GroundLineY;
    switch (view) {
    case 0:
        return QPointF(zf * (x - a * y + vw.ViewOffsetH[0]), g - zf * (z + b * y - vw.ViewOffsetV[0]));
    case 1:
        return QPointF(zf * (-y - a * x + vw.ViewOffsetH[1]), g - zf * (z + b * x - vw.ViewOffsetV[1]));
    default:
        return QPointF(zf * (x + vw.ViewOffsetH[2]), zf * (-y + vw.ViewOffsetV[2]));
    }
}

bool TopViewToWorld(const ViewState& vw, double px, double py, Int16& x, Int16& y)
{
    const double z = vw.ZoomFactor;
    // Written this way round so that a zoom that is not a number is refused too.
    if (!(z > 0)) return false;
    const auto wx = ToInt16(px / z - vw.ViewOffsetH[2]);
    const auto wy = ToInt16(-(py / z - vw.ViewOffsetV[2]));
    // Both values are checked before either is stored, so a failed conversion leaves x and y
    // untouched.
    if (!wx || !wy) return false;
    x = *wx;
    y = *wy;
    return true;
}

// Undoes WorldToView for a known depth, since a pixel alone cannot fix three coordinates. Pixel
// 260 at zoom 2 with offset 100 and no skew gives 260 / 2 - 100 = 30. A zoom that is not above 0
// returns false and leaves a and b alone.
bool ViewToWorld(const ViewState& vw, int view, double px, double py, double depth, double& a,
                 double& b)
{
    const double z = vw.ZoomFactor;
    if (!(z > 0)) return false;
    const double sa = SkewH(vw), sb = SkewV(vw);
    const double g = vw.GroundLineY;
    switch (view) {
    case 0:   // a = x, b = z at y = depth
        a = px / z - vw.ViewOffsetH[0] + sa * depth;
        b = (g - py) / z + vw.ViewOffsetV[0] - sb * depth;
        return true;
    case 1:   // a = y, b = z at x = depth
        a = -(px / z - vw.ViewOffsetH[1] + sa * depth);
        b = (g - py) / z + vw.ViewOffsetV[1] - sb * depth;
        return true;
    default:  // a = x, b = y
        a = px / z - vw.ViewOffsetH[2];
        b = -(py / z - vw.ViewOffsetV[2]);
        return true;
    }
}

void DrawViews(AppState& st, ViewCanvas& canvas)
{
    ViewState& vw = st.view;
    const Scene& sc = st.doc.scene();

    // 1. Clear the drawn layers; the grid pictures stay under them.
    DrawContext dc(st, canvas);
    for (int i = 0; i < 3; ++i) {
        QImage& pic = FreshPicture(canvas, i, CanvasSize(canvas, i));
        ClearView(canvas, i, pic);
        dc.pixels[i] = PixelsOf(pic);
        dc.pixels[i].marks = &canvas.pictureState[i].marks;
    }

    // 2. A zoom of 0 or below would divide by zero later: keep the last one.
    if (!(vw.ZoomFactor > 0) || !std::isfinite(vw.ZoomFactor)) vw.ZoomFactor = vw.LastDrawnZoom;
    else vw.LastDrawnZoom = vw.ZoomFactor;
    const double z = vw.ZoomFactor;

    // 3. Ground line of the side views.
    const int h0 = CanvasSize(canvas, 0).height();
    vw.GroundLineY = vw.View3D ? Nearest(h0 / 3.0 * 2.0) : Nearest(h0 - 5.0);

    // 4. The polygon list is refilled by the drawing.
    vw.poly.PolyCount = 0;
    vw.poly.FullReported = false;

    // 5. Background picture.
    try {
        DrawBackground(st, canvas, dc);
    } catch (...) {
        // The picture is left out; the redraw goes on.
    }

    const int count = ObjectCount(sc);
    const int n = count == 0 && sc.Objects[0].InUse ? kObjectSlots : count;
    const int selected = st.doc.selection().SelectedObject;
    const bool selValid = selected >= 0 && selected < kObjectSlots;
    const Int16 selGroup = selValid ? sc.Objects[selected].Group : Int16(-1);
    auto inSelGroup = [&](const ObjectRecord& o) { return o.Group != -1 && o.Group == selGroup; };

    // 6. Grey and faint objects; hidden ones are counted.
    int hidden = 0;
    for (int i = 0; i < n; ++i) {
        const ObjectRecord& o = sc.Objects[i];
        if (i == selected || inSelGroup(o)) continue;
        switch (o.Visibility) {
        case 1: DrawObject(dc, i, kColorGrey); break;
        case 2: DrawObject(dc, i, kColorFaint); break;
        case 3: ++hidden; break;
        default: break;
        }
    }
    // 7. Visible objects and the selected object's group.
    for (int i = 0; i < n; ++i) {
        const ObjectRecord& o = sc.Objects[i];
        if (i == selected) continue;
        if (inSelGroup(o)) DrawObject(dc, i, st.doc.selection().GroupMode ? kColorSelected : kColorGroupMember);
        else if (o.Visibility == 0) DrawObject(dc, i, kColorObject);
    }
    canvas.shownObjects = n - hidden;
    // 8. The tip of the day shows only while the scene is empty.
    canvas.tipVisible = !sc.Objects[0].InUse;
    // 9. The selected object last, whatever its visibility.
    if (selValid && sc.Objects[selected].InUse) DrawObject(dc, selected, kColorSelected);

    // 10. Origin marks.
    if (vw.ShowOrigin) {
        for (int i = 0; i < 2; ++i) {
            QPainter& p = dc.painter(i);
            const double ox = z * vw.ViewOffsetH[i];
            const double oy = vw.GroundLineY + z * vw.ViewOffsetV[i];
            if (!vw.View3D) {
                p.setPen(ToQColor(kColorGroundLine));
                p.drawLine(QPointF(0, oy), QPointF(CanvasSize(canvas, i).width(), oy));
                dc.painted(i, QRectF(0, oy, CanvasSize(canvas, i).width(), 0));
            }
            p.setPen(ToQColor(kColorOrigin));
            p.drawPoint(QPointF(ox, oy));
            dc.painted(i, QRectF(ox, oy, 0, 0));
        }
        QPainter& p = dc.painter(2);
        const double ox = z * vw.ViewOffsetH[2];
        const double oy = z * vw.ViewOffsetV[2];
        p.setPen(ToQColor(kColorOriginCross));
        p.drawLine(QPointF(ox - 10, oy), QPointF(ox + 10, oy));
        p.drawLine(QPointF(ox, oy + 10), QPointF(ox, oy - 10));
        dc.painted(2, QRectF(ox - 10, oy - 10, 20, 20));
    }

    // 11. The count of hidden objects in the top view.
    if (hidden >= 1) {
        QPainter& p = dc.painter(2);
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        const QFontMetrics fm(f);
        const QString text = QString::number(hidden) + QLatin1Char(' ') + st.text(739);
        p.drawText(QPointF(0, fm.ascent()), text);
        dc.painted(2, QRectF(fm.boundingRect(text)).translated(0, fm.ascent()) |
                          QRectF(0, 0, fm.horizontalAdvance(text), fm.height()));
    }
    dc.finish();
    KeepPictureStates(canvas);
}

void DrawGrid(AppState& st, ViewCanvas& canvas, int view)
{
    if (view < 0 || view > 2) FailSubscript();
    const double z = st.view.ZoomFactor;
    // Below this zoom the earlier grid stays in place. The test also bounds the step from below,
    // at 0.1 * 25 = 2.5 pixels, so the loops always move on.
    if (!(z >= 0.1)) return;
    double s = 0;
    // The spacing is 25, 10, 4 or 1 world units depending on the zoom: 0.5 gives a dot every 12.5
    // pixels, 3 every 12 and 4 every 4.
    if (z < 1) s = 25 * z;
    else if (z < 2) s = 10 * z;
    else if (z < 4) s = 4 * z;
    else s = z;
    const QSize size = CanvasSize(canvas, view);
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    st.uiRef().setStatusText(st.text(571));
    const QRgb dot = qRgb(200, 200, 255);
    for (double y = 0; y <= size.height(); y += s) {
        // Only the pixel is rounded, not the running position, so errors do not add up: a step of
        // 12.5 gives 0, 12, 25, 38.
        const int py = Nearest(y);
        if (py < 0 || py >= size.height()) continue;
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (double x = 0; x <= size.width(); x += s) {
            const int px = Nearest(x);
            if (px >= 0 && px < size.width()) line[px] = dot;
        }
    }
    // Nothing is painted here; the new picture's cache key makes the next DrawViews rebuild the
    // cleared layer.
    canvas.grid[view] = img;
    // Dividing by the zoom turns the step back into world units.
    st.uiRef().setStatusText(st.text(572) + PlainNumber(s / z, false) + QLatin1Char(' '));
}

bool CenterViewValues(const AppState& st, int obj, int view, QSize viewSize,
                      const ScrollBarValues& h, const ScrollBarValues& v, int& newH, int& newV)
{
    const double z = st.view.ZoomFactor;
    if (!(z > 0) || view < 0 || view > 2 || obj < 0 || obj >= kShapeSlots) return false;
    const Point2D pos = st.view.ObjScreenPos[view][obj];
    // Each step is rounded to 16 bits on its own, and a value outside that range fails instead of
    // being clamped.
    auto round16 = [](double x) { return int(FitHalfEven<Int16>(x).get()); };
    auto clampBar = [](int x, const ScrollBarValues& b) {
        // std::clamp needs its bounds in order, and a bar may have its minimum above its maximum.
        return std::clamp(x, std::min(b.min, b.max), std::max(b.min, b.max));
    };
    // Moves the bar by the object's distance from the left edge, then back by half the view. From
    // 10, with the object at pixel 600, zoom 2 and a width of 800, it becomes 310 and then 110.
    int hv = round16(h.value + pos.X / z);
    hv = round16(hv - (viewSize.width() / 2.0) / z);
    newH = clampBar(hv, h);
    int vv = 0;
    if (view == 2) {
        vv = round16(v.value + pos.Y / z);
        vv = round16(vv - (viewSize.height() / 2.0) / z);
    } else {
        // In the side views the vertical offset enters with the opposite sign, so both steps are
        // reversed.
        vv = round16(v.value - pos.Y / z);
        vv = round16(vv + (viewSize.height() / 2.0) / z);
    }
    newV = clampBar(vv, v);
    return true;
}

bool CenterViewOnObject(AppState& st, int obj, int view, QSize viewSize,
                        const ScrollBarValues& h, const ScrollBarValues& v,
                        const std::function<void(int bar, int value)>& setBar)
{
    int nh = 0, nv = 0;
    if (!CenterViewValues(st, obj, view, viewSize, h, v, nh, nv)) return false;
    ScopedFlag updating(st.guard.UpdatingControls);
    if (setBar) setBar(0, nh);
    st.uiRef().setStatusText(PlainNumber(st.view.ZoomFactor, false));
    if (setBar) setBar(1, nv);
    return true;
}

}  // namespace uvo
