// One of the three views of the main window: a picture box that shows what the
// drawing put into its picture, on its background colour, measured in pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

namespace uvo {

class ViewBox : public QWidget {
    Q_OBJECT
public:
    explicit ViewBox(int index, QWidget* parent = nullptr);

    int index() const { return index_; }
    // Scale size in pixels.
    int scaleWidth() const { return width(); }
    int scaleHeight() const { return height(); }

    QColor backColor() const { return back_; }
    void setBackColor(const QColor& c);

    // The drawn picture (the drawing's result); a null image shows the
    // background only.
    const QImage& picture() const { return picture_; }
    QImage& picture() { return picture_; }
    void setPicture(const QImage& img);
    void clearPicture();

    // Print: writes a text at the current print position into the picture and
    // moves the position to the next line.
    void print(const QString& text);

    std::function<void(int)> onResize;
    std::function<void(int, QMouseEvent*)> onMouseDown, onMouseMove, onMouseUp;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int index_;
    QColor back_{0, 0, 192};
    QImage picture_;
    int printY_ = 0;
};

}  // namespace uvo
