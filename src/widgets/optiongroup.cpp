#include "optiongroup.h"

#include "platform/scopedflag.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace uvo {

OptionGroup::OptionGroup(QObject* parent) : QObject(parent), group_(new QButtonGroup(this))
{
    group_->setExclusive(true);
    // A button that becomes selected without a click (a screen reader's
    // Toggle action, or setChecked from code) raises its click; a click (the
    // mouse, the keyboard, a screen reader's Press) raises it when it ends.
    connect(group_, &QButtonGroup::idPressed, this, [this](int id) { pressed_ = id; });
    connect(group_, &QButtonGroup::idReleased, this, [this](int) { pressed_ = -1; });
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked || selecting_ || pressed_ == id) return;
        if (onClick) onClick(id);
    });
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
    {
        const ScopedFlag own(selecting_);
        b->setChecked(true);
    }
    if (onClick) onClick(index);
}

void OptionGroup::clearSelection()
{
    QAbstractButton* b = group_->checkedButton();
    if (!b) return;
    group_->setExclusive(false);
    b->setChecked(false);
    group_->setExclusive(true);
}

}  // namespace uvo
