/*
 * Adjusts a laid-out window to captions that need more room than its design gave them. One group
 * of functions measures a control and enlarges it in place; the KeepBelow, KeepRight and KeepLeft
 * family then pushes neighbours out of the way; ClearTitle() and HoldContents() finish a
 * container. Order matters: controls grow first, their neighbours move next, and the container is
 * sized last from where its children ended up. Sizes grow but do not shrink back, and calls that
 * return a number give the pixels gained, 0 when things already fitted.
 */
#include "fitting.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <algorithm>

namespace uvo::fit {

namespace {

// QRect's right() and bottom() are the last pixel inside, hence <=: two controls sharing a single
// pixel column count as overlapping.
bool ShareColumns(const QRect& a, const QRect& b) { return a.left() <= b.right() && b.left() <= a.right(); }
bool ShareRows(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

QStyleOptionGroupBox GroupOption(const QGroupBox* box)
{
    QStyleOptionGroupBox o;
    o.initFrom(box);
    o.text = box->title();
    o.lineWidth = 1;
    o.textAlignment = box->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The style places the title beside the check box, so a checkable box must announce it or the
    // title's rectangle comes out wrong.
    if (box->isCheckable()) o.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat()) o.features |= QStyleOptionFrame::Flat;
    return o;
}

}  // namespace

QRect GroupBoxPart(const QGroupBox* box, QStyle::SubControl part)
{
    const QStyleOptionGroupBox o = GroupOption(box);
    return box->style()->subControlRect(QStyle::CC_GroupBox, &o, part, box);
}

void TallEnough(QWidget* w)
{
    if (w->sizeHint().height() > w->height()) w->resize(w->width(), w->sizeHint().height());
}

int CaptionWidth(const QAbstractButton* b)
{
    if (auto* p = qobject_cast<const QPushButton*>(b)) {
        // The style's own rule for a push button's size, without its minimum width.
        QStyleOptionButton o;
        o.initFrom(p);
        o.text = p->text();
        if (p->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
        const QStyle* s = p->style();
        int w = p->fontMetrics().size(Qt::TextShowMnemonic, p->text()).width();
        if (!p->icon().isNull()) w += p->iconSize().width() + 4;
        w += s->pixelMetric(QStyle::PM_ButtonMargin, &o, p) + 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, p);
        if (o.features & QStyleOptionButton::AutoDefaultButton)
            w += 2 * s->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &o, p);
        return w;
    }
    return b->sizeHint().width();
}

int WideEnough(QAbstractButton* b, bool keepRight)
{
    const int grow = CaptionWidth(b) - b->width();
    if (grow <= 0) return 0;
    // With keepRight the growth goes to the left: a button at x 100, 60 wide and needing 75, moves
    // to x 85 and still ends at 160.
    b->setGeometry(keepRight ? b->x() - grow : b->x(), b->y(), b->width() + grow, b->height());
    return grow;
}

// List the buttons from right to left, without null entries. Each first grows leftwards over its
// neighbour; KeepLeft() then treats every button as a column of its own and pushes the later ones
// further left.
void WideFromRight(const QList<QAbstractButton*>& buttons)
{
    Rows columns;
    for (QAbstractButton* b : buttons) {
        WideEnough(b, true);
        columns.append({b});
    }
    KeepLeft(columns);
}

int WideEnough(QLabel* label, bool keepRight)
{
    const int grow = label->sizeHint().width() - label->width();
    if (grow <= 0) return 0;
    label->setGeometry(keepRight ? label->x() - grow : label->x(), label->y(), label->width() + grow, label->height());
    return grow;
}

int WrapTall(QLabel* label)
{
    const int grow = label->heightForWidth(label->width()) - label->height();
    if (grow <= 0) return 0;
    label->resize(label->width(), label->height() + grow);
    return grow;
}

// Grows the label leftwards so that it still ends at its field, but not beyond leftLimit. A label
// at 50, 40 wide and needing 60, ends at 90: with a limit of 20 it starts at 30, with a limit of
// 45 it starts there and ends at 105.
void LabelBeforeField(QLabel* label, int leftLimit)
{
    const int right = label->x() + label->width();
    const int wanted = label->sizeHint().width();
    if (wanted <= label->width()) return;
    const int left = std::max(leftLimit, right - wanted);
    // Where even the limit leaves too little room, the label reaches past its
    // right edge; FieldAfterLabel then moves the field aside.
    label->setGeometry(left, label->y(), std::max(right - left, wanted), label->height());
}

// How much wider than designWidth the label column must be for its longest text plus the gap; null
// labels are skipped.
int ColumnExtra(const QList<QLabel*>& labels, int designWidth)
{
    int widest = 0;
    for (const QLabel* l : labels)
        if (l) widest = std::max(widest, l->fontMetrics().horizontalAdvance(l->text()) + kLabelGap);
    return std::max(0, widest - designWidth);
}

void FitTabs(QTabBar* tabs)
{
    QFont f = tabs->font();
    // Steps down by half a point until the tabs fit or the size would fall below 7. A font sized
    // in pixels reports -1 points, so the loop leaves it alone.
    for (double pt = f.pointSizeF(); pt >= 7 && tabs->sizeHint().width() > tabs->width(); pt -= 0.5) {
        f.setPointSizeF(pt);
        tabs->setFont(f);
    }
}

void FieldAfterLabel(QLabel* label, QWidget* field)
{
    const int textRight = label->x() + label->sizeHint().width() + kLabelGap;
    if (textRight <= field->x()) return;
    const int right = field->x() + field->width();
    // The field gives up width to keep its right edge, down to 20 pixels. A field at 100, 50 wide,
    // becomes 40 wide for text ending at 110; for text ending at 140 it stays 20 wide and its
    // right edge moves to 160.
    field->setGeometry(textRight, field->y(), std::max(right - textRight, 20), field->height());
}

namespace {

enum class Away { Down, Right, Left };

// The rows (or columns) one after the other, each moved as one: by as much as
// the one before it moved, and further where a control before it now reaches
// into one of its own.
int KeepApart(const Rows& rows, Away away, int gap)
{
    QList<QRect> before;  // where the controls of the rows already placed now lie
    // Carried from row to row and never reduced, so the original spacing below a pushed row is
    // kept. Rows must therefore be listed in the direction they move.
    int shift = 0;
    for (const QList<QWidget*>& row : rows) {
        for (const QWidget* w : row) {
            if (!w) continue;
            const QRect r = w->geometry();
            for (const QRect& b : before) {
                // A control above ending at pixel 39 and one starting at 35 give 39 + 1 - 35 = 5,
                // so the row moves down until that control starts at 40.
                if (away == Away::Down && ShareColumns(b, r)) shift = std::max(shift, b.bottom() + 1 - r.top());
                // The gap is added once controls really overlap; neighbours that are merely closer
                // than the gap stay put. With a gap of 4, a right edge at 99 and a left edge at 95
                // give a shift of 9.
                if (away == Away::Right && ShareRows(b, r) && b.right() >= r.left())
                    shift = std::max(shift, b.right() + 1 + gap - r.left());
                if (away == Away::Left && ShareRows(b, r) && b.left() <= r.right())
                    shift = std::max(shift, r.right() + 1 + gap - b.left());
            }
        }
        for (QWidget* w : row) {
            if (!w) continue;
            if (shift > 0) {
                if (away == Away::Down) w->move(w->x(), w->y() + shift);
                else w->move(w->x() + (away == Away::Right ? shift : -shift), w->y());
            }
            // Recorded after the move and after the whole row was measured, so later rows see
            // final places and controls of one row do not push each other.
            before << w->geometry();
        }
    }
    return shift;
}

}  // namespace

int KeepBelow(const Rows& rows) { return KeepApart(rows, Away::Down, 0); }
int KeepRight(const Rows& columns, int gap) { return KeepApart(columns, Away::Right, gap); }
int KeepLeft(const Rows& columns, int gap) { return KeepApart(columns, Away::Left, gap); }

void MoveDown(const QList<QWidget*>& widgets, int px)
{
    if (px <= 0) return;
    for (QWidget* w : widgets)
        if (w) w->move(w->x(), w->y() + px);
}

int BelowTitle(const QGroupBox* box)
{
    if (box->title().isEmpty()) return 1;
    // bottom() is the title's last pixel row, so adding 2 leaves one clear row beneath it.
    return GroupBoxPart(box, QStyle::SC_GroupBoxLabel).bottom() + 2;
}

int ClearTitle(QGroupBox* box)
{
    QList<QWidget*> contents;
    int top = box->height();
    for (QWidget* w : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) continue;
        contents << w;
        // Hidden children do not decide the distance but still move with the rest, so they are in
        // place when shown later. The box itself keeps its height; HoldContents() can enlarge it
        // afterwards.
        if (!w->isHidden()) top = std::min(top, w->y());
    }
    const int down = BelowTitle(box) - top;
    MoveDown(contents, down);
    return std::max(0, down);
}

int HoldContents(QWidget* container)
{
    int right = 0, bottom = 0;
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || w->isHidden()) continue;
        right = std::max(right, w->x() + w->width());
        bottom = std::max(bottom, w->y() + w->height());
    }
    // A group box's contents end inside its border line.
    int borderRight = 0, borderBottom = 0;
    if (auto* g = qobject_cast<QGroupBox*>(container)) {
        const QRect frame = GroupBoxPart(g, QStyle::SC_GroupBoxFrame);
        // right() is inclusive, so a frame reaching the edge still yields 1, which reserves the
        // border line itself.
        borderRight = g->width() - frame.right();
        borderBottom = g->height() - frame.bottom();
    }
    const int wider = std::max(0, right + borderRight - container->width());
    const int taller = std::max(0, bottom + borderBottom - container->height());
    if (wider == 0 && taller == 0) return 0;
    const QSize size(container->width() + wider, container->height() + taller);
    // A window of fixed size would clamp a plain resize to its old limits, so the limits must move
    // too.
    if (container->isWindow() && container->minimumSize() == container->maximumSize()) container->setFixedSize(size);
    else container->resize(size);
    // Only added height is reported; a container that merely became wider returns 0.
    return taller;
}

}  // namespace uvo::fit
