#include "picturebox.h"

#include <QMouseEvent>
#include <QPainter>

namespace uvo {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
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
        QPainter p(this);
        p.fillRect(rect(), background_);
        const QRect inside = contentsRect();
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
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton) pressed_ = false;
    if (onMouseUp) {
        QMouseEvent local(e->type(), e->position() - contentsRect().topLeft(), e->globalPosition(), e->button(),
                          e->buttons(), e->modifiers());
        onMouseUp(&local);
    }
    if (click && onClick) onClick();
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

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
