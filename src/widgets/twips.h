// Twips (1/1440 inch) and the screen's pixels. Window and control places and
// sizes are kept in twips, as the window settings store them; this is the
// one place where they become pixels.
#pragma once

#include <QHash>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <functional>

class QWidget;

namespace uvo {

class Twips {
public:
    // Twips per pixel of the screen (15 at 96 dots per inch).
    static double perPixelX();
    static double perPixelY();
    static int toPxX(double twips);
    static int toPxY(double twips);
    static double fromPxX(int px) { return px * perPixelX(); }
    static double fromPxY(int px) { return px * perPixelY(); }

    // ---- controls inside a window ----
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

    // ---- top-level windows ----
    // A window's place as the settings keep it: the left and top of its frame
    // on the screen and the width and height of its inside, in twips, read as
    // single-precision values. Setting a value keeps the others, so a window
    // placed from its settings reads back the same values; the whole
    // rectangle is then brought within the available area of the window's
    // screen (ClampWindowRect), the window no smaller than `minimum` (twips)
    // where the area allows. Any stored value may be given, a huge or a
    // negative one included.
    static double windowLeft(const QWidget* w);
    static double windowTop(const QWidget* w);
    static double windowWidth(const QWidget* w);
    static double windowHeight(const QWidget* w);
    static void setWindowLeft(QWidget* w, double twips, const QSizeF& minimum = {});
    static void setWindowTop(QWidget* w, double twips, const QSizeF& minimum = {});
    static void setWindowWidth(QWidget* w, double twips, const QSizeF& minimum = {});
    static void setWindowHeight(QWidget* w, double twips, const QSizeF& minimum = {});
    // The size of a window's inside at its design (no screen bounds).
    static void setWindowSize(QWidget* w, double width, double height);

private:
    struct Placed {
        QRectF twips;
        QRect px;
    };
    static void forgetWhenDestroyed(QWidget* w);
    // Places a window at a rectangle in pixels (any values), within its screen.
    static void placeWithinScreen(QWidget* w, double left, double top, double width, double height,
                                  const QSizeF& minimum);
    static QHash<const QWidget*, std::function<void()>>& handlers();
    static QHash<const QWidget*, Placed>& table();
};

}  // namespace uvo
