// Option buttons: of a group of buttons one is selected. Selecting one, by a
// click, from code or by a screen reader's Toggle action, raises its click
// (also when it was selected already); the button it unselects raises nothing. The buttons may look like anything
// that can be checked: radio buttons, push buttons, the tabs of a tab strip.
#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QAbstractButton;
class QButtonGroup;

namespace uvo {

class OptionGroup : public QObject {
    Q_OBJECT
public:
    explicit OptionGroup(QObject* parent = nullptr);

    // Adds a button as the option of the next index (0, 1, ...).
    int add(QAbstractButton* button);
    int count() const { return int(buttons_.size()); }
    QAbstractButton* button(int index) const;
    // The selected option, -1 before any is selected.
    int selected() const;
    // Selects an option from code and raises its click.
    void select(int index);
    // Unselects the selected option; nothing is raised.
    void clearSelection();

    // The click of an option, with its index.
    std::function<void(int)> onClick;

private:
    QButtonGroup* group_;
    QList<QAbstractButton*> buttons_;
    bool selecting_ = false;     // select() raises the click itself
    int pressed_ = -1;           // the button being pressed: its click follows
};

}  // namespace uvo
