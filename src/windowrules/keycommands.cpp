/*
 * Turns one key press into a description of what the window should do, without touching the window
 * or keeping any state. KeyDownCommand() tests the modes in order: commands off, then Ctrl held,
 * then the key table, which sees keypad keys already translated to their plain equivalents.
 */
#include "keycommands.h"

namespace uvo {

namespace {

// The ranges of the position bars and of the heading bar.
constexpr int kXYMin = -1500, kXYMax = 1500, kZMin = 0, kZMax = 1500;
// 355 is one default step of 5 below a full turn; it stays 355 for other step sizes.
constexpr int kHeadingMin = 0, kHeadingMax = 359, kHeadingBelowZero = 355;

}  // namespace

QString KeyboardActiveText() { return QStringLiteral("Keyboard functions active"); }
QString KeyboardInactiveText() { return QStringLiteral("Keyboard functions inactive. Press F2 to reactive it"); }

int TranslateKeypad(int key)
{
    switch (key) {
    case KeyCode::Numpad0 + 2: return KeyCode::Down;
    case KeyCode::Numpad0 + 8: return KeyCode::Up;
    case KeyCode::Numpad0 + 4: return KeyCode::Left;
    case KeyCode::Numpad0 + 6: return KeyCode::Right;
    case KeyCode::Numpad0 + 9: return KeyCode::PageUp;
    case KeyCode::Numpad0 + 3: return KeyCode::PageDown;
    case KeyCode::Multiply: return KeyCode::F8;
    case KeyCode::Divide: return KeyCode::F7;
    default: return key;
    }
}

KeyCommand KeyDownCommand(bool active, bool busy, int key, int shift, const KeyBars& bars)
{
    KeyCommand c;
    // Busy only asks for the beep; the rest of the command is still worked out.
    c.beep = busy;
    if (!active) {
        c.showStatus = true;
        if (key == KeyCode::F2) {
            c.activate = true;
            c.status = KeyboardActiveText();
        } else {
            c.status = KeyboardInactiveText();
        }
        // Swallow stays false here, so the focused control still receives the key, F2 included.
        return c;
    }
    if (shift & kCtrlBit) {
        // Menu shortcuts work as usual.
        c.showStatus = true;
        c.status = QStringLiteral("CTRL");
        return c;
    }
    // The status is left empty, which wipes an earlier text such as CTRL.
    c.showStatus = true;  // cleared
    const int step = (shift & kShiftBit) ? 10 : 1;
    // Delete is not in the switch below, so it is not swallowed and also reaches the focused
    // control.
    c.runDelete = key == KeyCode::Delete;

    // A move within the bar's range sets the bar; beyond it nothing moves.
    const auto move = [&c](KeyCommand::Bar bar, int to, int lo, int hi) {
        // The step is not shortened at the edge: x at 1495 with Shift would give 1505, so it stays
        // at 1495.
        if (to >= lo && to <= hi) {
            c.bar = bar;
            c.value = to;
        }
    };
    bool tableKey = true;
    switch (TranslateKeypad(key)) {
    case KeyCode::Left: move(KeyCommand::Bar::X, bars.x - step, kXYMin, kXYMax); break;
    case KeyCode::Right: move(KeyCommand::Bar::X, bars.x + step, kXYMin, kXYMax); break;
    case KeyCode::Down: move(KeyCommand::Bar::Y, bars.y - step, kXYMin, kXYMax); break;
    case KeyCode::Up: move(KeyCommand::Bar::Y, bars.y + step, kXYMin, kXYMax); break;
    case KeyCode::PageDown: move(KeyCommand::Bar::Z, bars.z - step, kZMin, kZMax); break;
    case KeyCode::PageUp: move(KeyCommand::Bar::Z, bars.z + step, kZMin, kZMax); break;
    case KeyCode::F7: {
        const int to = bars.heading - bars.headingStep;
        // With a step of 5, heading 3 gives -2 and becomes 355, while 5 gives 0 and is kept.
        move(KeyCommand::Bar::Heading, to < kHeadingMin ? kHeadingBelowZero : to, kHeadingMin, kHeadingMax);
        break;
    }
    case KeyCode::F8: {
        const int to = bars.heading + bars.headingStep;
        // With a step of 5, heading 357 gives 362 and becomes 0, not 2.
        move(KeyCommand::Bar::Heading, to > kHeadingMax ? kHeadingMin : to, kHeadingMin, kHeadingMax);
        break;
    }
    case KeyCode::F5: c.zoom = QStringLiteral("--"); break;
    case KeyCode::F6: c.zoom = QStringLiteral("++"); break;
    case KeyCode::Subtract: c.zoom = QStringLiteral("-"); break;
    case KeyCode::Add: c.zoom = QStringLiteral("+"); break;
    case KeyCode::Decimal: c.properties = true; break;
    default: tableKey = false; break;
    }
    // Depends on the key alone, so a move refused at the range's edge is still kept from the
    // focused control.
    c.swallow = tableKey;
    return c;
}

}  // namespace uvo
