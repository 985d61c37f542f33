#include "optiongroup.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace uvo {

OptionGroup::OptionGroup(QObject* parent) : QObject(parent), group_(new QButtonGroup(this))
{
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (onClick) onClick(id);
    });
}

int OptionGroup::add(QAbstractButton* button)
{
    const int index = int(buttons_.size());
    button->setCheckable(true);
    group_->addButton(button, index);
    buttons_ << button;
    return index;
}

QAbstractButton* OptionGroup::button(int index) const
{
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

int OptionGroup::selected() const { return group_->checkedId(); }

void OptionGroup::select(int index)
{
    QAbstractButton* b = button(index);
    if (!b) return;
    b->setChecked(true);
    if (onClick) onClick(index);
}

}  // namespace uvo
