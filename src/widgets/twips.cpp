#include "twips.h"

#include "windowrules/placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace uvo {

double Twips::perPixelX()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

double Twips::perPixelY()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

int Twips::toPxX(double twips) { return int(std::lround(twips / perPixelX())); }
int Twips::toPxY(double twips) { return int(std::lround(twips / perPixelY())); }

QHash<const QWidget*, Twips::Placed>& Twips::table()
{
    static QHash<const QWidget*, Placed> t;
    return t;
}

QHash<const QWidget*, std::function<void()>>& Twips::handlers()
{
    static QHash<const QWidget*, std::function<void()>> h;
    return h;
}

void Twips::forgetWhenDestroyed(QWidget* w)
{
    if (handlers().contains(w) || table().contains(w)) return;
    QObject::connect(w, &QObject::destroyed, [w] {
        table().remove(w);
        handlers().remove(w);
    });
}

void Twips::onResize(QWidget* w, std::function<void()> handler)
{
    forgetWhenDestroyed(w);
    handlers().insert(w, std::move(handler));
}

void Twips::place(QWidget* w, double left, double top, double width, double height)
{
    if (!w) return;
    const QRectF old = rect(w);
    const int x = toPxX(left), y = toPxY(top);
    const int r = toPxX(left + width), b = toPxY(top + height);
    const QRect px(x, y, std::max(0, r - x), std::max(0, b - y));
    forgetWhenDestroyed(w);
    table().insert(w, Placed{QRectF(left, top, width, height), px});
    w->setGeometry(px);
    if (old.size() != QSizeF(width, height)) {
        const auto it = handlers().constFind(w);
        if (it != handlers().constEnd() && *it) (*it)();
    }
}

void Twips::move(QWidget* w, double left, double top)
{
    const QRectF r = rect(w);
    place(w, left, top, r.width(), r.height());
}

void Twips::resize(QWidget* w, double width, double height)
{
    const QRectF r = rect(w);
    place(w, r.x(), r.y(), width, height);
}

QRectF Twips::rect(const QWidget* w)
{
    if (!w) return {};
    const auto it = table().constFind(w);
    if (it != table().constEnd() && it->px == w->geometry()) return it->twips;
    const QRect g = w->geometry();
    return QRectF(g.x() * perPixelX(), g.y() * perPixelY(), g.width() * perPixelX(),
                  g.height() * perPixelY());
}

double Twips::innerWidth(const QWidget* w)
{
    if (!w) return 0;
    const auto it = table().constFind(w);
    if (it != table().constEnd() && it->px == w->geometry()) return it->twips.width();
    return w->width() * perPixelX();
}

double Twips::innerHeight(const QWidget* w)
{
    if (!w) return 0;
    const auto it = table().constFind(w);
    if (it != table().constEnd() && it->px == w->geometry()) return it->twips.height();
    return w->height() * perPixelY();
}

namespace {

// The frame the window manager put around a window, in pixels.
QMargins FrameOf(const QWidget* w)
{
    const QRect g = w->geometry(), f = w->frameGeometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

bool Framed(const QWidget* w) { return !(w->windowFlags() & Qt::FramelessWindowHint); }

// A window on the screen in its normal state whose frame the window manager
// has drawn.
bool ShowsItsFrame(const QWidget* w)
{
    return w->isWindow() && w->isVisible() && Framed(w) &&
           !(w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) &&
           !FrameOf(w).isNull();
}

// The frame the window manager draws around windows, as another window on
// the screen shows it now: the owner's, else that of any other window; none
// while no framed window shows.
QMargins FrameOfAnotherWindow(const QWidget* w)
{
    const QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    if (owner && owner != w && ShowsItsFrame(owner)) return FrameOf(owner);
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (const QWidget* other : tops)
        if (other != w && ShowsItsFrame(other)) return FrameOf(other);
    return {};
}

QSize Inside(const QSize& outer, const QMargins& frame)
{
    return QSize(std::max(1, outer.width() - frame.left() - frame.right()),
                 std::max(1, outer.height() - frame.top() - frame.bottom()));
}

// The windows placed at an outer rectangle before their frame was known:
// the rectangle asked for and the frame it was made for. When the window
// manager has framed such a window and its frame differs, the window is
// placed again, once: at the corner asked for, or, for a centred window
// whose size is fixed, over the middle of the rectangle asked for; a
// maximised or minimised window keeps the rectangle for its normal state.
class WindowFrames : public QObject {
public:
    static WindowFrames& instance()
    {
        static WindowFrames* frames = new WindowFrames;
        return *frames;
    }

    void place(QWidget* w, const QRect& outer, bool centred)
    {
        const bool known = w->isVisible() && !FrameOf(w).isNull();
        const QMargins frame = frameOf(w);
        w->move(outer.topLeft());
        w->resize(Inside(outer.size(), frame));
        if (known || !Framed(w)) {
            requests_.remove(w);
            return;
        }
        if (!requests_.contains(w)) {
            w->installEventFilter(this);
            connect(w, &QObject::destroyed, this, [this, w] { requests_.remove(w); });
        }
        requests_.insert(w, Request{outer, frame, centred});
    }

    // What the window covers with its frame; a hidden window waiting for its
    // frame covers the rectangle asked for.
    QRect outerOf(const QWidget* w) const
    {
        const auto it = requests_.constFind(w);
        if (it != requests_.constEnd() && !w->isVisible()) return it->outer;
        return w->frameGeometry();
    }

    // The size the window covers at its present inside, with the frame it has
    // or will have once it is framed.
    QSize outerSizeOf(const QWidget* w) const
    {
        const auto it = requests_.constFind(w);
        if (it != requests_.constEnd() && !w->isVisible()) return it->outer.size();
        return w->size().grownBy(frameOf(w));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::Move && t != QEvent::Resize && t != QEvent::Show && t != QEvent::WindowStateChange)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        const auto it = w ? requests_.find(w) : requests_.end();
        if (it == requests_.end() || !w->isVisible()) return false;
        if (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return false;
        const QMargins frame = FrameOf(w);
        if (frame.isNull()) return false;  // not framed yet, or no window manager
        const Request r = *it;
        requests_.erase(it);
        w->removeEventFilter(this);
        if (frame != r.frame) {
            w->resize(Inside(r.outer.size(), frame));
            QRect now(r.outer.topLeft(), w->size().grownBy(frame));
            if (r.centred) now.moveCenter(r.outer.center());
            w->move(now.topLeft());
        }
        return false;
    }

private:
    // The frame of a window: its own once it is shown framed, else the one
    // another window on the screen shows (none: no frame).
    QMargins frameOf(const QWidget* w) const
    {
        if (!Framed(w)) return {};
        const bool known = w->isVisible() && !FrameOf(w).isNull();
        return known ? FrameOf(w) : FrameOfAnotherWindow(w);
    }

    struct Request {
        QRect outer;
        QMargins frame;
        bool centred;
    };
    QHash<const QWidget*, Request> requests_;
};

// Places a window at a rectangle in pixels (any values) within its screen.
void PlaceWithinScreen(QWidget* w, double left, double top, double width, double height, const QSize& minimum,
                       bool centred = false)
{
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    WindowFrames::instance().place(
        w, ClampWindowRect(left, top, width, height, s ? s->availableGeometry() : QRect(), minimum), centred);
}

// Marks a window as placed when it is hidden, so that its next showing
// leaves it where it is. (Placing a hidden window that the window manager had
// framed also counts the frame twice under openbox: the window came back one
// title bar and one border lower.)
class PlaceKeeper : public QObject {
public:
    static PlaceKeeper& instance()
    {
        static PlaceKeeper* keeper = new PlaceKeeper;
        return *keeper;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Hide) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow()) return false;
        // Qt leaves a dialog so marked where it is, and tells the window
        // manager the place of a window whose place is its own.
        w->setAttribute(Qt::WA_Moved);
        if (QWindow* h = w->windowHandle()) h->setGeometry(h->geometry());
        return false;
    }
};

QRect OuterOf(const QWidget* w) { return WindowFrames::instance().outerOf(w); }
QSize OuterSizeOf(const QWidget* w) { return WindowFrames::instance().outerSizeOf(w); }

}  // namespace

double Twips::windowLeft(const QWidget* w) { return float(fromPxX(OuterOf(w).x())); }
double Twips::windowTop(const QWidget* w) { return float(fromPxY(OuterOf(w).y())); }
double Twips::windowWidth(const QWidget* w) { return float(fromPxX(OuterOf(w).width())); }
double Twips::windowHeight(const QWidget* w) { return float(fromPxY(OuterOf(w).height())); }

void Twips::setWindowRect(QWidget* w, const QRectF& twips, const QSizeF& minimum)
{
    PlaceWithinScreen(w, twips.x() / perPixelX(), twips.y() / perPixelY(), twips.width() / perPixelX(),
                      twips.height() / perPixelY(), QSize(toPxX(minimum.width()), toPxY(minimum.height())));
}

void Twips::setWindowLeft(QWidget* w, double twips, const QSizeF& minimum)
{
    const QRect r = OuterOf(w);
    PlaceWithinScreen(w, twips / perPixelX(), r.y(), r.width(), r.height(),
                      QSize(toPxX(minimum.width()), toPxY(minimum.height())));
}

void Twips::setWindowTop(QWidget* w, double twips, const QSizeF& minimum)
{
    const QRect r = OuterOf(w);
    PlaceWithinScreen(w, r.x(), twips / perPixelY(), r.width(), r.height(),
                      QSize(toPxX(minimum.width()), toPxY(minimum.height())));
}

void Twips::setWindowWidth(QWidget* w, double twips, const QSizeF& minimum)
{
    const QRect r = OuterOf(w);
    PlaceWithinScreen(w, r.x(), r.y(), twips / perPixelX(), r.height(),
                      QSize(toPxX(minimum.width()), toPxY(minimum.height())));
}

void Twips::setWindowHeight(QWidget* w, double twips, const QSizeF& minimum)
{
    const QRect r = OuterOf(w);
    PlaceWithinScreen(w, r.x(), r.y(), r.width(), twips / perPixelY(),
                      QSize(toPxX(minimum.width()), toPxY(minimum.height())));
}

void Twips::centreWindow(QWidget* w, const QSizeF& size)
{
    const QSize outer = size.isEmpty() ? OuterSizeOf(w) : QSize(toPxX(size.width()), toPxY(size.height()));
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QRect area = s ? s->availableGeometry() : QRect();
    const QPoint centre = area.isEmpty() ? QPoint() : area.center();
    PlaceWithinScreen(w, centre.x() + 1 - outer.width() / 2.0, centre.y() + 1 - outer.height() / 2.0, outer.width(),
                      outer.height(), QSize(), true);
}

void Twips::keepPlace(QWidget* w) { w->installEventFilter(&PlaceKeeper::instance()); }

void Twips::setWindowSize(QWidget* w, double width, double height) { w->resize(toPxX(width), toPxY(height)); }

}  // namespace uvo
