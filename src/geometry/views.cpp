#include "views.h"

#include "drawing.h"
#include "model/convert.h"
#include "model/fileio.h"
#include "model/failure.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace uvo {

namespace {

double SkewH(const ViewState& vw) { return vw.View3D ? vw.ObliqueSkewH : 0.0; }
double SkewV(const ViewState& vw) { return vw.View3D ? vw.ObliqueSkewV : 0.0; }

int Nearest(double v) { return int(RoundHalfEven(v)); }

// The pixel size of a view's canvas, never empty.
QSize CanvasSize(const ViewCanvas& c, int view)
{
    const QSize s = c.size[view];
    return QSize(std::max(1, s.width()), std::max(1, s.height()));
}

// Paints the project's background picture into its view. Any problem skips
// the picture silently; a picture that failed to load is tried again at the
// next redraw.
void DrawBackground(AppState& st, ViewCanvas& canvas, std::array<QPainter*, 3>& painters)
{
    const ProjectHeader& pj = st.project;
    const ViewState& vw = st.view;
    if (!pj.BgVisible) return;
    if (canvas.bgTag != pj.BgFile || canvas.bgImage.isNull()) {
        QImage img;
        const QString path = ResolveNoCase(pj.BgFile);
        if (pj.BgFile.isEmpty() || !Fso::FileExists(path) || !img.load(path) || img.isNull()) {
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
    painters[v]->drawImage(target, canvas.bgImage);
}

}  // namespace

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
    if (!(z > 0)) return false;
    const auto wx = ToInt16(px / z - vw.ViewOffsetH[2]);
    const auto wy = ToInt16(-(py / z - vw.ViewOffsetV[2]));
    if (!wx || !wy) return false;
    x = *wx;
    y = *wy;
    return true;
}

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
    Scene& sc = st.scene;

    // 1. Clear the drawn layers; the grid pictures stay under them.
    std::array<std::unique_ptr<QPainter>, 3> owned;
    DrawContext dc{st, {}, {}, &canvas, {}, {}};
    for (int i = 0; i < 3; ++i) {
        const QSize s = CanvasSize(canvas, i);
        const qint64 gridKey = canvas.grid[i].isNull() ? 0 : canvas.grid[i].cacheKey();
        QImage& base = canvas.base[i];
        if (base.size() != s || canvas.baseBack[i] != canvas.back[i] || canvas.baseGridKey[i] != gridKey) {
            base = QImage(s, QImage::Format_RGB32);
            base.fill(canvas.back[i]);
            if (!canvas.grid[i].isNull()) {
                QPainter gp(&base);
                gp.drawImage(0, 0, canvas.grid[i]);
            }
            canvas.baseBack[i] = canvas.back[i];
            canvas.baseGridKey[i] = gridKey;
        }
        if (canvas.picture[i].isDetached() && canvas.picture[i].size() == s &&
            canvas.picture[i].format() == base.format() &&
            canvas.picture[i].bytesPerLine() == base.bytesPerLine()) {
            std::memcpy(canvas.picture[i].bits(), base.constBits(), std::size_t(base.sizeInBytes()));
        } else {
            canvas.picture[i] = base.copy();
        }
        owned[i] = std::make_unique<QPainter>(&canvas.picture[i]);
        dc.painter[i] = owned[i].get();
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
        DrawBackground(st, canvas, dc.painter);
    } catch (...) {
        // The picture is left out; the redraw goes on.
    }

    const int count = ObjectCount(sc);
    const int n = count == 0 && sc.Objects[0].InUse ? kObjectSlots : count;
    const int selected = st.sel.SelectedObject;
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
        if (inSelGroup(o)) DrawObject(dc, i, st.sel.GroupMode ? kColorSelected : kColorGroupMember);
        else if (o.Visibility == 0) DrawObject(dc, i, kColorObject);
    }
    // 8. The tip of the day shows only while the scene is empty.
    canvas.tipVisible = !sc.Objects[0].InUse;
    // 9. The selected object last, whatever its visibility.
    if (selValid && sc.Objects[selected].InUse) DrawObject(dc, selected, kColorSelected);

    // 10. Origin marks.
    if (vw.ShowOrigin) {
        for (int i = 0; i < 2; ++i) {
            QPainter& p = *dc.painter[i];
            const double ox = z * vw.ViewOffsetH[i];
            const double oy = vw.GroundLineY + z * vw.ViewOffsetV[i];
            if (!vw.View3D) {
                p.setPen(ToQColor(kColorGroundLine));
                p.drawLine(QPointF(0, oy), QPointF(CanvasSize(canvas, i).width(), oy));
            }
            p.setPen(ToQColor(kColorOrigin));
            p.drawPoint(QPointF(ox, oy));
        }
        QPainter& p = *dc.painter[2];
        const double ox = z * vw.ViewOffsetH[2];
        const double oy = z * vw.ViewOffsetV[2];
        p.setPen(ToQColor(kColorOriginCross));
        p.drawLine(QPointF(ox - 10, oy), QPointF(ox + 10, oy));
        p.drawLine(QPointF(ox, oy + 10), QPointF(ox, oy - 10));
    }

    // 11. The count of hidden objects in the top view.
    if (hidden >= 1) {
        QPainter& p = *dc.painter[2];
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        const QFontMetrics fm(f);
        p.drawText(QPointF(0, fm.ascent()), QString::number(hidden) + QLatin1Char(' ') + st.text(739));
    }
    for (auto& p : owned) p->end();
}

void DrawGrid(AppState& st, ViewCanvas& canvas, int view)
{
    if (view < 0 || view > 2) throw RuntimeFailure(QStringLiteral("Subscript out of range"));
    const double z = st.view.ZoomFactor;
    if (!(z >= 0.1)) return;
    double s = 0;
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
        const int py = Nearest(y);
        if (py < 0 || py >= size.height()) continue;
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (double x = 0; x <= size.width(); x += s) {
            const int px = Nearest(x);
            if (px >= 0 && px < size.width()) line[px] = dot;
        }
    }
    canvas.grid[view] = img;
    st.uiRef().setStatusText(st.text(572) + PlainNumber(s / z, false) + QLatin1Char(' '));
}

bool CenterViewValues(const AppState& st, int obj, int view, QSize viewSize,
                      const ScrollBarValues& h, const ScrollBarValues& v, int& newH, int& newV)
{
    const double z = st.view.ZoomFactor;
    if (!(z > 0) || view < 0 || view > 2 || obj < 0 || obj >= kShapeSlots) return false;
    const Point2D pos = st.view.ObjScreenPos[view][obj];
    auto round16 = [](double x) {
        const auto r = ToInt16(x);
        if (!r) throw RuntimeFailure(QStringLiteral("Overflow"));
        return int(*r);
    };
    auto clampBar = [](int x, const ScrollBarValues& b) {
        return std::clamp(x, std::min(b.min, b.max), std::max(b.min, b.max));
    };
    int hv = round16(h.value + pos.X / z);
    hv = round16(hv - (viewSize.width() / 2.0) / z);
    newH = clampBar(hv, h);
    int vv = 0;
    if (view == 2) {
        vv = round16(v.value + pos.Y / z);
        vv = round16(vv - (viewSize.height() / 2.0) / z);
    } else {
        vv = round16(v.value - pos.Y / z);
        vv = round16(vv + (viewSize.height() / 2.0) / z);
    }
    newV = clampBar(vv, v);
    return true;
}

void CenterViewOnObject(AppState& st, int obj, int view, QSize viewSize,
                        const ScrollBarValues& h, const ScrollBarValues& v,
                        const std::function<void(int bar, int value)>& setBar)
{
    int nh = 0, nv = 0;
    if (!CenterViewValues(st, obj, view, viewSize, h, v, nh, nv)) return;
    st.guard.UpdatingControls = true;
    if (setBar) setBar(0, nh);
    st.uiRef().setStatusText(PlainNumber(st.view.ZoomFactor, false));
    if (setBar) setBar(1, nv);
    st.guard.UpdatingControls = false;
    st.uiRef().drawViews();
}

}  // namespace uvo
