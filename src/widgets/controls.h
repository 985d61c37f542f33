// Small control wrappers that give the main window's handlers the behaviour
// they rely on:
//  - setting a value from code runs the change (or click) handler at once when
//    the value changes, and nothing when it stays the same;
//  - a scroll bar may have its Min above its Max (its top or left end then
//    holds the larger value) and reports a change when its thumb is released,
//    not while it is dragged;
//  - window positions and sizes are kept in twips; the conversion to pixels
//    happens in one place (Twips).
#pragma once

#include <QCheckBox>
#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QScrollBar>
#include <functional>

class QWidget;

namespace uvo {

// Twips (1/1440 inch) and the screen's pixels. The one place where the
// window's twip measures become pixels.
class Twips {
public:
    // Twips per pixel of the screen (15 at 96 dots per inch).
    static double perPixelX();
    static double perPixelY();
    static int toPxX(double twips);
    static int toPxY(double twips);
    static double fromPxX(int px) { return px * perPixelX(); }
    static double fromPxY(int px) { return px * perPixelY(); }

    // Places a widget at a rectangle given in twips and remembers that
    // rectangle, so that reading the place back gives the twips that were set.
    static void place(QWidget* w, double left, double top, double width, double height);
    static void move(QWidget* w, double left, double top);
    static void resize(QWidget* w, double width, double height);
    // The widget's rectangle in twips: the one last placed, or its pixel
    // geometry converted when it was never placed (or was moved since).
    static QRectF rect(const QWidget* w);
    static double left(const QWidget* w) { return rect(w).x(); }
    static double top(const QWidget* w) { return rect(w).y(); }
    static double width(const QWidget* w) { return rect(w).width(); }
    static double height(const QWidget* w) { return rect(w).height(); }
    // A handler that runs at once, inside place(), whenever the widget's size
    // in twips changes (the resize event of a container).
    static void onResize(QWidget* w, std::function<void()> handler);
    // Inner (client) size of a container in twips.
    static double innerWidth(const QWidget* w);
    static double innerHeight(const QWidget* w);

private:
    struct Placed {
        QRectF twips;
        QRect px;
    };
    static QHash<const QWidget*, std::function<void()>>& handlers();
    static QHash<const QWidget*, Placed>& table();
};

// A scroll bar with the range and events of the editor's bars.
class VbScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit VbScrollBar(Qt::Orientation o, QWidget* parent = nullptr);

    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    // Sets the value; runs the change handler when it changed. A value outside
    // the range (between Min and Max in either order) is refused with a
    // RuntimeFailure.
    void setValue(int v);
    // New ends; a value outside the new range moves to the nearest end, which
    // runs the change handler.
    void setMin(int m) { setRange2(m, max_); }
    void setMax(int m) { setRange2(min_, m); }
    void setRange2(int minEnd, int maxEnd);
    void setSmallChange(int s) { setSingleStep(s); }
    void setLargeChange(int l) { setPageStep(l); }

    std::function<void()> onChange;

private:
    void applyRange();
    void fromQt(int qtValue);
    int toQt(int v) const;   // also the way back: the mapping is its own inverse
    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
    bool internal_ = false;
};

// A check box whose value (0, 1 or 2) set from code runs the click handler
// when it changes, as does a click of the user.
class VbCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit VbCheckBox(const QString& caption, QWidget* parent = nullptr);
    int value() const { return value_; }
    void setValue(int v);
    std::function<void()> onClick;

private:
    int value_ = 0;
};

// Raises a Boolean guard flag for the life of the object and lowers it after
// (to false, as the handlers expect; the flags are not nested).
class GuardRaise {
public:
    explicit GuardRaise(bool& flag) : flag_(flag) { flag_ = true; }
    ~GuardRaise() { flag_ = false; }
    GuardRaise(const GuardRaise&) = delete;
    GuardRaise& operator=(const GuardRaise&) = delete;

private:
    bool& flag_;
};

}  // namespace uvo
