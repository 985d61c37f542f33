// One full redraw of the three views with a scene of 80 objects of every type
// (cylinders of 16 segments), into three views of 800 x 600 pixels.
#include "bench_main.h"
#include "geometry/views.h"
#include "support/geo_catalog.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

using namespace uvo;
using uvo::geotest::FillCatalog;

namespace {

void FillScene(AppState& st)
{
    for (int i = 0; i < kMaxObjects; ++i) {
        ObjectRecord& o = st.scene.Objects[i];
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
            CustomShape& cs = st.scene.CustomShapes[i];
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
    st.sel.SelectedObject = 3;
    st.view.ShowObjectNames = std::getenv("NONAMES") == nullptr;
    st.view.ShowOrigin = true;
}

void BM_DrawViews(benchmark::State& state)
{
    AppState st;
    UiServices ui;
    st.ui = &ui;
    FillCatalog(st.cat);
    FillScene(st);
    ViewCanvas canvas;
    st.view.ZoomFactor = 1.5;
    for (int i = 0; i < 3; ++i) {
        canvas.size[i] = QSize(800, 600);
        st.view.ViewOffsetH[i] = Int16(400 / 1.5);
    }
    st.view.ViewOffsetV[2] = Int16(300 / 1.5);
    st.view.GridVisible = true;
    for (int i = 0; i < 3; ++i) DrawGrid(st, canvas, i);
    for (auto _ : state) {
        DrawViews(st, canvas);
        benchmark::DoNotOptimize(canvas.picture[2].constBits());
    }
    state.counters["polygons"] = st.view.poly.PolyCount;
}
BENCHMARK(BM_DrawViews)->Unit(benchmark::kMillisecond);

}  // namespace

UVO_BENCHMARK_GUI_MAIN()
