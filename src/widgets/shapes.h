// The drawn shapes that windows lay over their controls: a rectangle (plain,
// rounded or dotted) or an ellipse with a fill and a border, and a straight
// line between two points of the parent. They are drawings only: the mouse
// passes through them to what lies beneath.
#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

namespace uvo {

class ShapeBox : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundedRectangle, Ellipse };

    ShapeBox(Kind kind, QWidget* parent);
    // The fill (none when invalid) and the border (none when invalid; dotted or solid).
    void setFill(const QColor& fill);
    void setBorder(const QColor& border, Qt::PenStyle style = Qt::SolidLine);
    QColor fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
    QColor fill_;
    QColor border_;
    Qt::PenStyle style_ = Qt::SolidLine;
};

class LineShape : public QWidget {
    Q_OBJECT
public:
    explicit LineShape(QWidget* parent, const QColor& colour = Qt::black);
    // The line's ends in twips of the parent.
    void setEnds(double x1, double y1, double x2, double y2);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
    QPointF from_, to_;  // in the widget's own pixels
};

}  // namespace uvo
