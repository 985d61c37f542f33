// The keyboard table: which bar a key sets to which value (Shift steps, the
// keypad, the heading's wrap, the refusals at the ends of the ranges), the
// zoom and delete keys, Ctrl, F2 and the commands switched off.
#include "windowrules/keycommands.h"

#include "support/case_names.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {

using Bar = KeyCommand::Bar;

// A row gives KeyDownCommand its key, Shift bits and current bar values; the rest is what must
// come back. The value counts only when a bar is set, so the 0 in the rows with Bar::None is a
// filler.
struct KeyCase {
    const char* what;
    int key;
    int shift;
    KeyBars bars;
    Bar bar;      // the bar set (None: no bar)
    int value;
    const char* zoom;
    bool swallow;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

constexpr int S = kShiftBit;
// The rows below show the order: X, Y, Z, heading, then the step of the heading bar, here 5.
constexpr KeyBars kHome{0, 0, 0, 0, 5};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, SetsTheBarOfTheKey)
{
    const KeyCase& c = GetParam();
    // The first flag says that the keyboard commands are on, the second that another key is still
    // being handled.
    const KeyCommand k = KeyDownCommand(true, false, c.key, c.shift, c.bars);
    EXPECT_EQ(k.bar, c.bar);
    if (c.bar != Bar::None) {
        EXPECT_EQ(k.value, c.value);
    }
    EXPECT_EQ(k.zoom, QString::fromLatin1(c.zoom));
    EXPECT_EQ(k.swallow, c.swallow);
    EXPECT_FALSE(k.beep);
    EXPECT_FALSE(k.activate);
    // showStatus tells an empty text that clears the line from an empty text that leaves it alone.
    EXPECT_TRUE(k.showStatus);  // the status line is cleared
    EXPECT_EQ(k.status, QString());
}

// A step that would leave the range is refused whole, not cut short: Shift Left at -1495 would
// give -1505 and does nothing, while plain Left gives -1496. The height stops at 0 below. The
// heading drops the remainder when it wraps: 3 - 5 gives 355, not 358, and 357 + 5 gives 0, not 2.
// A refused key is still swallowed; in this table only keypad 5 and the letter, which have no
// command, go on to the control.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        KeyCase{"Right moves one unit east", KeyCode::Right, 0, kHome, Bar::X, 1, "", true},
        KeyCase{"Shift Right moves ten", KeyCode::Right, S, kHome, Bar::X, 10, "", true},
        KeyCase{"Left moves west", KeyCode::Left, 0, {-7, 0, 0, 0, 5}, Bar::X, -8, "", true},
        KeyCase{"Shift Left at minus 1495 does nothing", KeyCode::Left, S, {-1495, 0, 0, 0, 5}, Bar::None, 0, "", true},
        KeyCase{"Left at minus 1495 is applied", KeyCode::Left, 0, {-1495, 0, 0, 0, 5}, Bar::X, -1496, "", true},
        KeyCase{"Shift Up at 1495 does nothing", KeyCode::Up, S, {0, 1495, 0, 0, 5}, Bar::None, 0, "", true},
        KeyCase{"Up at 1495 is applied", KeyCode::Up, 0, {0, 1495, 0, 0, 5}, Bar::Y, 1496, "", true},
        KeyCase{"Down at minus 1500 does nothing", KeyCode::Down, 0, {0, -1500, 0, 0, 5}, Bar::None, 0, "", true},
        KeyCase{"Page Down at 0 does nothing", KeyCode::PageDown, 0, kHome, Bar::None, 0, "", true},
        KeyCase{"Shift Page Up raises ten", KeyCode::PageUp, S, kHome, Bar::Z, 10, "", true},
        KeyCase{"Page Up at 1500 does nothing", KeyCode::PageUp, 0, {0, 0, 1500, 0, 5}, Bar::None, 0, "", true},
        KeyCase{"F7 at 3 wraps to 355", KeyCode::F7, 0, {0, 0, 0, 3, 5}, Bar::Heading, 355, "", true},
        KeyCase{"F7 at 10 turns to 5", KeyCode::F7, 0, {0, 0, 0, 10, 5}, Bar::Heading, 5, "", true},
        KeyCase{"F8 at 357 wraps to 0", KeyCode::F8, 0, {0, 0, 0, 357, 5}, Bar::Heading, 0, "", true},
        KeyCase{"Shift F8 turns by the bar's step only", KeyCode::F8, S, {0, 0, 0, 100, 5}, Bar::Heading, 105, "",
                true},
        KeyCase{"Keypad 8 is Up", KeyCode::Numpad0 + 8, 0, kHome, Bar::Y, 1, "", true},
        KeyCase{"Keypad 2 is Down", KeyCode::Numpad0 + 2, 0, kHome, Bar::Y, -1, "", true},
        KeyCase{"Keypad 4 is Left", KeyCode::Numpad0 + 4, S, kHome, Bar::X, -10, "", true},
        KeyCase{"Keypad 6 is Right", KeyCode::Numpad0 + 6, 0, kHome, Bar::X, 1, "", true},
        KeyCase{"Keypad 9 is Page Up", KeyCode::Numpad0 + 9, 0, kHome, Bar::Z, 1, "", true},
        KeyCase{"Keypad 3 is Page Down", KeyCode::Numpad0 + 3, 0, {0, 0, 4, 0, 5}, Bar::Z, 3, "", true},
        KeyCase{"Keypad star is F8", KeyCode::Multiply, 0, {0, 0, 0, 20, 5}, Bar::Heading, 25, "", true},
        KeyCase{"Keypad slash is F7", KeyCode::Divide, 0, {0, 0, 0, 20, 5}, Bar::Heading, 15, "", true},
        KeyCase{"Keypad 5 is no command", KeyCode::Numpad0 + 5, 0, kHome, Bar::None, 0, "", false},
        KeyCase{"F5 zooms out a sixth", KeyCode::F5, 0, kHome, Bar::None, 0, "--", true},
        KeyCase{"F6 zooms in a sixth", KeyCode::F6, 0, kHome, Bar::None, 0, "++", true},
        KeyCase{"Keypad minus zooms out", KeyCode::Subtract, 0, kHome, Bar::None, 0, "-", true},
        KeyCase{"Keypad plus zooms in", KeyCode::Add, 0, kHome, Bar::None, 0, "+", true},
        KeyCase{"A letter is left to the control", 'A', 0, kHome, Bar::None, 0, "", false}),
    test::CaseName<KeyCase>);

TEST(KeyCommands, DeleteRunsTheDeleteCommandAndReachesTheControl)
{
    const KeyCommand k = KeyDownCommand(true, false, KeyCode::Delete, 0, kHome);
    // Both at once: the command runs and, not being swallowed, the key also goes on to the
    // control.
    EXPECT_TRUE(k.runDelete);
    EXPECT_FALSE(k.swallow);
    EXPECT_EQ(k.bar, Bar::None);
}

TEST(KeyCommands, KeypadDecimalPointRunsThePropertiesCommand)
{
    const KeyCommand k = KeyDownCommand(true, false, KeyCode::Decimal, 0, kHome);
    EXPECT_TRUE(k.properties);
    // Unlike Delete, this key ends here and does not reach the control.
    EXPECT_TRUE(k.swallow);
}

TEST(KeyCommands, CtrlOnlySaysSoSoThatShortcutsWork)
{
    // int('C') keeps the braced list to one type, which the loop needs. Right and Delete are in it
    // because they have a command of their own without Ctrl.
    for (int key : {int('C'), KeyCode::Right, KeyCode::Control, KeyCode::Delete}) {
        // Shift is set as well, to show that Ctrl goes before it: Shift Right alone would move X
        // by 10.
        const KeyCommand k = KeyDownCommand(true, false, key, kCtrlBit | kShiftBit, kHome);
        EXPECT_EQ(k.status, QStringLiteral("CTRL")) << key;
        EXPECT_EQ(k.bar, Bar::None) << key;
        EXPECT_FALSE(k.runDelete) << key;
        EXPECT_FALSE(k.swallow) << key;
    }
}

TEST(KeyCommands, OffTheyOnlySayHowToTurnThemOn)
{
    for (int key : {KeyCode::Right, KeyCode::F7, KeyCode::Delete, int('A')}) {
        const KeyCommand k = KeyDownCommand(false, false, key, 0, kHome);
        EXPECT_EQ(k.status, QStringLiteral("Keyboard functions inactive. Press F2 to reactive it")) << key;
        EXPECT_FALSE(k.activate);
        EXPECT_EQ(k.bar, Bar::None);
        EXPECT_FALSE(k.runDelete);
        // Switched off, the keys still pass through, so typing reaches the control.
        EXPECT_FALSE(k.swallow);
    }
    // F2 has to work while the other keys are off, since it is the key that the status text names.
    const KeyCommand f2 = KeyDownCommand(false, false, KeyCode::F2, 0, kHome);
    EXPECT_TRUE(f2.activate);
    EXPECT_EQ(f2.status, QStringLiteral("Keyboard functions active"));
    EXPECT_FALSE(f2.swallow);
}

TEST(KeyCommands, AKeyDuringAnotherBeepsAndIsHandledAllTheSame)
{
    // The second flag only adds the beep; bar and value are those of the same key in the table.
    const KeyCommand k = KeyDownCommand(true, true, KeyCode::Right, 0, kHome);
    EXPECT_TRUE(k.beep);
    EXPECT_EQ(k.bar, Bar::X);
    EXPECT_EQ(k.value, 1);
}

}  // namespace
