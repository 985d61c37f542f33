// The drag layer of the windows: a source in automatic mode starts a drag
// when pressed and reports no click; targets hear the drag enter, move over
// and leave them and the drop; the cursor follows the source's drag icon.
#include "support/test_app.h"
#include "widgets/draglayer.h"
#include "widgets/picturebox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace uvo {
namespace {

// Drives the drag layer with mouse and key events sent straight to the source and compares what
// the targets were told with an expected list. SetUp puts four 32-pixel widgets in a row, 40
// pixels apart, and registers only a and b as targets, so plain stands for ground where nothing
// can be dropped. The target callbacks append to heard and the click handler counts in clicks,
// both starting empty for each test. A drag begins with a press on an automatic source or with
// begin(), then come moves, and each test ends it before TearDown looks at the cursor.
struct DragWindow : ::testing::Test {
    QWidget window;
    PictureBox* source = new PictureBox(&window);
    QWidget* a = new QWidget(&window);
    QWidget* b = new QWidget(&window);
    QWidget* plain = new QWidget(&window);
    DragLayer* layer = nullptr;
    QStringList heard;
    int clicks = 0;

    void SetUp() override
    {
        test::EnsureApp<QApplication>();
        source->setGeometry(0, 0, 32, 32);
        a->setGeometry(40, 0, 32, 32);
        b->setGeometry(80, 0, 32, 32);
        plain->setGeometry(120, 0, 32, 32);
        window.resize(200, 40);
        layer = new DragLayer(&window);
        source->onClick = [this] { ++clicks; };
        for (QWidget* t : {a, b}) {
            const QString name = t == a ? "a" : "b";
            layer->setTarget(
                t,
                [this, name](QWidget* s, const QPoint&, DragState st) {
                    heard << name + (st == DragState::Enter ? " enter" : st == DragState::Leave ? " leave" : " over");
                    // Only b changes the icon, and only on entering, so a cursor that differs from
                    // the starting one proves that b was reached.
                    if (st == DragState::Enter && name == "b")
                        layer->setDragIcon(s, "copy", QCursor(Qt::DragCopyCursor));
                },
                [this, name](QWidget* s, const QPoint& pos) {
                    heard << name + " drop" + (s == source ? " from source" : "");
                    // The drop position must be in the target's own coordinates: a drop at (10,
                    // 10) in b is (90, 10) in the window, which this rectangle would reject.
                    EXPECT_TRUE(QRect(0, 0, 32, 32).contains(pos));
                });
        }
        layer->setDragIcon(source, "no", QCursor(Qt::ForbiddenCursor));
        window.show();
    }
    // The override cursor belongs to the whole application, so a drag that left one behind would
    // spoil the tests that follow.
    void TearDown() override { EXPECT_EQ(QApplication::overrideCursor(), nullptr); }

    // The pressed control gets the mouse until the button is released.
    void mouse(QEvent::Type type, QWidget* over, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint global = over->mapToGlobal(QPoint(10, 10));
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        // Follows Qt's rules for mouse events: a move names no button but lists the held one, and
        // a release names its button but no longer lists it as held.
        QMouseEvent e(type, source->mapFromGlobal(global), global, type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
        QCoreApplication::sendEvent(source, &e);
    }
};

TEST_F(DragWindow, AnAutomaticSourceDragsOverTheTargetsAndDropsOnOne)
{
    layer->setAutomatic(source, true);
    mouse(QEvent::MouseButtonPress, source);
    ASSERT_TRUE(layer->dragging());
    EXPECT_EQ(layer->source(), source);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    mouse(QEvent::MouseMove, a);
    mouse(QEvent::MouseMove, a);
    // Moving onto a widget that is no target yields a's leave and nothing else.
    mouse(QEvent::MouseMove, plain);
    mouse(QEvent::MouseMove, b);
    EXPECT_EQ(layer->target(), b);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragCopyCursor);  // the target changed the icon
    EXPECT_EQ(layer->dragIconName(source), "copy");
    mouse(QEvent::MouseButtonRelease, b);
    EXPECT_FALSE(layer->dragging());
    EXPECT_EQ(heard, QStringList({"a enter", "a over", "a leave", "b enter", "b drop from source"}));
    EXPECT_EQ(clicks, 0);  // a dragged control reports no click
}

TEST_F(DragWindow, ADropElsewhereEscAndHidingEndTheDragWithoutADrop)
{
    layer->setAutomatic(source, true);
    mouse(QEvent::MouseButtonPress, source);
    mouse(QEvent::MouseMove, a);
    // With no move to plain before the release, a hears neither a drop nor a leave. Esc and
    // hiding, below, do report a leave.
    mouse(QEvent::MouseButtonRelease, plain);
    EXPECT_FALSE(layer->dragging());
    EXPECT_EQ(heard, QStringList({"a enter"}));

    heard.clear();
    mouse(QEvent::MouseButtonPress, source);
    mouse(QEvent::MouseMove, a);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(source, &esc);
    EXPECT_FALSE(layer->dragging());
    // The release that follows Esc comes over a target, yet must not count as a drop.
    mouse(QEvent::MouseButtonRelease, a);
    EXPECT_EQ(heard, QStringList({"a enter", "a leave"}));

    heard.clear();
    mouse(QEvent::MouseButtonPress, source);
    mouse(QEvent::MouseMove, b);
    window.hide();
    EXPECT_FALSE(layer->dragging());
    EXPECT_EQ(heard, QStringList({"b enter", "b leave"}));
}

TEST_F(DragWindow, AManualSourceClicksAndADisabledTargetHearsNothing)
{
    mouse(QEvent::MouseButtonPress, source);
    EXPECT_FALSE(layer->dragging());
    mouse(QEvent::MouseButtonRelease, source);
    EXPECT_EQ(clicks, 1);
    // Only the left button drags.
    layer->setAutomatic(source, true);
    mouse(QEvent::MouseButtonPress, source, Qt::RightButton);
    EXPECT_FALSE(layer->dragging());
    mouse(QEvent::MouseButtonRelease, source, Qt::RightButton);

    // Driven as the tests drive it: a disabled target is passed over.
    a->setEnabled(false);
    layer->begin(source);
    // begin, moveTo and dropAt need no mouse events; the positions they take are global ones.
    layer->moveTo(a->mapToGlobal(QPoint(5, 5)));
    EXPECT_EQ(layer->target(), nullptr);
    layer->dropAt(a->mapToGlobal(QPoint(5, 5)));
    EXPECT_TRUE(heard.isEmpty());
    layer->setAutomatic(source, false);
    EXPECT_FALSE(layer->automatic(source));
}

}  // namespace
}  // namespace uvo
