/*
 * Keeps a picture in memory and hands resize and mouse events, with the view's index, to whichever
 * callbacks are set. The setters and print() change the picture and request a repaint, and
 * paintEvent() copies it to the widget. Code that draws through picture() has to call update()
 * itself.
 */
#include "viewbox.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace uvo {

ViewBox::ViewBox(int index, QWidget* parent) : QWidget(parent), index_(index)
{
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Qt does not clear the widget before painting, so paintEvent() must cover the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ViewBox::setBackColor(const QColor& c)
{
    back_ = c;
    update();
}

void ViewBox::setPicture(const QImage& img)
{
    picture_ = img;
    printY_ = 0;
    update();
}

void ViewBox::clearPicture()
{
    picture_ = QImage();
    printY_ = 0;
    update();
}

void ViewBox::print(const QString& text)
{
    if (width() <= 0 || height() <= 0) return;
    // A null picture measures 0 x 0, so a first print also gets its canvas here; after a resize
    // the old content stays at the top left.
    if (picture_.size() != size()) {
        QImage img(size(), QImage::Format_RGB32);
        img.fill(back_);
        if (!picture_.isNull()) {
            QPainter p(&img);
            p.drawImage(0, 0, picture_);
        }
        picture_ = img;
    }
    QPainter p(&picture_);
    p.setPen(QColor(224, 224, 224));
    p.setFont(font());
    const QFontMetrics fm(font());
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // drawText() takes the baseline, hence the ascent added to the line's top.
        p.drawText(0, printY_ + fm.ascent(), line);
        printY_ += fm.height();
    }
    update();
}

void ViewBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!picture_.isNull()) {
        if (picture_.size() != size()) p.fillRect(rect(), back_);
        p.drawImage(0, 0, picture_);
    } else {
        p.fillRect(rect(), back_);
    }
}

void ViewBox::resizeEvent(QResizeEvent*)
{
    if (onResize) onResize(index_);
}

void ViewBox::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    if (onMouseDown) onMouseDown(index_, e);
}

void ViewBox::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove) onMouseMove(index_, e);
}

void ViewBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (onMouseUp) onMouseUp(index_, e);
}

}  // namespace uvo
