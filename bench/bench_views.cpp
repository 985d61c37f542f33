// One full redraw of the three views with a scene of 1 to 80 objects of every
// type (cylinders of 16 segments), into three views of 800 x 600 pixels, beside
// two baselines that draw the same outlines with the same clear: the bare
// pixel writes of a textbook line algorithm ("direct") and plain QPainter
// polygons ("painter").
//
//   build-bench/bench/bench_views --benchmark_filter=BM_DrawViews
//
// prints per scene size the redraw's time, the baselines' medians and the
// ratios x_direct and x_painter. NONAMES=1 leaves the object names out;
// WORKONLY=1 runs the redraw alone (for profiling it).
#include "bench_main.h"
#include "bench_pair.h"
#include "geometry/views.h"
#include "platform/convert.h"
#include "support/doc_setup.h"
#include "support/geo_catalog.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <cstdlib>
#include <vector>

using namespace uvo;
using uvo::geotest::FillCatalog;

namespace {

void FillScene(AppState& st, int count)
{
    auto e = test::Setup(st);
    for (int i = 0; i < count; ++i) {
        ObjectRecord& o = e.scene().Objects[i];
        const int type = i % 7 + 1;
        o.InUse = true;
        o.TypeNo = QString::number(type);
        o.X = Int16(-200 + (i % 10) * 40);
        o.Y = Int16(-200 + (i / 10) * 50);
        o.Z = Int16(i % 3 * 10);
        o.ObjectName = QStringLiteral("Object %1").arg(i);
        o.RZ = Int16(i * 17 % 360);
        o.PointsDirty = true;
        switch (type) {
        case 1:  // cube
            o.Dims[1] = 30; o.Dims[2] = 20; o.Dims[3] = 25;
            break;
        case 2: case 7:  // cylinder, half cylinder
            o.Dims[1] = o.Dims[2] = 20; o.Dims[3] = o.Dims[4] = 16; o.Dims[5] = 30; o.Dims[6] = 16;
            o.RX = Int16(i % 2 ? 30 : 0);
            break;
        case 3:  // cone
            o.Dims[1] = o.Dims[2] = 24; o.Dims[5] = 30; o.Dims[6] = 16;
            break;
        case 4: {  // custom prism of 10 corners
            CustomShape& cs = e.scene().CustomShapes[i];
            cs.PointCount = 10;
            cs.ShapeHeight = 20;
            for (int k = 0; k < 10; ++k) {
                cs.Pt[k] = Point2D{Int16(k * 3 - 15), Int16((k % 2) * 10 - 5)};
                cs.Pt[10 + k] = cs.Pt[k];
            }
            break;
        }
        case 5:  // lamp
            o.Dims[1] = 255; o.Dims[2] = 200; o.Dims[3] = 0;
            break;
        case 6:  // line
            o.Dims[1] = 30; o.Dims[2] = 10; o.Dims[3] = 20;
            break;
        }
    }
    e.selection().SelectedObject = Int16(count > 3 ? 3 : 0);
    st.view.ShowObjectNames = std::getenv("NONAMES") == nullptr;
    st.view.ShowOrigin = true;
}

// The outlines of the last redraw in pixels, per view, from the polygon list.
using Outlines = std::array<std::vector<QPolygon>, 3>;

Outlines OutlinesOf(const AppState& st)
{
    Outlines out;
    const PolyListState& pl = st.view.poly;
    for (int v = 0; v < 3; ++v) {
        for (int k = 0; k < pl.PolyCount; ++k) {
            const PolyListEntry& e = pl.PolyList[k];
            QPolygon poly(e.VertexCount);
            for (int i = 0; i < e.VertexCount; ++i) {
                const QPointF q = WorldToView(st.view, v, e.Vertex[i].X, e.Vertex[i].Y, e.Vertex[i].Z);
                poly[i] = QPoint(int(RoundHalfEven(q.x())), int(RoundHalfEven(q.y())));
            }
            out[v].push_back(poly);
        }
    }
    return out;
}

// A textbook Bresenham line, both ends included, every pixel checked
// against the picture's edges.
void BareLine(QRgb* bits, int stride, int w, int h, QPoint a, QPoint b, QRgb c)
{
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), sx = x < b.x() ? 1 : -1;
    const int dy = -std::abs(b.y() - y), sy = y < b.y() ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (unsigned(x) < unsigned(w) && unsigned(y) < unsigned(h)) bits[y * stride + x] = c;
        if (x == b.x() && y == b.y()) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

struct Bench {
    explicit Bench(int count)
    {
        st.ui = &ui;
        FillCatalog(st.cat);
        FillScene(st, count);
        st.view.ZoomFactor = 1.5;
        for (int i = 0; i < 3; ++i) {
            canvas.size[i] = QSize(800, 600);
            st.view.ViewOffsetH[i] = Int16(400 / 1.5);
            direct[i] = QImage(800, 600, QImage::Format_RGB32);
            painted[i] = QImage(800, 600, QImage::Format_RGB32);
        }
        st.view.ViewOffsetV[2] = Int16(300 / 1.5);
        st.view.GridVisible = true;
        for (int i = 0; i < 3; ++i) DrawGrid(st, canvas, i);
        DrawViews(st, canvas);
        outlines = OutlinesOf(st);
    }

    void Direct()
    {
        const QRgb c = qRgb(224, 224, 224);
        for (int v = 0; v < 3; ++v) {
            QImage& img = direct[v];
            img.fill(canvas.back[v]);
            QRgb* bits = reinterpret_cast<QRgb*>(img.bits());
            const int stride = int(img.bytesPerLine() / 4);
            for (const QPolygon& p : outlines[v])
                for (int i = 0; i < p.size(); ++i)
                    BareLine(bits, stride, img.width(), img.height(), p[i], p[(i + 1) % p.size()], c);
        }
        benchmark::DoNotOptimize(direct[2].constBits());
    }

    void Painter()
    {
        for (int v = 0; v < 3; ++v) {
            QImage& img = painted[v];
            img.fill(canvas.back[v]);
            QPainter p(&img);
            p.setPen(QColor(224, 224, 224));
            p.setBrush(Qt::NoBrush);
            for (const QPolygon& poly : outlines[v]) p.drawPolygon(poly);
        }
        benchmark::DoNotOptimize(painted[2].constBits());
    }

    // As in the editor, the window holds the pictures of the last redraw
    // while the next one draws.
    void Redraw()
    {
        DrawViews(st, canvas);
        shown = canvas.picture;
        benchmark::DoNotOptimize(shown[2].constBits());
    }

    AppState st;
    UiServices ui;
    ViewCanvas canvas;
    std::array<QImage, 3> shown;
    Outlines outlines;
    // Each task draws into pictures of its own, so that none finds the
    // others' pictures in the cache.
    std::array<QImage, 3> direct, painted;
};

void BM_DrawViews(benchmark::State& state)
{
    Bench b(int(state.range(0)));
    std::vector<bench::Baseline> baselines;
    if (!std::getenv("WORKONLY"))
        baselines = {{"direct", [&] { b.Direct(); }}, {"painter", [&] { b.Painter(); }}};
    bench::RunPaired(state, [&] { b.Redraw(); }, baselines);
    state.counters["polygons"] = b.st.view.poly.PolyCount;
}
BENCHMARK(BM_DrawViews)
    ->ArgName("objects")
    ->Arg(1)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Arg(80)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

UVO_BENCHMARK_GUI_MAIN()
