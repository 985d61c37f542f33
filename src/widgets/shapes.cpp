/*
 * Draws outlines and lines as transparent child widgets. The setters store colours or end points
 * and ask for a repaint, and the paint events work from that stored state alone. An invalid colour
 * switches off the pen or the brush.
 */
#include "shapes.h"

#include "accessible.h"
#include "twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace uvo {

ShapeBox::ShapeBox(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeBox::setFill(const QColor& fill)
{
    fill_ = fill;
    update();
}

void ShapeBox::setBorder(const QColor& border, Qt::PenStyle style)
{
    border_ = border;
    style_ = style;
    update();
}

void ShapeBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (kind_ != Kind::Rectangle) p.setRenderHint(QPainter::Antialiasing);
    p.setPen(border_.isValid() ? QPen(border_, 1, style_) : QPen(Qt::NoPen));
    p.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    // A one pixel pen is centred on its path, so the path is moved in by half a pixel: in a widget
    // 100 wide it runs from 0.5 to 99.5 and the stroke stays inside.
    const QRectF r = border_.isValid() ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
    switch (kind_) {
    case Kind::Rectangle: p.drawRect(r); break;
    case Kind::RoundedRectangle: p.drawRoundedRect(r, 8, 8); break;
    case Kind::Ellipse: p.drawEllipse(r); break;
    }
}

LineShape::LineShape(QWidget* parent, const QColor& colour) : QWidget(parent), colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SetAccessibleRole(this, QAccessible::Separator);  // a line between controls
}

void LineShape::setEnds(double x1, double y1, double x2, double y2)
{
    // The widget covers the line's box, one pixel more each way.
    const double left = std::min(x1, x2), top = std::min(y1, y2);
    const double px = Twips::perPixelX(), py = Twips::perPixelY();
    Twips::place(this, left - px, top - py, std::abs(x2 - x1) + 2 * px, std::abs(y2 - y1) + 2 * py);
    // Ends relative to the widget, past its one pixel margin. At 15 twips per pixel, a line from
    // (300, 150) to (150, 150) gives a widget 12 by 2 pixels, with ends at (11, 1) and (1, 1). The
    // margin also keeps a level line's widget from having no height.
    from_ = QPointF((x1 - left) / px + 1, (y1 - top) / py + 1);
    to_ = QPointF((x2 - left) / px + 1, (y2 - top) / py + 1);
    update();
}

void LineShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour_, 1));
    p.drawLine(from_, to_);
}

}  // namespace uvo
