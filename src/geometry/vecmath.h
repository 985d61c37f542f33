// Small math of the geometry: turning a point in a plane, mirroring a texture
// area and the vector helpers of the 3D preview.
#pragma once

#include "model/records.h"
#include "model/viewstate.h"

namespace uvo {

// A texture area after mirroring: both X values first.
struct TexArea {
    Int16 X1 = 0;
    Int16 X2 = 0;
    Int16 Y1 = 0;
    Int16 Y2 = 0;
    bool operator==(const TexArea&) const = default;
};

// Turns (x, y) about (cx, cy) by `angle` degrees, counter-clockwise in the
// plane of the argument order (east towards north for (X, Y)). An angle of 0
// leaves the point alone.
// Integer form: single-precision arithmetic, the result rounded to the nearest
// integer (halves to even); a result outside the 16-bit range throws
// RuntimeFailure ("Overflow") and leaves x and y unchanged.
void RotatePoint(Int16& x, Int16& y, double cx, double cy, Int16 angle);
// Double form: double arithmetic with the single-precision cosine and sine,
// the result not rounded.
void RotatePoint(double& x, double& y, double cx, double cy, Int16 angle);

// Mirrors a texture area: X values become 255 - x when flipX, Y values
// 255 - y when flipY; not reordered. Arguments outside the 16-bit range throw
// RuntimeFailure ("Overflow").
TexArea MirrorTexArea(int x1, int y1, int x2, int y2, bool flipX, bool flipY);

Vector3 CrossProduct(const Vector3& a, const Vector3& b);
double DotProduct(const Vector3& a, const Vector3& b);
// b - a (the second argument minus the first).
Vector3 VectorDiff(const Vector3& a, const Vector3& b);
// Length of b - a, computed in double and rounded to single precision.
float Distance(const Vector3& a, const Vector3& b);

}  // namespace uvo
