/*
 * Wraps each control in an ItemAction, so that one action stands for the control in the bar and
 * for a plain item in the extension's menu. The add functions connect the item to its control and
 * pass it to add(), which records it in items_ and puts it in the bar. From then on FollowEnabled
 * carries over the enabled state, while refresh() copies captions, icons and check marks from the
 * controls.
 */
#include "toolbaritems.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace uvo {

namespace {

// A control of the bar: the control itself in the bar, a plain menu item
// (no widget) in the extension's menu.
class ItemAction : public QWidgetAction {
public:
    ItemAction(QWidget* control, QObject* parent) : QWidgetAction(parent), control_(control) {}

protected:
    QWidget* createWidget(QWidget* parent) override
    {
        if (qobject_cast<QMenu*>(parent) || !control_) return nullptr;
        control_->setParent(parent);
        return control_;
    }
    // The base class would delete the widget here; the control is only hidden, because its
    // handlers and items_ go on using it.
    void deleteWidget(QWidget* widget) override { widget->hide(); }

private:
    QPointer<QWidget> control_;
};

// The menu item is enabled as its control is; Qt passes the item's state
// on to the control whenever the item changes.
class FollowEnabled : public QObject {
public:
    FollowEnabled(QWidget* control, QAction* item) : QObject(control), item_(item) { control->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The loop of control to item and back ends by itself, since setting a state already held
        // changes nothing.
        if (e->type() == QEvent::EnabledChange) item_->setEnabled(static_cast<QWidget*>(o)->isEnabled());
        return false;
    }

private:
    QAction* item_;
};

QString Caption(const QAbstractButton* b)
{
    return b->text().isEmpty() ? b->toolTip() : b->text();
}

}  // namespace

// The connections last as long as the bar and use this object, so it must live as long as the bar
// does.
ToolBarItems::ToolBarItems(QToolBar* bar) : bar_(bar)
{
    // The extension's menu is the bar layout's own; it is filled when the
    // bar lays out, the items are brought up to date when it opens.
    QObject::connect(bar, &QToolBar::visibilityChanged, bar, [this](bool) { refresh(); });
    if (auto* ext = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        QObject::connect(ext, &QToolButton::pressed, bar, [this] { refresh(); });
}

void ToolBarItems::add(QWidget* w, QAction* a)
{
    items_.append({w, a});
    // Before the item joins the bar: as Qt passes the item's state on, a fresh, enabled item could
    // switch a disabled control on.
    a->setEnabled(w->isEnabled());
    new FollowEnabled(w, a);
    bar_->addAction(a);
}

void ToolBarItems::addButton(QWidget* button)
{
    auto* b = qobject_cast<QAbstractButton*>(button);
    auto* a = new ItemAction(button, bar_);
    if (b) {
        QObject::connect(a, &QAction::triggered, b, [b] { b->click(); });
        // When the item of an unchecked box is chosen, the item checks itself, click() checks the
        // box, and this sets the item to the state it already has. setChecked does not emit
        // triggered, so no second click follows.
        QObject::connect(b, &QAbstractButton::toggled, a, [a, b](bool on) {
            a->setEnabled(b->isEnabled());
            a->setCheckable(b->isCheckable());
            a->setChecked(on);
        });
    }
    add(button, a);
    refresh();
}

void ToolBarItems::addList(QWidget* row, QComboBox* list)
{
    auto* a = new ItemAction(row, bar_);
    auto* menu = new QMenu(bar_);
    a->setMenu(menu);
    QObject::connect(menu, &QMenu::aboutToShow, list, [menu, list] {
        // Filled anew at each opening, so the index each entry captures matches the list as it is
        // then.
        menu->clear();
        for (int i = 0; i < list->count(); ++i) {
            QAction* entry = menu->addAction(list->itemIcon(i), list->itemText(i));
            entry->setCheckable(true);
            entry->setChecked(i == list->currentIndex());
            QObject::connect(entry, &QAction::triggered, list, [list, i] {
                list->setCurrentIndex(i);
                // setCurrentIndex alone does not emit activated, which Qt keeps for a user's
                // choice; handlers waiting for it would miss this one.
                emit list->activated(i);
            });
        }
    });
    add(row, a);
    refresh();
}

void ToolBarItems::addToolBar(QToolBar* inner)
{
    auto* a = new ItemAction(inner, bar_);
    auto* menu = new QMenu(bar_);
    a->setMenu(menu);
    QObject::connect(menu, &QMenu::aboutToShow, inner, [menu, inner] {
        // Only takes the buttons' actions out: they belong to the inner bar, and clear() deletes
        // just those the menu owns.
        menu->clear();
        menu->addActions(inner->actions());
    });
    add(inner, a);
    refresh();
}

void ToolBarItems::refresh()
{
    for (const Item& it : items_) {
        QWidget* w = it.widget;
        if (!w) continue;
        it.action->setEnabled(w->isEnabled());
        // A tool bar is tested before the search for a label, which would otherwise find a label
        // inside it and take that text as the name.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            it.action->setText(Caption(b));
            it.action->setIcon(b->icon());
            it.action->setCheckable(b->isCheckable());
            it.action->setChecked(b->isChecked());
        } else if (auto* t = qobject_cast<QToolBar*>(w)) {
            it.action->setText(t->accessibleName().isEmpty() ? t->windowTitle() : t->accessibleName());
        } else if (auto* l = w->findChild<QLabel*>()) {
            it.action->setText(l->text());
        }
    }
}

QList<QAction*> ToolBarItems::offered() const
{
    QList<QAction*> hidden;
    for (const Item& it : items_)
        if (it.widget && it.widget->isHidden()) hidden << it.action;
    return hidden;
}

}  // namespace uvo
