/*
 * Translates Qt key events into the program's key codes and shift bits and offers them to a
 * window's handler before the focused control gets them. The filter sits on the application, picks
 * out the presses addressed to its window's platform window, and lets the callback's result decide
 * whether Qt goes on delivering the event.
 */
#include "keypreview.h"

#include "windowrules/keycommands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace uvo {

int KeyCodeOf(const QKeyEvent& e)
{
    const int k = e.key();
    // Qt gives keypad digits and operators the same key values as the main keys, so only this
    // modifier tells them apart and it must be tested first. Keypad 5 yields Numpad0 + 5 = 101.
    if (e.modifiers() & Qt::KeypadModifier) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9) return KeyCode::Numpad0 + (k - Qt::Key_0);
        switch (k) {
        case Qt::Key_Asterisk: return KeyCode::Multiply;
        case Qt::Key_Plus: return KeyCode::Add;
        case Qt::Key_Minus: return KeyCode::Subtract;
        case Qt::Key_Period:
        case Qt::Key_Comma: return KeyCode::Decimal;
        case Qt::Key_Slash: return KeyCode::Divide;
        default: break;  // with Num Lock off the keypad gives the arrows and the others
        }
    }
    switch (k) {
    case Qt::Key_Shift: return KeyCode::Shift;
    case Qt::Key_Control: return KeyCode::Control;
    case Qt::Key_PageUp: return KeyCode::PageUp;
    case Qt::Key_PageDown: return KeyCode::PageDown;
    case Qt::Key_End: return KeyCode::End;
    case Qt::Key_Home: return KeyCode::Home;
    case Qt::Key_Left: return KeyCode::Left;
    case Qt::Key_Up: return KeyCode::Up;
    case Qt::Key_Right: return KeyCode::Right;
    case Qt::Key_Down: return KeyCode::Down;
    case Qt::Key_Insert: return KeyCode::Insert;
    case Qt::Key_Delete: return KeyCode::Delete;
    default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return KeyCode::F1 + (k - Qt::Key_F1);
    // Qt's values for these keys equal their upper-case character codes, so A gives 65 with or
    // without Shift.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    return 0;
}

int ShiftStateOf(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers();
    return ((m & Qt::ShiftModifier) ? kShiftBit : 0) | ((m & Qt::ControlModifier) ? kCtrlBit : 0) |
           ((m & Qt::AltModifier) ? kAltBit : 0);
}

KeyPreview::KeyPreview(QWidget* window, std::function<bool(int, int)> onKeyDown)
    : window_(window), onKeyDown_(std::move(onKeyDown))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    // The application object may already be gone at shut-down.
    if (qApp) qApp->removeEventFilter(this);
}

// A key reaches the window's platform window once, before the window hands
// it to the control with the focus (or passes it on to a parent).
bool KeyPreview::eventFilter(QObject* obj, QEvent* ev)
{
    if (ev->type() != QEvent::KeyPress || !onKeyDown_) return false;
    const QWindow* handle = window_->windowHandle();
    // The application filter also sees the press when it is delivered to widgets; matching only
    // the platform window avoids a second call. The handle is null until the native window exists.
    if (!handle || obj != handle) return false;
    const auto* key = static_cast<QKeyEvent*>(ev);
    return onKeyDown_(KeyCodeOf(*key), ShiftStateOf(*key));
}

}  // namespace uvo
