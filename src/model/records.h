// Scene records: the object table, the custom outlines and the groups.
// All records are plain value types; assignment copies everything.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace uvo {

using Int16 = std::int16_t;
using Byte = std::uint8_t;

constexpr int kObjectSlots = 82;   // Objects 0..81
constexpr int kMaxObjects = 80;    // at most 80 objects are ever created
constexpr int kShapeSlots = 81;    // CustomShapes 0..80
constexpr int kGroupCount = 81;    // Groups 0..80
constexpr int kMaxSides = 37;      // Sides 0..36
constexpr int kMaxPoints = 33;     // PointCache 0..32
constexpr int kMaxDims = 12;       // Dims 1..12 (Dims[0] unused)
constexpr int kRingPoints = 10;    // corners per ring of a custom prism

struct Point3D {
    Int16 X = 0;  // east
    Int16 Y = 0;  // north
    Int16 Z = 0;  // up
    bool operator==(const Point3D&) const = default;
};

struct Point2D {
    Int16 X = 0;
    Int16 Y = 0;
    bool operator==(const Point2D&) const = default;
};

struct SideRecord {
    QString SideName;     // label from the catalogue texts; not saved
    QString TextureFile;  // "" unpainted, "*" plain colour, else a bitmap name without folder
    bool FlipV = false;
    bool FlipH = false;
    bool Transparent = false;
    bool WinterTex = false;
    bool SpringTex = false;
    bool FallTex = false;
    bool NightTex = false;
    Byte Red = 0;
    Byte Green = 0;
    Byte Blue = 0;
    Byte Alpha = 0;
    // 255 once the texture dialog, the texture copy or the export touched the side; not saved.
    Byte AreaMaxX = 0;
    Byte AreaMaxY = 0;
    Int16 X1 = 0;
    Int16 Y1 = 0;
    Int16 X2 = 0;
    Int16 Y2 = 0;
    bool operator==(const SideRecord&) const = default;
};

struct ObjectRecord {
    QString TypeNo;                       // 1-based catalogue number as text; "" never used
    Int16 SideCount = 0;
    std::array<SideRecord, kMaxSides> Sides{};
    Int16 X = 0, Y = 0, Z = 0;
    // The corner points of the type, turned by PointsRotation: a cache that
    // the drawing and the export fill (PointsDirty: to be computed anew). It
    // is not saved and not part of the document's state, so it may be filled
    // through a const record.
    mutable std::array<Point3D, kMaxPoints> PointCache{};
    Int16 DimCount = 0;
    std::array<Int16, kMaxDims + 1> Dims{};  // Dims[1]..Dims[DimCount]
    QString ObjectName;
    Int16 Group = -1;                     // 0..80 or -1
    Int16 RZ = 0;
    mutable Int16 PointsRotation = 0;
    Int16 RX = 0;
    Int16 RY = 0;
    bool InUse = false;
    mutable bool PointsDirty = false;
    bool RotateToAircraft = false;
    bool Crash = false;
    Byte Shading = 0;                     // 0 hard, 1 soft, 2 illuminated
    bool Spin = false;
    Byte ZBias = 0;                       // 0..15
    Byte Visibility = 0;                  // 0 visible, 2 25 %, 3 hidden (1 grey)
    bool operator==(const ObjectRecord&) const = default;
};

struct CustomShape {
    Int16 PointCount = 0;                 // 3..10 per ring
    std::array<Point2D, 2 * kRingPoints> Pt{};  // 0..9 base ring, 10..19 top ring
    Int16 ShapeHeight = 0;                // 0..300
    bool operator==(const CustomShape&) const = default;
};

struct GroupRecord {
    QString GroupName;
    bool GroupUsed = false;
    bool operator==(const GroupRecord&) const = default;
};

// The three tables of the scene, fixed in size for the whole run.
struct Scene {
    std::array<ObjectRecord, kObjectSlots> Objects{};
    std::array<CustomShape, kShapeSlots> CustomShapes{};
    std::array<GroupRecord, kGroupCount> Groups{};
};

// The number of objects: the first slot not in use (0 when all 82 are in use).
inline Int16 ObjectCount(const Scene& s)
{
    for (int i = 0; i < kObjectSlots; ++i)
        if (!s.Objects[i].InUse) return Int16(i);
    return 0;
}

// The slot holds an object (a slot beyond the table holds none).
inline bool SlotInUse(const Scene& s, int slot)
{
    return slot >= 0 && slot < kObjectSlots && s.Objects[size_t(slot)].InUse;
}

}  // namespace uvo
