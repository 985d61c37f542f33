// The main window's keyboard commands: the window sees every key before the
// control that has the focus and turns the keys of this table into commands.
// The arrow keys and Page Up/Down move the selected object (ten units with
// Shift), F7 and F8 turn it, F5, F6 and the keypad's - and + zoom, Delete
// deletes. The commands set the bars of the Pos. panel, whose handlers store.
// Keys are the virtual-key codes of the keyboard (KeyCode), keypad keys with
// their own codes; the window translates its key events into them.
#pragma once

#include <QString>

namespace uvo {

namespace KeyCode {
constexpr int Shift = 16, Control = 17;
constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
constexpr int Numpad0 = 96;  // 96..105: keypad 0..9
constexpr int Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111;
constexpr int F1 = 112;      // 112..135: F1..F24
constexpr int F2 = 113, F5 = 116, F6 = 117, F7 = 118, F8 = 119;
}  // namespace KeyCode

// Bits of the shift state.
constexpr int kShiftBit = 1, kCtrlBit = 2, kAltBit = 4;

// The status texts of the keyboard commands.
QString KeyboardActiveText();
QString KeyboardInactiveText();

// Keypad keys as the keys they stand for: 2, 8, 4, 6, 9, 3 as the arrows and
// Page Down/Up, * as F8 and / as F7; other keys unchanged.
int TranslateKeypad(int key);

// The current values of the bars the commands set, and the heading bar's
// small change.
struct KeyBars {
    int x = 0, y = 0, z = 0, heading = 0;
    int headingStep = 5;
};

// What a key does. The window, in this order: beeps; turns the commands on;
// shows the status text; runs the Delete command; sets the bar (which runs
// its handler) or zooms or runs the Properties command, with its busy flag
// raised, then repaints; and swallows the key (the focused control does not
// get it) when `swallow` is set.
struct KeyCommand {
    enum class Bar { None, X, Y, Z, Heading };
    bool beep = false;          // a key arrived while another was being handled
    bool activate = false;      // F2 turned the keyboard commands on
    bool showStatus = false;
    QString status;
    bool runDelete = false;
    Bar bar = Bar::None;        // the bar to set and its new value
    int value = 0;
    QString zoom;               // the argument of Zoom, "" for none
    bool properties = false;
    bool swallow = false;       // a key of the table
};

// The command of a key pressed with the shift state (kShiftBit, kCtrlBit)
// while the keyboard commands are on (`active`) or off, with `busy` set when
// a key is still being handled. A move that would leave its bar's range is
// not applied at all (its key is still swallowed); the heading wraps from
// below 0 to 355 and from beyond 359 to 0.
KeyCommand KeyDownCommand(bool active, bool busy, int key, int shift, const KeyBars& bars);

}  // namespace uvo
