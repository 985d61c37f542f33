#include "twips.h"

#include "model/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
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

// A window's pos() is the top-left corner of its frame, which move() sets;
// its width() and height() are those of its inside, which resize() sets.
double Twips::windowLeft(const QWidget* w) { return float(fromPxX(w->pos().x())); }
double Twips::windowTop(const QWidget* w) { return float(fromPxY(w->pos().y())); }
double Twips::windowWidth(const QWidget* w) { return float(fromPxX(w->width())); }
double Twips::windowHeight(const QWidget* w) { return float(fromPxY(w->height())); }
void Twips::placeWithinScreen(QWidget* w, double left, double top, double width, double height,
                              const QSizeF& minimum)
{
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QRect r = ClampWindowRect(left, top, width, height, s ? s->availableGeometry() : QRect(),
                                    QSize(toPxX(minimum.width()), toPxY(minimum.height())));
    w->move(r.topLeft());
    w->resize(r.size());
}

void Twips::setWindowLeft(QWidget* w, double twips, const QSizeF& minimum)
{
    placeWithinScreen(w, twips / perPixelX(), w->pos().y(), w->width(), w->height(), minimum);
}

void Twips::setWindowTop(QWidget* w, double twips, const QSizeF& minimum)
{
    placeWithinScreen(w, w->pos().x(), twips / perPixelY(), w->width(), w->height(), minimum);
}

void Twips::setWindowWidth(QWidget* w, double twips, const QSizeF& minimum)
{
    placeWithinScreen(w, w->pos().x(), w->pos().y(), twips / perPixelX(), w->height(), minimum);
}

void Twips::setWindowHeight(QWidget* w, double twips, const QSizeF& minimum)
{
    placeWithinScreen(w, w->pos().x(), w->pos().y(), w->width(), twips / perPixelY(), minimum);
}
void Twips::setWindowSize(QWidget* w, double width, double height) { w->resize(toPxX(width), toPxY(height)); }

}  // namespace uvo
