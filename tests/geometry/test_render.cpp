// The shaded preview renderer: projection, shading, facing, painting order
// and the failures of the projection.
#include "geometry/render.h"

#include "support/test_app.h"
#include "support/recording_ui.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cmath>
#include <initializer_list>

using namespace uvo;

namespace {

// The renderer prints its texts with the application's font.
class RenderGuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { test::EnsureApp<QGuiApplication>(); }
};
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new RenderGuiEnvironment);

// Red is in the lowest byte, the reverse of Qt's qRgb: 200, 200, 163 is 0xA3C8C8 here and 0xC8C8A3
// there. The entries' Colour is compared with this function, picture pixels with qRgb.
std::uint32_t Rgb(int r, int g, int b) { return std::uint32_t(r) | (g << 8) | (b << 16); }

// Fills only the corners, their count and the orientation. The centre comes from RenderData and
// the colour and visibility from Render. The list must fit the entry's corner array, since nothing
// here checks its length.
PolyListEntry Poly(std::initializer_list<Vector3> v, bool orientation = true)
{
    PolyListEntry e;
    int i = 0;
    for (const Vector3& p : v) e.Vertex[i++] = p;
    e.VertexCount = std::int16_t(i);
    e.Orientation = orientation;
    return e;
}

// A 2 x 2 square in the plane Y = y around (cx, y, cz); `away` winds it so
// that its normal points north (away from the eye).
PolyListEntry Square(double cx, double y, double cz, bool away, bool orientation = true)
{
    // The first two edges run up and then east, and their cross product points to +Y. The other
    // order runs east and then up and gives -Y.
    if (away)
        return Poly({{cx - 1, y, cz - 1}, {cx - 1, y, cz + 1}, {cx + 1, y, cz + 1}, {cx + 1, y, cz - 1}},
                    orientation);
    return Poly({{cx - 1, y, cz - 1}, {cx + 1, y, cz - 1}, {cx + 1, y, cz + 1}, {cx - 1, y, cz + 1}},
                orientation);
}

// Render sorts and turns the polygon list in place. After a call, at(0) is therefore the first
// entry in painting order and not necessarily the first one passed to set().
struct Scene3D {
    AppState st;
    test::RecordingUi ui;
    RenderSettings rs;
    Scene3D() { st.ui = &ui; }
    void set(std::initializer_list<PolyListEntry> list)
    {
        int i = 0;
        for (const PolyListEntry& e : list) st.view.poly.PolyList[i++] = e;
        st.view.poly.PolyCount = std::int16_t(i);
        RenderData(st);
    }
    PolyListEntry& at(int i) { return st.view.poly.PolyList[i]; }
};

}  // namespace

// The picture's middle is (200, 150) and the eye lies 1000 units south of the origin. (10, 0, 20)
// at zoom 4 lands at 200 + 40 and 150 - 80. At Y = 1000 the distance from the eye is doubled, so
// both offsets halve to 20 and 40.
TEST(RenderProjection, ExamplesOfThePerspective)
{
    struct Case { Vector3 v; int h, v2; int x, y; };
    const Case cases[] = {
        {{10, 0, 20}, 0, 0, 240, 70},
        {{10, 1000, 20}, 0, 0, 220, 110},
        {{10, 0, 20}, 2, -3, 230, 85},   // the view bars shift 5 pixels per unit
        {{0, 0, 0}, 0, 0, 200, 150},
    };
    for (const Case& c : cases) {
        ScreenPoint sp;
        ASSERT_EQ(ProjectVertex(c.v, 1000.0f, 4.0f, 400, 300, c.h, c.v2, sp), ProjectResult::Ok);
        EXPECT_EQ(sp.x, c.x);
        EXPECT_EQ(sp.y, c.y);
    }
}

// A depth of zero or less is reported as behind the eye. At Y = -999.9999 the depth is about
// 0.0001 and X would be near 4e10, too large for 32 bits; the coordinate then stays 0.
TEST(RenderProjection, AtOrBehindTheEyeAndOverflow)
{
    ScreenPoint sp;
    EXPECT_EQ(ProjectVertex({10, -1000, 20}, 1000.0f, 4.0f, 400, 300, 0, 0, sp), ProjectResult::BehindEye);
    EXPECT_EQ(ProjectVertex({10, -1500, 20}, 1000.0f, 4.0f, 400, 300, 0, 0, sp), ProjectResult::BehindEye);
    EXPECT_EQ(ProjectVertex({1000, -999.9999, 0}, 1000.0f, 4.0f, 400, 300, 0, 0, sp),
              ProjectResult::Overflow);
    EXPECT_EQ(sp.x, 0);
}

// The expected colours follow the cosine c between the normal and the light direction (100, 100,
// -140): red and green are 150 + 100c, blue is 125 + 75c. For (1, 0, 0), c is 0.5025, which gives
// 200 and 163. A zero normal gets the middle values.
TEST(RenderShading, ColoursOfUnitNormals)
{
    struct Case { Vector3 n; std::uint32_t colour; };
    const Case cases[] = {
        {{0, 0, -1}, Rgb(220, 220, 178)},
        {{0, 0, 1}, Rgb(80, 80, 72)},
        {{1, 0, 0}, Rgb(200, 200, 163)},
        {{0, 1, 0}, Rgb(200, 200, 163)},
        {{0, 0, 0}, Rgb(150, 150, 125)},
    };
    for (const Case& c : cases) EXPECT_EQ(ShadeColour(c.n), c.colour) << c.n.X << c.n.Y << c.n.Z;
    // Head-on to the light and turned away from it.
    const double l = std::sqrt(100.0 * 100 + 100 * 100 + 140 * 140);
    EXPECT_EQ(ShadeColour({100 / l, 100 / l, -140 / l}), Rgb(250, 250, 200));
    EXPECT_EQ(ShadeColour({-100 / l, -100 / l, 140 / l}), Rgb(50, 50, 50));
}

// Clearing the orientation flips the visibility but not the shade: the colour depends on the
// winding alone. The null image is enough here, because colours and visibility are worked out
// without a picture.
TEST(RenderFacing, NormalAwayFromTheEyeIsVisibleAndOrientationSwaps)
{
    struct Case { bool away; bool orientation; bool visible; };
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, true}};
    for (const Case& c : cases) {
        Scene3D s;
        s.set({Square(0, 0, 0, c.away, c.orientation)});
        EXPECT_EQ(s.at(0).Centre, (Vector3{0, 0, 0}));
        QImage none;
        ASSERT_TRUE(Render(s.st, s.rs, none));
        EXPECT_EQ(s.at(0).Visible, c.visible) << c.away << c.orientation;
        EXPECT_EQ(s.at(0).Colour, c.away ? Rgb(200, 200, 163) : Rgb(100, 100, 87));
    }
}

// The normal comes from the first three corners only, so the fourth, which lies off the line, does
// not help. A zero normal does not count as pointing away, and the cleared orientation turns that
// answer round into visible.
TEST(RenderFacing, CollinearFirstVerticesGiveAZeroNormal)
{
    for (bool orientation : {true, false}) {
        Scene3D s;
        s.set({Poly({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 5}}, orientation)});
        QImage none;
        ASSERT_TRUE(Render(s.st, s.rs, none));
        EXPECT_EQ(s.at(0).Colour, Rgb(150, 150, 125));
        EXPECT_EQ(s.at(0).Visible, !orientation);
    }
}

// X runs from -2 to 4, Y from 0 to 8 and Z from 0 to 9, so the middle is (1, 4, 4.5). The mean of
// the three corners would be a different point, with X at 0.67.
TEST(RenderData, CentreIsTheMiddleOfTheBoundingBox)
{
    Scene3D s;
    s.set({Poly({{4, 2, 0}, {-2, 8, 1}, {0, 0, 9}})});
    EXPECT_EQ(s.at(0).Centre, (Vector3{1, 4, 4.5}));
}

// The far point is (0, 1000, 0), opposite the eye. What lies nearest to it is painted first, so
// that faces closer to the eye cover it. For (600, 200, 0) the distance is the root of 600² +
// 800², exactly 1000, and such ties keep their order in the list.
TEST(RenderSort, NearestToTheFarPointFirstAndStableForEqualDistances)
{
    Scene3D s;
    // Centres (0,0,0) at 1000 from the far point, (600,200,0) and (0,200,600) both at 1000 too,
    // (0,500,0) at 500, (0,900,0) at 100.
    s.set({Square(0, 0, 0, true), Square(0, 500, 0, true), Square(600, 200, 0, true),
           Square(0, 900, 0, true), Square(0, 200, 600, true)});
    QImage none;
    ASSERT_TRUE(Render(s.st, s.rs, none));
    const Vector3 expected[] = {{0, 900, 0}, {0, 500, 0}, {0, 0, 0}, {600, 200, 0}, {0, 200, 600}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.at(i).Centre, expected[i]) << i;
    EXPECT_FLOAT_EQ(s.at(0).SortDistance, 100.0f);
    EXPECT_FLOAT_EQ(s.at(4).SortDistance, 1000.0f);
    EXPECT_EQ(s.at(1).VertexCount, 4);
}

// Render adds the step to the stored corners and then sets it to 0, so the loop has to set it
// again for the second 15 degrees. The centre starts at (10, 0.5, 0.5), which explains the halves
// in its expected values.
TEST(RenderTurning, StepsAccumulateInTheListAndAreCleared)
{
    Scene3D s;
    s.set({Poly({{10, 0, 0}, {10, 0, 1}, {10, 1, 1}})});
    QImage none;
    for (int k = 0; k < 2; ++k) {
        s.rs.RotStepZ = 15;
        ASSERT_TRUE(Render(s.st, s.rs, none));
        EXPECT_EQ(s.rs.RotStepZ, 0);
    }
    const double c = std::cos(30 * M_PI / 180), sn = std::sin(30 * M_PI / 180);
    EXPECT_NEAR(s.at(0).Vertex[0].X, 10 * c, 1e-5);
    EXPECT_NEAR(s.at(0).Vertex[0].Y, 10 * sn, 1e-5);
    // The centre turns with the vertices.
    EXPECT_NEAR(s.at(0).Centre.X, 10 * c - 0.5 * sn, 1e-5);
    EXPECT_NEAR(s.at(0).Centre.Y, 10 * sn + 0.5 * c, 1e-5);
    // A render without steps leaves the list where it is.
    const Vector3 before = s.at(0).Vertex[0];
    // Exact equality is asked for here: without a step the corners must not even pass through a
    // turn by zero that could change their last digits.
    ASSERT_TRUE(Render(s.st, s.rs, none));
    EXPECT_EQ(s.at(0).Vertex[0], before);
}

// The two steps are made in separate renders, and the second starts from the result of the first:
// (0, 10, 0) goes to (0, 0, 10) and then to (10, 0, 0).
TEST(RenderTurning, AxesTurnInTheirOrder)
{
    Scene3D s;
    s.set({Poly({{0, 10, 0}, {10, 0, 0}, {0, 0, 10}})});
    s.rs.RotStepX = 90;  // (Y, Z): north towards up
    QImage none;
    ASSERT_TRUE(Render(s.st, s.rs, none));
    // Find the entry again (one entry only).
    EXPECT_NEAR(s.at(0).Vertex[0].Y, 0, 1e-5);
    EXPECT_NEAR(s.at(0).Vertex[0].Z, 10, 1e-5);
    s.rs.RotStepY = 90;  // (Z, X): up towards east
    ASSERT_TRUE(Render(s.st, s.rs, none));
    EXPECT_NEAR(s.at(0).Vertex[0].X, 10, 1e-5);
    EXPECT_NEAR(s.at(0).Vertex[0].Z, 0, 1e-5);
}

TEST(RenderPicture, EmptyListDrawsOnlyTheCount)
{
    Scene3D s;
    s.st.view.poly.PolyCount = 0;
    QImage img(400, 300, QImage::Format_RGB32);
    // The red filling proves that Render clears the whole picture itself: every pixel from row 40
    // down must be black afterwards.
    img.fill(Qt::red);
    ASSERT_TRUE(Render(s.st, s.rs, img));
    int lit = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y) & 0xFFFFFF;
            if (y >= 40) {
                ASSERT_EQ(p, 0u) << x << "," << y;
            }
            if (p) ++lit;
        }
    EXPECT_GT(lit, 0);  // "Polygons: 0" in the top-left corner
    EXPECT_TRUE(s.ui.messages.isEmpty());
}

TEST(RenderPicture, VisibleFaceIsFilledWithItsShade)
{
    Scene3D s;
    s.set({Poly({{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}}), // visible, normal (0,1,0)
           Poly({{40, 0, -20}, {60, 0, -20}, {60, 0, 20}, {40, 0, 20}})});  // back face
    // The back face spans X 40 to 60, which is pixels 360 to 440. The sample at 45 falls on 380,
    // inside both that face and the 400 pixel wide picture.
    QImage img(400, 300, QImage::Format_RGB32);
    ASSERT_TRUE(Render(s.st, s.rs, img));
    EXPECT_EQ(img.pixel(200, 150) & 0xFFFFFF, qRgb(200, 200, 163) & 0xFFFFFF);
    // Outline in the foreground colour at the projected corner (-20,-20) -> (120, 230).
    EXPECT_EQ(img.pixel(120, 230) & 0xFFFFFF, s.rs.Foreground & 0xFFFFFF);
    // The back face is not painted.
    EXPECT_EQ(img.pixel(200 + 45 * 4, 150) & 0xFFFFFF, 0u);
}

// The face colour is combined with the background bit by bit: 163 | 0x10 is 179 in blue, while red
// and green meet zero bits and stay 200.
TEST(RenderPicture, TransparentModeMergesWithTheBackground)
{
    Scene3D s;
    s.set({Poly({{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}})});
    s.rs.Transparent = true;
    s.rs.Background = qRgb(0, 0, 0x10);
    QImage img(400, 300, QImage::Format_RGB32);
    ASSERT_TRUE(Render(s.st, s.rs, img));
    EXPECT_EQ(img.pixel(200, 150) & 0xFFFFFF, qRgb(200, 200, 163 | 0x10) & 0xFFFFFF);
}

// One corner has depth zero, and that drops the whole polygon rather than just the corner. Both
// orientations are listed so that one of the two is a visible face and really reaches the
// projection.
TEST(RenderFailures, PolygonAtTheEyeIsLeftOutWithoutAQuestion)
{
    Scene3D s;
    s.set({Poly({{-20, -1000, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}}),
           Poly({{-20, -1000, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}}, false)});
    QImage img(400, 300, QImage::Format_RGB32);
    ASSERT_TRUE(Render(s.st, s.rs, img));
    EXPECT_TRUE(s.ui.messages.isEmpty());
    EXPECT_EQ(img.pixel(200, 160) & 0xFFFFFF, 0u);
}

TEST(RenderFailures, OverflowAsksAndNoLeavesWithoutTurningTwice)
{
    Scene3D s;
    // One corner just in front of the eye: its pixel does not fit in 32 bits.
    // Listed with both windings, so that one of the two faces the right way after the turn.
    const std::initializer_list<Vector3> corners = {{0, -999.9999999, 1000}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}};
    s.set({Poly(corners, true), Poly(corners, false)});

    s.ui.answer = [](const QString&, MsgButtons) { return MsgResult::No; };
    // A turn about Y leaves the corner's Y alone, so it stays just in front of the eye and still
    // overflows after the 15 degrees.
    s.rs.RotStepY = 15;
    QImage img(400, 300, QImage::Format_RGB32);
    EXPECT_FALSE(Render(s.st, s.rs, img));
    ASSERT_EQ(s.ui.messages.size(), 1);
    EXPECT_EQ(s.ui.messages[0], QStringLiteral("Error in <Render>: Overflow\nDo you want to continue?"));
    // The step is cleared although Render failed. Otherwise the next call would turn the corners a
    // second time.
    EXPECT_EQ(s.rs.RotStepY, 0);
    const Vector3 turned = s.at(0).Vertex[0];
    EXPECT_NEAR(turned.X, 1000 * std::sin(15 * M_PI / 180), 1e-3);

    // Yes goes on: the failed coordinate stays 0 and the rest is drawn; no second turn.
    s.ui.answer = [](const QString&, MsgButtons) { return MsgResult::Yes; };
    EXPECT_TRUE(Render(s.st, s.rs, img));
    EXPECT_EQ(s.at(0).Vertex[0], turned);
    // Messages pile up over both calls: one from the refused render and at least one more from
    // this one.
    EXPECT_GE(s.ui.messages.size(), 2);
}

TEST(RenderFailures, CornerCountBeyondTheEntryAsks)
{
    Scene3D s;
    s.set({Square(0, 0, 0, true)});
    // The count is spoilt only after set(), whose own RenderData call needs a valid entry. The
    // later calls then each run into it and ask.
    s.at(0).VertexCount = 30;
    s.ui.answer = [](const QString&, MsgButtons) { return MsgResult::No; };
    RenderData(s.st);
    ASSERT_EQ(s.ui.messages.size(), 1);
    EXPECT_EQ(s.ui.messages[0],
              QStringLiteral("Error in <RenderData>: Subscript out of range\nDo you want to continue?"));
    s.rs.RotStepZ = 15;
    QImage none;
    // Render meets the same bad count, returns false after the No and still clears its step.
    EXPECT_FALSE(Render(s.st, s.rs, none));
    EXPECT_EQ(s.rs.RotStepZ, 0);
    EXPECT_TRUE(s.ui.messages[1].startsWith(QStringLiteral("Error in <Render>: ")));
}
