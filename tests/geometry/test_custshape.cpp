// The shape editor's drawing box: corner places, the hit test, the read-out
// and the drop of a dragged corner, the picture of the box and of a drag.
#include "geo_fixture.h"
#include "geometry/custshape.h"

#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::geotest;

namespace {

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

ShapeRing Ring(std::initializer_list<Point2D> corners)
{
    ShapeRing r{};
    int k = 0;
    for (Point2D p : corners) r[k++] = p;
    return r;
}

QRgb Pixel(const QImage& img, int x, int y) { return img.pixel(x, y) | 0xff000000u; }

// Writing is smoothed at its edges: somewhere in r a pixel mostly of the
// number's orange.
bool OrangeIn(const QImage& img, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = At(img, x, y);
            if (c.red() > 220 && c.green() > 100 && c.green() < 190 && c.blue() < 120) return true;
        }
    return false;
}

}  // namespace

TEST(CustShapeGeometry, DrawingRoundsTheCentreFirstTheMouseFloorsTheExactPlace)
{
    // An odd box: the centre lies half-way between pixels.
    const ShapeBox box{391, 301, 2.5};
    // Drawing: centre 195.5 -> 196 (even), 150.5 -> 150; then 2.5 * 3 + 196 = 203.5 -> 204.
    EXPECT_EQ(DrawnCornerPixel(box, {3, 1}), QPoint(204, 148));   // 150 - 2.5 = 147.5 -> 148
    // The mouse: floor(7.5 + 195.5) = 203, floor(-2.5 + 150.5) = 148.
    EXPECT_EQ(FoundCornerPixel(box, {3, 1}), QPoint(203, 148));
    // X grows to the right, Y upward.
    const ShapeBox even{400, 300, 2};
    EXPECT_EQ(FoundCornerPixel(even, {10, 10}), QPoint(220, 130));
    EXPECT_EQ(FoundCornerPixel(even, {-10, -10}), QPoint(180, 170));
}

TEST(CustShapeGeometry, TheHitTestTakesTheFirstCornerWithinSevenPixels)
{
    const ShapeBox box{400, 300, 2};
    const ShapeRing ring = Ring({{0, 0}, {3, 0}, {50, 50}});
    // Both corner 1 (206, 150) and corner 2 (200, 150) are in reach: the lower number wins.
    EXPECT_EQ(HitCorner(box, ring, 3, QPointF(203, 150)), 0);
    EXPECT_EQ(HitCorner(box, ring, 3, QPointF(212, 150)), 1);
    // Strictly less than 8 pixels away in both directions.
    EXPECT_EQ(HitCorner(box, ring, 3, QPointF(300 - 7.9, 50 + 7.9)), 2);
    EXPECT_EQ(HitCorner(box, ring, 3, QPointF(308, 50)), -1);
    EXPECT_EQ(HitCorner(box, ring, 3, QPointF(300, 42)), -1);
    // Only the corners of the count are found; a count of 0 finds none.
    EXPECT_EQ(HitCorner(box, ring, 2, QPointF(300, 50)), -1);
    EXPECT_EQ(HitCorner(box, ring, 0, QPointF(200, 150)), -1);
    // A count beyond the ten corners of a ring reads no further.
    EXPECT_EQ(HitCorner(box, ring, 12, QPointF(0, 0)), -1);
}

TEST(CustShapeGeometry, ReadoutAndDropDifferAtExactHalves)
{
    struct Case {
        double units;
        int readout;
        std::optional<Int16> drop;
    };
    const Case cases[] = {
        {2.5, 3, Int16(2)},   {3.5, 4, Int16(4)},     {-1.5, -1, Int16(-2)}, {0.49, 0, Int16(0)},
        {600.4, 600, Int16(600)}, {600.6, 601, std::nullopt}, {-600.5, -600, Int16(-600)},
        {-601, -601, std::nullopt}, {1e6, 1000000, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadoutValue(c.units), c.readout) << c.units;
        EXPECT_EQ(DropValue(c.units), c.drop) << c.units;
    }
    // At zoom 2, 24 pixels right of and 8 below the centre.
    const ShapeBox box{400, 300, 2};
    EXPECT_EQ(ReadoutValue(UnitsX(box, 224)), 12);
    EXPECT_EQ(ReadoutValue(UnitsY(box, 158)), -4);
}

TEST(CustShapeGeometry, MousePositionTexts)
{
    EXPECT_EQ(MousePositionText(1000, 12, -4, true, -1), QStringLiteral("--> X:12  Y:-4"));
    EXPECT_EQ(MousePositionText(1000, 12, -4, true, 2), QStringLiteral("--> X:12  Y:-4"));
    EXPECT_EQ(MousePositionText(1000, 12, -4, false, -1), QStringLiteral("X:12  Y:-4"));
    EXPECT_EQ(MousePositionText(1000, 12, -4, false, 2), QStringLiteral("X:12  Y:-4 | Point 3"));
    EXPECT_EQ(MousePositionText(4000, 0, 0, false, 0), QStringLiteral("X:0  Y:0 | Punkt 1"));
}

TEST(CustShapeGeometry, NeighboursWrapAndMoveStepsPointTheirWay)
{
    EXPECT_EQ(DragNeighbours(0, 5), std::make_pair(4, 1));
    EXPECT_EQ(DragNeighbours(4, 5), std::make_pair(3, 0));
    EXPECT_EQ(DragNeighbours(2, 5), std::make_pair(1, 3));
    EXPECT_EQ(MoveAllStep(0), QPoint(-1, 0));
    EXPECT_EQ(MoveAllStep(1), QPoint(0, 1));  // north: up in the drawing
    EXPECT_EQ(MoveAllStep(2), QPoint(1, 0));
    EXPECT_EQ(MoveAllStep(3), QPoint(0, -1));
}

TEST(CustShapePicture, AxesRingsNumbersAndTheSelectedCorner)
{
    ShapeDrawing d;
    d.box = {400, 300, 2};
    d.edited = Ring({{-40, -30}, {40, -30}, {40, 30}, {-40, 30}});
    d.other = Ring({{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
    d.count = 4;
    d.selected = 2;
    QImage img;
    EXPECT_EQ(DrawShapePicture(img, d), 2);
    ASSERT_EQ(img.size(), QSize(400, 300));
    EXPECT_EQ(Pixel(img, 5, 290), kShapeBack);
    // The axes through the centre, in light grey.
    EXPECT_EQ(Pixel(img, 200, 5), 0xffbebebeu);
    EXPECT_EQ(Pixel(img, 5, 150), 0xffbebebeu);
    // The edited ring in black: its bottom edge at y = 150 + 60; the other ring in grey.
    EXPECT_EQ(Pixel(img, 150, 210), 0xff000000u);
    EXPECT_EQ(Pixel(img, 180, 190), 0xff808080u);
    // The selected corner (40, 30) at (280, 90): the large circle, 4 pixels out.
    EXPECT_TRUE(Near(img, 284, 90, RgbValue(0, 0, 128)));
    // Another corner (-40, 30) at (120, 90): the small circle, 2 pixels out, and
    // its number in orange below and right of it.
    EXPECT_TRUE(Near(img, 122, 90, RgbValue(0, 100, 0)));
    EXPECT_FALSE(AnyPixel(img, QRect(275, 85, 11, 11), RgbValue(0, 100, 0)));
    EXPECT_TRUE(OrangeIn(img, QRect(120, 93, 14, 20)));
    EXPECT_FALSE(OrangeIn(img, QRect(100, 70, 20, 20)));
    // The header in the top left corner.
    EXPECT_TRUE(AnyPixel(img, QRect(0, 0, 60, 16), RgbValue(0, 0, 0)));
}

TEST(CustShapePicture, ASelectionBeyondTheCountGoesBackToTheFirstCorner)
{
    ShapeDrawing d;
    d.box = {400, 300, 2};
    d.edited = Ring({{-40, -30}, {40, -30}, {40, 30}});
    d.count = 3;
    d.selected = 5;
    QImage img;
    EXPECT_EQ(DrawShapePicture(img, d), 0);
    // Corner 1 (-40, -30) at (120, 210) gets the large circle.
    EXPECT_TRUE(Near(img, 124, 210, RgbValue(0, 0, 128)));
}

TEST(CustShapePicture, NoCornersShowOnlyTheAxes)
{
    ShapeDrawing d;
    d.box = {200, 100, 2};
    d.count = 0;
    d.selected = 3;
    QImage img;
    EXPECT_EQ(DrawShapePicture(img, d), 3);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb want = x == 100 || y == 50 ? 0xffbebebeu : kShapeBack;
            ASSERT_EQ(Pixel(img, x, y), want) << x << "," << y;
        }
}

TEST(CustShapePicture, TheDragInvertsUnderTheMarkerAndDrawsTheRubberLines)
{
    QImage img;
    ClearShapePicture(img, {200, 100, 2});
    QImage marker = img;
    DrawShapeDrag(marker, {QPointF(60, 40), false, {}, {}});
    // The marker inverts the background where it lies; no line yet.
    EXPECT_EQ(Pixel(marker, 60, 40), 0xff000000u | (~kShapeBack & 0xffffffu));
    EXPECT_EQ(Pixel(marker, 100, 40), 0xffbebebeu);
    EXPECT_EQ(Pixel(marker, 130, 40), kShapeBack);
    QImage lines = img;
    DrawShapeDrag(lines, {QPointF(60, 40), true, QPoint(160, 40), QPoint(60, 90)});
    // The lines run from the mouse to the two neighbours and differ from the background.
    EXPECT_NE(Pixel(lines, 130, 40), kShapeBack);
    EXPECT_NE(Pixel(lines, 60, 80), kShapeBack);
    EXPECT_EQ(Pixel(lines, 130, 60), kShapeBack);
}
