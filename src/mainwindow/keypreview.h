// Key preview: a window sees every key pressed in it before the control that
// has the focus, and may swallow it. The keys reach it as the key codes of
// windowrules/keycommands.h, with the shift state (kShiftBit, kCtrlBit, kAltBit).
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace uvo {

// The key code of a key event: the keypad's keys have codes of their own
// (digits 96..105, * 106, + 107, - 109, decimal point 110, / 111), the
// arrows, Page Up/Down, Delete and the function keys theirs, letters and
// digits their characters; 0 for a key without a code.
int KeyCodeOf(const QKeyEvent& e);
// The shift state of a key event.
int ShiftStateOf(const QKeyEvent& e);

// Installed on the application, it hands each key pressed in `window`
// (whatever control of it has the focus) once to `onKeyDown`, before the
// control gets it; a true result swallows the key. Keys pressed in other
// windows (a dialog, a popup) pass by.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    KeyPreview(QWidget* window, std::function<bool(int keyCode, int shift)> onKeyDown);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    QWidget* window_;
    std::function<bool(int, int)> onKeyDown_;
};

}  // namespace uvo
