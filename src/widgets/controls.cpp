/*
 * Converts twip measures to pixels for widgets and wraps Qt's scroll bar and check box so that
 * their handlers run from code as well as from the user. Two static hashes keyed by widget pointer
 * hold the last placed rectangle and the resize handler, and move() and resize() both go through
 * place(), which writes the record and may run the handler. The scroll bar and the check box keep
 * their own value beside Qt's, and store it before calling a handler, so the handler reads the new
 * value.
 */
#include "controls.h"

#include "model/failure.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace uvo {

// ---- Twips -------------------------------------------------------------

double Twips::perPixelX()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    // At 96 dots per inch this gives 1440 / 96 = 15 twips per pixel, at 120 it gives 12. Without a
    // screen, or with a resolution of 0, the result is 15, so the divisions by it stay valid.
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

void Twips::onResize(QWidget* w, std::function<void()> handler)
{
    // An entry in either hash means the clean-up is already connected, so the test must come
    // before the insert. place() makes the same test.
    if (!handlers().contains(w) && !table().contains(w))
        QObject::connect(w, &QObject::destroyed, [w] {
            table().remove(w);
            handlers().remove(w);
        });
    handlers().insert(w, std::move(handler));
}

void Twips::place(QWidget* w, double left, double top, double width, double height)
{
    if (!w) return;
    // Read before the record is replaced, because the size check at the end compares against it.
    const QRectF old = rect(w);
    const int x = toPxX(left), y = toPxY(top);
    // The far edges are rounded, not the width, so neighbours that share an edge in twips share it
    // in pixels. At 15 twips per pixel, left 20 and width 20 give edges 1 and 3, hence 2 pixels,
    // and a neighbour at 40 starts at pixel 3.
    const int r = toPxX(left + width), b = toPxY(top + height);
    const QRect px(x, y, std::max(0, r - x), std::max(0, b - y));
    auto& t = table();
    if (!t.contains(w) && !handlers().contains(w))
        QObject::connect(w, &QObject::destroyed, [w] {
            table().remove(w);
            handlers().remove(w);
        });
    t.insert(w, Placed{QRectF(left, top, width, height), px});
    w->setGeometry(px);
    // Compared in twips, so a pure move runs no handler, while a size change too small to alter
    // the pixels can still run it.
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
    // The record counts only while the widget still has the pixels it was given. A width of 100
    // twips becomes 7 pixels at 15 twips per pixel and reads back as 100, not 105; once a layout
    // or the user changes the geometry, the pixels are converted instead.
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

// ---- VbScrollBar ---------------------------------------------------------

VbScrollBar::VbScrollBar(Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent)
{
    // Dragging the thumb reports the change on release only.
    setTracking(false);
    applyRange();
    connect(this, &QScrollBar::valueChanged, this, [this](int q) {
        if (!internal_) fromQt(q);
    });
}

// Qt's range always runs from the smaller value at the top (left) end to the
// larger one. With Min above Max the Qt bar holds the negated values, so that
// its top (left) end holds Min and the arrows, the trough and the keys move the
// value towards the end they point to.
int VbScrollBar::toQt(int v) const { return min_ > max_ ? -v : v; }

void VbScrollBar::applyRange()
{
    // Changing Qt's range can clamp its value and emit valueChanged; the flag keeps that from
    // overwriting value_. The range goes first, since Qt clamps a value to the current range. With
    // Min 10, Max 0 and value 3, Qt gets -10 to 0 and -3.
    internal_ = true;
    QScrollBar::setRange(toQt(min_), toQt(max_));
    setInvertedAppearance(false);
    setInvertedControls(false);
    QScrollBar::setValue(toQt(value_));
    internal_ = false;
}

void VbScrollBar::fromQt(int qtValue)
{
    const int v = toQt(qtValue);
    if (v == value_) return;
    value_ = v;
    if (onChange) onChange();
}

void VbScrollBar::setValue(int v)
{
    // Checked before anything is stored, so a refused value leaves the bar as it was.
    if (v < std::min(min_, max_) || v > std::max(min_, max_))
        throw RuntimeFailure(QStringLiteral("Invalid property value"));
    if (v == value_) return;
    value_ = v;
    internal_ = true;
    QScrollBar::setValue(toQt(v));
    // Lowered before onChange, so the handler may set the value again itself.
    internal_ = false;
    if (onChange) onChange();
}

void VbScrollBar::setRange2(int minEnd, int maxEnd)
{
    min_ = minEnd;
    max_ = maxEnd;
    // std::clamp needs its bounds in ascending order, and Min may be above Max. With value 80, a
    // new range of 0 to 50 moves it to 50 and runs onChange once, after Qt's bar has been updated.
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    const int clamped = std::clamp(value_, lo, hi);
    const bool moved = clamped != value_;
    value_ = clamped;
    applyRange();
    if (moved && onChange) onChange();
}

// ---- VbCheckBox ----------------------------------------------------------

VbCheckBox::VbCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    // Qt emits clicked for a click but not for setCheckState(), so setValue() has to call onClick
    // itself and the handler runs once either way.
    connect(this, &QCheckBox::clicked, this, [this](bool checked) {
        value_ = checked ? 1 : 0;
        if (onClick) onClick();
    });
}

void VbCheckBox::setValue(int v)
{
    if (v == value_) return;
    value_ = v;
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    if (onClick) onClick();
}

}  // namespace uvo
