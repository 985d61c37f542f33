// The accessibility tree of a window as a screen reader walks it
// (QAccessible interfaces, children recursively), for tests that find
// controls by name and for the walk that checks every control has one.
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace uvo::test {

// The name a screen reader speaks for the control: its accessible name; for
// a combo box, whose name on Linux is its current entry, the name of the
// label that labels it.
QString SpokenName(QAccessibleInterface* node);

// The showing nodes below `root`, one line each, indented by their depth:
// role, name in quotes, and the description after a dash.
QString AccessibleTree(QObject* root);

// The faults of the showing controls below `root`, one line each with the
// path to the control: a control without a name; two siblings of one role
// with one name; a control named only by the title of its frame (Qt names a
// control without a name of its own by the group box around it). Lines
// between controls (separators) need nothing. Containers
// (plain widgets, frames, group boxes, tool bar separators) need no name
// unless they take the focus or show nothing but themselves; a window reads
// as a window, dialog or alert and has a title; the parts Qt
// makes of its own controls (a list's scroll bars, a message box's icon)
// belong to them.
QStringList AccessibilityFaults(QObject* root);

// The first showing control below `root` whose spoken name is `name` and
// whose role is `role` (any role: QAccessible::NoRole); null when none.
QObject* FindByName(QObject* root, const QString& name, QAccessible::Role role = QAccessible::NoRole);
// The first control below `root` whose spoken name is `name` and that
// `fits` (a label and its field share a name), among the showing controls
// or all of them.
QObject* FindNamed(QObject* root, const QString& name, const std::function<bool(QObject*)>& fits,
                   bool showingOnly = true);

}  // namespace uvo::test
