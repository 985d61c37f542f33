// The line writer of the views: the line rule, lines far outside the
// picture, rectangles, stamped name pictures and the marks of what was drawn.
#include "geo_fixture.h"
#include "geometry/pixels.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <climits>
#include <random>

using namespace uvo;
using namespace uvo::geotest;

namespace {

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

constexpr QRgb kInk = 0xffe0e0e0u;
constexpr QRgb kGround = 0xff000080u;

QImage Blank(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 128));
    return img;
}

PixelSet Inked(const QImage& img)
{
    PixelSet s;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == kInk) s.insert({x, y});
    return s;
}

struct LineCase {
    QPoint a, b;
    std::vector<std::pair<int, int>> pixels;
};

TEST(PixelLineRule, OnePixelPerStepNearestTheLineHalvesUpOrLeft)
{
    const LineCase cases[] = {
        {{1, 1}, {1, 1}, {{1, 1}}},                                  // a point
        {{0, 2}, {4, 2}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},  // both ends lit
        {{3, 0}, {3, 2}, {{3, 0}, {3, 1}, {3, 2}}},
        {{0, 0}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},
        {{0, 0}, {2, 1}, {{0, 0}, {1, 0}, {2, 1}}},                  // the half goes up
        {{0, 1}, {2, 0}, {{0, 1}, {1, 0}, {2, 0}}},                  // up again, rising
        {{0, 0}, {1, 2}, {{0, 0}, {0, 1}, {1, 2}}},                  // and left when steep
        {{0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {{0, 0}, {10, 3}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 2}, {9, 3}, {10, 3}}},
    };
    for (const LineCase& c : cases) {
        for (bool reversed : {false, true}) {
            QImage img = Blank(12, 6);
            const PixelTarget t = PixelsOf(img);
            if (reversed) PixelLine(t, c.b, c.a, kInk);
            else PixelLine(t, c.a, c.b, kInk);
            EXPECT_EQ(Inked(img), PixelSet(c.pixels.begin(), c.pixels.end()))
                << c.a.x() << "," << c.a.y() << " - " << c.b.x() << "," << c.b.y() << (reversed ? " reversed" : "");
        }
    }
}

// Lines of any length and place, also far outside the picture and at the
// ends of the integer range, give inside the picture exactly the rule's
// pixels.
TEST(PixelLineRule, ClippedLinesKeepTheirPixels)
{
    std::mt19937 rng(22);
    const int w = 40, h = 30;
    auto coordinate = [&](int pick) {
        switch (pick % 4) {
        case 0: return int(std::uniform_int_distribution<int>(-5, 45)(rng));
        case 1: return int(std::uniform_int_distribution<int>(-3000, 3000)(rng));
        case 2: return int(std::uniform_int_distribution<int>(-2000000000, 2000000000)(rng));
        default: return std::uniform_int_distribution<int>(0, 1)(rng) ? INT_MAX : INT_MIN;
        }
    };
    for (int n = 0; n < 3000; ++n) {
        QPoint a(coordinate(n), coordinate(n / 4)), b(coordinate(n / 16), coordinate(n / 64));
        // Short ones too; near the ends of the range they stop at the end.
        const auto beside = [](int v, int d) { return int(std::clamp<long long>(0LL + v + d, INT_MIN, INT_MAX)); };
        if (n % 5 == 0) b = QPoint(beside(a.x(), (n % 7) - 3), beside(a.y(), (n % 11) - 5));
        QImage img = Blank(w, h);
        PixelLine(PixelsOf(img), a, b, kInk);
        ASSERT_EQ(Inked(img), RulePixels(a, b, w, h)) << a.x() << "," << a.y() << " - " << b.x() << "," << b.y();
    }
}

TEST(PixelLineRule, OutlinesLightEveryCornerAndShareTheirEdges)
{
    QImage img = Blank(40, 40);
    const PixelTarget t = PixelsOf(img);
    const QPoint spike[] = {{5, 2}, {9, 35}, {13, 3}};   // a narrow tip at the bottom
    PixelOutline(t, spike, 3, kInk);
    for (const QPoint& p : spike) EXPECT_EQ(img.pixel(p), kInk) << p.x() << "," << p.y();
    // The neighbour across the edge (13,3)-(9,35) draws it the other way
    // round: not one pixel more.
    const PixelSet before = Inked(img);
    const QPoint neighbour[] = {{13, 3}, {9, 35}, {30, 20}};
    PixelOutline(t, neighbour, 3, kInk);
    PixelSet alone;
    {
        QImage other = Blank(40, 40);
        PixelOutline(PixelsOf(other), neighbour, 3, kInk);
        alone = Inked(other);
    }
    PixelSet both = before;
    both.insert(alone.begin(), alone.end());
    EXPECT_EQ(Inked(img), both);
    PixelSet shared;
    for (const auto& p : before)
        if (alone.count(p)) shared.insert(p);
    EXPECT_EQ(shared, RulePixels({13, 3}, {9, 35}, 40, 40));
}

TEST(PixelRectTest, ClippedToThePicture)
{
    QImage img = Blank(10, 8);
    const PixelTarget t = PixelsOf(img);
    PixelRect(t, -202, 5, 3, 3, kInk);   // wholly left of the picture
    PixelRect(t, 3, -40, 2, 2, kInk);    // wholly above
    PixelRect(t, 12, 2, 4, 4, kInk);     // wholly right
    EXPECT_TRUE(Inked(img).empty());
    PixelRect(t, -1, 6, 3, 3, kInk);     // over the bottom left corner
    EXPECT_EQ(Inked(img), (PixelSet{{0, 6}, {1, 6}, {0, 7}, {1, 7}}));
}

// A name picture stamped into a view gives the pixels that the painter gives
// when it draws the picture there: over the cleared view, over outlines and
// dots, and cut at the edges.
TEST(PixelStampTest, SameAsThePainter)
{
    QFont font;
    const QFontMetrics fm(font);
    QImage name(fm.horizontalAdvance(QStringLiteral("Wall 12")), fm.height(), QImage::Format_ARGB32_Premultiplied);
    name.fill(Qt::transparent);
    {
        QPainter p(&name);
        p.setPen(QColor(255, 180, 0));
        p.drawText(QPointF(0, fm.ascent()), QStringLiteral("Wall 12"));
    }
    PixelStamp stamp = StampOf(name);
    QImage ours = Blank(90, 40);
    const PixelTarget t = PixelsOf(ours);
    for (int x = 0; x < 90; x += 3) PixelLine(t, {x, 0}, {89 - x, 39}, 0xff00ff00u);
    for (int y = 0; y < 40; y += 5) PixelRect(t, 0, y, 90, 1, 0xffc8c8ffu);
    QImage theirs = ours.copy();
    const QPoint places[] = {{10, 12}, {-20, 5}, {70, 30}, {40, -8}, {1000, 1000}};
    {
        QPainter p(&theirs);
        for (const QPoint& at : places) p.drawImage(at, name);
    }
    for (const QPoint& at : places) PixelStampAt(t, stamp, at.x(), at.y(), kGround);
    EXPECT_EQ(ours, theirs);
}

// A circle stamped into a view gives the pixels of the painter's circle there,
// for centres anywhere within a pixel in 256ths (as zooms such as 1.5 or 2.5
// place them), radii below a pixel and up to the largest stamp, filled or
// not. At other zooms and at the picture's edges the painter draws.
TEST(CircleStampTest, SameAsThePainter)
{
    std::mt19937 rng(7);
    const double zooms[] = {0.5, 0.75, 1, 1.5, 2.5, 3.25, 5, 6, 12.25, 0.7, 1.3, 1.65};
    CircleStamps stamps;
    QImage ours = Blank(160, 120), theirs = Blank(160, 120);
    const PixelTarget t = PixelsOf(ours);
    int drawn = 0;
    for (int n = 0; n < 1200; ++n) {
        const double z = zooms[n % 12];
        const QPointF centre(z * std::uniform_int_distribution<int>(-1, int(160 / z))(rng) + (n % 3 == 0 ? 0.5 : 0),
                             z * std::uniform_int_distribution<int>(-1, int(120 / z))(rng));
        const double radius = z * (n % 2 ? 0.5 : 1.0);
        const bool filled = n % 5 != 0;
        const QRgb pen = n % 4 ? 0xff00ff00u : 0xffffff00u, brush = 0xff000000u | (n * 2654435761u >> 8);
        const bool stamped = StampCircle(t, stamps, centre, radius, pen, filled, brush);
        const bool inside = centre.x() - radius >= 2 && centre.y() - radius >= 2 &&
                            centre.x() + radius + 2 < 160 && centre.y() + radius + 2 < 120;
        EXPECT_EQ(stamped, n % 12 < 9 && inside) << z;
        if (!stamped) continue;
        ++drawn;
        QPainter p(&theirs);
        p.setPen(QColor::fromRgba(pen));
        if (filled) p.setBrush(QColor::fromRgba(brush));
        p.drawEllipse(centre, radius, radius);
    }
    EXPECT_GT(drawn, 600);
    EXPECT_EQ(ours, theirs);
    EXPECT_FALSE(StampCircle(t, stamps, QPointF(10, 10), 40, 0xff00ff00u, false, 0));   // too large
}

TEST(TileMarksTest, MarksTheTilesUnderWhatIsDrawn)
{
    QImage img = Blank(100, 30);
    TileMarks marks;
    marks.reset(100, 30);
    PixelTarget t = PixelsOf(img);
    t.marks = &marks;
    EXPECT_EQ(marks.columns, 4);   // 32 pixels wide
    EXPECT_EQ(marks.rows, 4);      // 8 rows high
    auto marked = [&](int c, int r) { return marks.marked[std::size_t(r * marks.columns + c)] != 0; };
    PixelLine(t, {-50, 2}, {40, 2}, kInk);   // tiles 0 and 1 of the first row
    EXPECT_TRUE(marked(0, 0));
    EXPECT_TRUE(marked(1, 0));
    EXPECT_FALSE(marked(2, 0));
    EXPECT_FALSE(marked(0, 1));
    PixelRect(t, 99, 29, 5, 5, kInk);
    EXPECT_TRUE(marked(3, 3));
    int count = 0;
    for (std::uint8_t m : marks.marked) count += m;
    EXPECT_EQ(count, 3);
    marks.reset(100, 30);
    count = 0;
    for (std::uint8_t m : marks.marked) count += m;
    EXPECT_EQ(count, 0);
}

}  // namespace
