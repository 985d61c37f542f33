#include "accessible.h"

#include <QLabel>
#include <QWidget>

namespace uvo {

void LabelFor(QLabel* label, QWidget* field)
{
    if (label && field) label->setBuddy(field);
}

void SetToolTipName(QWidget* control, const QString& toolTip)
{
    if (!control) return;
    control->setToolTip(toolTip);
    QString name = toolTip;
    control->setAccessibleName(name.remove(QLatin1Char('&')));
}

}  // namespace uvo
