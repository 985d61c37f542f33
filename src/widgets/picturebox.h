// A picture box: a picture drawn at the top left of its inside, over its
// background colour, with the mouse events a window's handlers need. The
// window keeps what it draws in the picture; shapes the window lays over it
// (a selection outline, handles) are painted by onPaintOver.
// And a label that reports clicks.
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <functional>

class QMouseEvent;
class QPainter;

namespace uvo {

class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }
    void setPicture(const QImage& picture);
    void clearPicture() { setPicture(QImage()); }
    QColor background() const { return background_; }
    void setBackground(const QColor& colour);

    // Painted over the picture, in the coordinates of the picture.
    std::function<void(QPainter&)> onPaintOver;
    // A press and release of the left button inside the box.
    std::function<void()> onClick;
    // The mouse over the box, in the coordinates of the picture.
    std::function<void(QMouseEvent*)> onMouseDown;
    std::function<void(QMouseEvent*)> onMouseMove;
    std::function<void(QMouseEvent*)> onMouseUp;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage picture_;
    QColor background_{Qt::white};
    bool pressed_ = false;
};

// The keyboard reaches it too: Tab gives it the focus, Space or Enter clicks
// it, and a screen reader reads it as a button that it presses.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = QString(), QWidget* parent = nullptr);
    std::function<void()> onClick;
    void click();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool pressed_ = false;
};

}  // namespace uvo
