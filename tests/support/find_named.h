// Finding a control of a window by its accessible name, as a screen reader
// finds it (header only: the GUI tests link the widgets themselves).
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

namespace uvo::test {

// The first control below `root` whose accessible name is `name` and that
// `fits` (a label and its field share a name), or that a label of that name
// labels, among the controls that show (or all of them).
inline QObject* FindNamed(QWidget* root, const QString& name, const std::function<bool(QObject*)>& fits,
                          bool showingOnly = true)
{
    std::function<QObject*(QAccessibleInterface*)> walk = [&](QAccessibleInterface* at) -> QObject* {
        for (int k = 0; k < at->childCount(); ++k) {
            QAccessibleInterface* child = at->child(k);
            if (!child) continue;
            const bool showing = !child->state().invisible;
            if (child->text(QAccessible::Name) == name && (showing || !showingOnly)) {
                if (fits(child->object())) return child->object();
                // A combo box speaks its entry: the label that labels it names it.
                auto* label = qobject_cast<QLabel*>(child->object());
                if (label && label->buddy() && fits(label->buddy())) return label->buddy();
            }
            if (QObject* o = walk(child)) return o;
        }
        return nullptr;
    };
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(root);
    return top ? walk(top) : nullptr;
}

}  // namespace uvo::test
