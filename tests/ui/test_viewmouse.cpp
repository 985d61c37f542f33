// The views' mouse and the object commands in the real main window with the
// shipped catalogue, driven by synthetic mouse events on the views: the 4
// pixel hit test, a pick in each view, the drag of the top view shorter and
// longer than half a second, the popup's pick items and group items, delete
// and its new selection from the tool bar, the conversion submenu, the
// visibility button and the Help menu. Controls are found by their
// accessible names, menu items by their captions.
#include "mainwindow/editor.h"
#include "model/catalog_reader.h"
#include "model/objects.h"
#include "platform/settings.h"
#include "support/editor_test_view.h"
#include "support/editor_window.h"
#include "support/find_named.h"
#include "support/recording_ui.h"
#include "support/test_app.h"
#include "widgets/changeonset.h"
#include "widgets/viewbox.h"
#include "windowrules/objectedit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace uvo {
namespace {

// A user interface whose clock stands still until a test sets it, so the time between a press and
// a move is exactly what the test chose, however slowly the machine runs. Beeps are counted, and
// tests compare the count before and after an action.
class MouseUi : public test::RecordingUi {
public:
    using RecordingUi::RecordingUi;
    int beeps = 0;
    double clock = 40000;  // seconds since midnight
    QString typed;         // what the user types into an input box (null: its default)
    void beep() override { ++beeps; }
    // An empty but non-null string is handed back as typed; a null one falls back to the offered
    // default. That is why a test ends its typing with QString() and not with an empty literal.
    QString inputBox(const QString&, const QString&, const QString& def) override { return typed.isNull() ? def : typed; }
    double secondsSinceMidnight() const override { return clock; }
};

// The fixture opens a real editor window on a fresh state for each test. Tests act through the
// helpers below and then read the result from st, from the window's controls or from what ui
// recorded. The members are declared in order of dependence: the editor goes first on destruction,
// the directory holding the settings file last.
struct ViewMouse : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    AppState st;
    MouseUi ui;
    std::unique_ptr<Editor> ed;

    // The order matters: the application object must exist before a widget is built, and the
    // settings and program path must be in st before the window opens. The catalogue check stops
    // the test early, because create() indexes the object buttons by type number.
    void SetUp() override
    {
        test::EnsureApp<QApplication>();
        settings = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
        st.settings = settings.get();
        st.AppPath = QStringLiteral(UVO_PROGRAM_DIR);
        ed = test::OpenEditor(st, ui);
        ASSERT_GT(st.cat.ObjTypeCount, 0);
    }
    // The pointer to ui is cleared before the window is destroyed, so nothing that runs during the
    // destruction can reach ui through st.
    void TearDown() override
    {
        st.ui = nullptr;
        ed.reset();
    }
    // Slots count from 0, while captions count from 1: slot 7 is "Cube  8 [8]" in the popup.
    ObjectRecord& obj(int slot) { return uvo::test::Setup(st).scene().Objects[size_t(slot)]; }
    // Places an object as a user does, by its button. Type numbers start at 1 and the button list
    // at 0, hence the minus one. The new object becomes the selected one, so the selection read
    // afterwards is its slot. The key has to be one the catalogue knows.
    int create(const char* key = "cube")
    {
        test::View(ed).objectButtons()[FindTypeNumber(st.cat, QLatin1String(key)) - 1]->click();
        return st.doc.selection().SelectedObject;
    }
    // Objects placed and drawn, as the redraw leaves their markers.
    void place(int slot, int x, int y, int z = 0)
    {
        // The fields are written directly, past the edit commands, so the project's modified flag
        // is not what place() is about and the coordinates must fit 16 bits.
        obj(slot).X = Int16(x);
        obj(slot).Y = Int16(y);
        obj(slot).Z = Int16(z);
        // Flagged by hand because the coordinates were written directly. The redraw that follows
        // stores the new screen positions, which marker() then reads.
        obj(slot).PointsDirty = true;
        ed->drawViews();
    }
    // Gives the marker in the view's own pixels as of the last redraw. After a change that draws
    // nothing for the object, it still returns the old place. View 2 is the top view.
    QPointF marker(int view, int slot) const
    {
        const Point2D p = st.view.ObjScreenPos[size_t(view)][size_t(slot)];
        return {double(p.X), double(p.Y)};
    }
    // Searches by accessible name among objects of type T, so a control of another type with the
    // same name is passed over. A miss is recorded as a failure but null is still returned, and
    // the caller's use of it comes next.
    template <typename T = QWidget>
    T* named(const QString& name)
    {
        T* w = qobject_cast<T*>(test::FindNamed(ed.get(), name, [](QObject* o) { return qobject_cast<T*>(o) != nullptr; }));
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Delivers one event synchronously: when this returns, the view has handled it and the state
    // can be checked. A move that is part of a drag must pass the held button itself.
    void mouse(int view, QEvent::Type type, Qt::MouseButton button, QPointF at,
               Qt::MouseButtons held = Qt::NoButton)
    {
        ViewBox* v = test::View(ed).V(view);
        // Qt counts the pressed button among the buttons down at a press, but no longer at its
        // release, so it is added for the press alone.
        if (type == QEvent::MouseButtonPress) held |= button;
        QMouseEvent e(type, at, v->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(v, &e);
    }
    // Press and release at one point with the clock unchanged, so it can't be taken for a drag.
    void click(int view, QPointF at, Qt::MouseButton b = Qt::LeftButton)
    {
        mouse(view, QEvent::MouseButtonPress, b, at);
        mouse(view, QEvent::MouseButtonRelease, b, at);
    }
    // A right click on `at` that opens the popup: `inMenu` sees the open
    // menu, may trigger an item, and the menu closes.
    void rightClickPopup(int view, QPointF at, const std::function<void(QMenu*)>& inMenu)
    {
        bool opened = false;
        // The timer is set before the press because the open popup holds up the mouse calls below
        // in an event loop of its own. The timer fires inside that loop, the one place from which
        // the menu can be examined while it is open.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // A failed ASSERT leaves just this lambda. The variable opened then stays false, and
            // the check after the clicks fails as well.
            ASSERT_NE(menu, nullptr);
            opened = true;
            inMenu(menu);
            // Triggering an action from code does not close its menu as a click by the user would.
            // Without this call the popup's loop would go on and the test would hang.
            menu->close();
        });
        mouse(view, QEvent::MouseButtonPress, Qt::RightButton, at);
        mouse(view, QEvent::MouseButtonRelease, Qt::RightButton, at);
        EXPECT_TRUE(opened);
    }
    // Disabled items are listed too; tests rely on that for the greyed placeholders of the
    // conversion submenu.
    static QStringList shownItems(QMenu* menu)
    {
        QStringList out;
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator()) out << a->text();
        return out;
    }
    // The caption must match exactly, including an ampersand that marks the shortcut letter, as in
    // "HTML-&Help...". Hidden items do not count.
    static QAction* itemNamed(QMenu* menu, const QString& caption)
    {
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->text() == caption) return a;
        ADD_FAILURE() << caption.toStdString();
        return nullptr;
    }
    // Finds the menu by its object name, not by its caption; null if there is none.
    QMenu* menu(const char* n) { return qobject_cast<QMenu*>(ed->findChild<QMenu*>(QString::fromLatin1(n))); }
    // A menu of the menu bar opened and closed again, as a person looks into it.
    void look(QMenu* m)
    {
        // Opening a menu makes it announce that it is about to show, which is when its items are
        // brought up to date. Tests therefore call look() after changing something the items
        // depend on, and read the items afterwards.
        m->popup(ed->mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        m->close();
    }
};

TEST_F(ViewMouse, AMarkerFourPixelsAwayIsMissedAndThreeAndAHalfHit)
{
    create();
    create();
    // New objects start at the origin, so without this move both markers would lie on one point
    // and a click could not tell them apart.
    place(1, 200, 0);  // Cube 2, selected, stands apart
    ASSERT_EQ(st.doc.selection().SelectedObject, 1);
    const QPointF m = marker(2, 0);
    for (const QPointF d : {QPointF(4, 0), QPointF(-4, 0), QPointF(0, 4), QPointF(0, -4)}) {
        // A miss keeps the present selection; it does not clear it.
        click(2, m + d);
        EXPECT_EQ(st.doc.selection().SelectedObject, 1) << d.x() << "," << d.y();
    }
    // The distance is measured for each axis and not along the diagonal: 3.5 pixels on both axes
    // is about 4.95 pixels away and still hits, while 4 pixels on a single axis misses.
    click(2, m + QPointF(3.5, -3.5));
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
    EXPECT_EQ(test::View(ed).icbObject()->currentText(), obj(0).ObjectName);
}

TEST_F(ViewMouse, APickInEachView)
{
    create();
    create();
    // Moved on all three axes, because each view shows two of them and the markers must be apart
    // in each view.
    place(1, 150, 120, 60);
    for (int view = 0; view < 3; ++view) {
        ASSERT_NE(marker(view, 0), marker(view, 1)) << view;
        click(view, marker(view, 0));
        EXPECT_EQ(st.doc.selection().SelectedObject, 0) << view;
        // Ending on slot 1 means that the first click in the next view has to change the selection
        // again, so a view that ignores clicks is noticed.
        click(view, marker(view, 1));
        EXPECT_EQ(st.doc.selection().SelectedObject, 1) << view;
        EXPECT_EQ(named<QLabel>(obj(1).ObjectName)->text(), obj(1).ObjectName);  // the name above the bars
    }
}

TEST_F(ViewMouse, TheHoverHintAndThePointersPositionInTheTopView)
{
    create();
    create();
    place(1, 100, 0);
    obj(0).ObjectName = QStringLiteral("Shed");
    // One pixel off on both axes is within the hit range. The hint counts from 1, so slot 0
    // appears as object 1.
    mouse(2, QEvent::MouseMove, Qt::NoButton, marker(2, 0) + QPointF(1, 1));
    EXPECT_EQ(ed->statusText(), QStringLiteral("Click to select object 1 - 'Shed'"));
    auto* pos = qobject_cast<QLabel*>(test::View(ed).item(QStringLiteral("labMousePos")));
    const double z = st.view.ZoomFactor;
    const QPointF p(250, 100);
    mouse(2, QEvent::MouseMove, Qt::NoButton, p);
    EXPECT_TRUE(ed->statusText().isEmpty());
    // The inverse of the drawing: divide by the zoom, then take off the view's offset. With a zoom
    // of 2 and an offset of 50, pixel 250 gives 250 / 2 - 50 = 75. The vertical value is negated
    // because pixels grow downwards and Y grows upwards.
    const int wx = int(std::lrint(p.x() / z - st.view.ViewOffsetH[2]));
    const int wy = int(std::lrint(-(p.y() / z - st.view.ViewOffsetV[2])));
    EXPECT_EQ(pos->text(), QStringLiteral("X: %1 \n Y:%2").arg(wx).arg(wy));
    // The position belongs to the top view; a move over another view empties the label.
    mouse(0, QEvent::MouseMove, Qt::NoButton, p);
    EXPECT_TRUE(pos->text().isEmpty());
}

TEST_F(ViewMouse, ADragShorterThanHalfASecondMovesNothingALongerOneDropsAtThePointer)
{
    create();
    create();
    // Moves the other object out of the way. Slot 1 stays at the origin and is still selected from
    // its creation.
    place(0, -300, 0);
    ASSERT_EQ(st.doc.selection().SelectedObject, 1);
    auto* dropMarker = qobject_cast<QLabel*>(test::View(ed).item(QStringLiteral("shpVDrag(2)")));
    ASSERT_NE(dropMarker, nullptr);
    const QPointF m = marker(2, 1);
    // 60 pixels right and 45 up, so both coordinates of the dropped object become positive and a
    // wrong sign shows.
    const QPointF to = m + QPointF(60, -45);

    // Creating the objects marked the project as changed. The flag is cleared so that the later
    // checks speak of the drag alone.
    uvo::test::SetUnmodified(st);
    ui.clock = 1000;
    mouse(2, QEvent::MouseButtonPress, Qt::LeftButton, m);
    EXPECT_EQ(ed->statusText(), QStringLiteral("Move object"));
    // 0.3 seconds after the press: the drop marker stays hidden and the release moves nothing.
    ui.clock = 1000.3;
    mouse(2, QEvent::MouseMove, Qt::NoButton, to, Qt::LeftButton);
    EXPECT_TRUE(dropMarker->isHidden());
    mouse(2, QEvent::MouseButtonRelease, Qt::LeftButton, to);
    EXPECT_EQ(obj(1).X, 0);
    EXPECT_EQ(obj(1).Y, 0);
    EXPECT_FALSE(st.doc.modified());

    ui.clock = 2000;
    mouse(2, QEvent::MouseButtonPress, Qt::LeftButton, m);
    // 0.6 seconds after the press the half second has passed, and the same movement now counts as
    // a drag.
    ui.clock = 2000.6;
    mouse(2, QEvent::MouseMove, Qt::NoButton, to, Qt::LeftButton);
    EXPECT_FALSE(dropMarker->isHidden());
    // Widget geometry is in whole pixels and the centre of an even width is rounded, hence the
    // tolerance.
    EXPECT_NEAR(dropMarker->geometry().center().x(), to.x(), 1.5);
    EXPECT_NEAR(dropMarker->geometry().center().y(), to.y(), 1.5);
    ui.clock = 2001;
    mouse(2, QEvent::MouseButtonRelease, Qt::LeftButton, to);
    EXPECT_TRUE(dropMarker->isHidden());
    const double z = st.view.ZoomFactor;
    EXPECT_EQ(obj(1).X, int(std::lrint(to.x() / z - st.view.ViewOffsetH[2])));
    EXPECT_EQ(obj(1).Y, int(std::lrint(-(to.y() / z - st.view.ViewOffsetV[2]))));
    EXPECT_NE(obj(1).X, 0);
    // The position bars have to follow the drop, or they would show the old place.
    EXPECT_EQ(qobject_cast<ChangeOnSetScrollBar*>(test::View(ed).item(QStringLiteral("ScrObjX")))->value(), obj(1).X);
    EXPECT_EQ(qobject_cast<ChangeOnSetScrollBar*>(test::View(ed).item(QStringLiteral("ScrObjY")))->value(), obj(1).Y);
    EXPECT_TRUE(st.doc.modified());
    EXPECT_EQ(obj(0).X, -300);
    // The marker follows the object at the next redraw.
    EXPECT_NEAR(marker(2, 1).x(), to.x(), 1.5);
}

TEST_F(ViewMouse, ThePopupListsTheObjectsUnderTheSelectedMarkerByNameAndNumber)
{
    for (int i = 0; i < 8; ++i) create();
    // Slots 1, 2, 4, 5 and 6 go to X 160, 220, 340, 400 and 460. Slots 0, 3 and 7 remain together
    // at the origin.
    for (int s : {1, 2, 4, 5, 6}) place(s, 100 + 60 * s, 0);
    // The last cube, slot 7, is selected after creation; Next wraps round to slot 0.
    named<QToolButton>(QStringLiteral("Next object"))->click();
    ASSERT_EQ(st.doc.selection().SelectedObject, 0);
    rightClickPopup(2, marker(2, 0), [&](QMenu* m) {
        QStringList picks;
        for (const QString& t : shownItems(m))
            if (t.startsWith(QStringLiteral("Select object"))) picks << t;
        // Of the three objects at the origin, the selected one is left out, so slots 3 and 7
        // remain, shown as numbers 4 and 8.
        EXPECT_EQ(picks, (QStringList{QStringLiteral("Select object Cube  4 [4]"),
                                      QStringLiteral("Select object Cube  8 [8]")}));
        itemNamed(m, QStringLiteral("Select object Cube  8 [8]"))->trigger();
    });
    EXPECT_EQ(st.doc.selection().SelectedObject, 7);
    EXPECT_EQ(test::View(ed).icbObject()->currentText(), QStringLiteral("Cube  8"));
    // A right click on another object's marker or on free space opens nothing.
    bool opened = false;
    // If a popup did open, this would close it and note the fact; otherwise the right clicks below
    // would block in its loop.
    QTimer::singleShot(0, [&] {
        if (QApplication::activePopupWidget()) {
            opened = true;
            QApplication::activePopupWidget()->close();
        }
    });
    click(2, marker(2, 1), Qt::RightButton);
    click(2, QPointF(3, 3), Qt::RightButton);
    // With no popup the timer has not run yet. It has to fire here, while the variable it refers
    // to still exists.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
}

TEST_F(ViewMouse, TheGroupItemsOfThePopupGroupTheObjectsAndMarkTheProject)
{
    create();
    create();
    place(1, 200, 0);
    ASSERT_EQ(st.doc.selection().SelectedObject, 1);
    uvo::test::SetUnmodified(st);
    rightClickPopup(2, marker(2, 1), [&](QMenu* m) {
        EXPECT_TRUE(itemNamed(m, QStringLiteral("Add to Group"))->isEnabled());
        EXPECT_FALSE(itemNamed(m, QStringLiteral("Remove from group"))->isEnabled());
        EXPECT_FALSE(itemNamed(m, QStringLiteral("Disintegrate group"))->isEnabled());
        QMenu* add = itemNamed(m, QStringLiteral("Add to Group"))->menu();
        // No group exists yet, so creating one is the sole choice.
        EXPECT_EQ(shownItems(add), QStringList{QStringLiteral("> Create new group <")});
        itemNamed(add, QStringLiteral("> Create new group <"))->trigger();
    });
    // The first group has index 0; an object without a group holds -1. The group is named after
    // the object it was made from.
    EXPECT_EQ(obj(1).Group, 0);
    EXPECT_EQ(st.doc.scene().Groups[0].GroupName, QStringLiteral("Group of Cube  2"));
    EXPECT_TRUE(st.doc.modified());
    auto* wholeGroup = qobject_cast<ChangeOnSetCheckBox*>(test::View(ed).item(QStringLiteral("chkSelGroup")));
    EXPECT_TRUE(wholeGroup->isEnabled());  // the toggle follows the new group

    // The popup opens on the marker of the selected object, so slot 0 is selected with a left
    // click first.
    click(2, marker(2, 0));
    ASSERT_EQ(st.doc.selection().SelectedObject, 0);
    uvo::test::SetUnmodified(st);
    rightClickPopup(2, marker(2, 0), [&](QMenu* m) {
        QMenu* add = itemNamed(m, QStringLiteral("Add to Group"))->menu();
        EXPECT_EQ(shownItems(add), (QStringList{QStringLiteral("> Create new group <"),
                                                QStringLiteral("Group of Cube  2")}));
        itemNamed(add, QStringLiteral("Group of Cube  2"))->trigger();
    });
    EXPECT_EQ(obj(0).Group, 0);
    EXPECT_TRUE(st.doc.modified());

    // In its group now: remove and disintegrate are offered, its own group is not.
    uvo::test::SetUnmodified(st);
    rightClickPopup(2, marker(2, 0), [&](QMenu* m) {
        EXPECT_TRUE(itemNamed(m, QStringLiteral("Disintegrate group"))->isEnabled());
        EXPECT_EQ(shownItems(itemNamed(m, QStringLiteral("Add to Group"))->menu()),
                  QStringList{QStringLiteral("> Create new group <")});
        itemNamed(m, QStringLiteral("Remove from group"))->trigger();
    });
    EXPECT_EQ(obj(0).Group, -1);
    EXPECT_TRUE(st.doc.modified());
    // The toggle goes grey because the selected object no longer belongs to a group.
    EXPECT_FALSE(wholeGroup->isEnabled());
    EXPECT_EQ(test::View(ed).icbObject()->currentText(), obj(0).ObjectName);
}

TEST_F(ViewMouse, ThePopupDisintegratesTheGroupInGroupModeAndTheDeleteButtonDeletesIt)
{
    create();
    create();
    create();
    place(1, 200, 0);
    place(2, -200, 0);
    // The group numbers are written directly, so the group table and the object list are brought
    // up to date by the two calls that follow.
    obj(0).Group = obj(1).Group = 0;
    RefreshGroups(st);
    ed->objectListFill();
    click(2, marker(2, 1));
    named<ChangeOnSetCheckBox>(QStringLiteral("Select whole group"))->click();
    ASSERT_TRUE(st.doc.selection().GroupMode);
    // Disintegrate asked and refused, then the whole group deleted.
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::No; };
    // The toggle was pressed, so the right click keeps group mode on and the command concerns the
    // whole group. After No, the members keep their group number.
    rightClickPopup(2, marker(2, 1), [&](QMenu* m) { itemNamed(m, QStringLiteral("Disintegrate group"))->trigger(); });
    EXPECT_EQ(ui.messages.last(), QStringLiteral("Do you really want to disintegrate this group."));
    EXPECT_EQ(obj(1).Group, 0);
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::Yes; };
    named<QToolButton>(QStringLiteral("Delete"))->click();
    EXPECT_TRUE(ui.messages.last().startsWith(QStringLiteral("Do you really want to delete this group ( Group 1 )")));
    // Slots 0 and 1 are deleted and the remaining cube moves down from slot 2 to slot 0,
    // recognised by its X of -200.
    ASSERT_EQ(ObjectCount(st.doc.scene()), 1);
    EXPECT_EQ(obj(0).X, -200);
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
    EXPECT_TRUE(st.doc.modified());
    // The keyboard focus goes back to the first view after the command, not to the button.
    EXPECT_EQ(ed->focusWidget(), test::View(ed).V(0));
}

// A group chosen in the object list is selected in group mode while the
// toggle "Select whole group" was never pressed; the right click takes the
// toggle's state, and the window shows the mode the commands then act in.
TEST_F(ViewMouse, TheRightClickShowsTheGroupModeItLeaves)
{
    create();
    create();
    place(1, 200, 0);
    obj(0).Group = obj(1).Group = 0;
    RefreshGroups(st);
    ed->objectListFill();
    QComboBox* list = test::View(ed).icbObject();
    const int entry = list->findText(st.doc.scene().Groups[0].GroupName);
    ASSERT_GE(entry, 0);
    // Setting the index from code does not emit activated, the signal a user's choice sends, so it
    // is emitted by hand on the next line.
    list->setCurrentIndex(entry);
    emit list->activated(entry);  // the user picks the group's entry
    ASSERT_TRUE(st.doc.selection().GroupMode);
    // Which member stands for the group is not fixed by this test, so its slot is read and used
    // from here on.
    const int sel = st.doc.selection().SelectedObject;
    auto* wholeGroup = named<ChangeOnSetCheckBox>(QStringLiteral("Select whole group"));
    ASSERT_TRUE(wholeGroup->isChecked());
    auto* label = qobject_cast<QLabel*>(test::View(ed).item(QStringLiteral("labObjectName")));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("Group: ")));

    // Nothing is chosen in the menu: the right click by itself ends the group mode that came from
    // the list.
    rightClickPopup(2, marker(2, sel), [](QMenu*) {});
    EXPECT_FALSE(st.doc.selection().GroupMode);
    EXPECT_FALSE(wholeGroup->isChecked());
    EXPECT_EQ(label->text(), obj(sel).ObjectName);
    EXPECT_EQ(list->currentText(), obj(sel).ObjectName);
    // And Delete asks for the one object, as the window now says.
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::No; };
    named<QToolButton>(QStringLiteral("Delete"))->click();
    EXPECT_TRUE(ui.messages.last().startsWith(QStringLiteral("Do you really want to delete this object")));
}

TEST_F(ViewMouse, DeleteFromTheToolBarSelectsThePreviousSlotAlsoAfterNo)
{
    for (int i = 0; i < 4; ++i) create();
    ASSERT_EQ(st.doc.selection().SelectedObject, 3);
    // A pointer move with no button down over the button brings up its help text.
    QMouseEvent over(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(named<QToolButton>(QStringLiteral("Delete")), &over);
    EXPECT_EQ(test::View(ed).txtHelp()->toPlainText(), QStringLiteral("Delete object"));
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::No; };
    named<QToolButton>(QStringLiteral("Delete"))->click();
    EXPECT_EQ(ObjectCount(st.doc.scene()), 4);
    // The selection steps back even though nothing was deleted. The second press therefore
    // concerns slot 2 and not slot 3, and leaves slot 1 selected.
    EXPECT_EQ(st.doc.selection().SelectedObject, 2);
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::Yes; };
    named<QToolButton>(QStringLiteral("Delete"))->click();
    EXPECT_EQ(ObjectCount(st.doc.scene()), 3);
    EXPECT_EQ(st.doc.selection().SelectedObject, 1);
    EXPECT_EQ(test::View(ed).icbObject()->currentText(), obj(1).ObjectName);
    named<QToolButton>(QStringLiteral("Previous object"))->click();
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
    named<QToolButton>(QStringLiteral("Previous object"))->click();
    // Previous wraps round from slot 0 to the last of the three objects left.
    EXPECT_EQ(st.doc.selection().SelectedObject, 2);
    named<QToolButton>(QStringLiteral("Duplicate"))->click();
    EXPECT_EQ(ObjectCount(st.doc.scene()), 4);
}

TEST_F(ViewMouse, TheRenameButtonRenamesTheObjectOrInGroupModeItsGroup)
{
    create();
    create();
    obj(0).Group = obj(1).Group = 0;
    RefreshGroups(st);
    uvo::test::SetUnmodified(st);
    // The line break at the end must not get into the stored name.
    ui.typed = QStringLiteral("Tower\r\n");
    named<QToolButton>(QStringLiteral("Rename"))->click();
    EXPECT_EQ(obj(1).ObjectName, QStringLiteral("Tower"));
    EXPECT_TRUE(st.doc.modified());
    EXPECT_EQ(named<QLabel>(QStringLiteral("Tower"))->text(), QStringLiteral("Tower"));
    named<ChangeOnSetCheckBox>(QStringLiteral("Select whole group"))->click();
    // A click on a disabled toggle would do nothing, so the mode is confirmed before the rename
    // that depends on it.
    ASSERT_TRUE(st.doc.selection().GroupMode);
    ui.typed = QStringLiteral("Hangar");
    named<QToolButton>(QStringLiteral("Rename"))->click();
    EXPECT_EQ(st.doc.scene().Groups[0].GroupName, QStringLiteral("Hangar"));
    // In group mode the new name goes to the group; the selected object keeps its own.
    EXPECT_EQ(obj(1).ObjectName, QStringLiteral("Tower"));
    EXPECT_EQ(test::View(ed).icbObject()->currentText(), QStringLiteral("Hangar"));
    EXPECT_EQ(ed->focusWidget(), test::View(ed).V(0));
}

TEST_F(ViewMouse, TheConvertSubmenuTurnsACubeIntoAnExtendedCube)
{
    create("lamp");
    QMenu* convert = menu("mnuConvertObj");
    ASSERT_NE(convert, nullptr);
    look(convert);
    // A lamp has no conversion, so all five places show the disabled placeholder.
    EXPECT_EQ(shownItems(convert), QStringList(5, QStringLiteral(" - n/a - ")));
    for (QAction* a : convert->actions()) EXPECT_FALSE(a->isEnabled());
    create("cube");
    // Dimensions are used from index 1. Three different values are set so that a mixed-up order
    // shows in the result.
    obj(1).Dims[1] = 7;
    obj(1).Dims[2] = 4;
    obj(1).Dims[3] = 3;
    look(convert);
    ASSERT_EQ(shownItems(convert).first(), QStringLiteral("Extended Cube"));
    EXPECT_TRUE(convert->actions().first()->isEnabled());
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::Ok; };
    convert->actions().first()->trigger();
    // The type is stored as the text of its catalogue number, which is looked up here and not
    // written out.
    EXPECT_EQ(obj(1).TypeNo, QString::number(FindTypeNumber(st.cat, QStringLiteral("ecube"))));
    const int want[] = {7, 4, 3, 4, 2, 2, 3, 3, 0};
    // Entry 0 of the expected list belongs to dimension 1, hence the shift by one. The first three
    // values are the cube's own, kept by the conversion.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(obj(1).Dims[size_t(k + 1)], want[k]) << k + 1;
    EXPECT_TRUE(st.doc.modified());
}

TEST_F(ViewMouse, TheVisibilityButtonOpensItsMenuBelowIt)
{
    create();
    auto* hide = named<QToolButton>(QStringLiteral("Hide"));
    hide->click();
    QMenu* m = menu("mnuObjVisibleParent");
    ASSERT_NE(hide, nullptr);
    ASSERT_TRUE(m->isVisible());
    EXPECT_EQ(m->pos().y(), hide->mapToGlobal(QPoint(0, hide->height())).y());  // moved left only to fit the screen
    EXPECT_LE(m->pos().x(), hide->mapToGlobal(QPoint(0, 0)).x());
    // The third menu item stores the value 3: the item's index and the stored value differ by one.
    m->actions()[2]->trigger();  // this object invisible
    m->close();
    EXPECT_EQ(obj(0).Visibility, 3);
}

// Taking the selected object out of its group in group mode, or dissolving
// the group, keeps group mode on. The toggle "Select whole group" shows it:
// checked and enabled, so the user sees why the heading bar turns nothing and
// Rename only beeps, and unchecking it ends group mode; the heading bar then
// stores again.
TEST_F(ViewMouse, GroupModeAfterRemoveOrDisintegrateShowsCheckedAndUncheckingEndsIt)
{
    auto* toggle = named<ChangeOnSetCheckBox>(QStringLiteral("Select whole group"));
    auto* heading = qobject_cast<ChangeOnSetScrollBar*>(test::View(ed).item(QStringLiteral("scrObjRotate")));
    auto* headingText = qobject_cast<QLabel*>(test::View(ed).item(QStringLiteral("labObjRotate")));
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(headingText, nullptr);
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::Yes; };
    // Both commands run on one scene, the second with new objects in slots 2 and 3.
    for (const QString& command : {QStringLiteral("Remove from group"), QStringLiteral("Disintegrate group")}) {
        SCOPED_TRACE(command.toStdString());
        const int a = create();
        const int b = create();
        // The slot numbers spread the markers: the first round uses X -200 and -100, the second 0
        // and 100, with Y 200 and -200. No marker covers another.
        place(a, -200 + 100 * a, 200);
        place(b, -200 + 100 * b, -200);
        obj(a).Group = obj(b).Group = 0;
        RefreshGroups(st);
        ed->objectListFill();
        // The last object created is already selected. Going over the other one makes the next
        // click a real change of selection after the group was written by hand.
        click(2, marker(2, a));
        click(2, marker(2, b));
        ASSERT_EQ(st.doc.selection().SelectedObject, b);
        toggle->click();
        ASSERT_TRUE(st.doc.selection().GroupMode);
        rightClickPopup(2, marker(2, b), [&](QMenu* m) { itemNamed(m, command)->trigger(); });
        ASSERT_EQ(obj(b).Group, -1);

        // Group mode is on, and the toggle says so.
        EXPECT_TRUE(st.doc.selection().GroupMode);
        EXPECT_TRUE(toggle->isChecked());
        EXPECT_TRUE(toggle->isEnabled());
        // The commands act in group mode: no turn, no group to rename.
        heading->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(obj(b).RZ, 0);
        EXPECT_EQ(headingText->text(), QStringLiteral("x"));
        // The count runs on through both rounds, so the difference is checked and not a total.
        const int beeps = ui.beeps;
        ui.typed = QStringLiteral("Tower");
        named<QToolButton>(QStringLiteral("Rename"))->click();
        EXPECT_EQ(ui.beeps, beeps + 1);
        EXPECT_NE(obj(b).ObjectName, QStringLiteral("Tower"));

        // Unchecked: group mode ends, the toggle greys (no group), and the
        // heading bar and Rename act on the object.
        toggle->click();
        EXPECT_FALSE(st.doc.selection().GroupMode);
        EXPECT_FALSE(toggle->isChecked());
        EXPECT_FALSE(toggle->isEnabled());
        EXPECT_EQ(st.doc.selection().SelectedObject, b);
        heading->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(obj(b).RZ, heading->value());
        EXPECT_NE(obj(b).RZ, 0);
        EXPECT_EQ(headingText->text(), RotationReadout(obj(b).RZ));
        // The text typed for the refused attempt is still set, so the same input now renames the
        // object.
        named<QToolButton>(QStringLiteral("Rename"))->click();
        EXPECT_EQ(obj(b).ObjectName, QStringLiteral("Tower"));
        // Back to null, so that input boxes in the next round return their default again.
        ui.typed = QString();
    }
}

// Next and Previous turn group mode off; with a single object, which they
// do not select again, the toggle shows that as well.
TEST_F(ViewMouse, NextWithASingleObjectUnchecksTheGroupToggle)
{
    const int a = create();
    obj(a).Group = 0;
    RefreshGroups(st);
    ed->objectListFill();
    auto* toggle = named<ChangeOnSetCheckBox>(QStringLiteral("Select whole group"));
    // Selecting through the program's own function, after the group is set, lets the toggle be
    // clicked on the next line.
    SelectSceneObject(st, a);
    toggle->click();
    ASSERT_TRUE(toggle->isChecked());
    // With one object, Next comes back to the same slot, so the selection does not change and the
    // toggle must be updated all the same.
    named<QToolButton>(QStringLiteral("Next object"))->click();
    EXPECT_FALSE(st.doc.selection().GroupMode);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(toggle->isEnabled());  // the object is still grouped
}

// An object made totally invisible is no longer drawn: a click, the pointer
// and a press held on the place of its last marker neither pick, name nor
// drag it. Shown again, it answers at once.
TEST_F(ViewMouse, AHiddenObjectIsNeitherPickedNorHoveredNorDraggedAtItsLastMarker)
{
    create();
    create();
    place(1, 200, 0);
    click(2, marker(2, 0));
    ASSERT_EQ(st.doc.selection().SelectedObject, 0);
    auto visibility = [&](int i) {
        return qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("mnuObjVisible(%1)").arg(i)));
    };
    ASSERT_EQ(visibility(2)->text(), QStringLiteral("Object totally invisible"));
    visibility(2)->trigger();
    named<QToolButton>(QStringLiteral("Next object"))->click();
    ASSERT_EQ(st.doc.selection().SelectedObject, 1);
    ASSERT_EQ(obj(0).Visibility, 3);
    // A hidden object is not drawn, so its stored screen position is not renewed and still names
    // the old place.
    const QPointF last = marker(2, 0);  // where the hidden object was drawn last

    click(2, last);
    EXPECT_EQ(st.doc.selection().SelectedObject, 1);
    mouse(2, QEvent::MouseMove, Qt::NoButton, last + QPointF(1, 1));
    EXPECT_TRUE(ed->statusText().isEmpty());
    ui.clock = 3000;
    mouse(2, QEvent::MouseButtonPress, Qt::LeftButton, last);
    // One second after the press is well beyond the half second, so a press that took hold of an
    // object would drag it here.
    ui.clock = 3001;
    mouse(2, QEvent::MouseMove, Qt::NoButton, last + QPointF(40, 30), Qt::LeftButton);
    mouse(2, QEvent::MouseButtonRelease, Qt::LeftButton, last + QPointF(40, 30));
    EXPECT_EQ(st.doc.selection().SelectedObject, 1);
    EXPECT_EQ(obj(0).X, 0);
    EXPECT_EQ(obj(0).Y, 0);
    // The selected object is checked as well: the held press must not move it in place of the
    // hidden one.
    EXPECT_EQ(obj(1).X, 200);
    EXPECT_EQ(obj(1).Y, 0);

    ASSERT_EQ(visibility(3)->text(), QStringLiteral("Make all objects 100% visible"));
    visibility(3)->trigger();
    // No further redraw is asked for: the menu command itself has to make the marker answer again.
    mouse(2, QEvent::MouseMove, Qt::NoButton, marker(2, 0) + QPointF(1, 1));
    EXPECT_EQ(ed->statusText(), QStringLiteral("Click to select object 1 - '%1'").arg(obj(0).ObjectName));
    click(2, marker(2, 0));
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
}

TEST_F(ViewMouse, SearchInHelpIsEnabledOnlyWithTheHelpFinderBesideTheProgramAndF1OpensTheIndex)
{
    QMenu* help = menu("mnuHelp");
    QAction* search = itemNamed(help, QStringLiteral("Search in help"));
    look(help);
    EXPECT_TRUE(search->isEnabled());  // the build puts skimdoc beside uvo
    QTemporaryDir other;
    QDir().mkpath(other.filePath(QStringLiteral("help")));
    {
        QFile index(other.filePath(QStringLiteral("help/Index.html")));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("<html><title>t</title></html>");
    }
    // The program path changes while the window is open; the menu has to read it anew at each
    // opening.
    st.AppPath = other.path();
    look(help);
    EXPECT_FALSE(search->isEnabled());
    {
        // Opening for writing creates an empty file, which is enough: the item depends on the file
        // being there.
        QFile finder(other.filePath(QStringLiteral("skimdoc")));
        ASSERT_TRUE(finder.open(QIODevice::WriteOnly));
    }
    look(help);
    EXPECT_TRUE(search->isEnabled());  // without a restart
    QAction* f1 = itemNamed(help, QStringLiteral("HTML-&Help..."));
    EXPECT_EQ(f1->shortcut(), QKeySequence(Qt::Key_F1));
    f1->trigger();
    ASSERT_FALSE(ui.urls.isEmpty());
    // Temporary directories may be reached through symbolic links, so both paths are resolved
    // before they are compared.
    EXPECT_EQ(QFileInfo(ui.urls.last().toLocalFile()).canonicalFilePath(),
              QFileInfo(other.filePath(QStringLiteral("help/Index.html"))).canonicalFilePath());
}

TEST_F(ViewMouse, TheProjectMenuActivatesTheTextureVariantsWithItsProgressBar)
{
    QTemporaryDir tex;
    // Two empty files do, since the names decide. There is a variant with _LM and no other.
    for (const char* f : {"hall.bmp", "hall_LM.bmp"}) {
        QFile file(tex.filePath(QString::fromLatin1(f)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    st.opts.TexturePaths = {tex.path() + QLatin1Char('/'), QString()};
    create();
    // One side in use, with the winter flag set although no such file exists; the command has to
    // correct it.
    obj(0).SideCount = 1;
    obj(0).Sides[0].TextureFile = QStringLiteral("hall.bmp");
    obj(0).Sides[0].WinterTex = true;
    uvo::test::SetUnmodified(st);
    QAction* activate = itemNamed(menu("mnuProjectSettings"), QStringLiteral("Activate all LM, SP, FA and WI textures..."));
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::No; };
    activate->trigger();
    // No leaves both the flags and the modified state as they were.
    EXPECT_TRUE(obj(0).Sides[0].WinterTex);
    EXPECT_FALSE(st.doc.modified());
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::Yes; };
    activate->trigger();
    // The _LM file exists, so NightTex goes on; no winter file does, so WinterTex goes off.
    EXPECT_TRUE(obj(0).Sides[0].NightTex);
    EXPECT_FALSE(obj(0).Sides[0].WinterTex);
    EXPECT_TRUE(st.doc.modified());
    EXPECT_EQ(ed->statusText(), QStringLiteral("Done"));
    EXPECT_TRUE(qobject_cast<QWidget*>(test::View(ed).item(QStringLiteral("Progbar")))->isHidden());
    // An override cursor set during the work has to be taken off again, or the whole application
    // would keep showing it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace uvo
