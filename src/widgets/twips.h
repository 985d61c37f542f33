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
    // A window's place as the settings keep it: the rectangle of the whole
    // window, its frame included (the left and top of the frame, the width
    // and height of the outside), in twips, read as single-precision values.
    // Setting a value keeps the others; the whole rectangle is then brought
    // within the available area of the window's screen (ClampWindowRect), the
    // window no smaller than `minimum` (twips) where the area allows. Any
    // stored value may be given, a huge or a negative one included.
    //
    // The frame is the window manager's: before a window is first shown its
    // size is not known, so the inside is made as large as the frame of
    // another window on the screen leaves it (its owner's, else any other's;
    // none shows: the whole rectangle), and it is set again once the window
    // manager has framed the window. Until then the rectangle reads back as
    // it was set.
    static double windowLeft(const QWidget* w);
    static double windowTop(const QWidget* w);
    static double windowWidth(const QWidget* w);
    static double windowHeight(const QWidget* w);
    static void setWindowLeft(QWidget* w, double twips, const QSizeF& minimum = {});
    static void setWindowTop(QWidget* w, double twips, const QSizeF& minimum = {});
    static void setWindowWidth(QWidget* w, double twips, const QSizeF& minimum = {});
    static void setWindowHeight(QWidget* w, double twips, const QSizeF& minimum = {});
    // The whole rectangle at once (a dialog over its owner, a window placed
    // from its own settings), within the screen as above.
    static void setWindowRect(QWidget* w, const QRectF& twips, const QSizeF& minimum = {});
    // Centres a window on the available area of its screen, at an outer size
    // in twips (empty: the window's present size with its frame, the frame
    // of another window on the screen while it is not yet framed), within
    // the screen.
    static void centreWindow(QWidget* w, const QSizeF& size = {});
    // A window that keeps its place: hidden and shown again, it opens where
    // it was (where it was first put, or where the user moved it), unless
    // code places it anew. Without this, a window that no code has moved is
    // placed anew at every showing: Qt centres a dialog on its owner again,
    // the window manager chooses again for any other window.
    static void keepPlace(QWidget* w);
    // The size of a window's inside at its design (no screen bounds).
    static void setWindowSize(QWidget* w, double width, double height);

private:
    struct Placed {
        QRectF twips;
        QRect px;
    };
    static void forgetWhenDestroyed(QWidget* w);
    static QHash<const QWidget*, std::function<void()>>& handlers();
    static QHash<const QWidget*, Placed>& table();
};

}  // namespace uvo
