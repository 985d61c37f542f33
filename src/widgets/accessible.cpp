/*
 * Gives controls the name, role, state and actions that screen readers ask for. The setters at the
 * end store what they are told on the widget itself, as its accessible name, buddy or a dynamic
 * property, and see that the factory is installed. When Qt asks for a widget's interface,
 * ControlFactory makes a ControlAccessible for a label or a widget with a stored role and leaves
 * other objects to Qt. That interface reads texts and states from the widget at each question, so
 * later changes need no update here.
 */
#include "accessible.h"

#include "picturebox.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMovie>
#include <QTextDocumentFragment>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace uvo {

namespace {

const char* const kRoleProperty = "uvoAccessibleRole";
const char* const kNameLabelProperty = "uvoNameLabel";  // a label that only names a combo box

QString WithoutMnemonic(QString text)
{
    // A doubled "&" is parked as \x01 while the single ones are removed, then comes back as one:
    // "Cut && &Paste" gives "Cut & Paste".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The text a label shows, as plain text.
QString ShownText(const QLabel* l)
{
    QString text = l->text();
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // QLabel treats "&" as a mnemonic mark only when it has a buddy; without one the character is
    // shown, so it stays in the text.
    return l->buddy() ? WithoutMnemonic(text) : text;
}

// A control with a role of its own, or a label (whose name may be set after
// the reader first asked for it: a read-out named for what it shows).
class ControlAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    ControlAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    // A label that shows a picture is an image.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Asks role() afresh, so a label offers the image interface only while it shows a picture
        // and has no role of its own.
        if (t == QAccessible::ImageInterface && role() == QAccessible::Graphic && label())
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString imageDescription() const override { return widget()->toolTip(); }
    QSize imageSize() const override { return label() ? label()->pixmap().deviceIndependentSize().toSize() : QSize(); }
    QPoint imagePosition() const override { return rect().topLeft(); }

    QAccessible::Role role() const override
    {
        // The role is worked out at each call because a label may get its picture or movie after
        // the interface was made. A role set through SetAccessibleRole goes before this.
        if (const QLabel* l = label(); l && !widget()->property(kRoleProperty).isValid())
            return l->pixmap().isNull() && !l->movie() ? QAccessible::StaticText : QAccessible::Graphic;
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        const QString named = widget()->accessibleName();
        if (const QLabel* l = label()) {
            // A read-out says what it is by its name and shows its value as its text.
            if (t == QAccessible::Name) return named.isEmpty() ? ShownText(l) : named;
            const QString s = QAccessibleWidget::text(t);
            // The shown text stands in as description only when the base class finds none and the
            // name is not already that text. A label named "X value" that shows 12 reads as "X
            // value", described by "12".
            return s.isEmpty() && t == QAccessible::Description && !named.isEmpty() ? ShownText(l) : s;
        }
        const QString s = QAccessibleWidget::text(t);
        // A button with a role of its own gets this interface instead of Qt's button one, so its
        // caption has to be supplied as the name here.
        if (s.isEmpty() && t == QAccessible::Name)
            if (const QAbstractButton* b = button()) return WithoutMnemonic(b->text());
        return s;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton* b = button();
        // A page tab reports its check mark as selection and not as checked; other checkable
        // buttons report it as checked.
        if (b && role() == QAccessible::PageTab) {
            s.selectable = true;
            s.selected = b->isChecked();
        } else if (b && b->isCheckable()) {
            s.checkable = true;
            s.checked = b->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if ((button() || clickLabel()) && widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        // A press on a disabled button ends here without a click and is not passed on to the base
        // class.
        if (action == pressAction() && button()) {
            if (widget()->isEnabled()) button()->click();
            return;
        }
        if (action == pressAction() && clickLabel()) {
            clickLabel()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    // A label names the field it is the buddy of.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        // Labelled means that the field is labelled by this widget. The base class's relations are
        // kept and the buddy is added to them.
        auto rels = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled)
            if (const auto* l = qobject_cast<const QLabel*>(widget()); l && l->buddy())
                if (QAccessibleInterface* field = QAccessible::queryAccessibleInterface(l->buddy()))
                    rels.append({field, QAccessible::Labelled});
        return rels;
    }

private:
    QAbstractButton* button() const { return qobject_cast<QAbstractButton*>(widget()); }
    QLabel* label() const { return qobject_cast<QLabel*>(widget()); }
    ClickLabel* clickLabel() const { return qobject_cast<ClickLabel*>(widget()); }
};

QAccessibleInterface* ControlFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    const QVariant role = w->property(kRoleProperty);
    // The stored role is tested before the label type, so a label given a role keeps it.
    if (role.isValid()) return new ControlAccessible(w, QAccessible::Role(role.toInt()));
    if (qobject_cast<QLabel*>(w)) return new ControlAccessible(w, QAccessible::StaticText);
    // Null lets Qt go on to its other factories.
    return nullptr;
}

void InstallFactory() { InstallAccessibility(); }

}  // namespace

void InstallAccessibility()
{
    static bool installed = false;
    // A call before the application exists leaves the flag unset, so a later call can still
    // install the factory.
    if (installed || !QCoreApplication::instance()) return;
    installed = true;
    QAccessible::installFactory(&ControlFactory);
}

void LabelFor(QLabel* label, QWidget* field)
{
    InstallFactory();
    if (label && field) label->setBuddy(field);
}

void SetToolTipName(QWidget* control, const QString& toolTip)
{
    if (!control) return;
    control->setToolTip(toolTip);
    // The tip keeps its text as given; the name loses its mnemonic marks.
    SetAccessibleName(control, toolTip);
}

void SetAccessibleName(QWidget* control, const QString& name)
{
    InstallFactory();
    if (!control) return;
    const QString plain = WithoutMnemonic(name);
    control->setAccessibleName(plain);
    // A combo box on Linux speaks its entry as its name and takes its name
    // from the label that labels it: one that does not show stands in when
    // no label beside it does; an editable one's text box is named as well.
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->lineEdit()) combo->lineEdit()->setAccessibleName(plain);
        QWidget* parent = combo->parentWidget();
        if (!parent) return;
        QLabel* label = nullptr;
        // Searches the direct children of the combo box's parent, so a label placed in another
        // container is not found.
        for (QLabel* l : parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->buddy() == combo) label = l;
        // A label without the marker property belongs to the window and keeps its own text.
        if (label && !label->property(kNameLabelProperty).toBool()) return;
        if (!label) {
            label = new QLabel(parent);
            // The mark lets the next call, such as after a language change, find this label again
            // and change its text instead of adding another. The parent owns it.
            label->setProperty(kNameLabelProperty, true);
            label->hide();
            label->setBuddy(combo);
        }
        label->setText(plain);
    }
}

void SetAccessibleRole(QWidget* control, QAccessible::Role role)
{
    InstallFactory();
    if (!control) return;
    // The factory reads this property when the interface is made, and an interface that exists
    // keeps the role it was made with. Set the role before anything asks for the control's
    // interface.
    control->setProperty(kRoleProperty, int(role));
    if (auto* b = qobject_cast<QAbstractButton*>(control); b && role == QAccessible::PageTab)
        QObject::connect(b, &QAbstractButton::toggled, b, [b] {
            // The event names the state that changed, not its new value, which the reader then
            // gets from state(). The tab that loses the check mark sends it as well as the one
            // that gains it.
            QAccessible::State changed;
            changed.selected = true;
            QAccessibleStateChangeEvent e(b, changed);
            QAccessible::updateAccessibility(&e);
        });
}

}  // namespace uvo
