/*
 * Turns points in a plane, mirrors texture coordinates and does basic vector arithmetic. Both
 * RotatePoint forms get their cosine and sine through UpdateTrig, which leaves them in the shared
 * g_trig, so it must run before g_trig is read. The vector helpers and MirrorTexArea keep no
 * state.
 */
#include "vecmath.h"

#include "platform/convert.h"
#include "platform/failure.h"

#include <cmath>

namespace uvo {

namespace {

// The cosine and sine of the last non-zero angle; only saves the trigonometry
// when the same angle comes several times in a row.
struct TrigCache {
    Int16 angle = 0;
    float cosA = 1.0f;
    float sinA = 0.0f;
};
TrigCache g_trig;

void UpdateTrig(Int16 angle)
{
    if (angle == g_trig.angle && angle != 0) return;
    // The radians are rounded to single precision before the cosine is taken, so 90 degrees gives
    // about -4.4e-8 rather than 0.
    const float rad = float(double(angle) * 3.14159265358979 / 180.0);
    g_trig.cosA = float(std::cos(double(rad)));
    g_trig.sinA = float(std::sin(double(rad)));
    g_trig.angle = angle;
}

}  // namespace

void RotatePoint(Int16& x, Int16& y, double cx, double cy, Int16 angle)
{
    if (angle == 0) return;
    UpdateTrig(angle);
    const float c = g_trig.cosA;
    const float s = g_trig.sinA;
    const float fcx = float(cx);
    const float fcy = float(cy);
    const float dx = float(x) - fcx;
    const float dy = float(y) - fcy;
    const float a1 = dx * c;
    const float a2 = dy * s;
    const float a3 = dx * s;
    const float a4 = dy * c;
    const float nx = (fcx + a1) - a2;
    const float ny = (fcy + a3) + a4;
    // Both results are converted before either is stored, so a throw on the second cannot leave a
    // half-turned point. Turning (10, 0) about (0, 0) by 90 gives (0, 10).
    const Int16 rx = FitHalfEven<Int16>(nx).get();
    const Int16 ry = FitHalfEven<Int16>(ny).get();
    x = rx;
    y = ry;
}

void RotatePoint(double& x, double& y, double cx, double cy, Int16 angle)
{
    if (angle == 0) return;
    UpdateTrig(angle);
    const double c = g_trig.cosA;
    const double s = g_trig.sinA;
    const double dx = x - cx;
    const double dy = y - cy;
    const double nx = cx + dx * c - dy * s;
    const double ny = cy + dx * s + dy * c;
    x = nx;
    y = ny;
}

TexArea MirrorTexArea(int x1, int y1, int x2, int y2, bool flipX, bool flipY)
{
    const Int16 a = FitHalfEven<Int16>(x1).get();
    const Int16 b = FitHalfEven<Int16>(y1).get();
    const Int16 c = FitHalfEven<Int16>(x2).get();
    const Int16 d = FitHalfEven<Int16>(y2).get();
    TexArea t;
    // With flipX, 0 and 63 become 255 and 192, so X1 can end up above X2. The difference is
    // checked again because 255 - a leaves the 16-bit range for a below -32512.
    t.X1 = flipX ? FitHalfEven<Int16>(255 - a).get() : a;
    t.X2 = flipX ? FitHalfEven<Int16>(255 - c).get() : c;
    t.Y1 = flipY ? FitHalfEven<Int16>(255 - b).get() : b;
    t.Y2 = flipY ? FitHalfEven<Int16>(255 - d).get() : d;
    return t;
}

Vector3 CrossProduct(const Vector3& a, const Vector3& b)
{
    // The order matters: swapping a and b negates the result.
    return Vector3{a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

double DotProduct(const Vector3& a, const Vector3& b)
{
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

Vector3 VectorDiff(const Vector3& a, const Vector3& b)
{
    return Vector3{b.X - a.X, b.Y - a.Y, b.Z - a.Z};
}

float Distance(const Vector3& a, const Vector3& b)
{
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double dz = b.Z - a.Z;
    return float(std::sqrt(dx * dx + dy * dy + dz * dz));
}

}  // namespace uvo
