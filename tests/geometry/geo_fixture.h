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

}  // namespace uvo::geotest
