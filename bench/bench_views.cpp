// One full redraw of the three views with a scene of 80 objects of every type
// (cylinders of 16 segments), into three views of 800 x 600 pixels.
#include "geometry/views.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

using namespace uvo;

namespace {

void SetFormula(CatalogEntry& e, int p, int axis, int dimIndex, int percent, bool negate)
{
    e.DimIndex[axis][p] = Int16(dimIndex);
    e.Percent[axis][p] = Int16(percent);
    e.Negate[p][axis] = negate;
}

CatalogPolygon Poly(int side, const char* list)
{
    CatalogPolygon p;
    p.SideIndex = Int16(side);
    p.PointList = QString::fromLatin1(list);
    p.ShowInViews = true;
    p.Orientation = true;
    return p;
}

void FillCatalog(CatalogState& cat)
{
    const char* keys[] = {"cube", "cylinder", "cone", "custom", "lamp", "line", "hcylinder"};
    cat.Catalog.assign(8, CatalogEntry{});
    cat.ObjTypeCount = 7;
    for (int i = 0; i < 7; ++i) cat.Catalog[i].TypeKey = QString::fromLatin1(keys[i]);
    CatalogEntry& e = cat.Catalog[0];
    e.NumPoints = 8;
    const int sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
    for (int p = 0; p < 8; ++p) {
        SetFormula(e, p, 0, 0, 50, sx[p % 4] < 0);
        SetFormula(e, p, 1, 1, 50, sy[p % 4] < 0);
        SetFormula(e, p, 2, 2, p < 4 ? 0 : 100, false);
    }
    const char* lists[] = {"0400010203", "0404050607", "0400010504",
                           "0401020605", "0402030706", "0403000407"};
    for (int i = 0; i < 6; ++i) e.Polygons[i] = Poly(i, lists[i]);
    for (int t : {1, 2, 3, 6}) {
        cat.Catalog[t].Polygons[0].ShowInViews = true;
        cat.Catalog[t].Polygons[1].ShowInViews = true;
    }
}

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

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    QGuiApplication app(qargc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
