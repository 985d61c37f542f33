// A small catalogue and scene for the geometry tests, filled straight into
// the state (no catalogue file).
#pragma once

#include "geometry/views.h"
#include "model/appstate.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include "support/geo_catalog.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <set>
#include <utility>

namespace uvo::geotest {

// Fonts need a GUI application; the first test environment that runs makes one.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { test::EnsureApp<QGuiApplication>(); }
};

inline QColor At(const QImage& img, int x, int y)
{
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return QColor();
    return QColor(img.pixel(x, y));
}

// True when the pixel or one of its eight neighbours has the colour.
inline bool Near(const QImage& img, int x, int y, std::uint32_t rgb)
{
    const QColor want = ToQColor(rgb);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (At(img, x + dx, y + dy) == want) return true;
    return false;
}

inline bool AnyPixel(const QImage& img, const QRect& r, std::uint32_t rgb)
{
    const QColor want = ToQColor(rgb);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (At(img, x, y) == want) return true;
    return false;
}

using PixelSet = std::set<std::pair<int, int>>;

// The rule worked out point by point: along the longer axis (x when both are
// equal) one pixel per step from end to end, the one nearest to the exact
// line between the two pixel centres, of two equally near the one with the
// smaller coordinate; only those inside w x h.
inline PixelSet RulePixels(QPoint a, QPoint b, int w, int h)
{
    PixelSet s;
    const long long dx = (long long)b.x() - a.x(), dy = (long long)b.y() - a.y();
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    const long long start = xMajor ? a.x() : a.y(), limit = xMajor ? w : h;
    const long long dir = (xMajor ? dx : dy) >= 0 ? 1 : -1;
    // Only the steps whose major coordinate lies inside the picture.
    const long long k0 = std::max(0LL, dir > 0 ? -start : start - limit + 1);
    const long long k1 = std::min(steps, dir > 0 ? limit - 1 - start : start);
    for (long long k = k0; k <= k1; ++k) {
        // The major coordinate moves by one per step, the minor one by
        // minorDelta / steps; nearest of floor and ceil, ties downwards.
        const long long major = start + k * dir;
        const long long m0 = xMajor ? a.y() : a.x(), dm = xMajor ? dy : dx;
        long long minor = m0;
        if (steps > 0) {
            const __int128 num = __int128(m0) * steps + __int128(dm) * k;   // minor * steps
            __int128 lo = num / steps;
            if (num % steps != 0 && num < 0) --lo;
            const __int128 dLo = num - lo * steps, dHi = (lo + 1) * steps - num;
            minor = (long long)(dHi < dLo ? lo + 1 : lo);
        }
        const long long x = xMajor ? major : minor, y = xMajor ? minor : major;
        if (x >= 0 && y >= 0 && x < w && y < h) s.insert({int(x), int(y)});
    }
    return s;
}

}  // namespace uvo::geotest
