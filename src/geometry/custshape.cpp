/*
 * Converts outline corners to pixels and mouse positions back to units, and paints the result into
 * a QImage. The picture uses DrawnCornerPixel and the hit test FoundCornerPixel; they round
 * differently and can be a pixel apart. DrawShapePicture first clears the image, then mixes
 * QPainter with direct pixel drawing on it, and DrawShapeDrag goes over that result. No state is
 * kept between calls: box, rings and image come from the caller.
 */
#include "custshape.h"

#include "pixels.h"

#include "platform/convert.h"
#include "platform/texts.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace uvo {

namespace {

constexpr QRgb kAxes = 0xffbebebeu;        // RGB(190, 190, 190)
constexpr QRgb kOtherRing = 0xff808080u;   // RGB(128, 128, 128)
constexpr QRgb kEditedRing = 0xff000000u;  // black
const QColor kNumber(255, 128, 0);
const QColor kSmallCircle(0, 100, 0);
const QColor kSelectedCircle(0, 0, 128);
const QColor kRubber(128, 128, 255);
constexpr int kHitReach = 8;

// Keeps loops inside the ring arrays whatever count comes in; a negative count acts as an empty
// ring.
int Corners(int count) { return std::clamp(count, 0, int(kRingPoints)); }

}  // namespace

// Rounds the centre on its own first, so corners keep whole-pixel distances from the axes at a
// whole zoom. With a width of 203 and zoom 2, X = 10 is drawn at 102 + 20 = 122, while
// FoundCornerPixel gives 121 from 121.5.
QPoint DrawnCornerPixel(const ShapeBox& b, Point2D p)
{
    const double cx = double(RoundHalfEven(b.width / 2.0));
    const double cy = double(RoundHalfEven(b.height / 2.0));
    return QPoint(int(RoundHalfEven(b.zoom * p.X + cx)), int(RoundHalfEven(cy - b.zoom * p.Y)));
}

QPoint FoundCornerPixel(const ShapeBox& b, Point2D p)
{
    // A plain conversion to int would cut toward zero; the floor keeps the direction the same left
    // of and above the box, where -1.5 becomes -2.
    return QPoint(int(std::floor(b.zoom * p.X + b.width / 2.0)), int(std::floor(-b.zoom * p.Y + b.height / 2.0)));
}

// Where corners overlap, the lowest index wins. A corner found at 100 catches positions between 92
// and 108, both ends excluded.
int HitCorner(const ShapeBox& b, const ShapeRing& ring, int count, QPointF m)
{
    for (int k = 0; k < Corners(count); ++k) {
        const QPoint c = FoundCornerPixel(b, ring[k]);
        if (c.x() - kHitReach < m.x() && m.x() < c.x() + kHitReach && c.y() - kHitReach < m.y() &&
            m.y() < c.y() + kHitReach)
            return k;
    }
    return -1;
}

// The inverse of the exact mapping, before any floor, so the zoom must not be 0. With a width of
// 200 and zoom 2, x = 120 gives 10.
double UnitsX(const ShapeBox& b, double x) { return (x - b.width / 2.0) / b.zoom; }
double UnitsY(const ShapeBox& b, double y) { return (b.height / 2.0 - y) / b.zoom; }

int ReadoutValue(double units) { return int(RoundHalfUp(units)); }

std::optional<Int16> DropValue(double units)
{
    const Checked<Int16> v = FitHalfEven<Int16>(units);
    // The range is tested after rounding: 600.4 becomes 600 and is accepted, 600.6 becomes 601 and
    // is refused.
    if (!v.ok() || v.value < -kCornerRange || v.value > kCornerRange) return std::nullopt;
    return v.value;
}

QString MousePositionText(int languageOffset, int x, int y, bool dragging, int hit)
{
    QString t = QStringLiteral("X:%1  Y:%2").arg(x).arg(y);
    if (dragging) return QStringLiteral("--> ") + t;
    if (hit >= 0) t += QStringLiteral(" | ") + Text(658, languageOffset) + QLatin1Char(' ') + QString::number(hit + 1);
    return t;
}

// In a ring of 4, corner 0 has the neighbours 3 and 1, and corner 3 has 2 and 0.
std::pair<int, int> DragNeighbours(int selected, int count)
{
    const int previous = selected - 1 < 0 ? count - 1 : selected - 1;
    const int next = selected + 1 > count - 1 ? 0 : selected + 1;
    return {previous, next};
}

// The step is in outline units, where Y grows upward, so up is +1 and not -1 as in pixels. An
// unknown button moves nothing.
QPoint MoveAllStep(int button)
{
    switch (button) {
    case 0: return QPoint(-1, 0);
    case 1: return QPoint(0, 1);
    case 2: return QPoint(1, 0);
    case 3: return QPoint(0, -1);
    default: return QPoint(0, 0);
    }
}

void ClearShapePicture(QImage& picture, const ShapeBox& b)
{
    // At least one pixel each way, because a QImage without width or height is null and cannot be
    // painted on.
    const QSize size(std::max(b.width, 1), std::max(b.height, 1));
    if (picture.size() != size || picture.format() != QImage::Format_RGB32)
        picture = QImage(size, QImage::Format_RGB32);
    picture.fill(kShapeBack);
    const PixelTarget t = PixelsOf(picture);
    // On the drawing's centre, so that a corner at 0 lies on its axis.
    const int cx = int(RoundHalfEven(b.width / 2.0)), cy = int(RoundHalfEven(b.height / 2.0));
    PixelLine(t, QPoint(cx, 0), QPoint(cx, b.height), kAxes);
    PixelLine(t, QPoint(0, cy), QPoint(b.width, cy), kAxes);
}

int DrawShapePicture(QImage& picture, const ShapeDrawing& d)
{
    ClearShapePicture(picture, d.box);
    const int n = Corners(d.count);
    if (n == 0) return d.selected;

    // The painter may start only after the clearing, which can replace the image; an image must
    // not be replaced while a painter is active on it.
    QPainter p(&picture);
    QFont normal = QGuiApplication::font();
    QFont bold = normal;
    bold.setBold(true);

    // The header: the ring in bold, then the selected point.
    p.setPen(Qt::black);
    p.setFont(bold);
    const QString ring = Text(d.top ? 656 : 657, d.languageOffset);
    const QFontMetrics fb(bold);
    p.drawText(0, fb.ascent(), ring);
    p.setFont(normal);
    p.drawText(fb.horizontalAdvance(ring), fb.ascent(),
               QStringLiteral(": ") + Text(658, d.languageOffset) + QLatin1Char(' ') + QString::number(d.selected + 1));

    const PixelTarget t = PixelsOf(picture);
    std::array<QPoint, kRingPoints> other{}, edited{};
    for (int k = 0; k < n; ++k) {
        other[k] = DrawnCornerPixel(d.box, d.other[k]);
        edited[k] = DrawnCornerPixel(d.box, d.edited[k]);
    }
    PixelOutline(t, other.data(), n, kOtherRing);

    const QFontMetrics fm(normal);
    for (int k = 0; k < n; ++k) {
        p.setPen(kNumber);
        p.drawText(edited[k].x(), edited[k].y() + 3 + fm.ascent(), QString::number(k + 1));
        if (k != d.selected) {
            p.setPen(kSmallCircle);
            p.drawEllipse(QPointF(edited[k]), 2, 2);
        }
    }
    PixelOutline(t, edited.data(), n, kEditedRing);

    // An index outside the ring falls back to corner 0. In that case the loop above has skipped no
    // corner, so corner 0 carries both circles.
    const int selected = d.selected >= n || d.selected < 0 ? 0 : d.selected;
    p.setPen(kSelectedCircle);
    p.drawEllipse(QPointF(edited[selected]), 4, 4);
    return selected;
}

// Both raster operations undo themselves, so painting the same drag a second time brings the
// former colours back.
void DrawShapeDrag(QImage& picture, const ShapeDrag& drag)
{
    if (picture.isNull()) return;
    QPainter p(&picture);
    if (drag.lines) {
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        p.setPen(kRubber);
        p.drawLine(drag.mouse, QPointF(drag.previous));
        p.drawLine(drag.mouse, QPointF(drag.next));
    }
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(Qt::NoPen);
    // The operation ignores the brush colour; the brush only has to be there for the circle to be
    // filled.
    p.setBrush(QColor(192, 255, 192));
    p.drawEllipse(QRectF(drag.mouse.x() - 4.5, drag.mouse.y() - 4.5, 9, 9));
}

}  // namespace uvo
