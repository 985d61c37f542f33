// A row of controls in a tool bar that offers what it cannot show: where the
// bar is too narrow, the controls that do not fit are hidden and Qt's tool
// bar extension (the arrow at its end) lists them as menu items, as it does
// for a tool bar's own buttons. Each control keeps its own handlers: a menu
// item clicks its button or check box, a list's item chooses that entry.
#pragma once

#include <QList>
#include <QPointer>

class QAction;
class QComboBox;
class QMenu;
class QToolBar;
class QWidget;

namespace uvo {

class ToolBarItems {
public:
    // The items join `bar` in the order they are added.
    explicit ToolBarItems(QToolBar* bar);
    // A button or check box: in the menu, an item with its caption (or tool
    // tip) and picture that clicks it, checked as the box is.
    void addButton(QWidget* button);
    // Any row of controls holding a list (`list`, beside its label): in the
    // menu, a submenu named `caption` of the list's entries.
    void addList(QWidget* row, QComboBox* list);
    // A tool bar of its own: in the menu, a submenu of its buttons.
    void addToolBar(QToolBar* inner);

    QToolBar* bar() const { return bar_; }
    // The menu items of the controls the bar does not show (for tests).
    QList<QAction*> offered() const;

private:
    void add(QWidget* w, QAction* a);
    void refresh();
    QToolBar* bar_;
    struct Item {
        QPointer<QWidget> widget;
        QAction* action;
    };
    QList<Item> items_;
};

}  // namespace uvo
