// The state of the three views (south 0, east 1, top 2): zoom, offsets and
// the display switches.
#pragma once

#include "records.h"

#include <array>

namespace uvo {

struct ViewState {
    int MaxView = -1;                       // -1: the three views side by side
    double ZoomFactor = 1.0;                // pixels per editor unit
    std::array<Int16, 3> ViewOffsetH{};
    std::array<Int16, 3> ViewOffsetV{};
    bool GridVisible = false;
    bool View3D = false;
    bool ShowObjectCentres = true;
    bool ShowObjectNames = false;
    bool ShowOrigin = false;
    bool LibraryVisible = false;
    // Pixel position of each object's centre marker as last drawn, per view.
    std::array<std::array<Point2D, kShapeSlots>, 3> ObjScreenPos{};
};

}  // namespace uvo
