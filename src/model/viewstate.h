// The state of the three views (south 0, east 1, top 2): zoom, offsets and
// the display switches.
#pragma once

#include "records.h"

#include <array>
#include <cstdint>
#include <vector>

namespace uvo {

struct Vector3 {
    double X = 0, Y = 0, Z = 0;
    bool operator==(const Vector3&) const = default;
};

constexpr int kPolyListSize = 1501;   // PolyList 0..1500
constexpr int kPolyVertices = 21;     // Vertex 0..20

// One polygon of the 3D preview, in world coordinates.
struct PolyListEntry {
    std::uint32_t Colour = 0;         // RGB, red in the lowest byte
    std::array<Vector3, kPolyVertices> Vertex{};
    std::int16_t VertexCount = 0;
    Vector3 Centre;
    float SortDistance = 0;
    bool Visible = false;
    bool Orientation = false;
};

// The polygon list that every redraw refills.
struct PolyListState {
    std::vector<PolyListEntry> PolyList = std::vector<PolyListEntry>(kPolyListSize);
    std::int16_t PolyCount = 0;
    bool Collect3D = false;
    bool FullReported = false;        // the status line said once that the list is full
};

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
    PolyListState poly;
    // Pixel row of the side views at which the height ViewOffsetV(i) lies;
    // recomputed by every redraw.
    std::int32_t GroundLineY = 0;
    // Shift per unit of depth in the 3D look of the side views.
    double ObliqueSkewH = 0.25;
    double ObliqueSkewV = 0.1;
    // Current point of the Points tab (0..19), -1 while that tab is not shown.
    Int16 PointIndex = -1;
    // The zoom of the last redraw; a zoom of 0 or below is replaced by it.
    double LastDrawnZoom = 1.0;
};

}  // namespace uvo
