// Controls whose value set from code runs the change (or click) handler at
// once, before the next statement, when the value changes, and runs nothing
// when it stays the same, as a click or a drag of the user does. The windows'
// handlers rely on it: bars and number boxes feed each other without looping,
// and code that fills controls raises a guard flag first (ScopedFlag).
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <functional>

namespace uvo {

// A scroll bar with the range and events of the editor's bars:
//  - Min may lie above Max (its top or left end then holds the larger value;
//    the arrows, the trough and the keys move the value towards the end they
//    point to);
//  - a dragged thumb reports its change when it is released, not while it is
//    dragged;
//  - a value outside the range set from code is refused with a RuntimeFailure;
//  - a screen reader reads and sets its own values, also with Min above Max.
class ChangeOnSetScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ChangeOnSetScrollBar(Qt::Orientation o, QWidget* parent = nullptr);

    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    // Sets the value; runs onChange when it changed. A value outside the range
    // (between Min and Max in either order) fails with "Invalid property value".
    void setValue(int v);
    // New ends; a value outside the new range moves to the nearest end, which
    // runs onChange.
    void setMin(int m) { setMinMax(m, max_); }
    void setMax(int m) { setMinMax(min_, m); }
    void setMinMax(int minEnd, int maxEnd);
    void setSmallChange(int s) { setSingleStep(s); }
    void setLargeChange(int l) { setPageStep(l); }
    // `v` brought within the range (the nearer end for a value beyond it).
    int clamped(int v) const;
    // The user moves the bar to `v` (within the range), as a screen reader does.
    void setValueByUser(int v);

    std::function<void()> onChange;

private:
    void applyRange();
    void fromQt(int qtValue);
    int toQt(int v) const;   // also the way back: the mapping is its own inverse
    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
    bool settingQt_ = false;  // the bar's own change of the Qt value is no user's
};

// A check box whose value (0 unchecked, 1 checked, 2 grey) set from code runs
// onClick when it changes, as does a click of the user.
class ChangeOnSetCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit ChangeOnSetCheckBox(const QString& caption, QWidget* parent = nullptr);
    int value() const { return value_; }
    void setValue(int v);
    std::function<void()> onClick;

private:
    int value_ = 0;
    bool settingQt_ = false;  // the box's own change of its state is no user's
};

// A text box whose text set from code runs onChange at once when it changes,
// as typing does, and nothing when it stays the same; it reports getting and
// losing the focus.
class ChangeOnSetTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ChangeOnSetTextBox(QWidget* parent = nullptr);
    std::function<void()> onChange;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

}  // namespace uvo
