// Turning points, mirroring texture areas and the vector helpers.
#include "geometry/vecmath.h"
#include "platform/failure.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace uvo;

namespace {

// Checks the geometry helpers against results worked out by hand. Two value-parameterised suites
// feed tables of cases to RotatePoint and MirrorTexArea, and plain tests cover centres, overflow,
// repeated angles and the vector functions. RotatePoint overwrites the coordinates passed to it,
// so its tests work on local variables and compare those afterwards. No state is shared between
// the tests here.
struct TurnCase {
    Int16 x, y, angle, ex, ey;
    // googletest finds this friend by argument-dependent lookup and uses it to print the parameter
    // when a case fails.
    friend void PrintTo(const TurnCase& c, std::ostream* os)
    {
        *os << "point " << c.x << " " << c.y << " by " << c.angle;
    }
};

class IntegerTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(IntegerTurn, RoundsToNearestWithHalvesToEven)
{
    const TurnCase c = GetParam();
    Int16 x = c.x, y = c.y;
    RotatePoint(x, y, 0, 0, c.angle);
    EXPECT_EQ(x, c.ex);
    EXPECT_EQ(y, c.ey);
}

// 5,0 by 30 gives 4.33 and 2.5; the half goes to the even 2, not to 3. A negative angle turns the
// other way: 10,0 by -15 gives 9.66 and -2.59, so 10 and -3.
INSTANTIATE_TEST_SUITE_P(Examples, IntegerTurn,
                         ::testing::Values(TurnCase{10, 0, 90, 0, 10}, TurnCase{10, 0, 180, -10, 0},
                                           TurnCase{10, 0, 270, 0, -10}, TurnCase{5, 0, 30, 4, 2},
                                           TurnCase{10, 0, 45, 7, 7}, TurnCase{7, 7, 45, 0, 10},
                                           TurnCase{10, 0, 15, 10, 3}, TurnCase{10, 0, -15, 10, -3},
                                           TurnCase{-3, 8, 0, -3, 8}),
                         test::CaseName<TurnCase>);

TEST(RotatePoint, ZeroAngleLeavesThePointAloneWhateverTheCentre)
{
    Int16 x = 3, y = -4;
    RotatePoint(x, y, 100, -50, 0);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, -4);
    double dx = 1.25, dy = 2.5;
    RotatePoint(dx, dy, 7, 7, 0);
    EXPECT_EQ(dx, 1.25);
    EXPECT_EQ(dy, 2.5);
}

TEST(RotatePoint, AboutACentre)
{
    Int16 x = 20, y = 10;
    // The offset from the centre, (10, 0), turns to (0, 10); adding the centre back gives (10,
    // 20).
    RotatePoint(x, y, 10, 10, 90);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
}

TEST(RotatePoint, DoublePointsAreNotRounded)
{
    double x = 10, y = 0;
    RotatePoint(x, y, 0, 0, 90);
    EXPECT_NE(x, 0.0);
    // The residue is ten times the cosine of a single-precision right angle, about -4.37e-8. A
    // more exact cosine would fail here.
    EXPECT_NEAR(x, -4.37e-7, 0.05e-7);
    EXPECT_DOUBLE_EQ(y, 10.0);
}

TEST(RotatePoint, IntegerOverflowFailsAndKeepsThePoint)
{
    Int16 x = 30000, y = 30000;
    // x would become 0, which fits, but y about 42426, above 32767. Neither coordinate may be
    // stored before both are known to fit.
    EXPECT_THROW(RotatePoint(x, y, 0, 0, 45), RuntimeFailure);
    EXPECT_EQ(x, 30000);
    EXPECT_EQ(y, 30000);
}

TEST(RotatePoint, ResultsDoNotDependOnTheCache)
{
    Int16 a = 10, b = 0;
    RotatePoint(a, b, 0, 0, 45);
    Int16 c = 100, d = 0;
    // A different angle in between, so the second turn by 45 cannot simply follow on from the
    // first.
    RotatePoint(c, d, 0, 0, 30);
    Int16 e = 10, f = 0;
    RotatePoint(e, f, 0, 0, 45);
    EXPECT_EQ(a, e);
    EXPECT_EQ(b, f);
}

struct MirrorCase {
    int x1, y1, x2, y2;
    bool fx, fy;
    TexArea expected;
    friend void PrintTo(const MirrorCase& c, std::ostream* os)
    {
        *os << "area " << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2
            << (c.fx ? " flipped x" : "") << (c.fy ? " flipped y" : "") << (c.fx || c.fy ? "" : " unflipped");
    }
};
class Mirror : public ::testing::TestWithParam<MirrorCase> {};
TEST_P(Mirror, FlipsWithoutReordering)
{
    const MirrorCase c = GetParam();
    EXPECT_EQ(MirrorTexArea(c.x1, c.y1, c.x2, c.y2, c.fx, c.fy), c.expected);
}
// The expected area lists both x values before both y values. A flip replaces v by 255 - v and
// swaps nothing: y 20 and 40 become 235 and 215, still first and second.
INSTANTIATE_TEST_SUITE_P(Examples, Mirror,
                         ::testing::Values(MirrorCase{0, 0, 255, 255, true, false, {255, 0, 0, 255}},
                                           MirrorCase{10, 20, 30, 40, false, false, {10, 30, 20, 40}},
                                           MirrorCase{10, 20, 30, 40, false, true, {10, 30, 235, 215}},
                                           MirrorCase{10, 20, 30, 40, true, true, {245, 225, 235, 215}}),
                         test::CaseName<MirrorCase>);

TEST(MirrorTexArea, ValuesBeyondSixteenBitsFail)
{
    EXPECT_THROW(MirrorTexArea(40000, 0, 0, 0, false, false), RuntimeFailure);
}

TEST(Vectors, DifferenceIsSecondMinusFirst)
{
    const Vector3 d = VectorDiff(Vector3{1, 2, 3}, Vector3{10, 20, 30});
    EXPECT_EQ(d, (Vector3{9, 18, 27}));
}

TEST(Vectors, CrossAndDotProducts)
{
    EXPECT_EQ(CrossProduct(Vector3{1, 0, 0}, Vector3{0, 1, 0}), (Vector3{0, 0, 1}));
    // By components: 3*7 - 4*6 = -3, 4*5 - 2*7 = 6, 2*6 - 3*5 = -3.
    EXPECT_EQ(CrossProduct(Vector3{2, 3, 4}, Vector3{5, 6, 7}), (Vector3{-3, 6, -3}));
    EXPECT_EQ(DotProduct(Vector3{2, 3, 4}, Vector3{5, 6, 7}), 56.0);
}

TEST(Vectors, DistanceHasSinglePrecision)
{
    EXPECT_EQ(Distance(Vector3{4, 5, 6}, Vector3{4, 5, 6}), 0.0f);
    const float d = Distance(Vector3{0, 0, 0}, Vector3{1, 1, 0});
    // Exact equality holds only if the root is rounded to float, hence the cast.
    EXPECT_EQ(d, float(std::sqrt(2.0)));
    EXPECT_EQ(Distance(Vector3{1, 2, 2}, Vector3{0, 0, 0}), 3.0f);
}

}  // namespace
