#include "scrollingcontents.h"

#include "fitting.h"

#include "platform/scopedflag.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

namespace uvo {

namespace {

int Index(Qt::Orientation o) { return o == Qt::Horizontal ? 0 : 1; }

// Where a panel's controls may stand: inside a frame's border line, below a
// group box's title.
QRect RoomOf(const QWidget* panel)
{
    if (auto* g = qobject_cast<const QGroupBox*>(panel)) {
        QRect room = fit::GroupBoxPart(g, QStyle::SC_GroupBoxFrame).adjusted(1, 1, -1, -1);
        if (!g->title().isEmpty()) room.setTop(std::max(room.top(), fit::GroupBoxPart(g, QStyle::SC_GroupBoxLabel).bottom() + 1));
        return room;
    }
    if (auto* f = qobject_cast<const QFrame*>(panel); f && f->frameWidth() > 0) {
        const int fw = f->frameWidth();
        return f->frameRect().adjusted(fw, fw, -fw, -fw);
    }
    return panel->rect();
}

}  // namespace

ScrollingContents::ScrollingContents(QWidget* panel) : QAbstractScrollArea(panel), panel_(panel)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Nothing of the area's own shows: the panel's background shows through.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    contents_ = new QWidget(viewport());
    // A scrolling area's view paints with the role of a field's base; the
    // panel's controls that fill their background keep the window's role
    // they had on the panel (a colour swatch shows its colour).
    viewport()->setBackgroundRole(QPalette::Window);
    contents_->setBackgroundRole(QPalette::Window);
    contents_->installEventFilter(this);
    // A pointer moving over the contents still reaches a panel that follows it.
    for (QWidget* w : {static_cast<QWidget*>(this), viewport(), contents_}) w->setMouseTracking(panel->hasMouseTracking());
    for (QScrollBar* b : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(b, &QScrollBar::valueChanged, this, [this] { updateButtons(); });
        connect(b, &QScrollBar::rangeChanged, this, [this] { updateButtons(); });
    }
    // The control the keyboard reaches scrolls into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && contents_->isAncestorOf(now)) ensureVisible(now);
    });
}

ScrollingContents* ScrollingContents::inside(QWidget* panel, const QList<QWidget*>& stay)
{
    QList<QWidget*> controls;
    for (QObject* o : panel->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !stay.contains(w)) controls << w;
    auto* area = new ScrollingContents(panel);
    for (QWidget* w : controls) area->take(w);
    area->followPanel_ = true;
    panel->installEventFilter(area);
    area->setRoom(RoomOf(panel));
    return area;
}

void ScrollingContents::take(QWidget* control)
{
    const bool hidden = control->isHidden();
    // The contents stand in the panel's coordinates: the control keeps its geometry.
    control->setParent(contents_);
    if (!hidden) control->show();
}

void ScrollingContents::setRoom(const QRect& room)
{
    if (geometry() == room) {
        refit();
        return;
    }
    setGeometry(room);  // a visible area refits in its resize
    refit();
}

void ScrollingContents::setNeed(const QSize& need)
{
    need_ = need;
    refit();
}

QSize ScrollingContents::need() const
{
    if (need_.width() >= 0 && need_.height() >= 0) return need_;
    QRect extent;
    int left = INT_MAX, top = INT_MAX;
    for (QObject* o : contents_->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden()) continue;
        extent |= w->geometry();
        left = std::min(left, w->x());
        top = std::min(top, w->y());
    }
    if (extent.isEmpty()) return QSize(0, 0);
    return QSize(extent.right() + 1 + std::max(0, left), extent.bottom() + 1 + std::max(0, top));
}

void ScrollingContents::setScrolledBy(Qt::Orientation o, QAbstractSlider* bar)
{
    ownBar_[Index(o)] = bar;
    if (o == Qt::Horizontal) setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    else setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    refit();
}

QAbstractSlider* ScrollingContents::scrolledBy(Qt::Orientation o) const { return ownBar_[Index(o)]; }

void ScrollingContents::setScrollButtons(QAbstractButton* back, QAbstractButton* forward, int step)
{
    back_ = back;
    forward_ = forward;
    step_ = std::max(1, step);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(back, &QAbstractButton::clicked, this,
            [this, step] { horizontalScrollBar()->setValue(horizontalScrollBar()->value() - step); });
    connect(forward, &QAbstractButton::clicked, this,
            [this, step] { horizontalScrollBar()->setValue(horizontalScrollBar()->value() + step); });
    updateButtons();
}

QList<QAbstractButton*> ScrollingContents::scrollButtons() const
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : {back_.data(), forward_.data()})
        if (b) buttons << b;
    return buttons;
}

bool ScrollingContents::overflows(Qt::Orientation o) const
{
    if (ownBar_[Index(o)]) return false;
    const QSize n = need();
    const QSize full = maximumViewportSize();
    return o == Qt::Horizontal ? n.width() > origin().x() + full.width() : n.height() > origin().y() + full.height();
}

QPoint ScrollingContents::origin() const { return pos() + viewport()->pos(); }

QRect ScrollingContents::viewRect() const
{
    return QRect(origin() + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), view_);
}

QRect ScrollingContents::reachRect() const
{
    return QRect(origin(), view_ + QSize(horizontalScrollBar()->maximum(), verticalScrollBar()->maximum()));
}

void ScrollingContents::ensureVisible(QWidget* w)
{
    if (!w || !contents_->isAncestorOf(w)) return;
    const QRect r(w->mapTo(contents_, QPoint(0, 0)), w->size());
    const QRect view = viewRect();
    auto shift = [](int lo, int hi, int viewLo, int viewHi) {
        if (hi - lo > viewHi - viewLo || lo < viewLo) return lo - viewLo;
        if (hi > viewHi) return hi - viewHi;
        return 0;
    };
    if (!ownBar_[0]) {
        QScrollBar* h = horizontalScrollBar();
        const int by = shift(r.left(), r.right(), view.left(), view.right());
        int to = h->value() + by;
        if (step_ > 0 && by != 0) {
            // By whole steps: on past the control, back to before it.
            to = by > 0 ? (to + step_ - 1) / step_ * step_ : std::max(0, to) / step_ * step_;
            to = std::min(to, h->maximum());
        }
        h->setValue(to);
    }
    if (!ownBar_[1]) {
        QScrollBar* v = verticalScrollBar();
        v->setValue(v->value() + shift(r.top(), r.bottom(), view.top(), view.bottom()));
    }
}

void ScrollingContents::refit()
{
    if (fitting_) return;  // the bars' and the contents' resizing come back here
    const ScopedFlag fitting(fitting_);
    const QSize n = need();
    const QPoint o = origin();
    const QSize full = maximumViewportSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bool hBar = horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const bool vBar = verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const bool fixedH = ownBar_[0] || n.width() == 0;
    const bool fixedV = ownBar_[1] || n.height() == 0;
    bool h = !fixedH && n.width() > o.x() + full.width();
    const bool v = !fixedV && n.height() > o.y() + full.height() - (h && hBar ? bar : 0);
    if (v && vBar && !h) h = !fixedH && n.width() > o.x() + full.width() - bar;
    const QSize view(full.width() - (v && vBar ? bar : 0), full.height() - (h && hBar ? bar : 0));
    view_ = view;
    QScrollBar* hb = horizontalScrollBar();
    QScrollBar* vb = verticalScrollBar();
    hb->setRange(0, h ? n.width() - o.x() - view.width() : 0);
    vb->setRange(0, v ? n.height() - o.y() - view.height() : 0);
    hb->setPageStep(std::max(1, view.width()));
    vb->setPageStep(std::max(1, view.height()));
    hb->setSingleStep(step_ > 0 ? step_ : 20);
    vb->setSingleStep(20);
    contents_->resize(fixedH ? o.x() + view.width() : std::max(n.width(), o.x() + view.width()),
                      fixedV ? o.y() + view.height() : std::max(n.height(), o.y() + view.height()));
    placeContents();
    updateButtons();
}

void ScrollingContents::placeContents()
{
    const QPoint o = origin();
    contents_->move(-o.x() - horizontalScrollBar()->value(), -o.y() - verticalScrollBar()->value());
}

void ScrollingContents::updateButtons()
{
    const QScrollBar* h = horizontalScrollBar();
    if (back_) back_->setEnabled(h->value() > h->minimum());
    if (forward_) forward_->setEnabled(h->value() < h->maximum());
}

bool ScrollingContents::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == panel_) {
        if (followPanel_ && (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest))
            setRoom(RoomOf(panel_));
    } else if (watched == contents_) {
        if (e->type() == QEvent::ChildAdded)
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) w->installEventFilter(this);
        if (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved) refit();
    } else if (auto* w = qobject_cast<QWidget*>(watched); w && w->parentWidget() == contents_) {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            refit();
            break;
        default:
            break;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, e);
}

void ScrollingContents::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    refit();
}

void ScrollingContents::showEvent(QShowEvent* e)
{
    QAbstractScrollArea::showEvent(e);
    refit();
}

void ScrollingContents::scrollContentsBy(int, int) { placeContents(); }

// A row that scrolls only across takes the wheel's turns across.
void ScrollingContents::wheelEvent(QWheelEvent* e)
{
    if (verticalScrollBar()->maximum() == 0 && horizontalScrollBar()->maximum() > 0 && !ownBar_[1]) {
        QCoreApplication::sendEvent(horizontalScrollBar(), e);
        return;
    }
    QAbstractScrollArea::wheelEvent(e);
}

}  // namespace uvo
