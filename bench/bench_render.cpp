// Render of a full polygon list (1501 entries) into a 640 x 480 picture, as at
// every key press or bar click of the preview window.
#include "bench_main.h"
#include "geometry/render.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>

using namespace uvo;

namespace {

// 1501 faces of boxes on a grid: 250 boxes of 6 quads plus one triangle.
void FillList(AppState& st)
{
    PolyListState& pl = st.view.poly;
    pl.PolyCount = 0;
    auto add = [&pl](std::initializer_list<Vector3> v, bool orientation) {
        PolyListEntry& e = pl.PolyList[pl.PolyCount++];
        int i = 0;
        for (const Vector3& p : v) e.Vertex[i++] = p;
        e.VertexCount = std::int16_t(i);
        e.Orientation = orientation;
    };
    for (int b = 0; b < 250; ++b) {
        const double x = (b % 25) * 12 - 150, y = (b / 25) * 12 - 60, z = 0;
        const double s = 8;
        const Vector3 c[8] = {{x, y, z},         {x + s, y, z},         {x + s, y + s, z},
                              {x, y + s, z},     {x, y, z + s},         {x + s, y, z + s},
                              {x + s, y + s, z + s}, {x, y + s, z + s}};
        add({c[0], c[1], c[2], c[3]}, true);
        add({c[4], c[5], c[6], c[7]}, false);
        add({c[0], c[1], c[5], c[4]}, false);
        add({c[1], c[2], c[6], c[5]}, false);
        add({c[2], c[3], c[7], c[6]}, false);
        add({c[3], c[0], c[4], c[7]}, false);
    }
    add({{0, 0, 40}, {20, 0, 40}, {10, 0, 60}}, true);
}

void BM_RenderFullList(benchmark::State& state)
{
    AppState st;
    UiServices ui;
    st.ui = &ui;
    FillList(st);
    RenderData(st);
    RenderSettings rs;
    QImage picture(640, 480, QImage::Format_RGB32);
    for (auto _ : state) {
        rs.RotStepZ = 15;  // a key press: turn, shade, sort and paint
        Render(st, rs, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["polygons"] = st.view.poly.PolyCount;
}
BENCHMARK(BM_RenderFullList)->Unit(benchmark::kMillisecond);

}  // namespace

UVO_BENCHMARK_GUI_MAIN()
