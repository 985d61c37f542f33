#include "changeonset.h"

#include "platform/failure.h"
#include "platform/scopedflag.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <algorithm>

namespace uvo {

// ---- ChangeOnSetScrollBar --------------------------------------------------

namespace {

// What a screen reader sees of the bar: its values as the bar holds them
// (the Qt bar below holds them negated when Min lies above Max).
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScrollBarAccessible(ChangeOnSetScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return QString::number(bar()->value());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& v) override { bar()->setValueByUser(v.toInt()); }
    QVariant maximumValue() const override { return std::max(bar()->min(), bar()->max()); }
    QVariant minimumValue() const override { return std::min(bar()->min(), bar()->max()); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    ChangeOnSetScrollBar* bar() const { return static_cast<ChangeOnSetScrollBar*>(widget()); }
};

QAccessibleInterface* ScrollBarAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("uvo::ChangeOnSetScrollBar") && object && object->isWidgetType())
        return new ScrollBarAccessible(static_cast<ChangeOnSetScrollBar*>(object));
    return nullptr;
}

}  // namespace

ChangeOnSetScrollBar::ChangeOnSetScrollBar(Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent)
{
    static const bool factory = (QAccessible::installFactory(ScrollBarAccessibleFactory), true);
    Q_UNUSED(factory);
    // Dragging the thumb reports the change on release only.
    setTracking(false);
    applyRange();
    connect(this, &QScrollBar::valueChanged, this, [this](int q) {
        if (!settingQt_) fromQt(q);
    });
}

// Qt's range always runs from the smaller value at the top (left) end to the
// larger one. With Min above Max the Qt bar holds the negated values, so that
// its top (left) end holds Min and the arrows, the trough and the keys move the
// value towards the end they point to.
int ChangeOnSetScrollBar::toQt(int v) const { return min_ > max_ ? -v : v; }

void ChangeOnSetScrollBar::applyRange()
{
    ScopedFlag own(settingQt_);
    QScrollBar::setRange(toQt(min_), toQt(max_));
    setInvertedAppearance(false);
    setInvertedControls(false);
    QScrollBar::setValue(toQt(value_));
}

void ChangeOnSetScrollBar::fromQt(int qtValue)
{
    const int v = toQt(qtValue);
    if (v == value_) return;
    value_ = v;
    if (onChange) onChange();
}

void ChangeOnSetScrollBar::setValue(int v)
{
    if (v < std::min(min_, max_) || v > std::max(min_, max_))
        throw RuntimeFailure(QStringLiteral("Invalid property value"));
    if (v == value_) return;
    value_ = v;
    {
        ScopedFlag own(settingQt_);
        QScrollBar::setValue(toQt(v));
    }
    if (onChange) onChange();
}

void ChangeOnSetScrollBar::setValueByUser(int v) { QScrollBar::setValue(toQt(clamped(v))); }

int ChangeOnSetScrollBar::clamped(int v) const { return std::clamp(v, std::min(min_, max_), std::max(min_, max_)); }

void ChangeOnSetScrollBar::setMinMax(int minEnd, int maxEnd)
{
    min_ = minEnd;
    max_ = maxEnd;
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    const int clamped = std::clamp(value_, lo, hi);
    const bool moved = clamped != value_;
    value_ = clamped;
    applyRange();
    if (moved && onChange) onChange();
}

// ---- ChangeOnSetCheckBox ---------------------------------------------------

// Every change the user makes raises the click: a click, the space bar, and
// the Toggle action of a screen reader (which toggles without a click).
ChangeOnSetCheckBox::ChangeOnSetCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::toggled, this, [this](bool checked) {
        if (settingQt_) return;
        value_ = checked ? 1 : 0;
        if (onClick) onClick();
    });
}

void ChangeOnSetCheckBox::setValue(int v)
{
    if (v == value_) return;
    value_ = v;
    {
        ScopedFlag own(settingQt_);
        setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    if (onClick) onClick();
}

// ---- ChangeOnSetTextBox ----------------------------------------------------

ChangeOnSetTextBox::ChangeOnSetTextBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange) onChange();
    });
}

void ChangeOnSetTextBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (onGotFocus) onGotFocus();
}

void ChangeOnSetTextBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (onLostFocus) onLostFocus();
}

}  // namespace uvo
