/*
 * Paints an image with a caller's drawing on top, and turns raw mouse and key events into the
 * callbacks a window sets. The picture box shifts both painting and mouse positions by the corner
 * of its contents rectangle, so a handler and the overlay share the picture's coordinates. In both
 * classes a press sets a flag that the release reads and clears, which makes a click of the two.
 * Callbacks that are not set are skipped.
 */
#include "picturebox.h"

#include "accessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace uvo {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Qt no longer erases the widget before painting, so paintEvent must cover the whole rectangle
    // itself, also where no picture lies.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::setBackground(const QColor& colour)
{
    background_ = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    {
        // The inner block ends this painter before QFrame opens its own on the same widget; two
        // active painters on one widget are not allowed.
        QPainter p(this);
        p.fillRect(rect(), background_);
        const QRect inside = contentsRect();
        // The clip is set before the origin moves, so it is in widget coordinates. It keeps a
        // large picture and the overlay off the border.
        p.setClipRect(inside);
        p.translate(inside.topLeft());
        if (!picture_.isNull()) p.drawImage(0, 0, picture_);
        if (onPaintOver) onPaintOver(p);
    }
    QFrame::paintEvent(e);  // the border
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) pressed_ = true;
    if (onMouseDown) {
        // The handler gets a copy on the stack, valid only during the call. With contents starting
        // at (2, 2), a press at (12, 7) arrives as (10, 5).
        QMouseEvent local(e->type(), e->position() - contentsRect().topLeft(), e->globalPosition(), e->button(),
                          e->buttons(), e->modifiers());
        onMouseDown(&local);
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent* e)
{
    if (!onMouseMove) return;
    QMouseEvent local(e->type(), e->position() - contentsRect().topLeft(), e->globalPosition(), e->button(),
                      e->buttons(), e->modifiers());
    onMouseMove(&local);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    // Worked out before the flag is cleared below. A release outside the box still ends the press
    // but gives no click.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton) pressed_ = false;
    if (onMouseUp) {
        QMouseEvent local(e->type(), e->position() - contentsRect().topLeft(), e->globalPosition(), e->button(),
                          e->buttons(), e->modifiers());
        onMouseUp(&local);
    }
    if (click && onClick) onClick();
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setFocusPolicy(Qt::TabFocus);
    SetAccessibleRole(this, QAccessible::Button);
}

void ClickLabel::click()
{
    // The check is needed here because code can call this on a disabled label, whereas Qt delivers
    // no mouse or key input to one.
    if (isEnabled() && onClick) onClick();
}

void ClickLabel::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        click();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ClickLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!hasFocus()) return;
    QStylePainter p(this);
    QStyleOptionFocusRect o;
    o.initFrom(this);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, o);
}

void ClickLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton) pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click && onClick) onClick();
}

}  // namespace uvo
