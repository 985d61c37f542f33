/*
 * Places dialog controls given in twips, then corrects in pixels where the text needs more room
 * than the layout gives. Labels must have their text and position before the two label functions
 * run, since both read the size hint. LabelBeforeField goes first, because its result can still
 * overlap the field that FieldAfterLabel moves.
 */
#include "dialoglayout.h"

#include "widgets/accessible.h"
#include "widgets/twips.h"

#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <algorithm>

namespace uvo::layout {

namespace {
constexpr int kLabelGap = 4;  // pixels between a label and its field
}

QWidget* PlaceControl(QWidget* w, double left, double top, double width, double height)
{
    Twips::place(w, left, top, width, height);
    // Only the height grows, downwards from the same top; the width stays as laid out.
    if (w->sizeHint().height() > w->height()) w->resize(w->width(), w->sizeHint().height());
    return w;
}

QLabel* MakeLabel(QWidget* parent, double left, double top, double width, double height)
{
    auto* l = new QLabel(parent);
    Twips::move(l, left, top);
    // A height means wrapped text in a fixed box; a width alone gives one line.
    if (height > 0) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->resize(Twips::toPxX(width), Twips::toPxY(height));
    } else if (width > 0) {
        l->resize(Twips::toPxX(width), l->sizeHint().height());
    }
    return l;
}

QFrame* MakeLine(QWidget* parent, double left, double top, double width, double height, const QString& colour)
{
    auto* l = new QFrame(parent);
    SetAccessibleRole(l, QAccessible::Separator);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
    Twips::place(l, left, top, width, height);
    return l;
}

void FieldAfterLabel(QLabel* label, QWidget* field)
{
    const int textRight = label->x() + label->sizeHint().width() + kLabelGap;
    if (textRight <= field->x()) return;
    // Keeping the right edge, a field at 70 of width 100 with text ending at 74 becomes 96 wide;
    // below 20 pixels the edge gives way.
    const int right = field->x() + field->width();
    field->setGeometry(textRight, field->y(), std::max(right - textRight, 20), field->height());
}

void LabelBeforeField(QLabel* label, double leftLimit)
{
    const int right = label->x() + label->width();
    const int wanted = label->sizeHint().width();
    if (wanted <= label->width()) return;
    const int left = std::max(Twips::toPxX(leftLimit), right - wanted);
    // Where even the limit leaves too little room, the label reaches past its
    // right edge; FieldAfterLabel then moves the field aside.
    label->setGeometry(left, label->y(), std::max(right - left, wanted), label->height());
}

void FitTabs(QTabBar* tabs)
{
    QFont f = tabs->font();
    // A font sized in pixels reports -1 here, so it is left alone.
    for (double pt = f.pointSizeF(); pt >= 7 && tabs->sizeHint().width() > tabs->width(); pt -= 0.5) {
        f.setPointSizeF(pt);
        tabs->setFont(f);
    }
}

}  // namespace uvo::layout
