// The three views: drawing of every type, colours by class, markers, lamps,
// lines, visibility passes, grid, background picture, the polygon list and the
// centring.
#include "geo_fixture.h"
#include "geometry/drawing.h"
#include "geometry/views.h"
#include "model/objects.h"
#include "platform/failure.h"
#include "support/case_names.h"
#include "support/recording_ui.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

using namespace uvo;
using namespace uvo::geotest;

namespace {

// Draws small scenes into a canvas and checks pixels, screen positions, the polygon list and the
// texts sent to the ui. The drawing tests call CentreViews, fill st, call Draw and read the
// pictures through V. State and canvas last for the whole test, so a second Draw starts from what
// the first left behind. Expected pixels follow from zoom and offset: at zoom 1 the flat side
// views have the world origin at (100, 145), the top view at (100, 75). GoogleTest owns the
// environment registered here and deletes it after the run.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

class RecordingUi : public test::RecordingUi {
public:
    void setStatusText(const QString& t) override
    {
        lastStatus = t;
        statuses << t;
    }
    QStringList statuses;
};

class ViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillCatalog(st.cat);
        st.ui = &ui;
        ui.watch(st.doc);
        uvo::test::Choose(st).selection().SelectedObject = 0;
    }
    void Draw() { DrawViews(st, canvas); }
    const QImage& V(int i) const { return canvas.picture[i]; }
    AppState st;
    RecordingUi ui;
    ViewCanvas canvas;
};

TEST_F(ViewsTest, TransformAndItsInverse)
{
    // At zoom 2 the offsets are the whole numbers 50 and 37, which puts the origin of the top view
    // at 74, not 75. World y = 5 is therefore at 74 - 10 = 64.
    CentreViews(st, canvas, 2);
    st.view.GroundLineY = 145;
    EXPECT_EQ(WorldToView(st.view, 0, 10, 5, 20), QPointF(120, 105));
    EXPECT_EQ(WorldToView(st.view, 1, 10, 5, 20), QPointF(90, 105));
    EXPECT_EQ(WorldToView(st.view, 2, 10, 5, 20), QPointF(120, 64));
    // The 3D look shifts the side views by the depth times the zoom, a quarter of it to the left
    // and a tenth upwards. Depth 4 at zoom 2 gives 2 and 0.8, hence 118 and 104.2. The top view is
    // not shifted.
    st.view.View3D = true;
    EXPECT_EQ(WorldToView(st.view, 0, 10, 4, 20), QPointF(118, 104.2));
    EXPECT_EQ(WorldToView(st.view, 2, 10, 4, 20), QPointF(120, 66));
    Int16 x = 0, y = 0;
    ASSERT_TRUE(TopViewToWorld(st.view, 120, 66, x, y));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 4);
    ASSERT_TRUE(TopViewToWorld(st.view, 121, 67, x, y));   // 10.5 and 3.5: halves to even
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 4);
    double a = 0, b = 0;
    // With the 3D look on, a pixel depends on the depth as well, so depth 4 is handed in to undo
    // the shift.
    ASSERT_TRUE(ViewToWorld(st.view, 0, 118, 104.2, 4, a, b));
    EXPECT_NEAR(a, 10, 1e-9);
    EXPECT_NEAR(b, 20, 1e-9);
    // A zoom of 0 has no inverse, so the call reports false instead of giving a point.
    st.view.ZoomFactor = 0;
    EXPECT_FALSE(TopViewToWorld(st.view, 1, 1, x, y));
}

struct ZoomCase {
    double zoom;
    QPoint south, east, top;   // pixels on the cube's outline
    friend void PrintTo(const ZoomCase& c, std::ostream* os) { *os << "zoom " << c.zoom; }
};
// WithParamInterface is used because ViewsTest already derives from testing::Test. TestWithParam
// would bring in a second copy of that base and make its members ambiguous.
class CubeAtZoom : public ViewsTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(CubeAtZoom, OutlineInObjectAndSelectionColour)
{
    const ZoomCase c = GetParam();
    CentreViews(st, canvas, c.zoom);
    const int other = AddCube(st, 0, 0, 0, 40, 20, 30);
    const int cube = AddCube(st, 0, 0, 0, 40, 20, 30);
    uvo::test::Setup(st).scene().Objects[other].Visibility = 3;      // only the second one shows
    uvo::test::Choose(st).selection().SelectedObject = Int16(other + 5);    // nothing selected yet
    Draw();
    EXPECT_TRUE(Near(V(0), c.south.x(), c.south.y(), kColorObject));
    EXPECT_TRUE(Near(V(1), c.east.x(), c.east.y(), kColorObject));
    EXPECT_TRUE(Near(V(2), c.top.x(), c.top.y(), kColorObject));
    EXPECT_FALSE(Near(V(0), c.south.x() - 5, c.south.y(), kColorObject));
    uvo::test::Choose(st).selection().SelectedObject = Int16(cube);
    Draw();
    EXPECT_TRUE(Near(V(0), c.south.x(), c.south.y(), kColorSelected));
    EXPECT_TRUE(Near(V(2), c.top.x(), c.top.y(), kColorSelected));
    EXPECT_EQ(st.view.poly.PolyCount, 6);
}

// The pixels lie halfway along left edges of the 40 x 20 x 30 cube. At zoom 2 the south edge is at
// 100 - 20 * 2 = 60, and height 15 is at 145 - 15 * 2 = 115.
INSTANTIATE_TEST_SUITE_P(TwoZooms, CubeAtZoom,
                         ::testing::Values(ZoomCase{1, {80, 130}, {90, 130}, {80, 75}},
                                           ZoomCase{2, {60, 115}, {80, 115}, {60, 74}}),
                         test::CaseName<ZoomCase>);

TEST_F(ViewsTest, CentreMarkerDotAndCircle)
{
    CentreViews(st, canvas, 1);
    const int s = AddCube(st, 0, 0, 0, 40, 20, 30);
    uvo::test::Choose(st).selection().SelectedObject = Int16(s);
    Draw();
    EXPECT_EQ(At(V(0), 100, 145), ToQColor(kColorMarker));
    EXPECT_EQ(At(V(2), 100, 75), ToQColor(kColorMarker));
    EXPECT_EQ(At(V(2), 101, 76), ToQColor(kColorMarker));
    EXPECT_EQ(st.view.ObjScreenPos[2][s], (Point2D{100, 75}));
    EXPECT_EQ(st.view.ObjScreenPos[0][s], (Point2D{100, 145}));

    CentreViews(st, canvas, 10);                    // marker radius 5: a circle
    Draw();
    EXPECT_EQ(st.view.ObjScreenPos[2][s], (Point2D{100, 70}));
    EXPECT_TRUE(Near(V(2), 105, 70, kColorMarker));
    EXPECT_EQ(At(V(2), 100, 70), QColor(Qt::black));  // the selected one is black inside

    CentreViews(st, canvas, 4);                     // 4 * 0.5 = 2 is no circle yet
    Draw();
    const Point2D p = st.view.ObjScreenPos[2][s];
    EXPECT_EQ(At(V(2), p.X, p.Y), ToQColor(kColorMarker));
    EXPECT_NE(At(V(2), p.X + 2, p.Y), ToQColor(kColorMarker));

    st.view.ShowObjectCentres = false;
    CentreViews(st, canvas, 1);
    Draw();
    EXPECT_NE(At(V(2), 100, 75), ToQColor(kColorMarker));
}

TEST_F(ViewsTest, LampColourRadiusAndNoMarker)
{
    CentreViews(st, canvas, 6);                     // offsets 16 and 12
    const int lamp = AddObject(st, kLamp, 0, 0, 10);
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[lamp];
    o.Dims[1] = 255;
    o.Dims[2] = 0;
    o.Dims[3] = 0;
    AddCube(st, 100, 100, 0, 2, 2, 2);              // keeps the lamp unselected at first
    uvo::test::Choose(st).selection().SelectedObject = 1;
    Draw();
    const QColor red(255, 0, 0);
    const Point2D c = st.view.ObjScreenPos[0][lamp];
    EXPECT_EQ(c, (Point2D{96, 85}));
    EXPECT_EQ(At(V(0), 96, 85), red);               // filled, no marker on a lamp
    EXPECT_NE(At(V(0), 96, 80), red);               // radius 3 only
    const Point2D t = st.view.ObjScreenPos[2][lamp];
    EXPECT_EQ(At(V(2), t.X, t.Y), red);
    uvo::test::Choose(st).selection().SelectedObject = Int16(lamp);
    Draw();
    EXPECT_EQ(At(V(0), 96, 80), red);               // twice the radius when selected
    EXPECT_TRUE(Near(V(0), 96, 79, kColorSelected));
}

TEST_F(ViewsTest, LineEndsInTheViews)
{
    CentreViews(st, canvas, 1);
    const int line = AddObject(st, kLine, -40, 0, 0);
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[line];
    o.Dims[1] = 30;
    o.Dims[2] = 0;
    o.Dims[3] = 20;
    o.Dims[4] = 255;                                // its own colour is not used
    st.view.ShowObjectCentres = false;
    uvo::test::Choose(st).selection().SelectedObject = 5;
    Draw();
    EXPECT_EQ(At(V(0), 60, 145), ToQColor(kColorObject));
    EXPECT_EQ(At(V(0), 90, 125), ToQColor(kColorObject));
    EXPECT_EQ(At(V(2), 60, 75), ToQColor(kColorObject));
    EXPECT_EQ(At(V(2), 90, 75), ToQColor(kColorObject));
    EXPECT_EQ(At(V(1), 100, 145), ToQColor(kColorObject));   // end on end in the east view
    EXPECT_EQ(At(V(1), 100, 125), ToQColor(kColorObject));
    EXPECT_NE(At(V(1), 101, 135), ToQColor(kColorObject));
}

TEST_F(ViewsTest, LineInTheThreeDLookOfTheEastView)
{
    CentreViews(st, canvas, 4);                     // offset 25
    st.view.View3D = true;
    const int line = AddObject(st, kLine, 0, 0, 0);
    uvo::test::Setup(st).scene().Objects[line].Dims[1] = 10;
    st.view.ShowObjectCentres = false;
    Draw();
    EXPECT_EQ(st.view.GroundLineY, 100);
    EXPECT_EQ(At(V(1), 100, 100), ToQColor(kColorSelected));
    EXPECT_EQ(At(V(1), 90, 96), ToQColor(kColorSelected));   // 2.5 * Z to the left, rising
}

TEST_F(ViewsTest, VisibilityPassesAndHiddenCount)
{
    CentreViews(st, canvas, 1);
    const int sel = AddCube(st, 60, 0, 0, 10, 10, 10);
    const int faint = AddCube(st, -60, 0, 0, 20, 20, 20);
    const int grey = AddCube(st, 0, 40, 0, 20, 20, 20);
    const int h1 = AddCube(st, 0, 0, 0, 40, 20, 30);
    const int h2 = AddCube(st, 0, 0, 0, 4, 4, 4);
    uvo::test::Setup(st).scene().Objects[faint].Visibility = 2;
    uvo::test::Setup(st).scene().Objects[grey].Visibility = 1;
    uvo::test::Setup(st).scene().Objects[h1].Visibility = 3;
    uvo::test::Setup(st).scene().Objects[h2].Visibility = 3;
    uvo::test::Setup(st).scene().Objects[sel].Visibility = 3;           // the selected one is drawn anyway
    uvo::test::Choose(st).selection().SelectedObject = Int16(sel);
    st.view.ShowObjectCentres = false;
    Draw();
    EXPECT_TRUE(Near(V(2), 30, 75, kColorFaint));    // left edge of the faint cube (x -70)
    EXPECT_TRUE(Near(V(2), 90, 35, kColorGrey));     // left edge of the grey cube (y 40)
    EXPECT_FALSE(Near(V(0), 80, 130, kColorObject)); // the hidden cube is not drawn
    EXPECT_TRUE(Near(V(2), 155, 75, kColorSelected));
    EXPECT_TRUE(AnyPixel(V(2), QRect(0, 0, 150, 18), RgbValue(255, 255, 255)));
    EXPECT_EQ(st.view.poly.PolyCount, 18);

    uvo::test::Setup(st).scene().Objects[h1].Visibility = 0;
    uvo::test::Setup(st).scene().Objects[h2].Visibility = 0;
    Draw();
    EXPECT_FALSE(AnyPixel(V(2), QRect(0, 0, 25, 18), RgbValue(255, 255, 255)));
}

TEST_F(ViewsTest, GroupColours)
{
    CentreViews(st, canvas, 1);
    const int a = AddCube(st, 0, 0, 0, 10, 10, 10);
    const int b = AddCube(st, -50, 0, 0, 20, 20, 20);
    const int c = AddCube(st, 50, 0, 0, 20, 20, 20);
    uvo::test::Setup(st).scene().Objects[a].Group = 2;
    uvo::test::Setup(st).scene().Objects[b].Group = 2;
    uvo::test::Setup(st).scene().Objects[b].Visibility = 3;              // hidden members of the group are drawn
    uvo::test::Choose(st).selection().SelectedObject = Int16(a);
    Draw();
    EXPECT_TRUE(Near(V(2), 40, 75, kColorGroupMember));
    EXPECT_TRUE(Near(V(2), 140, 75, kColorObject));
    EXPECT_FALSE(AnyPixel(V(2), QRect(0, 0, 25, 18), RgbValue(255, 255, 255)));
    uvo::test::Choose(st).selection().GroupMode = true;
    Draw();
    EXPECT_TRUE(Near(V(2), 40, 75, kColorSelected));
    (void)c;
}

// The views' mouse answers only where the redraw drew: ShownInViews names
// exactly the objects whose markers the redraw places, whatever the
// visibility, the selection and the selected object's group.
TEST_F(ViewsTest, ShownInViewsNamesTheObjectsTheRedrawDraws)
{
    CentreViews(st, canvas, 1);
    const Byte visibility[] = {3, 3, 0, 1, 2, 3, 4, 3};
    const Int16 group[] = {0, 0, -1, -1, -1, -1, -1, 1};  // 0 and 1 together, 7 in another group
    const int n = int(std::size(visibility));
    for (int i = 0; i < n; ++i) {
        const int s = AddCube(st, Int16(-80 + 20 * i), 0, 0, 4, 4, 4);
        auto e = uvo::test::Setup(st);
        e.scene().Objects[s].Visibility = visibility[i];
        e.scene().Objects[s].Group = group[i];
    }
    for (const bool groupMode : {false, true}) {
        uvo::test::Choose(st).selection().GroupMode = groupMode;
        for (const int sel : {0, 2, 5}) {
            uvo::test::Choose(st).selection().SelectedObject = Int16(sel);
            for (int i = 0; i < n; ++i) st.view.ObjScreenPos[2][i] = Point2D{-7, -7};
            Draw();
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(st.view.ObjScreenPos[2][i] != (Point2D{-7, -7}), ShownInViews(st, i))
                    << "object " << i << ", selected " << sel << ", group mode " << groupMode;
        }
    }
    EXPECT_TRUE(ShownInViews(st, 5));    // the selected object, totally invisible
    EXPECT_FALSE(ShownInViews(st, 1));   // hidden, and not of the selected object's group
    EXPECT_FALSE(ShownInViews(st, n));   // a free slot
}

TEST_F(ViewsTest, EmptySceneAndUnknownTypes)
{
    CentreViews(st, canvas, 1);
    Draw();
    EXPECT_TRUE(canvas.tipVisible);
    EXPECT_EQ(st.view.poly.PolyCount, 0);
    const int s = AddCube(st, 0, 0, 0, 40, 20, 30);
    uvo::test::Setup(st).scene().Objects[s].TypeNo = QStringLiteral("0");
    st.view.ObjScreenPos[2][s] = Point2D{-7, -7};
    Draw();
    EXPECT_FALSE(canvas.tipVisible);
    EXPECT_EQ(st.view.ObjScreenPos[2][s], (Point2D{-7, -7}));
    EXPECT_FALSE(AnyPixel(V(2), QRect(0, 0, 200, 150), kColorSelected));
}

TEST_F(ViewsTest, ZoomOfZeroKeepsTheLastZoom)
{
    CentreViews(st, canvas, 2);
    Draw();
    st.view.ZoomFactor = 0;
    Draw();
    // Draw writes the last usable zoom back into the state, so code that reads ZoomFactor
    // afterwards gets 2 as well. The negative zoom below is replaced in the same way.
    EXPECT_EQ(st.view.ZoomFactor, 2.0);
    st.view.ZoomFactor = -3;
    Draw();
    EXPECT_EQ(st.view.ZoomFactor, 2.0);
}

TEST_F(ViewsTest, OriginMarksAndNames)
{
    CentreViews(st, canvas, 1);
    st.view.ShowOrigin = true;
    Draw();
    EXPECT_EQ(At(V(0), 100, 145), QColor(255, 255, 255));
    EXPECT_EQ(At(V(0), 10, 145), ToQColor(kColorGroundLine));
    EXPECT_EQ(At(V(1), 190, 145), ToQColor(kColorGroundLine));
    // The cross is tested 8 pixels to the left of and below the origin at (100, 75), far enough
    // out to miss a mere dot.
    EXPECT_EQ(At(V(2), 92, 75), ToQColor(kColorOriginCross));
    EXPECT_EQ(At(V(2), 100, 83), ToQColor(kColorOriginCross));
    st.view.ShowOrigin = false;
    st.view.ShowObjectNames = true;
    AddCube(st, 0, 0, 0, 4, 4, 4);
    Draw();
    // The name stands above the object's centre at row 75, and the strip below it stays free.
    EXPECT_TRUE(AnyPixel(V(2), QRect(70, 55, 60, 20), kColorName));
    EXPECT_FALSE(AnyPixel(V(2), QRect(70, 77, 60, 20), kColorName));
}

TEST_F(ViewsTest, GridSpacingAndStatus)
{
    CentreViews(st, canvas, 1);
    DrawGrid(st, canvas, 2);
    ASSERT_FALSE(canvas.grid[2].isNull());
    const QRgb dot = qRgb(200, 200, 255);
    EXPECT_EQ(canvas.grid[2].pixel(0, 0), dot);
    EXPECT_EQ(canvas.grid[2].pixel(10, 0), dot);
    EXPECT_EQ(canvas.grid[2].pixel(10, 20), dot);
    // The pixels between the dots are transparent, so the view shows through when Draw lays the
    // grid over it, as pixel (15, 10) confirms below.
    EXPECT_EQ(qAlpha(canvas.grid[2].pixel(5, 5)), 0);
    EXPECT_EQ(ui.statuses.value(ui.statuses.size() - 2), QStringLiteral("Grid: Working..."));
    EXPECT_EQ(ui.lastStatus, QStringLiteral("Grid: Scale 1:10 "));
    Draw();                                        // the grid survives the redraw
    EXPECT_EQ(At(V(2), 10, 10), QColor(200, 200, 255));
    EXPECT_EQ(At(V(2), 15, 10), ToQColor(kColorViewBack));

    // The scale names the units between two dots, and units times zoom give pixels: 10 * 1 = 10
    // above, 1 * 5 = 5 here, then 25 * 0.5 = 12.5 and 4 * 3 = 12.
    st.view.ZoomFactor = 5;
    DrawGrid(st, canvas, 2);
    EXPECT_EQ(canvas.grid[2].pixel(5, 5), dot);
    EXPECT_EQ(qAlpha(canvas.grid[2].pixel(3, 5)), 0);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("Grid: Scale 1:1 "));

    st.view.ZoomFactor = 0.5;
    DrawGrid(st, canvas, 0);
    EXPECT_EQ(canvas.grid[0].pixel(25, 0), dot);   // 12.5 pixels: every other dot lands on 25
    EXPECT_EQ(ui.lastStatus, QStringLiteral("Grid: Scale 1:25 "));

    st.view.ZoomFactor = 3;
    DrawGrid(st, canvas, 1);
    EXPECT_EQ(canvas.grid[1].pixel(12, 24), dot);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("Grid: Scale 1:4 "));

    // At zoom 0.05 no grid is made, and the old picture and status text stay. This copy is a sound
    // reference because QImage shares its data only until one side is written to.
    const QImage before = canvas.grid[2];
    ui.lastStatus = QStringLiteral("-");
    st.view.ZoomFactor = 0.05;
    DrawGrid(st, canvas, 2);
    EXPECT_EQ(canvas.grid[2], before);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("-"));
}

class BackgroundTest : public ViewsTest {
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QImage img(10, 5, QImage::Format_RGB32);
        img.fill(QColor(255, 0, 0));
        path = dir.filePath(QStringLiteral("Back.png"));
        ASSERT_TRUE(img.save(path));
        uvo::test::Setup(st).project().BgVisible = true;
        uvo::test::Setup(st).project().BgFile = path;
        uvo::test::Setup(st).project().BgWidth = 20;
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(BackgroundTest, PlacedInTheTopView)
{
    CentreViews(st, canvas, 1);
    uvo::test::Setup(st).project().BgViewIndex = 2;
    uvo::test::Setup(st).project().BgX = -50;
    uvo::test::Setup(st).project().BgY = 20;
    Draw();
    const QColor red(255, 0, 0);
    EXPECT_EQ(At(V(2), 52, 57), red);               // left 50, top 55, 20 x 10 pixels
    EXPECT_EQ(At(V(2), 68, 63), red);
    EXPECT_NE(At(V(2), 47, 57), red);
    EXPECT_NE(At(V(2), 52, 67), red);
    EXPECT_NE(At(V(0), 52, 57), red);
    EXPECT_EQ(canvas.BgPixelWidth, 10);
    EXPECT_EQ(canvas.BgPixelHeight, 5);
    EXPECT_EQ(canvas.bgTag, path);
}

TEST_F(BackgroundTest, EastViewAndFailures)
{
    CentreViews(st, canvas, 1);
    uvo::test::Setup(st).project().BgViewIndex = 1;
    uvo::test::Setup(st).project().BgX = 100;                           // left edge at world y = -100: pixel 200 - 100
    uvo::test::Setup(st).project().BgY = 30;                            // top edge at height 30
    canvas.size[1] = QSize(300, 150);
    st.view.ViewOffsetH[1] = 0;
    Draw();
    const QColor red(255, 0, 0);
    EXPECT_EQ(At(V(1), 102, 117), red);
    EXPECT_NE(At(V(1), 98, 117), red);
    uvo::test::Setup(st).project().BgViewIndex = 5;
    Draw();
    EXPECT_NE(At(V(1), 102, 117), red);
    uvo::test::Setup(st).project().BgViewIndex = 1;
    uvo::test::Setup(st).project().BgFile = dir.filePath(QStringLiteral("missing.png"));
    AddCube(st, 0, 0, 0, 4, 4, 4);
    Draw();
    EXPECT_NE(At(V(1), 102, 117), red);
    EXPECT_EQ(st.view.poly.PolyCount, 6);           // objects drawn as usual
    EXPECT_TRUE(canvas.bgTag.isEmpty());
}

// The outlines are the line rule's pixels between the corners' pixels
// (geometry/pixels.h): one pixel per step along the longer axis, the one
// nearest to the straight edge between the centres of the two corner pixels,
// of two equally near the upper or left one, and every corner lit. The
// painter that drew them before set the steps of edges running down to the
// right half a pixel late and left out the lowest pixel of a corner between
// two steep edges. The rule puts every pixel where the edge between the
// corners runs, and the same whichever way round it is drawn, so that faces
// sharing an edge show one line and a pointed corner keeps its tip.
TEST_F(ViewsTest, OutlinesAreTheLineRulesPixels)
{
    CentreViews(st, canvas, 1);
    const int cube = AddCube(st, -30, 10, 0, 24, 50, 30);
    uvo::test::Setup(st).scene().Objects[cube].RZ = 20;
    AddCylinder(st, 40, -10, 15, 36, 20, 16);
    uvo::test::Choose(st).selection().SelectedObject = 9;   // nothing selected
    st.view.ShowObjectCentres = false;
    Draw();
    ASSERT_EQ(st.view.poly.PolyCount, 6 + 18);
    for (int v = 0; v < 3; ++v) {
        PixelSet expected, corners;
        for (int k = 0; k < st.view.poly.PolyCount; ++k) {
            const PolyListEntry& e = st.view.poly.PolyList[k];
            std::vector<QPoint> px;
            for (int i = 0; i < e.VertexCount; ++i) {
                const QPointF q = WorldToView(st.view, v, e.Vertex[i].X, e.Vertex[i].Y, e.Vertex[i].Z);
                px.emplace_back(int(std::lround(q.x())), int(std::lround(q.y())));
                corners.insert({px.back().x(), px.back().y()});
            }
            for (std::size_t i = 0; i < px.size(); ++i) {
                const PixelSet edge = RulePixels(px[i], px[(i + 1) % px.size()], 200, 150);
                expected.insert(edge.begin(), edge.end());
            }
        }
        PixelSet drawn;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x)
                if (At(V(v), x, y) == ToQColor(kColorObject)) drawn.insert({x, y});
        EXPECT_EQ(drawn, expected) << "view " << v;
        for (const auto& c : corners) EXPECT_TRUE(drawn.count(c)) << "view " << v << " corner " << c.first << "," << c.second;
    }
}

// A scene with something of every kind: outlines, a line, a lamp, centre
// markers (one of a half cylinder, which has no outline), a point mark and, in
// the first variant only, names, the origin marks, a hidden object and the
// background picture. The two variants lie in different parts of the views;
// variant 2 is the empty scene. The grid of the top view is made once, at a
// zoom of 3.
void BusyScene(AppState& st, ViewCanvas& canvas, int variant, const QString& background)
{
    if (canvas.grid[2].isNull()) {
        st.view.ZoomFactor = 3;
        DrawGrid(st, canvas, 2);
    }
    uvo::test::Setup(st).scene() = Scene{};
    CentreViews(st, canvas, variant == 0 ? 3 : 6);
    st.view.ShowObjectNames = variant == 0;
    st.view.ShowOrigin = variant == 0;
    uvo::test::Setup(st).project().BgVisible = variant == 0;
    uvo::test::Setup(st).project().BgFile = background;
    uvo::test::Setup(st).project().BgViewIndex = 2;
    uvo::test::Setup(st).project().BgX = 20;
    uvo::test::Setup(st).project().BgY = -14;
    uvo::test::Setup(st).project().BgWidth = 8;
    if (variant == 2) return;
    const Int16 s = Int16(variant == 0 ? -1 : 1);
    AddCube(st, Int16(14 * s), Int16(-4 * s), 0, 6, 4, 5);
    const int line = AddObject(st, kLine, Int16(6 * s), Int16(-8 * s), 2);
    uvo::test::Setup(st).scene().Objects[line].Dims[1] = 5;
    uvo::test::Setup(st).scene().Objects[line].Dims[2] = 3;
    uvo::test::Setup(st).scene().Objects[line].Dims[3] = 4;
    const int lamp = AddObject(st, kLamp, Int16(2 * s), Int16(9 * s), Int16(variant == 0 ? 12 : 3));
    uvo::test::Setup(st).scene().Objects[lamp].Dims[1] = 255;
    const int cust = AddObject(st, kCustom, Int16(10 * s), Int16(8 * s), Int16(variant == 0 ? 8 : 0));
    SetOutline(st, cust, 4, {{0, 0}, {4, 0}, {0, 4}}, {{0, 0}, {4, 0}, {0, 4}});
    const int half = AddObject(st, kHCylinder, Int16(-4 * s), Int16(-11 * s), 6);
    uvo::test::Setup(st).scene().Objects[half].Dims[6] = 8;
    const int hidden = AddCube(st, 0, 0, 0, 4, 4, 4);
    uvo::test::Setup(st).scene().Objects[hidden].Visibility = 3;
    uvo::test::Choose(st).selection().SelectedObject = Int16(variant == 0 ? cust : lamp);
    st.view.PointIndex = 1;
}

// Each redraw clears only the tiles that the redraw before drew into. What it
// leaves is what a redraw into new pictures gives: from one scene to
// another, while the window holds the last pictures (the redraw then draws
// into the ones before), and after something else wrote into a picture.
TEST_F(ViewsTest, ARedrawOverAnEarlierOneEqualsOneIntoNewPictures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage img(10, 5, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 0));
    const QString background = dir.filePath(QStringLiteral("Back.png"));
    ASSERT_TRUE(img.save(background));
    // Works with a state and a canvas of its own, so nothing from an earlier redraw can be in the
    // reference pictures.
    auto fresh = [&](int variant) {
        AppState other;
        FillCatalog(other.cat);
        RecordingUi otherUi;
        other.ui = &otherUi;
        ViewCanvas c;
        BusyScene(other, c, variant, background);
        DrawViews(other, c);
        return c.picture;
    };
    const std::array<QImage, 3> want[3] = {fresh(0), fresh(1), fresh(2)};
    auto same = [&](int variant, const char* step) {
        for (int v = 0; v < 3; ++v) EXPECT_TRUE(V(v) == want[variant][v]) << step << ", view " << v;
    };
    // This order contains the six possible changes between two different scenes: 0 to 2, 2 to 1, 1
    // to 2, 2 to 0, 0 to 1 and 1 to 0.
    for (int variant : {0, 2, 1, 2, 0, 1, 0}) {
        BusyScene(st, canvas, variant, background);
        Draw();
        same(variant, "alone");
    }
    // As the window does: it holds the pictures of the last redraw.
    std::array<QImage, 3> shown = canvas.picture;
    // shown shares its data with the canvas pictures and is renewed after the check, so the next
    // redraw finds them in use. The doubled 2 and 1 redraw a scene that has not changed.
    for (int variant : {1, 0, 2, 2, 1, 1}) {
        BusyScene(st, canvas, variant, background);
        Draw();
        same(variant, "shown");
        shown = canvas.picture;
    }
    // The scene is not built again, so the redraw has to remove the foreign pixel although nothing
    // in the state has changed. Variant 1 was drawn last, hence the comparison with it.
    canvas.picture[1].setPixel(100, 2, qRgb(255, 0, 0));
    Draw();
    same(1, "written into");
}

TEST_F(ViewsTest, PolygonListWithAndWithoutCollect3D)
{
    CentreViews(st, canvas, 1);
    const int cube = AddCube(st, 5, 0, 0, 40, 20, 30);
    const int cyl = AddCylinder(st, 0, 0, 0, 20, 10, 8);
    uvo::test::Setup(st).scene().Objects[cube].Sides[0].TextureFile = QStringLiteral("*");
    uvo::test::Setup(st).scene().Objects[cube].Sides[2].TextureFile = QStringLiteral("wall.bmp");
    uvo::test::Setup(st).scene().Objects[cyl].Sides[0].TextureFile = QStringLiteral("*");
    uvo::test::Setup(st).scene().Objects[cyl].Sides[10].TextureFile = QStringLiteral("*");
    st.cat.Catalog[kCube - 1].Polygons[2].Orientation = false;
    uvo::test::Choose(st).selection().SelectedObject = Int16(cyl);
    Draw();
    EXPECT_EQ(st.view.poly.PolyCount, 16);
    const PolyListEntry& first = st.view.poly.PolyList[0];
    EXPECT_EQ(first.VertexCount, 4);
    EXPECT_EQ(first.Vertex[0], (Vector3{-15, -10, 0}));
    EXPECT_EQ(first.Vertex[2], (Vector3{25, 10, 0}));

    st.view.poly.Collect3D = true;
    Draw();
    ASSERT_EQ(st.view.poly.PolyCount, 4);
    EXPECT_TRUE(st.view.poly.PolyList[0].Orientation);
    EXPECT_FALSE(st.view.poly.PolyList[1].Orientation);
    EXPECT_EQ(st.view.poly.PolyList[1].Vertex[2], (Vector3{25, -10, 30}));
    EXPECT_EQ(st.view.poly.PolyList[2].VertexCount, 8);      // the cylinder's top cap
    EXPECT_EQ(st.view.poly.PolyList[3].VertexCount, 8);      // its inner copy
    st.view.poly.Collect3D = false;
    Draw();
    EXPECT_EQ(st.view.poly.PolyCount, 16);
}

TEST_F(ViewsTest, FullPolygonListStopsListingButKeepsDrawing)
{
    CentreViews(st, canvas, 1);
    for (int i = 0; i < kMaxObjects; ++i) {
        const int s = AddCylinder(st, Int16(-80 + 2 * i), 0, 0, 10, 10, 16);
        for (auto& side : uvo::test::Setup(st).scene().Objects[s].Sides) side.TextureFile = QStringLiteral("*");
    }
    uvo::test::Choose(st).selection().SelectedObject = kMaxObjects - 1;
    st.view.poly.Collect3D = true;
    Draw();
    EXPECT_EQ(st.view.poly.PolyCount, kPolyListSize);
    EXPECT_EQ(ui.statuses.count(st.text(2990)), 1);
    // The last (selected) cylinder is drawn although nothing of it is listed.
    const Point2D p = st.view.ObjScreenPos[2][kMaxObjects - 1];
    EXPECT_TRUE(AnyPixel(V(2), QRect(p.X - 6, p.Y - 6, 13, 13), kColorSelected));
}

// A segment count outside 4..16 is drawn as 8 segments at every drawing (10
// faces), the status names the object, and the stored count stays as it is:
// the drawing writes nothing into the scene.
TEST_F(ViewsTest, ASegmentCountOutOfRangeIsDrawnAsEightAndLeftAsStored)
{
    CentreViews(st, canvas, 1);
    const int s = AddCylinder(st, 0, 0, 0, 40, 10, 20);
    Draw();
    EXPECT_EQ(st.view.poly.PolyCount, 10);
    EXPECT_EQ(ui.lastStatus.left(24), QStringLiteral("Wrong value for sides in"));
    EXPECT_EQ(st.doc.scene().Objects[s].Dims[6], 20);
    EXPECT_EQ(st.view.ObjScreenPos[2][s], (Point2D{100, 75}));
    Draw();
    EXPECT_EQ(st.view.poly.PolyCount, 10);
}

TEST_F(ViewsTest, RoundTypesInTheViews)
{
    CentreViews(st, canvas, 1);
    AddCylinder(st, -50, 0, 0, 20, 10, 16);
    const int cone = AddObject(st, kCone, 50, 0, 10);
    ObjectRecord& c = uvo::test::Setup(st).scene().Objects[cone];
    c.Dims[1] = c.Dims[2] = 20;
    c.Dims[5] = 20;
    c.Dims[6] = 6;
    const int cust = AddObject(st, kCustom, 0, 40, 0);
    SetOutline(st, cust, 10, {{0, 0}, {10, 0}, {0, 10}}, {{0, 0}, {10, 0}, {0, 10}});
    const int half = AddObject(st, kHCylinder, 0, -40, 0);
    uvo::test::Setup(st).scene().Objects[half].Dims[6] = 8;
    uvo::test::Choose(st).selection().SelectedObject = Int16(cust);
    st.view.PointIndex = 11;                        // the top ring's second corner
    st.view.ShowObjectCentres = false;
    Draw();
    EXPECT_EQ(st.view.poly.PolyCount, 18 + 7 + 5);  // no faces of the half cylinder
    EXPECT_TRUE(Near(V(2), 40, 75, kColorObject));  // cylinder x -60
    EXPECT_TRUE(Near(V(0), 160, 145, kColorObject)); // cone base, east end
    EXPECT_TRUE(Near(V(0), 150, 125, kColorObject)); // cone apex
    EXPECT_TRUE(Near(V(2), 100, 30, kColorSelected)); // custom corner (0, 10) at y 50
    EXPECT_EQ(At(V(0), 108, 138), ToQColor(kColorPointMark));  // corner (10, 0) at z 5
    EXPECT_EQ(st.view.ObjScreenPos[2][half], (Point2D{100, 115}));
}

TEST_F(ViewsTest, CentringValues)
{
    st.view.ZoomFactor = 1;
    st.view.ObjScreenPos[2][3] = Point2D{150, 40};
    st.view.ObjScreenPos[0][3] = Point2D{150, 40};
    int h = 0, v = 0;
    const ScrollBarValues bh{0, -1600, 1600}, bv{0, -1600, 1600}, side{0, 600, -600};
    // The result is the object's distance from the middle of the view: 150 - 100 = 50 and 40 - 75
    // = -35. The bar of the side view runs from 600 down to -600, so the same pixel gives 35
    // there.
    ASSERT_TRUE(CenterViewValues(st, 3, 2, QSize(200, 150), bh, bv, h, v));
    EXPECT_EQ(h, 50);
    EXPECT_EQ(v, -35);
    ASSERT_TRUE(CenterViewValues(st, 3, 0, QSize(200, 150), bh, side, h, v));
    EXPECT_EQ(v, 35);
    st.view.ObjScreenPos[2][3] = Point2D{5000, -5000};
    // 4900 and -5075 lie beyond the ends of the bars and stop at 1600 and -1600. The reversed bar
    // below stops at 600, so the limits must work in either order.
    ASSERT_TRUE(CenterViewValues(st, 3, 2, QSize(200, 150), bh, bv, h, v));
    EXPECT_EQ(h, 1600);
    EXPECT_EQ(v, -1600);
    st.view.ObjScreenPos[0][3] = Point2D{0, -5000};
    ASSERT_TRUE(CenterViewValues(st, 3, 0, QSize(200, 150), bh, side, h, v));
    EXPECT_EQ(v, 600);
    st.view.ZoomFactor = 2;
    st.view.ObjScreenPos[2][3] = Point2D{101, 40};
    ASSERT_TRUE(CenterViewValues(st, 3, 2, QSize(200, 150), bh, bv, h, v));
    EXPECT_EQ(h, 0);                               // 50.5 rounds to 50, minus 50
}

TEST_F(ViewsTest, CenterViewOnObjectSetsBothBarsOnceAndAsksForARedraw)
{
    st.view.ZoomFactor = 1;
    st.view.ObjScreenPos[2][0] = Point2D{150, 40};
    std::vector<std::pair<int, int>> calls;
    bool guarded = true;
    EXPECT_TRUE(CenterViewOnObject(st, 0, 2, QSize(200, 150), {0, -1600, 1600}, {0, -1600, 1600},
                                   [&](int bar, int value) {
                                       calls.emplace_back(bar, value);
                                       guarded = guarded && st.guard.UpdatingControls;
                                   }));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(0, 50));
    EXPECT_EQ(calls[1], std::make_pair(1, -35));
    EXPECT_TRUE(guarded);
    EXPECT_FALSE(st.guard.UpdatingControls);
    EXPECT_EQ(ui.statuses.last(), QStringLiteral("1"));
}

}  // namespace

namespace {

// Builds one record of 20 bytes, the key padded with blanks or cut to 8 and the value to 12. With
// a fixed length a record can be found by its number.
QByteArray Record(const char* key, const char* value)
{
    QByteArray k(key), v(value);
    return k.leftJustified(8, ' ', true) + v.leftJustified(12, ' ', true);
}

TEST_F(ViewsTest, CountsComeFromTheOpenCatalogueFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("uvoobj.dat"));
    {
        // The block ends the life of f, which writes out its buffer and closes the file before
        // ObjFile opens it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Record("version", "3"));
        f.write(Record("points", "8"));
        f.write(Record("x", "+ 00 050"));
        f.write(Record("polygon", "2"));
        f.write(Record("texture", "0"));
    }
    ASSERT_TRUE(st.cat.ObjFile.open(path));
    CatalogEntry& e = st.cat.Catalog[kCube - 1];
    // Counted from 1, records 3 and 5 are "x" and "texture". The counts 8 and 2 stand in the
    // record just before each of them.
    e.PointsRecordNo = 3;
    e.PolygonRecordNo = 5;
    EXPECT_EQ(CatalogPointCount(st, kCube - 1), 8);
    EXPECT_EQ(CatalogPolygonCount(st, kCube - 1), 2);
    CentreViews(st, canvas, 1);
    AddCube(st, 0, 0, 0, 40, 20, 30);
    Draw();
    EXPECT_EQ(st.view.poly.PolyCount, 2);           // the file's count, not the table's six
    st.cat.ObjFile.close();
    // Once the file is closed, the count comes from the table in memory again.
    EXPECT_EQ(CatalogPolygonCount(st, kCube - 1), 6);
}

TEST_F(ViewsTest, PolygonsBeyondTheEntryAreDrawnButNotListed)
{
    CentreViews(st, canvas, 1);
    CatalogEntry& e = st.cat.Catalog[kCube - 1];
    // The list begins with the number of corners in two digits, followed by two digits per corner.
    // These 22 corners run through the cube's points 0 to 7 repeatedly and are more than a polygon
    // list entry takes.
    QString list = QStringLiteral("22");
    for (int i = 0; i < 22; ++i) list += QStringLiteral("0%1").arg(i % 8);
    e.Polygons[0] = Poly(0, list.toLatin1().constData());
    // The other five faces are switched off, so neither a list entry nor the edge pixel at (80,
    // 75) can come from them.
    for (int i = 1; i < 6; ++i) e.Polygons[i].ShowInViews = false;
    const int s = AddCube(st, 0, 0, 0, 40, 20, 30);
    st.view.ShowObjectCentres = false;
    Draw();
    EXPECT_EQ(st.view.poly.PolyCount, 0);
    EXPECT_TRUE(Near(V(2), 80, 75, kColorSelected));
    e.Polygons[0] = Poly(0, "03000133");            // point 33 does not exist
    EXPECT_THROW(Draw(), RuntimeFailure);
    (void)s;
}

}  // namespace
