// The generated types: cylinder, half cylinder, cone and custom prism.
#pragma once

#include "model/appstate.h"

#include <array>

namespace uvo {

// What BuildRoundObjectPolygons computed for each object slot: the values the
// points come from and the turned points. An object whose values are the same
// at the next build gets its points back from here instead of computing and
// turning them again; the result is the same either way.
struct RoundBuildMemo {
    struct Inputs {
        int kind = -1;
        std::array<Int16, 6> dims{};   // Dims(1) .. Dims(6)
        Int16 RX = 0, RY = 0, RZ = 0;
        CustomShape shape;             // custom prisms only
        bool operator==(const Inputs&) const = default;
    };
    struct Entry {
        bool valid = false;
        Inputs inputs;
        std::array<Point3D, kMaxPoints> points{};
        Int16 rotation = 0;
    };
    std::array<Entry, kObjectSlots> built;
};

// True when the object's catalogue type is "cylinder", "hcylinder", "cone" or
// "custom". Sets st.cat.CurCatIndex to the object's catalogue index. An empty
// TypeNo or one that names no catalogue entry gives false.
bool IsRoundObject(AppState& st, int index);
bool IsRoundObject(AppState& st, const Scene& scene, int index);

// Fills the point cache with the unturned points of a round object:
// cylinder and half cylinder 0..n-1 bottom ring and n..2n-1 top ring, cone
// 0..n-1 base ring and n the apex, custom 0..n-1 base ring and n..2n-1 top
// ring. Other types: nothing is written. The segment count is RoundSegments.
// The points are the record's cache: the scene's stored values stay as they are.
void BuildRoundObjectPoints(AppState& st, int index);
void BuildRoundObjectPoints(AppState& st, const Scene& scene, int index);

// Takes the segment count of RoundSegments (one outside 4..16 shows the status
// text "Wrong value for sides in " and the object's name), builds the points,
// applies the half cylinder's turn and the object's three rotations, and
// rewrites the polygon table of the type's catalogue entry for this object:
// PC outer polygons followed by PC inner copies. With a memo, an object built
// before from the same values takes its points from the memo.
void BuildRoundObjectPolygons(AppState& st, int index, RoundBuildMemo* memo = nullptr);
// The same for the object `index` of `scene` (an export's own copy).
void BuildRoundObjectPolygons(AppState& st, const Scene& scene, int index, RoundBuildMemo* memo = nullptr);

}  // namespace uvo
