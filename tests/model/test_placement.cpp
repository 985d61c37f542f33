// The stored window placement within the screen.
#include "windowrules/placement.h"

#include <gtest/gtest.h>

#include <limits>

using namespace uvo;

namespace {

TEST(WindowPlacement, BroughtWithinTheScreen)
{
    const QRect screen(0, 0, 1280, 1000);
    const QSize least(267, 267);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double l, t, w, h;
        QRect want;
    } cases[] = {
        {100, 50, 500, 400, QRect(100, 50, 500, 400)},           // fits: unchanged
        {0, 0, 143165576, 143165576, QRect(0, 0, 1280, 1000)},   // 2147483648 twips
        {0, 0, 666667, 666667, QRect(0, 0, 1280, 1000)},         // 1e7 twips
        {1000, 900, 500, 400, QRect(780, 600, 500, 400)},        // pulled back onto the screen
        {-5000, -1e30, 500, 400, QRect(0, 0, 500, 400)},
        {3.4e38, 3.4e38, 500, 400, QRect(780, 600, 500, 400)},
        {100, 100, 10, -400, QRect(100, 100, 267, 267)},         // below the minimum
        {nan, nan, nan, nan, QRect(0, 0, 267, 267)},
        {inf, -inf, inf, 300, QRect(0, 0, 267, 300)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClampWindowRect(c.l, c.t, c.w, c.h, screen, least), c.want)
            << c.l << " " << c.t << " " << c.w << " " << c.h;
    }
    // A screen that does not start at the origin (a second monitor, a panel).
    EXPECT_EQ(ClampWindowRect(0, 0, 500, 400, QRect(1280, 24, 1024, 744), least), QRect(1280, 24, 500, 400));
    // A screen smaller than the minimum: the screen wins.
    EXPECT_EQ(ClampWindowRect(0, 0, 500, 400, QRect(0, 0, 200, 150), least), QRect(0, 0, 200, 150));
    // No screen at all: the size is still bounded.
    const QRect none = ClampWindowRect(0, 0, 1e12, 1e12, QRect(), least);
    EXPECT_LE(none.width(), 16384);
    EXPECT_LE(none.height(), 16384);
}

}  // namespace
