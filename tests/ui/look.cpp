#include "look.h"

#include "widgets/fitting.h"
#include "widgets/scrollingcontents.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>
#include <optional>

namespace uvo::test {

namespace {

QString Shown(const QString& text) { return QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")); }

// How a fault names a control: its object name, else its class and caption
// or accessible name.
QString Named(const QWidget* w)
{
    QString caption;
    if (auto* l = qobject_cast<const QLabel*>(w)) caption = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w)) caption = b->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) caption = g->title();
    if (caption.isEmpty()) caption = w->accessibleName();
    QString n = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (!caption.isEmpty()) n += QStringLiteral(" \"") + Shown(caption).left(40) + QLatin1Char('"');
    return n;
}

QString Path(const QWidget* w, const QWidget* window)
{
    QStringList steps;
    for (const QWidget* p = w; p && p != window; p = p->parentWidget()) steps.prepend(Named(p));
    return steps.join(QLatin1String(" / "));
}

QString Rect(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A caption's text as drawn: without the marks of its access key.
QString Drawn(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(1), QLatin1Char('&'));
}

int TextWidth(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : Drawn(text).split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}
int TextHeight(const QFontMetrics& fm, const QString& text) { return fm.height() * int(text.count(QLatin1Char('\n')) + 1); }

// Parts of Qt's own controls, laid out by Qt.
bool IsQtPart(const QWidget* w)
{
    const char* cls = w->metaObject()->className();
    for (const char* part : {"QToolBarExtension", "QToolBarHandle", "QSizeGrip", "QSplitterHandle", "QFocusFrame",
                             "QRubberBand"})
        if (qstrcmp(cls, part) == 0) return true;
    return false;
}

// Controls whose children are their own parts: not walked into.
bool IsWhole(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QProgressBar*>(w) ||
           qobject_cast<const QMenuBar*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLabel*>(w);
}

// A mark of the design drawn over or behind controls (a shape, a line, a
// frame around the current item): it takes no input and covers nothing.
bool IsMark(const QWidget* w)
{
    return w->inherits("uvo::ShapeBox") || w->inherits("uvo::LineShape") ||
           w->testAttribute(Qt::WA_TransparentForMouseEvents);
}

bool Opaque(const QWidget* w) { return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent); }

// The room a child of `parent` has: inside the border line of a frame or
// group box, below a group box's title.
QRect Room(const QWidget* parent)
{
    if (auto* g = qobject_cast<const QGroupBox*>(parent)) {
        const QRect frame = fit::GroupBoxPart(g, QStyle::SC_GroupBoxFrame);
        const QRect label = fit::GroupBoxPart(g, QStyle::SC_GroupBoxLabel);
        QRect room = frame.adjusted(1, 1, -1, -1);
        if (!g->title().isEmpty()) room.setTop(std::max(room.top(), label.bottom() + 1));
        return room;
    }
    if (auto* f = qobject_cast<const QFrame*>(parent); f && f->frameWidth() > 0 &&
                                                       !qobject_cast<const QAbstractScrollArea*>(parent))
        return f->frameRect().adjusted(f->frameWidth(), f->frameWidth(), -f->frameWidth(), -f->frameWidth());
    return parent->rect();
}

// Where a caption does not fit its control: the room it needs and the room it has.
QString CaptionFault(const QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    const QStyle* style = w->style();
    auto fault = [](const QString& text, const QSize& need, const QRect& room) {
        if (need.width() <= room.width() && need.height() <= room.height()) return QString();
        return QStringLiteral("caption \"%1\" needs %2x%3, has %4x%5")
            .arg(Shown(text).left(60))
            .arg(need.width())
            .arg(need.height())
            .arg(room.width())
            .arg(room.height());
    };
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (!l->pixmap().isNull()) {
            const QSize need = l->hasScaledContents() ? QSize() : l->pixmap().deviceIndependentSize().toSize();
            return fault(QStringLiteral("(picture)"), need, room);
        }
        if (l->text().isEmpty()) return {};
        if (l->wordWrap()) {
            const int need = l->heightForWidth(l->width());
            if (need > l->height())
                return QStringLiteral("caption \"%1\" needs %2 high, has %3").arg(Shown(l->text()).left(60)).arg(need).arg(l->height());
            return {};
        }
        const QString text = l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()) ? QString() : l->text();
        if (text.isEmpty()) {
            const QSize need = l->sizeHint();
            return fault(l->text(), need, l->rect());
        }
        const QString drawn = l->buddy() ? text : QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
        return fault(text, QSize(TextWidth(fm, drawn), TextHeight(fm, drawn)), room);
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty()) return {};
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.icon = b->icon();
        o.iconSize = b->iconSize();
        QSize need(TextWidth(fm, b->text()), TextHeight(fm, b->text()));
        if (qobject_cast<const QPushButton*>(b)) {
            if (!b->icon().isNull()) need.rwidth() += b->iconSize().width() + 4;
            // The text keeps the style's button margin from the button's frame.
            const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &o, b) / 2;
            QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            if (!static_cast<const QPushButton*>(b)->isFlat()) room.adjust(margin, 0, -margin, 0);
            return fault(b->text(), need, room);
        }
        if (qobject_cast<const QCheckBox*>(b))
            return fault(b->text(), need, style->subElementRect(QStyle::SE_CheckBoxContents, &o, b));
        if (qobject_cast<const QRadioButton*>(b))
            return fault(b->text(), need, style->subElementRect(QStyle::SE_RadioButtonContents, &o, b));
        if (auto* t = qobject_cast<const QToolButton*>(b); t && t->toolButtonStyle() != Qt::ToolButtonIconOnly) {
            if (t->toolButtonStyle() != Qt::ToolButtonTextOnly && !t->icon().isNull() && t->toolButtonStyle() != Qt::ToolButtonFollowStyle)
                return {};  // icon and text: Qt's own arrangement
            if (t->toolButtonStyle() == Qt::ToolButtonFollowStyle && !t->icon().isNull()) return {};
            QStyleOptionToolButton to;
            to.initFrom(t);
            to.text = t->text();
            to.toolButtonStyle = Qt::ToolButtonTextOnly;
            const QSize whole = style->sizeFromContents(QStyle::CT_ToolButton, &to, need, t);
            // The tool button's margins at both sides, the text inside them.
            const QSize margins = whole - need;
            return fault(t->text(), need, QRect(QPoint(0, 0), t->size() - margins));
        }
        return {};
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty()) return {};
        const QRect label = fit::GroupBoxPart(g, QStyle::SC_GroupBoxLabel);
        if (!g->rect().contains(label))
            return QStringLiteral("title \"%1\" at %2 outside %3").arg(g->title(), Rect(label), Rect(g->rect()));
        if (TextWidth(fm, g->title()) > label.width())
            return QStringLiteral("title \"%1\" needs %2 wide, has %3").arg(g->title()).arg(TextWidth(fm, g->title())).arg(label.width());
        return {};
    }
    if (auto* t = qobject_cast<const QTabBar*>(w)) {
        QStringList cut;
        const int space = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        for (int i = 0; i < t->count(); ++i) {
            const QRect r = t->tabRect(i);
            if (!t->rect().contains(r) || TextWidth(t->fontMetrics(), t->tabText(i)) + space > r.width())
                cut << QStringLiteral("tab \"%1\" at %2 in %3").arg(t->tabText(i), Rect(r), Rect(t->rect()));
        }
        return cut.join(QLatin1String("; "));
    }
    return {};
}

// Pixels a text keeps from its window's edges.
constexpr int kEdgeMargin = 2;

// Where a control draws its text, in its own pixels (empty for a control
// that draws none): a label's or a check or option button's.
QRect TextRect(const QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().trimmed().isEmpty() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText ||
            Qt::mightBeRichText(l->text()))
            return {};
        const int m = l->margin();
        QRect room = l->contentsRect().adjusted(m, m, -m, -m);
        if (l->indent() > 0) {
            if (l->alignment() & Qt::AlignLeft) room.setLeft(room.left() + l->indent());
            if (l->alignment() & Qt::AlignRight) room.setRight(room.right() - l->indent());
        }
        const QSize text = l->wordWrap() ? QSize(room.width(), l->heightForWidth(l->width()) - 2 * m)
                                          : QSize(TextWidth(fm, l->text()), TextHeight(fm, l->text()));
        return QStyle::alignedRect(l->layoutDirection(), l->alignment(), text.boundedTo(room.size()), room);
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        auto* b = static_cast<const QAbstractButton*>(w);
        if (b->text().isEmpty()) return {};
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const QRect room = b->style()->subElementRect(
            qobject_cast<const QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
        return QStyle::alignedRect(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                   QSize(TextWidth(fm, b->text()), fm.height()).boundedTo(room.size()), room);
    }
    return {};
}

// A scrolling area as the walk sees it: in its contents' coordinates, the
// part in view and the part it can bring into view; whether a way to scroll
// shows (a bar, the area's own buttons, a panel's own bar).
struct Scrolled {
    QWidget* contents = nullptr;
    QRect view;
    QRect reach;
    bool across = false;
    bool down = false;
    QAbstractSlider* ownDown = nullptr;  // the panel's own bar that scrolls the contents down
};

std::optional<Scrolled> ScrolledOf(const QWidget* w)
{
    auto* a = qobject_cast<const QAbstractScrollArea*>(w);
    QWidget* contents = nullptr;
    const auto* own = qobject_cast<const ScrollingContents*>(w);
    if (own) contents = own->contents();
    else if (auto* area = qobject_cast<const QScrollArea*>(w)) contents = area->widget();
    if (!a || !contents || contents->isHidden()) return std::nullopt;
    Scrolled s;
    s.contents = contents;
    s.view = QRect(contents->mapFrom(a->viewport(), QPoint(0, 0)), a->viewport()->size());
    const QScrollBar* h = a->horizontalScrollBar();
    const QScrollBar* v = a->verticalScrollBar();
    s.reach = QRect(s.view.topLeft() - QPoint(h->value() - h->minimum(), v->value() - v->minimum()),
                    s.view.size() + QSize(h->maximum() - h->minimum(), v->maximum() - v->minimum()));
    s.across = h->isVisible() && h->isEnabled();
    s.down = v->isVisible() && v->isEnabled();
    if (own) {
        for (const QAbstractButton* b : own->scrollButtons())
            if (b->isVisible()) s.across = true;
        s.ownDown = own->scrolledBy(Qt::Vertical);
        if (s.ownDown) {
            s.reach.setTop(s.view.top());
            s.reach.setBottom(s.view.bottom());
            s.down = s.ownDown->isVisible() && s.ownDown->isEnabled();
        }
    }
    return s;
}

// Where a control on the contents of a scrolling area cannot be seen whole:
// it lies beyond what the area can bring into view, or out of sight where
// nothing shows to scroll with. Under a panel's own bar, the bar is moved
// to both ends to see where the control comes.
QString ReachFault(QWidget* c, const Scrolled& s)
{
    const QRect g = c->geometry();
    int top = g.top(), bottom = g.bottom();
    bool outDown = top < s.view.top() || bottom > s.view.bottom();
    if (s.ownDown && outDown) {
        const int was = s.ownDown->value();
        s.ownDown->setValue(s.ownDown->minimum());
        top = c->geometry().top();
        s.ownDown->setValue(s.ownDown->maximum());
        bottom = c->geometry().bottom();
        s.ownDown->setValue(was);
        if (top >= s.view.top() && bottom <= s.view.bottom()) {
            top = s.view.top();
            bottom = s.view.bottom();
        }
    }
    if (g.left() < s.reach.left() || g.right() > s.reach.right() || top < s.reach.top() || bottom > s.reach.bottom())
        return QStringLiteral("at %1 lies beyond what its area can scroll into view %2").arg(Rect(g), Rect(s.reach));
    const bool outAcross = g.left() < s.view.left() || g.right() > s.view.right();
    if (outAcross && !s.across)
        return QStringLiteral("at %1 lies out of sight across %2, and nothing shows to scroll with").arg(Rect(g), Rect(s.view));
    if (outDown && !s.down)
        return QStringLiteral("at %1 lies out of sight down %2, and nothing shows to scroll with").arg(Rect(g), Rect(s.view));
    return {};
}

struct Walk {
    QWidget* window;
    QStringList faults;

    void fault(const QWidget* w, const QString& what) { faults << Path(w, window) + QStringLiteral(": ") + what; }

    // `scrolled`: the parent lies in the contents of a scrolling area, which
    // may reach beyond the window; `area`: the parent is those contents.
    void visit(QWidget* parent, bool scrolled, const Scrolled* area = nullptr)
    {
        QList<QWidget*> kids;
        for (QObject* o : parent->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || c->isWindow() || c->isHidden() || IsQtPart(c)) continue;
            kids << c;
        }
        const QRect room = Room(parent);
        for (int i = 0; i < kids.size(); ++i) {
            QWidget* c = kids[i];
            const QRect g = c->geometry();
            if (g.isEmpty()) continue;
            if (const QString f = CaptionFault(c); !f.isEmpty()) fault(c, f);
            if (area) {
                if (const QString f = ReachFault(c, *area); !f.isEmpty()) fault(c, f);
            } else if (parent != window && !room.contains(g)) {
                fault(c, QStringLiteral("at %1 reaches out of its parent's room %2").arg(Rect(g), Rect(room)));
            }
            const QRect inWindow(c->mapTo(window, QPoint(0, 0)), c->size());
            if (!scrolled && !window->rect().contains(inWindow))
                fault(c, QStringLiteral("at %1 reaches out of the window %2").arg(Rect(inWindow), Rect(window->rect())));
            else if (const QRect text = TextRect(c); !scrolled && !text.isEmpty()) {
                const QRect drawn(c->mapTo(window, text.topLeft()), text.size());
                if (!window->rect().adjusted(kEdgeMargin, kEdgeMargin, -kEdgeMargin, -kEdgeMargin).contains(drawn))
                    fault(c, QStringLiteral("text at %1 touches the edge of the window %2")
                                 .arg(Rect(drawn), Rect(window->rect())));
            }
            for (int j = i + 1; j < kids.size(); ++j) {
                QWidget* d = kids[j];
                const QRect h = d->geometry();
                if (h.isEmpty() || !g.intersects(h) || IsMark(c) || IsMark(d)) continue;
                // Later children lie above earlier ones: a page above that
                // covers a sibling whole hides it.
                if (Opaque(d) && h.contains(g)) continue;
                fault(c, QStringLiteral("at %1 overlaps %2 at %3").arg(Rect(g), Named(d), Rect(h)));
            }
            if (const std::optional<Scrolled> s = ScrolledOf(c)) {
                visit(s->contents, true, &*s);
            } else if (!IsWhole(c) && !qobject_cast<QAbstractScrollArea*>(c)) {
                visit(c, scrolled);
            }
        }
    }
};

}  // namespace

QStringList LookFaults(QWidget* window)
{
    Walk walk{window, {}};
    walk.visit(window, false);
    return walk.faults;
}

}  // namespace uvo::test
