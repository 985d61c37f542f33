// Points from the catalogue formulas and of the generated (round) types.
#include "geo_fixture.h"
#include "geometry/points.h"
#include "geometry/round.h"
#include "platform/failure.h"
#include "support/case_names.h"
#include "support/recording_ui.h"

#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::geotest;

namespace {

// A type with one point whose three coordinates use dimensions 1, 2 and 3.
struct FormulaCase {
    // The dimension is given as an Int16 and scaled by a whole percentage. The positive and
    // negative fields are the results expected for the same product without and with the sign
    // flag, and they are not always mirror images of each other.
    Int16 dim;
    int percent;
    Int16 positive, negative;
    friend void PrintTo(const FormulaCase& c, std::ostream* os)
    {
        *os << "dimension " << c.dim << " at " << c.percent << " percent";
    }
};
class Formula : public ::testing::TestWithParam<FormulaCase> {};

// The sign is applied before the value is rounded down. 25 at 50 percent is 12.5, which gives 12,
// while the negated -12.5 gives -13. Rounding first and negating afterwards would give -12.
TEST_P(Formula, NegatesBeforeRoundingDown)
{
    const FormulaCase c = GetParam();
    AppState st;
    FillCatalog(st.cat);
    CatalogEntry& e = st.cat.Catalog[kCube - 1];
    e.NumPoints = 1;
    // X and Y take the same dimension and percentage and differ only in the last argument, the
    // negation. Z takes 100 percent of the second dimension, 7, so a coordinate that read the
    // wrong dimension would show.
    SetFormula(e, 0, 0, 0, c.percent, false);
    SetFormula(e, 0, 1, 0, c.percent, true);
    SetFormula(e, 0, 2, 1, 100, false);
    const int s = AddCube(st, 0, 0, 0, c.dim, 7, 0);
    CalcObjectPoints(st, s);
    const Point3D p = st.doc.scene().Objects[s].PointCache[0];
    EXPECT_EQ(p.X, c.positive);
    EXPECT_EQ(p.Y, c.negative);
    EXPECT_EQ(p.Z, 7);
    // Type numbers start at 1 and the catalogue array at 0. The calculation leaves CurCatIndex on
    // the entry of the object's type.
    EXPECT_EQ(st.cat.CurCatIndex, kCube - 1);
}

// 3 at 33 percent is 0.99, which goes to 0 and negated to -1. The negative dimension -25 swaps the
// roles, -13 and 12, and 200 at 150 percent shows that a percentage may exceed 100 and that exact
// products are not shifted.
INSTANTIATE_TEST_SUITE_P(Examples, Formula,
                         ::testing::Values(FormulaCase{10, 50, 5, -5}, FormulaCase{25, 50, 12, -13},
                                           FormulaCase{3, 33, 0, -1}, FormulaCase{-25, 50, -13, 12},
                                           FormulaCase{200, 150, 300, -300}),
                         test::CaseName<FormulaCase>);

TEST(CalcObjectPoints, CubePointsAndUntouchedRest)
{
    AppState st;
    FillCatalog(st.cat);
    const int s = AddCube(st, 0, 0, 0, 40, 20, 30);
    // A recognisable value is planted in the first slot behind the cube's eight points, so that a
    // loop running one too far would be seen.
    st.doc.scene().Objects[s].PointCache[8] = Point3D{1, 2, 3};
    // The heading is set before the calculation and must have no effect on it. A turn by 90 would
    // take point 0 from (-20, -10) to (-10, 20), but the unturned value is expected, and
    // PointsRotation stays 0.
    uvo::test::Setup(st).scene().Objects[s].RZ = 90;
    CalcObjectPoints(st, s);
    const auto& pc = st.doc.scene().Objects[s].PointCache;
    EXPECT_EQ(pc[0], (Point3D{-20, -10, 0}));
    EXPECT_EQ(pc[2], (Point3D{20, 10, 0}));
    EXPECT_EQ(pc[6], (Point3D{20, 10, 30}));
    EXPECT_EQ(pc[8], (Point3D{1, 2, 3}));              // above NumPoints - 1: kept
    EXPECT_TRUE(st.doc.scene().Objects[s].PointsDirty);      // the caller's business
    EXPECT_EQ(st.doc.scene().Objects[s].PointsRotation, 0);
}

// With a point count of zero the cache keeps its old contents; it is not reset to zeros.
TEST(CalcObjectPoints, NoPointsWritesNothing)
{
    AppState st;
    FillCatalog(st.cat);
    st.cat.Catalog[kCube - 1].NumPoints = 0;
    const int s = AddCube(st, 0, 0, 0, 40, 20, 30);
    st.doc.scene().Objects[s].PointCache[0] = Point3D{9, 9, 9};
    CalcObjectPoints(st, s);
    EXPECT_EQ(st.doc.scene().Objects[s].PointCache[0], (Point3D{9, 9, 9}));
}

// Three inputs make the calculation throw: a type text that is no number, a number without a
// catalogue entry and a dimension index out of range. Nothing is caught on the way, so a caller
// has to expect RuntimeFailure.
TEST(CalcObjectPoints, FailuresGoToTheCaller)
{
    AppState st;
    FillCatalog(st.cat);
    const int s = AddCube(st, 0, 0, 0, 40, 20, 30);
    uvo::test::Setup(st).scene().Objects[s].TypeNo = QStringLiteral("cube");
    EXPECT_THROW(CalcObjectPoints(st, s), RuntimeFailure);
    uvo::test::Setup(st).scene().Objects[s].TypeNo = QStringLiteral("99");
    EXPECT_THROW(CalcObjectPoints(st, s), RuntimeFailure);
    // The type is made valid again first, so that the last exception can only come from the
    // dimension index 12.
    uvo::test::Setup(st).scene().Objects[s].TypeNo = QStringLiteral("1");
    st.cat.Catalog[0].DimIndex[0][0] = 12;
    EXPECT_THROW(CalcObjectPoints(st, s), RuntimeFailure);
}

// The first update builds the points, turns them by the heading and clears the dirty flag. The
// second finds the flag clear and turns the cached point only by the difference, 180 - 90: (0,
// -10) goes to (-10, 0).
TEST(PointCache, HeadingOfAFreshCacheAndTurnsWithoutRebuild)
{
    AppState st;
    FillCatalog(st.cat);
    CatalogEntry& e = st.cat.Catalog[kCube - 1];
    e.NumPoints = 1;
    SetFormula(e, 0, 0, 0, 100, false);
    // Zero percent for Y and Z puts the single point on the X axis at (10, 0, 0), so the turned
    // values can be checked by eye.
    SetFormula(e, 0, 1, 0, 0, false);
    SetFormula(e, 0, 2, 0, 0, false);
    const int s = AddCube(st, 0, 0, 0, 10, 0, 0);
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[s];
    o.RZ = 90;
    UpdatePointCache(st, s);
    EXPECT_EQ(o.PointCache[0], (Point3D{0, -10, 0}));
    EXPECT_FALSE(o.PointsDirty);
    EXPECT_EQ(o.PointsRotation, 90);
    o.RZ = 180;
    UpdatePointCache(st, s);
    EXPECT_EQ(o.PointCache[0], (Point3D{-10, 0, 0}));
    EXPECT_EQ(o.PointsRotation, 180);
}

// Each further turn starts from whole numbers that were already rounded. 10 at 45 degrees is 7.07,
// stored as 7; turning (7, -7) by 45 more gives a length of 9.9, which is rounded to 10.
TEST(PointCache, RoundingAddsUpUntilTheNextRebuild)
{
    AppState st;
    FillCatalog(st.cat);
    CatalogEntry& e = st.cat.Catalog[kCube - 1];
    e.NumPoints = 1;
    // Only X gets a new formula. Y and Z keep the cube's own ones, which give 0 because dimensions
    // 2 and 3 are 0.
    SetFormula(e, 0, 0, 0, 100, false);
    const int s = AddCube(st, 0, 0, 0, 10, 0, 0);
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[s];
    o.RZ = 45;                                    // -45 from (10, 0): (7, -7)
    UpdatePointCache(st, s);
    EXPECT_EQ(o.PointCache[0], (Point3D{7, -7, 0}));
    o.RZ = 90;                                    // -45 more from the rounded point
    UpdatePointCache(st, s);
    EXPECT_EQ(o.PointCache[0], (Point3D{0, -10, 0}));
    o.RZ = 0;
    UpdatePointCache(st, s);
    EXPECT_EQ(o.PointCache[0], (Point3D{10, 0, 0}));
}

// ---- round objects --------------------------------------------------------------

class RoundTest : public ::testing::Test {
protected:
    // Builds report a wrong segment count through st.ui, so the recorder is connected here, before
    // a test makes its first object.
    void SetUp() override
    {
        FillCatalog(st.cat);
        st.ui = &ui;
        ui.watch(st.doc);
    }
    // Type numbers count from 1, polygons from 0. The polygons belong to the catalogue entry of
    // the type and not to the object, so a later build of another object of the same type replaces
    // what this returns.
    const CatalogPolygon& P(int type, int i) const { return st.cat.Catalog[type - 1].Polygons[i]; }
    AppState st;
    test::RecordingUi ui;
};

// The flags in round stand in the order of types. CurCatIndex is moved to the object's type even
// when the answer is no, so callers can rely on it after either result.
TEST_F(RoundTest, IsRoundObjectByTypeKey)
{
    const int types[] = {kCube, kCylinder, kCone, kCustom, kLamp, kLine, kHCylinder};
    const bool round[] = {false, true, true, true, false, false, true};
    for (int i = 0; i < 7; ++i) {
        const int s = AddObject(st, types[i]);
        EXPECT_EQ(IsRoundObject(st, s), round[i]) << i;
        EXPECT_EQ(st.cat.CurCatIndex, types[i] - 1);
    }
    const int s = AddObject(st, 0);
    // An empty type text counts as not round and does not throw.
    uvo::test::Setup(st).scene().Objects[s].TypeNo.clear();
    EXPECT_FALSE(IsRoundObject(st, s));
}

// The given count goes into the object's dimension 6; used is the count the polygons must show
// afterwards, and message tells whether a status text is expected.
struct SegmentCase {
    Int16 given, used;
    bool message;
    friend void PrintTo(const SegmentCase& c, std::ostream* os)
    {
        *os << c.given << " segments";
    }
};
class SegmentClamp : public RoundTest, public ::testing::WithParamInterface<SegmentCase> {};
// Counts from 4 to 16 are taken as they are. Anything else is drawn with 8 segments and reported
// by object name, while the stored dimension keeps the wrong value.
TEST_P(SegmentClamp, OutOfRangeBecomesEightWithStatus)
{
    const SegmentCase c = GetParam();
    const int s = AddCylinder(st, 0, 0, 0, 20, 10, c.given);
    uvo::test::Setup(st).scene().Objects[s].ObjectName = QStringLiteral("Tower");
    // The dash is a mark: if it is still there after the build, the status was neither written nor
    // cleared.
    ui.lastStatus = QStringLiteral("-");
    BuildRoundObjectPolygons(st, s);
    EXPECT_EQ(st.doc.scene().Objects[s].Dims[6], c.given);  // the drawing stores nothing
    EXPECT_EQ(ui.lastStatus, c.message ? QStringLiteral("Wrong value for sides in Tower") : QStringLiteral("-"));
    // A point list starts with its corner count in two digits. The first polygon is a cap with one
    // corner per segment, so these digits are the number of segments really used.
    EXPECT_EQ(P(kCylinder, 0).PointList.left(2).toInt(), c.used);
}
// 3 and 17 lie just outside the range, 4 and 16 are its ends, and 0 and -5 make sure that an empty
// or negative count is handled the same way.
INSTANTIATE_TEST_SUITE_P(Limits, SegmentClamp,
                         ::testing::Values(SegmentCase{3, 8, true}, SegmentCase{17, 8, true},
                                           SegmentCase{4, 4, false}, SegmentCase{16, 16, false},
                                           SegmentCase{0, 8, true}, SegmentCase{-5, 8, true}),
                         test::CaseName<SegmentCase>);

// A point list is a corner count followed by two-digit point numbers: "0400040501" is 4 corners at
// 0, 4, 5, 1. Polygons 0 and 1 are the caps and 2 to 5 the sides; 6 to 11 repeat the same six
// faces with the corners in reverse. That makes 2 * (4 + 2) = 12.
TEST_F(RoundTest, CylinderOfFourSegments)
{
    const int s = AddCylinder(st, 0, 0, 0, 20, 10, 4);
    BuildRoundObjectPolygons(st, s);
    const auto& pc = st.doc.scene().Objects[s].PointCache;
    // Points 0 to 3 are the lower ring and 4 to 7 the upper one, both beginning in the east and
    // going towards north. Diameter 20 gives radius 10, and height 10 is split into -5 and 5.
    const Point3D expected[8] = {{10, 0, -5}, {0, 10, -5}, {-10, 0, -5}, {0, -10, -5},
                                 {10, 0, 5},  {0, 10, 5},  {-10, 0, 5},  {0, -10, 5}};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(pc[i], expected[i]) << i;
    EXPECT_EQ(P(kCylinder, 0).PointList, QStringLiteral("0407060504"));
    EXPECT_EQ(P(kCylinder, 1).PointList, QStringLiteral("0400010203"));
    EXPECT_EQ(P(kCylinder, 2).PointList, QStringLiteral("0400040501"));
    EXPECT_EQ(P(kCylinder, 5).PointList, QStringLiteral("0403070400"));
    EXPECT_EQ(P(kCylinder, 6).PointList, QStringLiteral("0404050607"));
    EXPECT_EQ(P(kCylinder, 11).PointList, QStringLiteral("0400040703"));
    for (int i = 0; i < 12; ++i) {
        // Order runs against the index, from 11 for the first polygon down to 0 for the last,
        // while SideIndex runs with it.
        EXPECT_EQ(P(kCylinder, i).Order, 11 - i);
        EXPECT_EQ(P(kCylinder, i).SideIndex, i);
        EXPECT_TRUE(P(kCylinder, i).Orientation);
    }
    EXPECT_EQ(P(kCylinder, 2).CornerCode, QStringLiteral("a/*nxn"));
    EXPECT_EQ(P(kCylinder, 0).CornerCode, QStringLiteral("a/xnyn"));
    EXPECT_EQ(P(kCylinder, 7).CornerCode, QStringLiteral("ai/xnxn"));
    // Side 5 belongs to the first set of faces and is shown in the views. Polygon 8 is side 2
    // again with reversed corners and is hidden, so the same edges are not shown twice.
    EXPECT_TRUE(P(kCylinder, 5).ShowInViews);
    EXPECT_FALSE(P(kCylinder, 8).ShowInViews);
    EXPECT_TRUE(P(kCylinder, 0).ShowInViews);   // caps keep the catalogue's value
    EXPECT_FALSE(st.doc.scene().Objects[s].PointsDirty);
    EXPECT_EQ(st.doc.scene().Objects[s].PointsRotation, 0);
}

// Sixteen segments are the upper limit and give 2 * (16 + 2) = 36 polygons, indexes 0 to 35. Side
// 17 is the last of its set and closes the ring: it joins points 15 and 31 back to 16 and 0.
TEST_F(RoundTest, CylinderOfSixteenSegmentsFillsTheTable)
{
    const int s = AddCylinder(st, 0, 0, 0, 20, 10, 16);
    BuildRoundObjectPolygons(st, s);
    EXPECT_EQ(P(kCylinder, 35).Order, 0);
    EXPECT_EQ(P(kCylinder, 0).Order, 35);
    EXPECT_EQ(P(kCylinder, 17).PointList, QStringLiteral("0415311600"));
    EXPECT_EQ(P(kCylinder, 18).PointList, QStringLiteral("1616171819202122232425262728293031"));
}

// Radius 5 in steps of 30 degrees puts point 1 at (4.33, 2.5) and point 2 at (2.5, 4.33). Both
// halves must come out as 3; without the small addition the Y of point 1 could fall to 2.
TEST_F(RoundTest, AddedThousandthLiftsTheRingY)
{
    const int s = AddCylinder(st, 0, 0, 0, 10, 10, 12);
    BuildRoundObjectPolygons(st, s);
    const auto& pc = st.doc.scene().Objects[s].PointCache;
    EXPECT_EQ(pc[1].X, 4);
    EXPECT_EQ(pc[1].Y, 3);
    EXPECT_EQ(pc[2].X, 3);
    EXPECT_EQ(pc[2].Y, 4);
}

// Cylinders and custom shapes split an odd height differently. A cylinder of height 5 goes from -3
// to 2 and keeps its full height. In a custom shape each half is rounded to the even number, so 5
// becomes -2 to 2 and 7 becomes -4 to 4.
TEST_F(RoundTest, OddHeights)
{
    const int c = AddCylinder(st, 0, 0, 0, 20, 5, 4);
    BuildRoundObjectPoints(st, c);
    EXPECT_EQ(st.doc.scene().Objects[c].PointCache[0].Z, -3);
    EXPECT_EQ(st.doc.scene().Objects[c].PointCache[4].Z, 2);
    for (auto [height, lo, hi] : {std::tuple{5, -2, 2}, std::tuple{7, -4, 4}}) {
        const int s = AddObject(st, kCustom);
        CustomShape& cs = uvo::test::Setup(st).scene().CustomShapes[s];
        // With three corners the lower outline takes points 0 to 2, so point 3 is the first of the
        // upper one.
        cs.PointCount = 3;
        cs.ShapeHeight = Int16(height);
        BuildRoundObjectPoints(st, s);
        EXPECT_EQ(st.doc.scene().Objects[s].PointCache[0].Z, lo);
        EXPECT_EQ(st.doc.scene().Objects[s].PointCache[3].Z, hi);
    }
}

// The ring takes points 0 to 7 and the apex is the single point 8, placed by dimensions 3 and 4.
// There is one base and no second cap, so the table has 2 * (8 + 1) = 18 polygons: 0 is the base,
// 1 to 8 the triangles, and 9 to 17 the same faces reversed.
TEST_F(RoundTest, ConeOfEightSegments)
{
    const int s = AddObject(st, kCone);
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[s];
    o.Dims[1] = 20;
    o.Dims[2] = 20;
    o.Dims[3] = 3;
    o.Dims[4] = -4;
    o.Dims[5] = 9;
    o.Dims[6] = 8;
    BuildRoundObjectPolygons(st, s);
    EXPECT_EQ(o.PointCache[0], (Point3D{10, 0, -5}));
    EXPECT_EQ(o.PointCache[8], (Point3D{3, -4, 4}));
    EXPECT_EQ(P(kCone, 0).PointList, QStringLiteral("080001020304050607"));
    EXPECT_EQ(P(kCone, 1).PointList, QStringLiteral("03000801"));
    EXPECT_EQ(P(kCone, 8).PointList, QStringLiteral("03070800"));
    EXPECT_EQ(P(kCone, 9).PointList, QStringLiteral("080706050403020100"));
    EXPECT_EQ(P(kCone, 17).PointList, QStringLiteral("03000807"));
    EXPECT_EQ(P(kCone, 17).SideIndex, 17);
    EXPECT_EQ(P(kCone, 0).Order, 17);
    EXPECT_EQ(P(kCone, 17).Order, 0);
}

// The first outline becomes points 0 to 2 at the bottom, the second points 3 to 5 at the top. The
// caps run the other way round than a cylinder's: polygon 0 lists 3, 4, 5 upwards and polygon 1
// lists 2, 1, 0. Five faces and their reverses fill indexes 0 to 9.
TEST_F(RoundTest, CustomPrismOfThreeCorners)
{
    const int s = AddObject(st, kCustom);
    CustomShape& cs = SetOutline(st, s, 10, {{0, 0}, {10, 0}, {0, 10}}, {{1, 1}, {5, 1}, {1, 5}});
    cs.Pt[3] = {99, 99};   // beyond PointCount: no part
    BuildRoundObjectPolygons(st, s);
    const auto& pc = st.doc.scene().Objects[s].PointCache;
    EXPECT_EQ(pc[1], (Point3D{10, 0, -5}));
    EXPECT_EQ(pc[3], (Point3D{1, 1, 5}));
    EXPECT_EQ(pc[5], (Point3D{1, 5, 5}));
    EXPECT_EQ(P(kCustom, 0).PointList, QStringLiteral("03030405"));
    EXPECT_EQ(P(kCustom, 1).PointList, QStringLiteral("03020100"));
    EXPECT_EQ(P(kCustom, 2).PointList, QStringLiteral("0401040300"));
    EXPECT_EQ(P(kCustom, 4).PointList, QStringLiteral("0400030502"));
    EXPECT_EQ(P(kCustom, 5).PointList, QStringLiteral("03050403"));
    EXPECT_EQ(P(kCustom, 9).Order, 0);
}

// Each step turns the object about one axis and reads a point whose move is unmistakable. RZ takes
// (x, y) to (y, -x), RX takes (y, z) to (z, -y) and RY takes (x, z) to (z, -x), for 90 degrees
// each.
TEST_F(RoundTest, RotationsTurnOnlyWhenAsked)
{
    const int s = AddCylinder(st, 0, 0, 0, 20, 10, 4);
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[s];
    o.RX = -90;                           // negative RX with RZ 0: no turn
    BuildRoundObjectPolygons(st, s);
    EXPECT_EQ(o.PointCache[0], (Point3D{10, 0, -5}));
    EXPECT_EQ(o.PointsRotation, 0);
    o.RX = 0;
    o.RZ = 90;                            // east towards south
    BuildRoundObjectPolygons(st, s);
    EXPECT_EQ(o.PointCache[0], (Point3D{0, -10, -5}));
    EXPECT_EQ(o.PointsRotation, 90);
    o.RZ = 0;
    o.RX = 90;                            // north towards down
    BuildRoundObjectPolygons(st, s);
    EXPECT_EQ(o.PointCache[1], (Point3D{0, -5, -10}));
    o.RX = 0;
    o.RY = 90;                            // east towards down
    BuildRoundObjectPolygons(st, s);
    EXPECT_EQ(o.PointCache[0], (Point3D{-5, 0, -10}));
    o.RY = -90;
    // A full turn about Z moves nothing, but a nonzero RZ lets the negative RY through, which
    // alone would be skipped like the RX above. (10, 0, -5) turned by -90 about Y is (5, 0, 10).
    o.RZ = 360;                           // all three passes with RZ set
    BuildRoundObjectPolygons(st, s);
    EXPECT_EQ(o.PointCache[0], (Point3D{5, 0, 10}));
}

TEST_F(RoundTest, ThreeTurnsRunAboutXThenYThenZ)
{
    // Turns about different axes do not commute: the result pins the order
    // of the three passes, and each pass runs over all points first.
    const int s = AddCylinder(st, 0, 0, 0, 20, 10, 4);
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[s];
    o.RX = 90;
    o.RY = 90;
    o.RZ = 90;
    BuildRoundObjectPolygons(st, s);
    // Point 0 starts at (10, 0, -5), goes to (10, -5, 0) about X, to (0, -5, -10) about Y and to
    // (-5, 0, -10) about Z.
    EXPECT_EQ(o.PointCache[0], (Point3D{-5, 0, -10}));
    EXPECT_EQ(o.PointCache[1], (Point3D{-5, 10, 0}));
    EXPECT_EQ(o.PointCache[4], (Point3D{5, 0, -10}));
    EXPECT_EQ(o.PointsRotation, 90);
    // The point order and the polygon table do not depend on the turns.
    EXPECT_EQ(P(kCylinder, 0).PointList, QStringLiteral("0407060504"));
    EXPECT_EQ(P(kCylinder, 2).PointList, QStringLiteral("0400040501"));

    o.RY = 0;                                     // about X, then about Z
    BuildRoundObjectPolygons(st, s);
    EXPECT_EQ(o.PointCache[1], (Point3D{-5, 0, -10}));
}

// Seven segments and odd angles make nearly every coordinate a rounded one. The results agree only
// because each build starts again from the unturned points, unlike UpdatePointCache, which turns
// what is in the cache.
TEST_F(RoundTest, RoundPointsDoNotDriftBetweenBuilds)
{
    const int s = AddCylinder(st, 0, 0, 0, 20, 10, 7);
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[s];
    o.RZ = 33;
    o.RX = 17;
    BuildRoundObjectPolygons(st, s);
    const auto first = o.PointCache;
    BuildRoundObjectPolygons(st, s);
    EXPECT_EQ(o.PointCache, first);
}

// The half cylinder's extra step must be applied once to fresh cylinder points; applied to its own
// result it would move them again. BuildRoundObjectPoints leaves that step out, so point 1 is (0,
// 10, -5) there and (0, 0, -10) after a full build.
TEST_F(RoundTest, HalfCylinderIsBuiltFromTheCylinderOncePerBuild)
{
    const int s = AddObject(st, kHCylinder);
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[s];
    o.Dims[1] = o.Dims[2] = o.Dims[3] = o.Dims[4] = 20;
    o.Dims[5] = 10;
    o.Dims[6] = 4;
    BuildRoundObjectPolygons(st, s);
    const auto first = o.PointCache;
    EXPECT_EQ(first[0], (Point3D{10, 0, 0}));
    EXPECT_EQ(first[1], (Point3D{0, 0, -10}));
    EXPECT_EQ(first[5], (Point3D{0, -10, -10}));
    BuildRoundObjectPolygons(st, s);
    EXPECT_EQ(o.PointCache, first);
    // The unturned points are the cylinder's.
    BuildRoundObjectPoints(st, s);
    EXPECT_EQ(o.PointCache[1], (Point3D{0, 10, -5}));
}

// With a memo, every build gives what a build without one gives: through
// changes of the turns, the dimensions, the outline, the segment count and
// the type, after the points were overwritten in between (the export puts
// the unturned ones back), and for half cylinders built again and again.
TEST_F(RoundTest, TheMemoGivesTheSameBuildAsNone)
{
    // One memo serves all four objects and all steps below, so entries of one object must not leak
    // into the build of another. The second state is built without a memo and gives the expected
    // values.
    RoundBuildMemo memo;
    AppState fresh;
    FillCatalog(fresh.cat);
    test::RecordingUi freshUi;
    fresh.ui = &freshUi;
    const int cyl = AddCylinder(st, 0, 0, 0, 20, 10, 8);
    const int cone = AddObject(st, kCone, 5, 5, 0);
    uvo::test::Setup(st).scene().Objects[cone].Dims = {0, 20, 16, 3, -2, 30, 6};
    const int cust = AddObject(st, kCustom);
    // The reference stays usable through every buildAll, because scenes are copied from st to
    // fresh and not back.
    CustomShape& cs =
        SetOutline(st, cust, 9, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 0}, {8, 0}, {8, 8}, {0, 8}});
    const int half = AddObject(st, kHCylinder);
    uvo::test::Setup(st).scene().Objects[half].Dims = {0, 20, 20, 20, 20, 10, 5};
    uvo::test::Setup(st).scene().Objects[half].RZ = 10;

    // Before each build the reference state receives st's scene and catalogue, so both sides start
    // from the same points and polygons and only the memo differs.
    auto buildAll = [&](const char* step) {
        SCOPED_TRACE(step);
        for (int s : {cyl, cone, cust, half}) {
            uvo::test::Setup(fresh).scene() = uvo::test::Setup(st).scene();
            fresh.cat.Catalog = st.cat.Catalog;
            BuildRoundObjectPolygons(fresh, s);
            BuildRoundObjectPolygons(st, s, &memo);
            const ObjectRecord& a = st.doc.scene().Objects[s];
            const ObjectRecord& b = fresh.doc.scene().Objects[s];
            EXPECT_EQ(a.PointCache, b.PointCache) << s;
            EXPECT_EQ(a.PointsRotation, b.PointsRotation) << s;
            EXPECT_EQ(a.PointsDirty, b.PointsDirty) << s;
            EXPECT_EQ(a.Dims, b.Dims) << s;
            EXPECT_EQ(st.cat.CurCatIndex, fresh.cat.CurCatIndex) << s;
            // The polygons of all types are compared, not just the built type's, so a write into a
            // wrong catalogue entry is noticed too.
            for (std::size_t t = 0; t < st.cat.Catalog.size(); ++t)
                EXPECT_EQ(st.cat.Catalog[t].Polygons, fresh.cat.Catalog[t].Polygons) << s << " " << t;
        }
    };
    buildAll("first build");
    buildAll("unchanged");
    uvo::test::Setup(st).scene().Objects[cyl].RZ = 25;
    uvo::test::Setup(st).scene().Objects[cone].RX = 40;
    buildAll("turned");
    uvo::test::Setup(st).scene().Objects[cyl].Dims[6] = 12;
    uvo::test::Setup(st).scene().Objects[cone].Dims[4] = 7;
    buildAll("other segments and apex");
    // This call gets no memo, so nothing tells the memo that the turned points are gone. The next
    // build must still restore the turn by 25.
    BuildRoundObjectPoints(st, cyl);
    buildAll("points overwritten");
    cs.Pt[2] = {12, 12};
    buildAll("outline changed");
    // Twenty sides are over the limit of 16. The status text has to come from the build with the
    // memo as well, hence both recorders are cleared first.
    uvo::test::Setup(st).scene().Objects[cone].Dims[6] = 20;
    freshUi.lastStatus.clear();
    ui.lastStatus.clear();
    buildAll("too many segments");
    EXPECT_EQ(ui.lastStatus, QStringLiteral("Wrong value for sides in Obj1"));
    // The dimensions stay the same and only the type changes, so a memo that compared dimensions
    // alone would hand out cylinder points for a cone.
    uvo::test::Setup(st).scene().Objects[cyl].TypeNo = QString::number(kCone);
    buildAll("type changed");
    buildAll("half cylinder again");
}

}  // namespace
