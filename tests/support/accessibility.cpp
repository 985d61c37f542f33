#include "accessibility.h"

#include <QHash>
#include <QMetaEnum>
#include <QObject>
#include <QPair>
#include <functional>

namespace uvo::test {

namespace {

QString RoleName(QAccessible::Role role)
{
    // valueToKey gives null for a value that the enum does not list; the role's number then stands
    // in for its name.
    const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return key ? QString::fromLatin1(key) : QString::number(int(role));
}

// Null is allowed, so the result of child() can be passed in unchecked. The validity test comes
// before state(), which must not be asked of a dead interface.
bool Showing(QAccessibleInterface* node) { return node && node->isValid() && !node->state().invisible; }

// The showing children of a node.
QList<QAccessibleInterface*> ShowingChildren(QAccessibleInterface* node)
{
    QList<QAccessibleInterface*> kids;
    for (int k = 0; k < node->childCount(); ++k)
        if (QAccessibleInterface* child = node->child(k); Showing(child)) kids << child;
    return kids;
}

// The part of the path that stands for a node: its object's name, or its
// role and spoken name.
QString Step(QAccessibleInterface* node)
{
    const QObject* o = node->object();
    if (o && !o->objectName().isEmpty()) return o->objectName();
    return RoleName(node->role()) + QLatin1String(" \"") + SpokenName(node) + QLatin1Char('"');
}

// Nodes that hold and arrange other controls; they need no name of their own.
bool IsContainer(QAccessible::Role role)
{
    // Looks at the role alone. The fault check also asks that the node takes no focus and has
    // showing children before it excuses a missing name.
    switch (role) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Border:
    case QAccessible::Grouping:
    case QAccessible::Separator:
    case QAccessible::LayeredPane:
        return true;
    default:
        return false;
    }
}

// A part that Qt makes of a control of its own and names "qt_...": the
// viewport and the scroll bars (in containers "qt_scrollarea_...") of a
// text box or list, the icon of a message box; or the size grip of a
// window's corner.
bool IsQtPart(QAccessibleInterface* node)
{
    if (node->role() == QAccessible::Grip) return true;
    const QObject* o = node->object();
    // Tests the object's own name, and for a scroll bar its parent's too, since the bar may sit in
    // a "qt_scrollarea_..." container without having such a name itself.
    const auto qtPart = [](const QObject* p) { return p && p->objectName().startsWith(QLatin1String("qt_")); };
    return o && (qtPart(o) || (node->role() == QAccessible::ScrollBar && qtPart(o->parent())));
}

// True when a name holds a letter or a digit.
bool SaysSomething(const QString& name)
{
    for (const QChar c : name)
        if (c.isLetterOrNumber()) return true;
    return false;
}

void Walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*, int)>& visit, int depth = 0)
{
    // The start node itself is not visited, so a caller that wants it handles it first. Its
    // children get depth 0, and a parent is visited before its own children.
    for (QAccessibleInterface* child : ShowingChildren(node)) {
        visit(child, depth);
        Walk(child, visit, depth + 1);
    }
}

}  // namespace

QString SpokenName(QAccessibleInterface* node)
{
    if (!node) return QString();
    if (node->role() == QAccessible::ComboBox) {
        const auto labels = node->relations(QAccessible::Label);
        // The first label with a text wins. A combo box without one gets an empty name instead of
        // its current entry, so the fault check reports it.
        for (const auto& [label, relation] : labels)
            if (label && !label->text(QAccessible::Name).isEmpty()) return label->text(QAccessible::Name);
        return QString();
    }
    return node->text(QAccessible::Name);
}

QString AccessibleTree(QObject* root)
{
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(root);
    if (!top) return QString();
    QString out = RoleName(top->role()) + QLatin1String(" \"") + SpokenName(top) + QLatin1String("\"\n");
    Walk(top, [&](QAccessibleInterface* node, int depth) {
        // The root's line has no indent, so depth 0 is written with two spaces and depth 1 with
        // four.
        out += QString(2 * (depth + 1), QLatin1Char(' ')) + RoleName(node->role()) + QLatin1String(" \"") +
               SpokenName(node) + QLatin1Char('"');
        const QString description = node->text(QAccessible::Description);
        if (!description.isEmpty()) out += QLatin1String(" - ") + description;
        out += QLatin1Char('\n');
    });
    return out;
}

QStringList AccessibilityFaults(QObject* root)
{
    QStringList faults;
    std::function<void(QAccessibleInterface*, const QString&)> check = [&](QAccessibleInterface* node,
                                                                          const QString& path) {
        const QList<QAccessibleInterface*> kids = ShowingChildren(node);
        const bool groupNamed = node->role() == QAccessible::Grouping && !SpokenName(node).isEmpty();
        QHash<QPair<int, QString>, int> seen;
        for (QAccessibleInterface* child : kids) {
            const QString name = SpokenName(child);
            const QString at = path + QLatin1Char('/') + Step(child);
            const QAccessible::Role role = child->role();
            // A line between controls says nothing.
            if (role == QAccessible::Separator) continue;
            const bool container = IsContainer(role) && !child->state().focusable &&
                                   !ShowingChildren(child).isEmpty();
            if (name.isEmpty() && !container && !IsQtPart(child))
                faults << at + QLatin1String(": ") + RoleName(role) + QLatin1String(" without a name");
            // A name of marks alone ("-", "...") tells nothing unless a
            // description says what the control is; a blank text is no name.
            if (!name.trimmed().isEmpty() && !SaysSomething(name) && child->text(QAccessible::Description).isEmpty())
                faults << at + QLatin1String(": ") + RoleName(role) + QLatin1String(" named only \"") + name +
                              QLatin1Char('"');
            const bool ownName = child->object() && !child->object()->property("accessibleName").toString().isEmpty();
            // A container in a frame (the scrolling area of its contents) is no control.
            if (!name.isEmpty() && groupNamed && name == SpokenName(node) && role != QAccessible::Grouping && !ownName &&
                !container)
                faults << at + QLatin1String(": ") + RoleName(role) + QLatin1String(" named only by its frame");
            if (!name.isEmpty() && ++seen[qMakePair(int(role), name)] == 2)
                faults << at + QLatin1String(": two ") + RoleName(role) + QLatin1String(" named \"") + name +
                              QLatin1Char('"');
            check(child, at);
        }
    };
    if (QAccessibleInterface* top = QAccessible::queryAccessibleInterface(root)) {
        if (SpokenName(top).isEmpty()) faults << Step(top) + QLatin1String(": window without a title");
        const QAccessible::Role role = top->role();
        if (role != QAccessible::Window && role != QAccessible::Dialog && role != QAccessible::AlertMessage)
            faults << Step(top) + QLatin1String(": a window that reads as ") + RoleName(role);
        check(top, Step(top));
    }
    return faults;
}

QObject* FindByName(QObject* root, const QString& name, QAccessible::Role role)
{
    // The role is tested inside the search, so a label with the same name and another role is
    // passed over and the search goes on.
    return FindNamed(root, name, [role](QObject* o) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(o);
        return role == QAccessible::NoRole || (node && node->role() == role);
    });
}

QObject* FindNamed(QObject* root, const QString& name, const std::function<bool(QObject*)>& fits,
                   bool showingOnly)
{
    QObject* found = nullptr;
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(root);
    if (!top) return nullptr;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        // The test of found also stops the loops of the outer levels once an inner call has a
        // match.
        for (int k = 0; k < node->childCount() && !found; ++k) {
            QAccessibleInterface* child = node->child(k);
            if (!child || !child->isValid() || (showingOnly && !Showing(child))) continue;
            if (SpokenName(child) == name && fits(child->object())) {
                found = child->object();
                return;
            }
            walk(child);
        }
    };
    walk(top);
    return found;
}

}  // namespace uvo::test
