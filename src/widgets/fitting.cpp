#include "fitting.h"

#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace uvo::fit {

int ColumnExtra(const QList<QLabel*>& labels, int designWidth)
{
    int widest = 0;
    for (const QLabel* l : labels)
        if (l) widest = std::max(widest, l->fontMetrics().horizontalAdvance(l->text()) + kLabelGap);
    return std::max(0, widest - designWidth);
}

int BelowTitle(const QGroupBox* box)
{
    if (box->title().isEmpty()) return 1;
    QStyleOptionGroupBox o;
    o.initFrom(box);
    o.text = box->title();
    o.lineWidth = 1;
    o.textAlignment = box->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) o.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, box);
    return label.bottom() + 2;
}

int KeepBelow(const QList<QWidget*>& column)
{
    int shift = 0;
    const QWidget* above = nullptr;
    for (QWidget* w : column) {
        if (!w) continue;
        if (above) shift = std::max(shift, above->y() + above->height() - w->y() - shift);
        w->move(w->x(), w->y() + shift);
        above = w;
    }
    return shift;
}

void MoveDown(const QList<QWidget*>& widgets, int px)
{
    if (px <= 0) return;
    for (QWidget* w : widgets)
        if (w) w->move(w->x(), w->y() + px);
}

}  // namespace uvo::fit
