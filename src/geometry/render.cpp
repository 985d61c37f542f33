/*
 * Draws the polygon list in st.view.poly as a flat-shaded picture, far faces first so that near
 * ones cover them. RenderData has to run first on a new list, because Render tests and sorts faces
 * by the Centre it stores. Render then changes the list itself: it turns vertices and centres,
 * sets Colour, Visible and SortDistance, and leaves the entries sorted, so an index does not stay
 * with one polygon. ProjectVertex takes corners to pixels, and counts or pixels out of range
 * become a question to the user.
 */
#include "render.h"

#include "vecmath.h"

#include "platform/convert.h"
#include "platform/failure.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace uvo {

namespace {

// The turns of one point by the pending steps, about the world origin.
void TurnVector(Vector3& v, const RenderSettings& rs)
{
    // Turns about different axes do not commute, so the order Z, Y, X is part of the result.
    RotatePoint(v.X, v.Y, 0, 0, rs.RotStepZ);
    RotatePoint(v.Z, v.X, 0, 0, rs.RotStepY);
    RotatePoint(v.Y, v.Z, 0, 0, rs.RotStepX);
}

Vector3 NormalisedLight()
{
    const Vector3 l = kRenderLight;
    const float len = static_cast<float>(std::sqrt(l.X * l.X + l.Y * l.Y + l.Z * l.Z));
    return {l.X / len, l.Y / len, l.Z / len};
}

// The error question of the renderer; true when the user wants to go on.
bool AskContinue(AppState& st, const char* routine, const QString& error)
{
    const QString text = QStringLiteral("Error in <%1>: ").arg(QLatin1String(routine)) + error +
                         QStringLiteral("\nDo you want to continue?");
    return st.uiRef().messageBox(text, MsgButtons::YesNo, MsgIcon::Critical) == MsgResult::Yes;
}

// The number of entries in use, checked against the list; asks when it is out of range.
bool CheckedCount(AppState& st, const char* routine, int& count)
{
    const int size = static_cast<int>(st.view.poly.PolyList.size());
    count = st.view.poly.PolyCount;
    if (count >= 0 && count <= size) return true;
    // After a Yes the caller goes on with the clamped count: PolyCount 12 over a list of 10 gives
    // 10, a negative one gives 0.
    count = std::clamp(count, 0, size);
    return AskContinue(st, routine, SubscriptText());
}

bool CheckedVertexCount(AppState& st, const char* routine, const PolyListEntry& e, int& n)
{
    n = e.VertexCount;
    if (n >= 0 && n <= kPolyVertices) return true;
    n = std::clamp(n, 0, kPolyVertices);
    return AskContinue(st, routine, SubscriptText());
}

std::int32_t Nearest32(double v, bool& ok)
{
    // In the default rounding mode halves go to the even number, so 2.5 gives 2. The range is
    // tested before the cast because casting NaN or a too large double to an integer is undefined.
    const double r = std::nearbyint(v);
    ok = std::isfinite(r) && r >= std::numeric_limits<std::int32_t>::min() &&
         r <= std::numeric_limits<std::int32_t>::max();
    return ok ? static_cast<std::int32_t>(r) : 0;
}

void PrintLine(QPainter& p, const QImage& img, int line, const QString& text, QRgb colour)
{
    // Keeps text from being OR-ed into the picture after a Transparent pass; the painter keeps
    // this mode and pen afterwards.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QColor(colour));
    const QFontMetrics fm(p.font(), &img);
    p.drawText(QPoint(0, line * fm.height() + fm.ascent()), text);
}

}  // namespace

void RenderData(AppState& st)
{
    int count = 0;
    if (!CheckedCount(st, "RenderData", count)) return;
    for (int i = 0; i < count; ++i) {
        PolyListEntry& e = st.view.poly.PolyList[i];
        int n = 0;
        if (!CheckedVertexCount(st, "RenderData", e, n)) return;
        // Both limits start at the same vertex, so a value below the minimum cannot also exceed
        // the maximum and the else branches below lose nothing. An entry without vertices gets
        // Vertex[0] as its centre.
        Vector3 mn = e.Vertex[0], mx = e.Vertex[0];
        for (int j = 0; j < n; ++j) {
            const Vector3& v = e.Vertex[j];
            if (v.X < mn.X) mn.X = v.X; else if (v.X > mx.X) mx.X = v.X;
            if (v.Y < mn.Y) mn.Y = v.Y; else if (v.Y > mx.Y) mx.Y = v.Y;
            if (v.Z < mn.Z) mn.Z = v.Z; else if (v.Z > mx.Z) mx.Z = v.Z;
        }
        e.Centre = {(mn.X + mx.X) / 2, (mn.Y + mx.Y) / 2, (mn.Z + mx.Z) / 2};
    }
}

std::uint32_t ShadeColour(const Vector3& n)
{
    static const Vector3 light = NormalisedLight();
    const float s = static_cast<float>(DotProduct(n, light));
    // s runs from -1 (facing against the light vector) to 1 (along it): red and green go from 50
    // to 250, blue from 50 to 200. At s = 0 the colour is 150, 150, 125.
    const float rg = (s + 1.0f) * 100.0f + 50.0f;
    const float b = (s + 1.0f) * 75.0f + 50.0f;
    const auto red = static_cast<std::uint32_t>(std::clamp(std::nearbyint(rg), 0.0f, 255.0f));
    const auto blue = static_cast<std::uint32_t>(std::clamp(std::nearbyint(b), 0.0f, 255.0f));
    return red | (red << 8) | (blue << 16);
}

ProjectResult ProjectVertex(const Vector3& v, float d, float zoom, int width, int height,
                            int shiftH, int shiftV, ScreenPoint& out)
{
    out = {};
    const double dd = d;
    const double depth = dd + v.Y;
    if (!(depth > 0)) return ProjectResult::BehindEye;
    bool okX = false, okY = false;
    // With d 500, zoom 4, an 800 x 600 picture and no shift, the point (100, 500, 50) has depth
    // 1000 and lands at x = 50 * 4 + 400 = 600, y = -25 * 4 + 300 = 200. The minus is there
    // because Z grows upwards and picture rows downwards.
    out.x = Nearest32(dd * v.X / depth * zoom + width / 2.0 - 5.0 * shiftH, okX);
    out.y = Nearest32(-(dd * v.Z / depth) * zoom + height / 2.0 - 5.0 * shiftV, okY);
    return okX && okY ? ProjectResult::Ok : ProjectResult::Overflow;
}

bool Render(AppState& st, RenderSettings& rs, QImage& picture,
            const std::function<void()>& refresh)
{
    PolyListState& pl = st.view.poly;

    // The notice while the window is visible.
    if (refresh) {
        if (!picture.isNull()) {
            // The inner scope ends this painter before refresh lets the window use the picture.
            QPainter p(&picture);
            PrintLine(p, picture, 1, QStringLiteral("Calculating..."), rs.Foreground);
        }
        refresh();
    }

    // The eye looks from the far point; the camera distance gives the perspective.
    const Vector3 far = kRenderFarPoint;
    const float d = static_cast<float>(st.CameraDistance);

    int count = 0;
    if (!CheckedCount(st, "Render", count)) return false;

    // Turn the list in place; the steps are used up once applied.
    if (rs.RotStepX != 0 || rs.RotStepY != 0 || rs.RotStepZ != 0) {
        for (int i = 0; i < count; ++i) {
            PolyListEntry& e = pl.PolyList[i];
            int n = 0;
            if (!CheckedVertexCount(st, "Render", e, n)) {
                // The entries before this one are already turned, so the steps are dropped here
                // too; kept, they would turn those entries twice at the next render.
                rs.RotStepX = rs.RotStepY = rs.RotStepZ = 0;
                return false;
            }
            for (int j = 0; j < n; ++j) TurnVector(e.Vertex[j], rs);
            TurnVector(e.Centre, rs);
        }
    }
    rs.RotStepX = rs.RotStepY = rs.RotStepZ = 0;

    // Shade, face test, distance.
    for (int i = 0; i < count; ++i) {
        PolyListEntry& e = pl.PolyList[i];
        // The first three vertices alone give the normal. If they lie in one line it is zero, and
        // the substitute length below merely avoids dividing by zero.
        const Vector3 a = VectorDiff(e.Vertex[0], e.Vertex[1]);
        const Vector3 b = VectorDiff(e.Vertex[1], e.Vertex[2]);
        Vector3 n = CrossProduct(a, b);
        float len = static_cast<float>(std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z));
        if (len == 0.0f) len = 0.01f;
        n = {n.X / len, n.Y / len, n.Z / len};
        e.Colour = ShadeColour(n);
        const Vector3 pa{e.Centre.X + n.X, e.Centre.Y + n.Y, e.Centre.Z + n.Z};
        const Vector3 pb{e.Centre.X - n.X, e.Centre.Y - n.Y, e.Centre.Z - n.Z};
        // A step of one unit along the normal and one against it show which way the face looks.
        // The eye sits at Y = -d, opposite the far point, so a face with Orientation set is
        // visible when its normal points away from the viewer; without Orientation the answer is
        // swapped.
        e.Visible = Distance(pa, far) < Distance(pb, far);
        if (!e.Orientation) e.Visible = !e.Visible;
        e.SortDistance = Distance(e.Centre, far);
    }

    // Nearest to the far point first, equal distances in list order.
    {
        // Sorting indices avoids moving whole entries during the sort: distances 900, 300, 300
        // give the order 1, 2, 0. The entries then go through a copy, since writing them straight
        // back would overwrite some not yet read.
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&pl](int x, int y) {
            return pl.PolyList[x].SortDistance < pl.PolyList[y].SortDistance;
        });
        bool sorted = true;
        for (int i = 0; i < count && sorted; ++i) sorted = order[i] == i;
        if (!sorted) {
            std::vector<PolyListEntry> tmp;
            tmp.reserve(count);
            for (int k : order) tmp.push_back(pl.PolyList[k]);
            std::copy(tmp.begin(), tmp.end(), pl.PolyList.begin());
        }
    }

    // Without a picture the list has still been turned, shaded and sorted.
    if (picture.isNull()) return true;

    // Clear and paint far to near.
    picture.fill(QColor(rs.Background));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(rs.Foreground), 1, Qt::SolidLine));
    // OR-ing gives the same pixels in any drawing order, so nearer faces do not hide farther ones:
    // 150 over 50 becomes 182.
    p.setCompositionMode(rs.Transparent ? QPainter::RasterOp_SourceOrDestination
                                        : QPainter::CompositionMode_SourceOver);
    const int w = picture.width(), h = picture.height();
    QPolygon poly;
    for (int i = 0; i < count; ++i) {
        const PolyListEntry& e = pl.PolyList[i];
        if (!e.Visible) continue;
        int n = 0;
        if (!CheckedVertexCount(st, "Render", e, n)) return false;
        poly.resize(n);
        bool behind = false;
        for (int j = 0; j < n; ++j) {
            ScreenPoint sp;
            const ProjectResult r =
                ProjectVertex(e.Vertex[j], d, rs.RenderZoom, w, h, rs.ShiftH, rs.ShiftV, sp);
            if (r == ProjectResult::BehindEye) {
                behind = true;  // no perspective for it: the polygon is left out of this frame
                break;
            }
            // After a Yes the corner is still used, with 0 for the coordinate that did not fit.
            if (r == ProjectResult::Overflow && !AskContinue(st, "Render", NumberErrorText(NumberError::Overflow)))
                return false;
            poly[j] = QPoint(sp.x, sp.y);
        }
        if (behind) continue;
        const std::uint32_t c = e.Colour;
        p.setBrush(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
        p.drawPolygon(poly, Qt::OddEvenFill);
    }

    // The polygon count in the top left corner.
    PrintLine(p, picture, 0, QStringLiteral("Polygons: ") + QString::number(pl.PolyCount),
              rs.Foreground);
    return true;
}

}  // namespace uvo
