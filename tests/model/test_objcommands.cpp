// The object and group commands, the conversion submenu, the automatisms,
// the help finder and the rules of the views' mouse, without a window: the
// scene of the shipped catalogue, a stand-in that answers the questions and
// a clock the test sets.
#include "model/catalog_reader.h"
#include "model/objects.h"
#include "support/recording_ui.h"
#include "support/shipped_catalog.h"
#include "windowrules/objcommands.h"
#include "windowrules/viewmouse.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Records what the commands ask and show, and plays the user's part. A test sets the answers and
// the clock first, runs a command, then reads the lists.
class CommandUi : public test::RecordingUi {
public:
    int beeps = 0;
    QStringList prompts, titles;
    // Left null, the box returns its default text, as if the user had just confirmed it.
    QString inputAnswer;       // what the user types
    bool inputCancels = false; // the input box is cancelled ("")
    QList<MsgButtons> buttons;
    // Noon, far from midnight, so that a test has to set the clock itself to see the day change.
    double clock = 43200;      // seconds since midnight
    QList<std::pair<bool, int>> progress;
    void beep() override { ++beeps; }
    QString inputBox(const QString& prompt, const QString& title, const QString& def) override
    {
        prompts << prompt;
        titles << title;
        // Cancelling goes before inputAnswer, so a test can switch it on and off without touching
        // the text.
        if (inputCancels) return QString();
        return inputAnswer.isNull() ? def : inputAnswer;
    }
    MsgResult messageBox(const QString& text, MsgButtons b, MsgIcon icon, const QString& title) override
    {
        buttons << b;
        // Input boxes and message boxes share this list in the order of their calls; buttons holds
        // message boxes alone. The base class then logs the text and gives the answer.
        titles << title;
        return RecordingUi::messageBox(text, b, icon, title);
    }
    void setProgress(bool visible, int value) override { progress << std::make_pair(visible, value); }
    double secondsSinceMidnight() const override { return clock; }
};

// Each test gets a fresh state with the shipped catalogue and no objects of its own; the helpers
// below build the scene.
struct Commands : ::testing::Test {
    CommandUi ui;
    AppState st;
    void SetUp() override
    {
        test::UseShippedCatalog(st, ui);
        // Loading the catalogue comes first, so that the tests count only the messages of their
        // own commands.
        ui.messages.clear();
    }
    // Type numbers count from 1, so the catalogue entry of a type is at its number minus 1.
    int type(const char* key) { return FindTypeNumber(st.cat, QLatin1String(key)); }
    void fill(int n, const char* key = "cube")
    {
        // Adds to what is there: a second call with 2 after a first with 1 leaves three objects.
        for (int i = 0; i < n; ++i) NewSceneObject(st, type(key));
    }
    ObjectRecord& obj(int i) { return uvo::test::Setup(st).scene().Objects[size_t(i)]; }
    void answer(MsgResult r)
    {
        // The reply is captured by value because the lambda outlives this call. It stays in force
        // until the next answer().
        ui.answer = [r](const QString&, MsgButtons) { return r; };
    }
    // Selecting sets GroupMode by its own rules, so the wanted mode is written after it. The
    // project is marked unmodified last, so that a later modified() speaks for the tested command
    // alone.
    void select(int slot, bool groupMode = false)
    {
        SelectSceneObject(st, slot);
        uvo::test::Choose(st).selection().GroupMode = groupMode;
        uvo::test::SetUnmodified(st);
    }
    void group(std::initializer_list<int> members, int g)
    {
        // Membership is kept in the object; RefreshGroups then brings the group table into line
        // with it.
        for (int s : members) obj(s).Group = Int16(g);
        RefreshGroups(st);
    }
};

// ---- picking -----------------------------------------------------------------------

TEST(ViewMouseRules, AMarkerIsUnderThePointerWithinFourPixelsStrictly)
{
    const Point2D m{100, 50};
    const struct { double x, y; bool hit; } cases[] = {
        {100, 50, true},  {103.5, 50, true}, {104, 50, false}, {96.5, 50, true}, {96, 50, false},
        {100, 53.5, true}, {100, 54, false},  {100, 46, false}, {103.9, 46.1, true}, {104, 54, false},
    };
    // Each axis is tested by itself, so the area is a square: (103.9, 46.1) hits although it is
    // about 5.5 pixels away in a straight line. Exactly 4 on one axis is already a miss.
    for (const auto& c : cases) EXPECT_EQ(MarkerUnderPointer(m, c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST_F(Commands, OtherObjectsUnderThePointerBySlotWithoutTheSelectedOne)
{
    fill(5);
    // Even slots lie at (10, 20), odd ones at (60, 20), in view 1 only.
    for (int i = 0; i < 5; ++i) st.view.ObjScreenPos[1][size_t(i)] = {Int16(10 + (i % 2) * 50), 20};
    select(2);
    // Slot 2 lies there too but is the selected one, so 0 and 4 remain.
    EXPECT_EQ(OtherObjectsUnderPointer(st, 1, 11, 21), (QList<int>{0, 4}));
    EXPECT_EQ(OtherObjectsUnderPointer(st, 1, 60, 20), (QList<int>{1, 3}));
    EXPECT_TRUE(OtherObjectsUnderPointer(st, 0, 11, 21).isEmpty());  // another view's markers
    obj(3).InUse = false;  // the scan ends at the first free slot
    // Slot 4 is still in use and under the pointer, but the scan stops at slot 3 and never gets to
    // it.
    EXPECT_EQ(OtherObjectsUnderPointer(st, 1, 11, 21), (QList<int>{0}));
}

TEST_F(Commands, ALeftClickPicksTheLowestOtherSlotAndTakesGroupModeFromTheToggle)
{
    fill(3);
    // All three markers share one point, so only the slot order and the selection decide which is
    // picked.
    for (int i = 0; i < 3; ++i) st.view.ObjScreenPos[0][size_t(i)] = {30, 30};
    group({1, 2}, 0);
    select(2);
    // The toggle is what the user wants; GroupMode is what holds for the object selected now, and
    // needs a group as well.
    uvo::test::Choose(st).selection().SelectWholeGroup = true;
    ViewDrag drag;
    // The south view: the selected marker is hit, but a left press there picks another object.
    EXPECT_EQ(ViewMouseDown(st, drag, 0, kLeftButton, 31, 31).kind, MouseDownResult::Kind::Picked);
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
    EXPECT_FALSE(st.doc.selection().GroupMode);  // slot 0 has no group
    EXPECT_EQ(ViewMouseDown(st, drag, 0, kLeftButton, 31, 31).kind, MouseDownResult::Kind::Picked);
    // Slot 0 is now the selected one and is left out, so the lowest other slot is 1. It has a
    // group and the toggle is on, hence group mode.
    EXPECT_EQ(st.doc.selection().SelectedObject, 1);
    EXPECT_TRUE(st.doc.selection().GroupMode);
    // Picking must not start a drag, or the next release would be taken for a drop.
    EXPECT_FALSE(drag.Dragging);
    // Empty space, the middle button: nothing.
    EXPECT_EQ(ViewMouseDown(st, drag, 0, kLeftButton, 200, 200).kind, MouseDownResult::Kind::Nothing);
    EXPECT_EQ(ViewMouseDown(st, drag, 0, kMiddleButton, 200, 200).kind, MouseDownResult::Kind::Nothing);
    EXPECT_EQ(st.doc.selection().SelectedObject, 1);
}

TEST_F(Commands, ARightClickOnTheSelectedMarkerListsTheOthersUnderIt)
{
    fill(8);
    // Markers 40 pixels apart cannot overlap with a reach of under 4 pixels.
    for (int i = 0; i < 8; ++i) st.view.ObjScreenPos[2][size_t(i)] = {Int16(i * 40), 10};
    // Slots 3 and 7 move to within 2 pixels of the selected marker at (0, 10), so one point hits
    // all three.
    st.view.ObjScreenPos[2][3] = st.view.ObjScreenPos[2][7] = {0, 12};
    select(0);
    ViewDrag drag;
    const MouseDownResult r = ViewMouseDown(st, drag, 2, kRightButton, 1, 10);
    EXPECT_EQ(r.kind, MouseDownResult::Kind::Popup);
    EXPECT_EQ(r.pickSlots, (QList<int>{3, 7}));
    // The number in brackets is the slot plus 1; the 4 before it belongs to the object's name.
    EXPECT_EQ(PickItemCaption(st, 3), QStringLiteral("Select object Cube  4 [4]"));
    EXPECT_EQ(PickItemCaption(st, 7), QStringLiteral("Select object Cube  8 [8]"));
    // On another object's marker or on free space: no popup.
    EXPECT_EQ(ViewMouseDown(st, drag, 2, kRightButton, 40, 10).kind, MouseDownResult::Kind::Nothing);
    EXPECT_EQ(ViewMouseDown(st, drag, 2, kRightButton, 500, 300).kind, MouseDownResult::Kind::Nothing);
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
}

TEST_F(Commands, PickCaptionAndHoverHintInGerman)
{
    // The offset selects the German texts; object names are not translated.
    st.LanguageOffset = 4000;
    fill(5);
    obj(4).ObjectName = QStringLiteral("Schuppen");
    EXPECT_EQ(PickItemCaption(st, 4), QStringLiteral("Wähle objekt Schuppen [5]"));
    // Slot 4 is shown to the user as object 5.
    EXPECT_EQ(HoverHintText(st, 4), QStringLiteral("Klicken Sie um Objekt 5 - 'Schuppen' auszuwählen"));
}

// ---- the drag in the top view ----------------------------------------------------------

struct Drag : Commands {
    // Carries the state from press to move to release, so the same one has to go to all three
    // calls.
    ViewDrag drag;
    void SetUp() override
    {
        Commands::SetUp();
        fill(2);
        // With zoom 2 and no offset, pixel (20, 10) is X 10, Y -5: pixels are halved and the
        // screen's y runs downwards. The position and marker of slot 0 below agree with this.
        st.view.ZoomFactor = 2;
        st.view.ViewOffsetH[2] = st.view.ViewOffsetV[2] = 0;
        obj(0).X = 10;
        obj(0).Y = -5;
        st.view.ObjScreenPos[2][0] = {20, 10};
        // Far from the first marker, so that a press at (20, 10) can only mean slot 0.
        st.view.ObjScreenPos[2][1] = {200, 200};
        // Comes last because it also marks the project unmodified after the edits above.
        select(0);
    }
    // Presses on the marker of slot 0, lets the given time pass on the test's clock and releases
    // at the given pixel. No real waiting is involved.
    MouseUpResult pressHoldRelease(double seconds, double x, double y)
    {
        ui.clock = 1000;
        EXPECT_EQ(ViewMouseDown(st, drag, 2, kLeftButton, 20, 10).kind, MouseDownResult::Kind::DragPending);
        EXPECT_EQ(ui.lastStatus, QStringLiteral("Move object"));
        EXPECT_TRUE(drag.Dragging);
        // The hold is the difference of two clock readings, so the clock has to change between
        // press and release.
        ui.clock = 1000 + seconds;
        return ViewMouseUp(st, drag, 2, kLeftButton, x, y);
    }
};

TEST_F(Drag, ReleasedWithinHalfASecondOnlyRedraws)
{
    const int redraws = ui.draws;
    // 0.3 seconds is too short for a drag, so the 30 pixels of movement count for nothing.
    EXPECT_EQ(pressHoldRelease(0.3, 50, 10), MouseUpResult::ShortClick);
    EXPECT_FALSE(drag.Dragging);
    EXPECT_EQ(obj(0).X, 10);
    // Nothing changed: the window draws the views again on ShortClick itself.
    EXPECT_EQ(ui.draws, redraws);
    EXPECT_FALSE(st.doc.modified());
}

TEST_F(Drag, HeldASecondTheObjectGoesToTheReleasePointAndTheProjectIsModified)
{
    const int loads = ui.loads;
    EXPECT_EQ(pressHoldRelease(1, 50, 10), MouseUpResult::Dropped);
    // Pixel 50 at zoom 2 is X 25. Row 10 is still Y -5, so Y stays as it was.
    EXPECT_EQ(obj(0).X, 25);
    EXPECT_EQ(obj(0).Y, -5);
    EXPECT_EQ(obj(1).X, 0);
    // The changed object is loaded into the window once, so that its bars show the new position.
    EXPECT_EQ(ui.loads, loads + 1);
    EXPECT_TRUE(st.doc.modified());
}

TEST_F(Drag, ADropIsKeptWithinThePositionRanges)
{
    // Pixel 9000 would be X 4500 and pixel -9000 Y 4500; both are cut to 1500 and the drop still
    // counts.
    EXPECT_EQ(pressHoldRelease(1, 9000, -9000), MouseUpResult::Dropped);
    EXPECT_EQ(obj(0).X, 1500);
    EXPECT_EQ(obj(0).Y, 1500);
    EXPECT_EQ(pressHoldRelease(1, -9000, 9000), MouseUpResult::Dropped);  // marker still at pixel 20
    EXPECT_EQ(obj(0).X, -1500);
    EXPECT_EQ(obj(0).Y, -1500);
}

TEST_F(Drag, APressBeforeMidnightReleasedAfterItIsAShortClick)
{
    ui.clock = 86399.8;
    ViewMouseDown(st, drag, 2, kLeftButton, 20, 10);
    // The hold lasts 1.1 seconds, but the reading falls from 86399.8 to 0.9. A release that reads
    // earlier than its press counts as short, and the object stays.
    ui.clock = 0.9;
    EXPECT_EQ(ViewMouseUp(st, drag, 2, kLeftButton, 60, 10), MouseUpResult::ShortClick);
    EXPECT_EQ(obj(0).X, 10);
}

TEST_F(Drag, NoDragInGroupModeOrInASideViewAndOtherReleasesAreIgnored)
{
    group({0, 1}, 0);
    // Group mode alone rules out the drag here: view, button and marker are the same as in a press
    // that works.
    select(0, true);
    EXPECT_EQ(ViewMouseDown(st, drag, 2, kLeftButton, 20, 10).kind, MouseDownResult::Kind::Nothing);
    EXPECT_FALSE(drag.Dragging);
    select(0);
    // Gives the side view a marker at the pressed point, so that the refusal comes from the view
    // and not from a miss.
    st.view.ObjScreenPos[0][0] = {20, 10};
    EXPECT_EQ(ViewMouseDown(st, drag, 0, kLeftButton, 20, 10).kind, MouseDownResult::Kind::Nothing);
    EXPECT_FALSE(drag.Dragging);
    ViewMouseDown(st, drag, 2, kLeftButton, 20, 10);
    // The wrong button or the wrong view must leave the drag pending, or the matching release
    // would find nothing to end.
    EXPECT_EQ(ViewMouseUp(st, drag, 2, kRightButton, 50, 10), MouseUpResult::Ignored);
    EXPECT_EQ(ViewMouseUp(st, drag, 0, kLeftButton, 50, 10), MouseUpResult::Ignored);
    EXPECT_TRUE(drag.Dragging);
    // While a drag is pending a left press elsewhere selects nothing.
    EXPECT_EQ(ViewMouseDown(st, drag, 2, kLeftButton, 200, 200).kind, MouseDownResult::Kind::Nothing);
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
}

TEST_F(Drag, MovingShowsThePositionTheMarkerAfterHalfASecondAndTheHint)
{
    st.view.ZoomFactor = 1;
    st.view.ObjScreenPos[2][0] = {20, 10};
    obj(1).ObjectName = QStringLiteral("Shed");
    // 12.5 becomes 12 and -7.5 becomes -8: both go to the even neighbour. The last argument is the
    // text the position label shows now.
    MouseMoveResult m = ViewMouseMove(st, drag, 2, 0, 12.5, 7.5, QString());
    EXPECT_TRUE(m.setMousePos);
    EXPECT_EQ(m.mousePos, QStringLiteral("X: 12 \n Y:-8"));  // halves to even, y counted upwards
    EXPECT_TRUE(m.hint.isEmpty());
    // One pixel off the marker of slot 1 on both axes, so the hint names object 2.
    m = ViewMouseMove(st, drag, 2, 0, 201, 199, QString());
    EXPECT_EQ(m.hint, QStringLiteral("Click to select object 2 - 'Shed'"));
    // Side views empty the label when it shows something.
    EXPECT_TRUE(ViewMouseMove(st, drag, 0, 0, 1, 1, QStringLiteral("X: 1")).setMousePos);
    EXPECT_TRUE(ViewMouseMove(st, drag, 0, 0, 1, 1, QStringLiteral("X: 1")).mousePos.isEmpty());
    // An empty label is not set again, which spares the window a needless update at each move.
    EXPECT_FALSE(ViewMouseMove(st, drag, 0, 0, 1, 1, QString()).setMousePos);
    // The marker follows only after half a second with the left button alone.
    ui.clock = 100;
    ViewMouseDown(st, drag, 2, kLeftButton, 20, 10);
    ui.clock = 100.4;
    // Only 0.4 seconds after the press: still a possible click, so no marker yet.
    EXPECT_FALSE(ViewMouseMove(st, drag, 2, kLeftButton, 40.4, 30, QString()).showMarker);
    ui.clock = 100.6;
    // Late enough now, but the second button rules the marker out; the same move with the left
    // button alone shows it.
    EXPECT_FALSE(ViewMouseMove(st, drag, 2, kLeftButton | kRightButton, 40, 30, QString()).showMarker);
    m = ViewMouseMove(st, drag, 2, kLeftButton, 40.4, 30, QString());
    EXPECT_TRUE(m.showMarker);
    // The marker's centre is a whole pixel: 40.4 becomes 40.
    EXPECT_EQ(m.markerCentre, QPointF(40, 30));
    EXPECT_TRUE(m.hint.isEmpty());
    // No zoom: no position, no marker.
    st.view.ZoomFactor = 0;
    EXPECT_FALSE(ViewMouseMove(st, drag, 2, kLeftButton, 40, 30, QString()).setMousePos);
}

// ---- previous, next and the group toggle ----------------------------------------------------

TEST_F(Commands, PreviousAndNextGoRoundAndLeaveGroupMode)
{
    fill(1);
    select(0);
    const int redraws = ui.draws;
    NextObject(st);
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
    // With a single object, Next comes back to the same slot and still draws once.
    EXPECT_EQ(ui.draws, redraws + 1);
    // Makes three objects in all, slots 0 to 2, which the next line puts into one group.
    fill(2);
    group({0, 1, 2}, 0);
    select(2, true);
    NextObject(st);
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
    // Slot 0 is in the same group as slot 2, and stepping to it still ends group mode.
    EXPECT_FALSE(st.doc.selection().GroupMode);
    PreviousObject(st);
    EXPECT_EQ(st.doc.selection().SelectedObject, 2);
    PreviousObject(st);
    EXPECT_EQ(st.doc.selection().SelectedObject, 1);
    // Next from 9 gives 1, the neighbour of slot 0, and not a slot past the end.
    uvo::test::Choose(st).selection().SelectedObject = 9;  // beyond the objects: counts as 0
    NextObject(st);
    EXPECT_EQ(st.doc.selection().SelectedObject, 1);
}

TEST_F(Commands, TheGroupToggleSwitchesGroupModeUnlessTheSelectionSetsIt)
{
    fill(2);
    group({1}, 0);
    select(1);
    // Slot 1 has a group, so the toggle and group mode go on together.
    SelectWholeGroupToggled(st, true);
    EXPECT_TRUE(st.doc.selection().GroupMode);
    EXPECT_TRUE(st.doc.selection().SelectWholeGroup);
    select(0);
    SelectWholeGroupToggled(st, true);  // no group: SelectSceneObject turns it off again
    EXPECT_FALSE(st.doc.selection().GroupMode);
    // The toggle keeps the user's wish even where it has no effect, so it applies again at the
    // next grouped object.
    EXPECT_TRUE(st.doc.selection().SelectWholeGroup);
    // While this guard is set the call is ignored: the toggle stays on although false is passed.
    st.guard.UpdatingSelGroup = true;
    SelectWholeGroupToggled(st, false);
    EXPECT_TRUE(st.doc.selection().SelectWholeGroup);
}

// ---- delete -------------------------------------------------------------------------------

TEST_F(Commands, DeleteAsksAndSelectsAgainAlsoAfterNo)
{
    const struct {
        // The slot before the old one is selected, and slot 0 stays slot 0: 3 gives 2, 1 gives 0.
        // The reply does not matter for this.
        int count, old;
        MsgResult reply;
        int countAfter, selected;
    } cases[] = {
        {5, 3, MsgResult::Yes, 4, 2}, {5, 3, MsgResult::No, 5, 2}, {5, 1, MsgResult::Yes, 4, 0},
        {5, 1, MsgResult::No, 5, 0},  {5, 0, MsgResult::Yes, 4, 0}, {1, 0, MsgResult::Yes, 0, 0},
    };
    for (const auto& c : cases) {
        // Each row starts from an empty scene, since deletions in the row before changed the
        // slots.
        uvo::test::Setup(st).scene() = Scene{};
        fill(c.count);
        select(c.old);
        answer(c.reply);
        ui.messages.clear();
        // Copied before the deletion, because later objects move up and the slot may then hold
        // another name.
        const QString name = obj(c.old).ObjectName;
        DeleteSelection(st);
        // Fatal on failure, since the next line reads the first message.
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0], QStringLiteral("Do you really want to delete this object ( %1 )").arg(name));
        EXPECT_EQ(ui.buttons.last(), MsgButtons::YesNo);
        EXPECT_EQ(ui.titles.last(), QStringLiteral("UVO - Delete"));
        EXPECT_EQ(ObjectCount(st.doc.scene()), c.countAfter) << c.old;
        EXPECT_EQ(st.doc.selection().SelectedObject, c.selected) << c.old;
        // Only a deletion is a change; "No" changes nothing.
        EXPECT_EQ(st.doc.modified(), c.reply == MsgResult::Yes) << c.old;
        uvo::test::SetUnmodified(st);
    }
}

TEST_F(Commands, DeletingAGroupedObjectSelectsTheFirstRemainingMember)
{
    fill(6);
    group({1, 4}, 0);
    select(4);
    answer(MsgResult::Yes);
    DeleteSelection(st);
    // Slot 1 is the group's other member; without a group the slot before, 3, would be selected.
    EXPECT_EQ(st.doc.selection().SelectedObject, 1);
    // The member in slot 0 and the deleted one in slot 2 or later: the slot before it.
    uvo::test::Setup(st).scene() = Scene{};
    fill(6);
    group({0, 3}, 0);
    select(3);
    // The Yes set above still answers this question.
    DeleteSelection(st);
    // Member 0 is left over but is not chosen: the slot before the deleted one is 2.
    EXPECT_EQ(st.doc.selection().SelectedObject, 2);
    // Five objects remain in slots 0 to 4. Without a group (-1), slot 5 gives 4; slot 9 gives 8,
    // which is empty, so the result falls back to 0.
    EXPECT_EQ(SelectionAfterDelete(st.doc.scene(), 5, -1), 4);
    EXPECT_EQ(SelectionAfterDelete(st.doc.scene(), 9, -1), 0);  // that slot is empty now
}

TEST_F(Commands, DeletingAWholeGroupListsItsMembersAndDeletesThemAll)
{
    fill(4);
    obj(0).ObjectName = QStringLiteral("Hall");
    obj(1).ObjectName = QStringLiteral("Roof");
    group({0, 1}, 0);
    uvo::test::Setup(st).scene().Groups[0].GroupName = QStringLiteral("Hangar");
    select(1, true);
    answer(MsgResult::No);
    DeleteSelection(st);
    EXPECT_EQ(ObjectCount(st.doc.scene()), 4);
    // One line for each member, indented by four blanks and ended by CR LF, the last one too.
    EXPECT_EQ(ui.messages.last(), QStringLiteral("Do you really want to delete this group ( Hangar ). The following "
                                                 "objects will be deleted:\r\n    Hall\r\n    Roof\r\n"));
    EXPECT_FALSE(st.doc.modified());
    // Selected anew with group mode on, because the command selects again after No and may have
    // left that mode.
    select(1, true);
    answer(MsgResult::Yes);
    DeleteSelection(st);
    EXPECT_EQ(ObjectCount(st.doc.scene()), 2);
    // The former slots 2 and 3 have moved up to 0 and 1; they had no group and must not inherit
    // one.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(obj(i).Group, -1);
    EXPECT_FALSE(st.doc.scene().Groups[0].GroupUsed);
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
    // Group mode on an object without a used group: only a beep.
    select(0, true);
    ui.messages.clear();
    DeleteSelection(st);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(st.doc.modified());
    // No object: nothing.
    uvo::test::Setup(st).scene() = Scene{};
    DeleteSelection(st);
    // The count is still 1: an empty scene gives no second beep.
    EXPECT_EQ(ui.beeps, 1);
}

// ---- groups -------------------------------------------------------------------------------

TEST_F(Commands, ThePopupOffersTheOtherGroupsWithMembersAndEnablesByGroup)
{
    fill(4);
    group({1}, 0);
    group({2, 3}, 5);
    // Stands for a stale flag. Preparing the popup brings the table up to date, so the group is
    // neither shown nor still marked as used.
    uvo::test::Setup(st).scene().Groups[7] = {QStringLiteral("empty"), true};  // used flag without members
    select(0);
    PopupGroupItems p = PreparePopup(st);
    EXPECT_TRUE(p.objectSelected && p.addEnabled);
    EXPECT_FALSE(p.removeEnabled || p.disintegrateEnabled);
    // The index in the menu is the group number, so unused groups leave hidden items between the
    // shown ones.
    for (int g = 0; g < kGroupMenuItems; ++g) EXPECT_EQ(p.groupShown[size_t(g)], g == 0 || g == 5) << g;
    EXPECT_FALSE(st.doc.scene().Groups[7].GroupUsed);
    select(2);
    p = PreparePopup(st);
    EXPECT_TRUE(p.removeEnabled && p.disintegrateEnabled);
    EXPECT_TRUE(p.groupShown[0]);
    // An object cannot be added to the group it is in, so that group is hidden while group 0 stays
    // on offer.
    EXPECT_FALSE(p.groupShown[5]);  // its own group
    uvo::test::Setup(st).scene() = Scene{};
    EXPECT_FALSE(PreparePopup(st).objectSelected);
}

TEST_F(Commands, EveryGroupCommandMarksTheProjectModified)
{
    fill(3);
    select(0);
    ui.inputAnswer = QStringLiteral("Hangar\r\nno. 2\t");
    // This item stands for no existing group: it asks for a name and takes a free entry, here
    // group 0.
    AddSelectionToGroup(st, kCreateNewGroupItem);
    EXPECT_EQ(ui.prompts.last(), QStringLiteral("Name of group"));
    EXPECT_EQ(ui.titles.last(), QStringLiteral("UVO"));
    EXPECT_EQ(obj(0).Group, 0);
    // The line break and the tab are dropped with no blank in their place, so the two words join
    // up.
    EXPECT_EQ(st.doc.scene().Groups[0].GroupName, QStringLiteral("Hangarno. 2"));
    EXPECT_TRUE(st.doc.modified());

    // select() also clears the modified mark, so each command below has to set it again by itself.
    select(1);
    AddSelectionToGroup(st, 0);
    EXPECT_EQ(obj(1).Group, 0);
    EXPECT_TRUE(st.doc.modified());

    select(1);
    RemoveSelectionFromGroup(st);
    EXPECT_EQ(obj(1).Group, -1);
    EXPECT_TRUE(st.doc.modified());

    select(0, true);
    answer(MsgResult::No);
    DisintegrateSelectedGroup(st);
    EXPECT_EQ(obj(0).Group, 0);
    // Nothing but the question has run since select(), so No must leave the project unmodified.
    EXPECT_FALSE(st.doc.modified());
    answer(MsgResult::Yes);
    DisintegrateSelectedGroup(st);
    EXPECT_EQ(ui.messages.last(), QStringLiteral("Do you really want to disintegrate this group."));
    EXPECT_EQ(obj(0).Group, -1);
    EXPECT_FALSE(st.doc.scene().Groups[0].GroupUsed);
    EXPECT_TRUE(st.doc.modified());
    EXPECT_TRUE(st.doc.selection().GroupMode);  // stays on
    // Group mode on, no group now: a beep, nothing modified.
    uvo::test::SetUnmodified(st);
    // The disintegration left group mode on, so the command runs into an object without a group.
    DisintegrateSelectedGroup(st);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_FALSE(st.doc.modified());
}

TEST_F(Commands, ANewGroupCancelledIsNamedByNumberAndAFullTableKeepsTheOldGroup)
{
    fill(2);
    select(0);
    ui.inputCancels = true;
    AddSelectionToGroup(st, kCreateNewGroupItem);
    EXPECT_EQ(obj(0).Group, 0);
    // Cancelling the name does not cancel the group. The name in its place counts from 1, so group
    // 0 becomes Group 1.
    EXPECT_EQ(st.doc.scene().Groups[0].GroupName, QStringLiteral("Group 1"));
    // The other 80 groups in use: the object stays in group 0.
    for (int g = 1; g < kGroupCount; ++g) uvo::test::Setup(st).scene().Groups[size_t(g)] = {QStringLiteral("g"), true};
    ui.messages.clear();
    AddSelectionToGroup(st, kCreateNewGroupItem);
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Number of groups is limited")});
    // The table has to be found full before the object leaves its old group; otherwise it would
    // end up with none.
    EXPECT_EQ(obj(0).Group, 0);
}

TEST_F(Commands, RenameTakesACleanNameAndInGroupModeWithoutGroupRenamesNothing)
{
    fill(2);
    group({1}, 0);
    select(0);
    ui.inputAnswer = QStringLiteral("Tower\nA\x01");
    RenameSelection(st);
    EXPECT_EQ(ui.prompts.last(), QStringLiteral("Name of object"));
    EXPECT_EQ(ui.titles.last(), QStringLiteral("UVO - Rename"));
    // The line feed and the control character are removed, the rest is joined.
    EXPECT_EQ(obj(0).ObjectName, QStringLiteral("TowerA"));
    EXPECT_TRUE(st.doc.modified());
    // Cancelled: the name stays, and so does the mark of the project.
    select(0);
    uvo::test::SetUnmodified(st);
    ui.inputCancels = true;
    // A cancelled box gives an empty text, which must not replace the name.
    RenameSelection(st);
    EXPECT_EQ(obj(0).ObjectName, QStringLiteral("TowerA"));
    EXPECT_FALSE(st.doc.modified());
    // The group's name in group mode.
    ui.inputCancels = false;
    ui.inputAnswer = QStringLiteral("Hangar");
    select(1, true);
    RenameSelection(st);
    EXPECT_EQ(ui.prompts.last(), QStringLiteral("Name of group"));
    EXPECT_EQ(st.doc.scene().Groups[0].GroupName, QStringLiteral("Hangar"));
    // In group mode the typed name goes to the group alone; the member keeps its own.
    EXPECT_EQ(obj(1).ObjectName, QStringLiteral("Cube  2"));
    // Group mode on an ungrouped object: no box, no group table entry touched.
    select(0, true);
    // A copy of the whole table, so that a write to any entry would show below.
    const auto groups = st.doc.scene().Groups;
    const int boxes = int(ui.prompts.size());
    RenameSelection(st);
    EXPECT_EQ(int(ui.prompts.size()), boxes);
    EXPECT_EQ(obj(0).ObjectName, QStringLiteral("TowerA"));
    for (int g = 0; g < kGroupCount; ++g) EXPECT_EQ(st.doc.scene().Groups[size_t(g)].GroupName, groups[size_t(g)].GroupName);
    // The literal is split before the e because a hex escape takes every hex digit after it. The
    // DEL character is dropped like the other control characters.
    EXPECT_EQ(CleanTypedName(QStringLiteral("a\rb\nc\td\x7f" "e")), QStringLiteral("abcde"));
}

// ---- type conversion -------------------------------------------------------------------

TEST_F(Commands, ConversionTable)
{
    const struct {
        const char* from;
        // The target names a conversion and not always a type key: eroof ends as the type roof3,
        // FS2000tree as wall.
        const char* target;
        std::vector<int> dims;
        const char* to;
        std::vector<int> want;
    } cases[] = {
        {"cube", "ecube", {7, 4, 3}, "ecube", {7, 4, 3, 4, 2, 2, 3, 3, 0}},
        {"roof1", "eroof", {10, 5, 2, 3}, "roof3", {10, 10, 2, 3, 2, 3, 3, 0, 0}},
        {"tree", "FS2000tree", {12, 30}, "wall", {12, 30}},
    };
    for (const auto& c : cases) {
        uvo::test::Setup(st).scene() = Scene{};
        fill(1, c.from);
        // Dimensions count from 1 in the record, so the first value of a row goes into Dims[1].
        for (size_t k = 0; k < c.dims.size(); ++k) obj(0).Dims[k + 1] = Int16(c.dims[k]);
        // Not 0, so that the table can tell a kept rotation from one that was reset.
        obj(0).RZ = 45;
        select(0);
        answer(MsgResult::Ok);
        ConvertSelection(st, QString::fromLatin1(c.target));
        EXPECT_EQ(ui.messages.last(), QStringLiteral("Attention: It's not possible to undo this conversion."));
        EXPECT_EQ(ui.titles.last(), QStringLiteral("UVO - Convert object"));
        EXPECT_EQ(ui.buttons.last(), MsgButtons::OkCancel);
        // The type number is stored as decimal text.
        EXPECT_EQ(obj(0).TypeNo, QString::number(type(c.to))) << c.from;
        for (size_t k = 0; k < c.want.size(); ++k) EXPECT_EQ(obj(0).Dims[k + 1], c.want[k]) << c.from << " " << k + 1;
        // The count must match the new type. ReadDimensionCount takes the index from 0, hence the
        // minus 1.
        EXPECT_EQ(obj(0).DimCount, ReadDimensionCount(st, type(c.to) - 1)) << c.from;
        EXPECT_TRUE(obj(0).PointsDirty);
        EXPECT_TRUE(st.doc.modified()) << c.from;
        const bool tree = QLatin1String(c.from) == QLatin1String("tree");
        // Only the converted tree turns towards the aircraft; its own rotation of 45 is then set
        // to 0, while the others keep theirs.
        EXPECT_EQ(obj(0).RotateToAircraft, tree);
        EXPECT_EQ(obj(0).RZ, tree ? 0 : 45);
    }
}

TEST_F(Commands, ConversionCancelledOrIntoAMissingTypeChangesNothing)
{
    fill(1, "cube");
    // A value that a conversion started by mistake would probably overwrite.
    obj(0).Dims[1] = 7;
    select(0);
    answer(MsgResult::Cancel);
    ConvertSelection(st, QStringLiteral("ecube"));
    EXPECT_EQ(obj(0).TypeNo, QString::number(type("cube")));
    EXPECT_FALSE(st.doc.modified());
    // A catalogue without "ecube".
    const QString cube = obj(0).TypeNo;
    // Renaming the key makes the lookup of the target fail, though the user agrees to the
    // conversion.
    st.cat.Catalog[size_t(type("ecube") - 1)].TypeKey = QStringLiteral("gone");
    answer(MsgResult::Ok);
    ConvertSelection(st, QStringLiteral("ecube"));
    EXPECT_EQ(obj(0).TypeNo, cube);
    EXPECT_EQ(obj(0).Dims[1], 7);
    EXPECT_EQ(ui.beeps, 1);
    // Compared through st.text, so the test depends on the number of the text and not on its
    // wording.
    EXPECT_EQ(ui.lastStatus, st.text(2980));
    EXPECT_FALSE(st.doc.modified());
    // A free slot: a beep.
    uvo::test::Choose(st).selection().SelectedObject = 5;
    ConvertSelection(st, QStringLiteral("ecube"));
    EXPECT_EQ(ui.beeps, 2);
}

TEST_F(Commands, ATargetThatDoesNotFitOnlyReadsTheCountAgain)
{
    fill(1, "cube");
    obj(0).Dims[1] = 7;
    // A wrong count and a clear flag are planted here, so that it shows when both are written
    // anew.
    obj(0).DimCount = 1;
    obj(0).PointsDirty = false;
    const QString cube = obj(0).TypeNo;
    // Called without the question in front of it. A cube cannot become an eroof, so type and
    // dimensions stay.
    ConvertObjectType(st, 0, QStringLiteral("eroof"));
    EXPECT_EQ(obj(0).TypeNo, cube);
    EXPECT_EQ(obj(0).Dims[1], 7);
    EXPECT_EQ(obj(0).DimCount, ReadDimensionCount(st, type("cube") - 1));
    EXPECT_TRUE(obj(0).PointsDirty);
}

TEST_F(Commands, TheConvertSubmenuOffersOneItemForThreeTypes)
{
    // A null caption stands for a type that offers nothing; all its items must then be disabled.
    const struct { const char* key; const char* caption; const char* target; } cases[] = {
        {"cube", "Extended Cube", "ecube"}, {"roof1", "Extended Roof", "eroof"}, {"tree", "FS2000 tree", "FS2000tree"},
        {"lamp", nullptr, nullptr},         {"ecube", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        uvo::test::Setup(st).scene() = Scene{};
        fill(1, c.key);
        const auto items = ConvertMenuItems(st);
        // Fatal on failure, since the loop reads the items through the optional.
        ASSERT_TRUE(items.has_value());
        for (int i = 0; i < kConvertItems; ++i) {
            const ConvertItem& it = (*items)[size_t(i)];
            const bool offered = i == 0 && c.caption;
            EXPECT_EQ(it.enabled, offered) << c.key << i;
            EXPECT_EQ(it.caption, offered ? QString::fromLatin1(c.caption) : QStringLiteral(" - n/a - ")) << c.key;
            if (offered) {
                EXPECT_EQ(it.target, QString::fromLatin1(c.target));
            }
        }
    }
    uvo::test::Setup(st).scene() = Scene{};
    // Without an object there is no list at all, which differs from a list of disabled items.
    EXPECT_FALSE(ConvertMenuItems(st).has_value());
}

// ---- automatisms ---------------------------------------------------------------------

TEST_F(Commands, ActivationSetsTheVariantFlagsThatItsFilesAllow)
{
    QTemporaryDir tex;
    // WALL_wi.BMP is spelt differently on purpose: the variant has to be found whatever the case.
    // There is no door.bmp, only its spring variant.
    for (const char* f : {"wall.bmp", "wall_LM.bmp", "WALL_wi.BMP", "roof.bmp", "door_SP.bmp"}) {
        QFile file(tex.filePath(QString::fromLatin1(f)));
        // Opening for writing creates the file; it stays empty, as only its presence counts.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    st.opts.TexturePaths = {tex.path() + QLatin1Char('/'), QString()};
    fill(2);
    obj(0).ObjectName = QStringLiteral("Hall");
    obj(0).SideCount = 4;
    obj(0).Sides[0].TextureFile = QStringLiteral("wall.bmp");
    // Set without a spring file for wall, so the command has to clear flags as well as set them.
    obj(0).Sides[0].SpringTex = true;
    obj(0).Sides[1].TextureFile = QStringLiteral("*");
    obj(0).Sides[1].NightTex = true;
    obj(0).Sides[2].TextureFile = QStringLiteral("roof.bmp");
    // roof.bmp has no variants, so both flags have to go.
    obj(0).Sides[2].NightTex = obj(0).Sides[2].FallTex = true;
    obj(0).Sides[3].TextureFile.clear();
    obj(0).Sides[3].WinterTex = true;
    obj(1).SideCount = 1;
    obj(1).Sides[0].TextureFile = QStringLiteral("door.bmp");
    uvo::test::SetUnmodified(st);

    answer(MsgResult::No);
    // Asking and doing are separate calls; the caller must not go on to the second after a No.
    EXPECT_FALSE(AskActivateTextureVariants(st));
    EXPECT_EQ(ui.titles.last(), QStringLiteral("UVO - Automatism"));
    answer(MsgResult::Yes);
    ASSERT_TRUE(AskActivateTextureVariants(st));
    ActivateTextureVariants(st);
    const SideRecord& wall = obj(0).Sides[0];
    // wall_LM.bmp gives the night flag, WALL_wi.BMP the winter flag.
    EXPECT_TRUE(wall.NightTex && wall.WinterTex);
    EXPECT_FALSE(wall.SpringTex || wall.FallTex);
    EXPECT_TRUE(obj(0).Sides[1].NightTex);  // a colour keeps its flags
    EXPECT_FALSE(obj(0).Sides[2].NightTex || obj(0).Sides[2].FallTex);
    EXPECT_TRUE(obj(0).Sides[3].WinterTex);  // unpainted
    // The variant alone is enough; door.bmp itself is not needed for the flag.
    EXPECT_TRUE(obj(1).Sides[0].SpringTex);
    // The share counts the objects finished before this one: 1 of 2 is 50%, and the first object
    // starts at 0%.
    EXPECT_TRUE(ui.statuses.contains(QStringLiteral("Working: 50% - Checking textures of Cube  2")));
    EXPECT_TRUE(ui.statuses.contains(QStringLiteral("Working: 0% - Checking textures of Hall")));
    EXPECT_EQ(ui.lastStatus, QStringLiteral("Done"));
    EXPECT_EQ(ui.progress.first(), std::make_pair(true, 0));
    // The bar is hidden at the end, or it would stay in the window after the work.
    EXPECT_EQ(ui.progress.last(), std::make_pair(false, 0));
    EXPECT_TRUE(st.doc.modified());
    // No objects: the bar shows and hides, "Done".
    uvo::test::Setup(st).scene() = Scene{};
    ui.progress.clear();
    ActivateTextureVariants(st);
    EXPECT_EQ(ui.progress.size(), 2);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("Done"));
}

// ---- the help finder ----------------------------------------------------------------

TEST_F(Commands, TheHelpFinderIsOfferedWhenItIsBesideTheProgramAndStartsWithoutArguments)
{
    QTemporaryDir prog;
    st.AppPath = prog.path();
    EXPECT_FALSE(HelpFinderAvailable(st));
    QDir().mkpath(prog.filePath(QStringLiteral("skimdoc")) + QStringLiteral("/sub"));  // a folder is no program
    EXPECT_FALSE(HelpFinderAvailable(st));
    // The folder has to go first, since the file below takes the same name.
    QDir(prog.filePath(QStringLiteral("skimdoc"))).removeRecursively();
    const QString out = prog.filePath(QStringLiteral("ran.txt"));
    {
        // The block closes the file before it is run; Linux refuses to run a program that is still
        // open for writing.
        QFile f(prog.filePath(QStringLiteral("skimdoc")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes the number of its arguments. Its output path is relative, so the file
        // appears in prog only if the script is started in that folder.
        f.write("#!/bin/sh\necho \"$#\" > ran.txt\n");
    }
    // Being there is enough for the offer; whether the file can run shows only at the start.
    EXPECT_TRUE(HelpFinderAvailable(st));
    // Not executable: the error is shown, the editor goes on.
    StartHelpFinder(st);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_FALSE(ui.messages[0].isEmpty());
    QFile::setPermissions(prog.filePath(QStringLiteral("skimdoc")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    StartHelpFinder(st);
    // Still the one message from the failed start: a successful one shows nothing.
    EXPECT_EQ(ui.messages.size(), 1);
    // The program runs beside the editor, so its output may come later; the wait ends after about
    // 2 seconds at most.
    for (int i = 0; i < 200 && !QFile::exists(out); ++i) QThread::msleep(10);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // echo adds a line break, which trimmed() removes before the comparison.
    EXPECT_EQ(f.readAll().trimmed(), QByteArray("0"));
}

}  // namespace
