// The shaded 3D preview: the polygon list of the last preview redraw
// (st.view.poly) turned by the pending steps, flat-shaded from one light fixed
// to the viewer, back faces dropped, painted far to near in a simple
// perspective into a picture.
#pragma once

#include "model/appstate.h"

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <functional>

namespace uvo {

// What the preview window hands to the renderer.
struct RenderSettings {
    // Pending turns in degrees about the X, Y and Z axes; cleared as soon as a
    // render has applied them.
    std::int16_t RotStepX = 0;
    std::int16_t RotStepY = 0;
    std::int16_t RotStepZ = 0;
    float RenderZoom = 4.0f;          // zoom bar value / 10
    int ShiftH = 0;                   // view bars -400..400, 5 pixels per unit
    int ShiftV = 0;
    bool Transparent = false;         // merge pen: outline and fill OR-ed onto the picture
    QRgb Foreground = qRgb(255, 255, 192);  // outlines and texts
    QRgb Background = qRgb(0, 0, 0);
};

// The fixed far point against which faces are tested and sorted.
inline constexpr Vector3 kRenderFarPoint{0, 1000, 0};

// Computes the bounding-box centre of every entry of the list.
void RenderData(AppState& st);

// Turns the list by the pending steps, shades, culls, sorts, projects and
// draws it into `picture` (cleared first). When `refresh` is given, the
// picture first shows "Calculating..." and `refresh` is called so that the
// window can paint it. Failures ask "Do you want to continue?"; false when the
// user answered No and the render was left early.
bool Render(AppState& st, RenderSettings& rs, QImage& picture,
            const std::function<void()>& refresh = {});

// Pieces of the renderer, for the window and for tests.
// The shaded colour (RGB, red in the lowest byte) of a unit normal.
std::uint32_t ShadeColour(const Vector3& unitNormal);
// The unnormalised light direction of the preview.
inline constexpr Vector3 kRenderLight{100, 100, -140};

// Screen position of a world point, or false when the point lies at or
// behind the eye (d + Y <= 0) or its pixel does not fit in 32 bits.
struct ScreenPoint {
    std::int32_t x = 0, y = 0;
};
enum class ProjectResult { Ok, BehindEye, Overflow };
ProjectResult ProjectVertex(const Vector3& v, float d, float zoom, int width, int height,
                            int shiftH, int shiftV, ScreenPoint& out);

}  // namespace uvo
