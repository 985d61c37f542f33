// The shape editor as EditCustomShape opens it: the rows, the count, the
// rings, the typed values, the mouse in the drawing box, the move and copy
// buttons, the result and the window rectangle kept in the settings.
#include "dialogs/frmcustobj.h"
#include "geometry/custshape.h"
#include "model/projectfile.h"
#include "platform/convert.h"
#include "widgets/changeonset.h"
#include "widgets/twips.h"
#include "widgets/viewbox.h"

#include "support/custobj_test_view.h"
#include "support/files.h"
#include "support/modal.h"
#include "support/recording_ui.h"
#include "support/state_test.h"
#include "support/test_app.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// An octagon of radius 100 as the base ring, the same turned by half a step
// and smaller as the top ring, 40 high.
CustomShape Octagon()
{
    CustomShape s;
    // Pt holds two rings in one array: the base ring starts at index 0 and the top ring at index
    // 10, whatever the count is. With eight corners, Pt[8], Pt[9], Pt[18] and Pt[19] keep the
    // default of a new CustomShape.
    s.PointCount = 8;
    for (int k = 0; k < 8; ++k) {
        // For k = 1, a is 45 degrees and the base corner is {71, 71}, as 70.7 rounds to 71. For k
        // = 0, b is 22.5 degrees, so the first top corner is {55, 23}. Several tests below check
        // these numbers.
        const double a = k * M_PI / 4, b = a + M_PI / 8;
        s.Pt[k] = {Int16(std::lround(100 * std::cos(a))), Int16(std::lround(100 * std::sin(a)))};
        s.Pt[k + 10] = {Int16(std::lround(60 * std::cos(b))), Int16(std::lround(60 * std::sin(b)))};
    }
    s.ShapeHeight = 40;
    return s;
}

// Each test starts with one selected object in slot 0 whose shape is the octagon. The tests work
// on two copies: the window changes st.CustEditBuffer while it is open, and the shape in the scene
// changes when OK is pressed.
class ShapeEditorTest : public test::StateTest {
protected:
    void SetUp() override
    {
        test::EnsureApp<QApplication>();
        StateTest::SetUp();
        st.ui = &ui;
        ui.watch(st.doc);
        uvo::test::Setup(st).scene().Objects[0].InUse = true;
        uvo::test::Setup(st).scene().Objects[0].ObjectName = QStringLiteral("Custom  1");
        uvo::test::Setup(st).scene().CustomShapes[0] = Octagon();
        // EditCustomShape is handed no object, only the state, so the selection decides which
        // shape opens.
        uvo::test::Choose(st).selection().SelectedObject = 0;
    }

    // Opens the shape editor on the selected object and runs `body` in it.
    void edit(const std::function<void(frmCustObj&)>& body) { test::InModal<frmCustObj>([&] { EditCustomShape(st, &owner); }, body); }

    // The mouse on the drawing box, in its pixels.
    static void mouse(frmCustObj& w, QEvent::Type type, QPointF at)
    {
        // Qt reports the button that caused an event apart from the buttons still held after it: a
        // move has no causing button, and a release no longer counts its own button as held. The
        // moves sent here name no held button even in the middle of a drag, so the window must go
        // by its own PointDragging.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent ev(type, at, test::View(w).V->mapToGlobal(at), button, held, Qt::NoModifier);
        // sendEvent returns after the event has been handled, so a test can check the window on
        // the very next line.
        QCoreApplication::sendEvent(test::View(w).V, &ev);
    }
    static ShapeBox box(frmCustObj& w)
    {
        const auto v = test::View(w);
        return {v.V->width(), v.V->height(), v.CustZoom};
    }
    // The exact place of a corner in the box.
    static QPointF at(frmCustObj& w, Point2D p)
    {
        const auto v = test::View(w);
        // The origin is the middle of the box and Y grows upwards, against the pixel rows, hence
        // the minus. At zoom 2 the corner {100, 0} lies 200 pixels right of the middle. Dividing
        // by 2.0 keeps the half pixel of a box with an odd size.
        return {v.V->width() / 2.0 + v.CustZoom * p.X, v.V->height() / 2.0 - v.CustZoom * p.Y};
    }
    static void type(QLineEdit* box, const QString& keys)
    {
        // Each insert reports a text change of its own, as a key press does, so the window reacts
        // to every text on the way. A single setText would show it the final text only.
        for (QChar c : keys) box->insert(QString(c));
    }

    test::RecordingUi ui;
    QWidget owner;
};

}  // namespace

TEST_F(ShapeEditorTest, AnEightCornerPrismShowsEightRowsAndTheBaseRing)
{
    edit([&](frmCustObj& w) {
        const auto v = test::View(w);
        // The loop runs over all ten rows the window has, so it also proves that rows 9 and 10 are
        // hidden.
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(v.labPoint[k]->isVisible(), k < 8) << k;
            EXPECT_EQ(v.txtPx[k]->isVisible(), k < 8) << k;
            EXPECT_EQ(v.scrPy[k]->isVisible(), k < 8) << k;
        }
        // Rows count from 0 in the arrays and from 1 on the screen, so index 2 reads "3:".
        EXPECT_EQ(v.labPoint[2]->text(), QStringLiteral("3:"));
        EXPECT_EQ(v.labPNumber->text(), QStringLiteral("8"));
        EXPECT_EQ(v.sldPoints->value(), 8);
        // Index 1 of optTopBase is the base ring and index 0 the top ring, the reverse of their
        // order in Pt.
        EXPECT_TRUE(v.optTopBase[1]->isChecked());
        EXPECT_EQ(v.optTopBase[1]->text(), QStringLiteral("Edit base"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Custom object"));
        EXPECT_EQ(v.scrPx[1]->value(), 71);
        EXPECT_EQ(v.txtPy[2]->text(), QStringLiteral("100"));
        EXPECT_EQ(v.txtHeight->text(), QStringLiteral("40"));
        EXPECT_EQ(v.scrHeight->value(), 40);
        EXPECT_EQ(v.labMousePos->text(), QStringLiteral("-"));
        EXPECT_DOUBLE_EQ(v.CustZoom, 2.0);
        // Every control is named for a screen reader.
        EXPECT_EQ(v.txtPx[2]->accessibleName(), QStringLiteral("Point 3: X-axis"));
        EXPECT_EQ(v.butMoveAll[2]->accessibleName(), QStringLiteral("Move all points right"));
        // These two controls are tied to a label instead: the buddy link connects the label with
        // the control it describes.
        EXPECT_EQ(v.labHeight->buddy(), v.txtHeight);
        EXPECT_EQ(v.labPNumberDesc->buddy(), v.sldPoints);
    });
}

TEST_F(ShapeEditorTest, RingsCountAndCopies)
{
    const CustomShape o = Octagon();
    edit([&](frmCustObj& w) {
        const auto v = test::View(w);
        // "Edit top" loads the top ring; clicking it again does nothing.
        v.optTopBase[0]->click();
        // With the top ring loaded, row k stands for Pt[k + 10], so row 0 shows 55 and row 3 below
        // shows the Y of Pt[13], which is 23.
        EXPECT_EQ(v.scrPx[0]->value(), o.Pt[10].X);
        EXPECT_EQ(v.txtPy[3]->text(), PlainInt(o.Pt[13].Y));
        v.scrPx[0]->setValue(5);
        v.optTopBase[0]->click();
        // A second click that loaded the ring afresh from the scene would bring back 55 and lose
        // the change.
        EXPECT_EQ(v.scrPx[0]->value(), 5);
        EXPECT_EQ(st.CustEditBuffer.Pt[10].X, 5);
        // The change went to the top ring alone; the base corner of the same row keeps its 100.
        EXPECT_EQ(st.CustEditBuffer.Pt[0].X, 100);

        // Fewer corners hide rows but keep their corners; more show them again.
        v.sldPoints->setValue(5);
        EXPECT_EQ(st.CustEditBuffer.PointCount, 5);
        EXPECT_FALSE(v.txtPx[5]->isVisible());
        EXPECT_EQ(v.labPNumber->text(), QStringLiteral("5"));
        v.sldPoints->setValue(8);
        EXPECT_TRUE(v.txtPx[7]->isVisible());
        // Row 7 was hidden while the count was 5. It comes back with the -23 of Pt[17], so
        // lowering the count must not clear the corners behind it.
        EXPECT_EQ(v.scrPy[7]->value(), o.Pt[17].Y);

        // "Base to top": No changes nothing, Yes copies all ten corners.
        ui.answer = [](const QString&, MsgButtons) { return MsgResult::No; };
        v.butCopyBT[0]->click();
        EXPECT_EQ(st.CustEditBuffer.Pt[10].X, 5);
        ui.answer = [](const QString&, MsgButtons) { return MsgResult::Yes; };
        // Written straight into the buffer, since row 10 is hidden at a count of 8. The loop below
        // then finds {7, 8} in Pt[19] only if the copy covers all ten places and not just the
        // visible ones.
        st.CustEditBuffer.Pt[9] = {7, 8};  // beyond the count
        v.butCopyBT[0]->click();
        EXPECT_EQ(ui.messages.last(), st.text(639));
        for (int k = 0; k < 10; ++k) EXPECT_EQ(st.CustEditBuffer.Pt[k + 10], st.CustEditBuffer.Pt[k]) << k;
        EXPECT_EQ(v.scrPx[0]->value(), 100);  // the rows show the copied base ring
    });
}

TEST_F(ShapeEditorTest, TypedValuesAreTakenKeystrokeByKeystroke)
{
    edit([&](frmCustObj& w) {
        const auto v = test::View(w);
        QList<Int16> heights;
        // Emptying the box leaves the height at 40, so the first value collected comes from the
        // typed 3.
        v.txtHeight->clear();
        for (QChar c : QStringLiteral("350")) {
            v.txtHeight->insert(QString(c));
            heights << st.CustEditBuffer.ShapeHeight;
        }
        // 3 and 35 are taken on the way; 350 lies beyond the bar and is refused.
        EXPECT_EQ(heights, (QList<Int16>{3, 35, 35}));
        // A refused text stays in the box as typed, while the bar and the buffer keep the last
        // accepted value. Putting 35 back would disturb the user in the middle of typing.
        EXPECT_EQ(v.txtHeight->text(), QStringLiteral("350"));
        EXPECT_EQ(v.scrHeight->value(), 35);
        v.txtHeight->setText(QStringLiteral("300"));
        // The upper limit itself is still accepted.
        EXPECT_EQ(st.CustEditBuffer.ShapeHeight, 300);

        // Letters, a lone minus and an empty box leave the corner; 700 too.
        for (const QString& t : {QStringLiteral("ab"), QStringLiteral("-"), QString(), QStringLiteral("700")}) {
            // Each text differs from the one before it. That matters because a line edit reports
            // no change when it is set to the text it already shows, and the case would then test
            // nothing.
            v.txtPx[1]->setText(t);
            EXPECT_EQ(st.CustEditBuffer.Pt[1].X, 71) << qPrintable(t);
            EXPECT_EQ(v.txtPx[1]->text(), t);
        }
        // A fraction goes to the nearest whole unit, halves to the even one,
        // and the box shows the plain number; 007 shows 7.
        v.txtPx[1]->setText(QStringLiteral("12.5"));
        EXPECT_EQ(st.CustEditBuffer.Pt[1].X, 12);
        EXPECT_EQ(v.txtPx[1]->text(), QStringLiteral("12"));
        v.txtPx[1]->setText(QStringLiteral("13.5"));
        // Two halves are needed to tell the rule apart: 13.5 becomes 14 under either kind of
        // rounding, but 12.5 becomes 12 only when halves go to the even number.
        EXPECT_EQ(st.CustEditBuffer.Pt[1].X, 14);
        EXPECT_EQ(v.txtPx[1]->text(), QStringLiteral("14"));
        v.txtPy[1]->clear();
        type(v.txtPy[1], QStringLiteral("007"));
        // Leading zeros are dropped while typing goes on, so the box must still take the next
        // character at the right place after it has been rewritten.
        EXPECT_EQ(st.CustEditBuffer.Pt[1].Y, 7);
        EXPECT_EQ(v.txtPy[1]->text(), QStringLiteral("7"));
    });
}

TEST_F(ShapeEditorTest, APressThreePixelsOffAtHalfZoomMovesTheCornerSixUnits)
{
    edit([&](frmCustObj& w) {
        const auto v = test::View(w);
        v.scrZoom->setValue(5);
        EXPECT_DOUBLE_EQ(v.CustZoom, 0.5);
        // A drag starts only on the corner that is already chosen. If the window opened with
        // another one chosen, the press below would merely select this corner.
        ASSERT_EQ(v.SelPoint, 0);
        // Three pixels at zoom 0.5 are 3 / 0.5 = 6 units. The press is still close enough to catch
        // the corner, and the drop takes the place of the pointer itself, without allowing for the
        // distance at which the corner was caught. So 100 becomes 106.
        const QPointF p = at(w, {100, 0}) + QPointF(3, 0);
        mouse(w, QEvent::MouseButtonPress, p);
        EXPECT_TRUE(v.PointDragging);
        mouse(w, QEvent::MouseButtonRelease, p);
        EXPECT_FALSE(v.PointDragging);
        EXPECT_EQ(st.CustEditBuffer.Pt[0], (Point2D{106, 0}));
        EXPECT_EQ(v.scrPx[0]->value(), 106);
        EXPECT_EQ(v.txtPx[0]->text(), QStringLiteral("106"));
    });
}

TEST_F(ShapeEditorTest, APressOnAnotherCornerOnlySelectsIt)
{
    edit([&](frmCustObj& w) {
        const auto v = test::View(w);
        const QPointF c3 = at(w, {0, 100});
        // The press is two pixels right of the corner and one below it, near enough to count as a
        // hit without being exact.
        mouse(w, QEvent::MouseButtonPress, c3 + QPointF(2, 1));
        EXPECT_EQ(v.SelPoint, 2);
        EXPECT_FALSE(v.PointDragging);
        mouse(w, QEvent::MouseButtonRelease, c3 + QPointF(2, 1));
        // Without a drag, the release must not write the pointer's place into the corner, which
        // would otherwise shift slightly with every selection.
        EXPECT_EQ(st.CustEditBuffer.Pt[2], (Point2D{0, 100}));
        // Over a corner the read-out names it.
        mouse(w, QEvent::MouseMove, c3);
        EXPECT_EQ(v.labMousePos->text(), QStringLiteral("X:0  Y:100 | Point 3"));
        // A press in the open does nothing.
        mouse(w, QEvent::MouseButtonPress, at(w, {0, 0}));
        // The middle of the octagon is 100 units from every base corner, far outside the catching
        // distance, and a miss keeps the earlier choice.
        EXPECT_EQ(v.SelPoint, 2);
        EXPECT_FALSE(v.PointDragging);
    });
}

TEST_F(ShapeEditorTest, TheReadoutRoundsHalvesUpTheDropToEven)
{
    struct Case {
        double units;
        QString readout;
        Int16 dropped;
    };
    // The read-out takes the floor of the value plus a half: 2.5 gives 3 and -1.5 gives -1. The
    // drop goes to the even neighbour: 2 and -2. At 3.5 both rules give 4.
    const Case cases[] = {{2.5, QStringLiteral("--> X:3  Y:0"), 2},
                          {3.5, QStringLiteral("--> X:4  Y:0"), 4},
                          {-1.5, QStringLiteral("--> X:-1  Y:0"), -2}};
    for (const Case& c : cases) {
        uvo::test::Setup(st).scene().CustomShapes[0] = Octagon();
        edit([&](frmCustObj& w) {
            const auto v = test::View(w);
            // The members of the view refer to the window's own fields, so this sets the window's
            // choice, and a view taken once at the start follows later changes. Corner 0 must be
            // chosen for the press to start a drag.
            v.SelPoint = 0;
            mouse(w, QEvent::MouseButtonPress, at(w, {100, 0}));
            // A failure here leaves only this lambda, so the remaining cases still run.
            ASSERT_TRUE(v.PointDragging);
            // At zoom 2 a place of 2.5 units is exactly 5 pixels from the middle, so the halves
            // reach the window without any rounding error.
            const QPointF to(v.V->width() / 2.0 + v.CustZoom * c.units, v.V->height() / 2.0);
            mouse(w, QEvent::MouseMove, to);
            EXPECT_EQ(v.labMousePos->text(), c.readout);
            // The corner stays where it was until the release.
            EXPECT_EQ(st.CustEditBuffer.Pt[0].X, 100);
            mouse(w, QEvent::MouseButtonRelease, to);
            EXPECT_EQ(st.CustEditBuffer.Pt[0], (Point2D{c.dropped, 0})) << c.units;
        });
    }
}

TEST_F(ShapeEditorTest, ADropBeyond600KeepsXAndTakesY)
{
    edit([&](frmCustObj& w) {
        const auto v = test::View(w);
        // At zoom 0.5 the target 650 units out is 325 pixels from the middle; at the opening zoom
        // of 2 it would be 1300.
        v.scrZoom->setValue(5);
        mouse(w, QEvent::MouseButtonPress, at(w, {100, 0}));
        const QPointF outside(v.V->width() / 2.0 + 0.5 * 650, v.V->height() / 2.0 - 0.5 * 20);
        mouse(w, QEvent::MouseMove, outside);
        mouse(w, QEvent::MouseButtonRelease, outside);
        // X and Y are judged separately: 650 is over the limit and leaves the old 100, while 20 is
        // valid and is stored.
        EXPECT_EQ(st.CustEditBuffer.Pt[0], (Point2D{100, 20}));
        EXPECT_TRUE(ui.messages.isEmpty());
    });
}

TEST_F(ShapeEditorTest, MoveRightWithOneCornerAt600)
{
    uvo::test::Setup(st).scene().CustomShapes[0].Pt[2] = {600, 0};
    edit([&](frmCustObj& w) {
        const auto v = test::View(w);
        v.butMoveAll[2]->click();
        // The corner at the limit stays behind while the others go on by one unit. The move is not
        // refused as a whole, so the outline can change its form at the edge.
        EXPECT_EQ(st.CustEditBuffer.Pt[2].X, 600);
        EXPECT_EQ(st.CustEditBuffer.Pt[0].X, 101);
        EXPECT_EQ(st.CustEditBuffer.Pt[7].X, 72);
        EXPECT_EQ(st.CustEditBuffer.Pt[8].X, 0);  // beyond the count: not moved
        v.butMoveAll[1]->click();                 // up is north
        EXPECT_EQ(st.CustEditBuffer.Pt[0].Y, 1);
        EXPECT_EQ(st.CustEditBuffer.Pt[10], Octagon().Pt[10]);  // the other ring stays
    });
}

TEST_F(ShapeEditorTest, OkTakesTheOutlineOverCancelEscAndTheCloseBoxDoNot)
{
    struct Case {
        const char* name;
        std::function<void(frmCustObj&)> end;
        bool taken;
    };
    const Case cases[] = {
        {"OK", [](frmCustObj& w) { test::View(w).butOK->click(); }, true},
        {"Cancel", [](frmCustObj& w) { test::View(w).butCancel->click(); }, false},
        {"Esc",
         [](frmCustObj& w) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&w, &esc);
         },
         false},
        {"close box", [](frmCustObj& w) { w.close(); }, false},
    };
    for (const Case& c : cases) {
        // The OK case leaves its changes in the scene, so without this the cases after it would be
        // compared with the wrong outline.
        uvo::test::Setup(st).scene().CustomShapes[0] = Octagon();
        edit([&](frmCustObj& w) {
            const auto v = test::View(w);
            // Count, height and one corner are changed together, since each could be stored or
            // dropped on its own.
            v.sldPoints->setValue(6);
            v.txtHeight->setText(QStringLiteral("77"));
            v.scrPx[0]->setValue(-33);
            c.end(w);
        });
        const CustomShape& s = st.doc.scene().CustomShapes[0];
        if (c.taken) {
            EXPECT_EQ(s.PointCount, 6) << c.name;
            EXPECT_EQ(s.ShapeHeight, 77) << c.name;
            EXPECT_EQ(s.Pt[0].X, -33) << c.name;
        } else {
            // The whole shape is compared, so a leftover in the top ring or past the count would
            // show as well.
            EXPECT_EQ(s, Octagon()) << c.name;
        }
    }
}

TEST_F(ShapeEditorTest, ACountBeyondTenOpensClampedAndOnlyOkStoresIt)
{
    uvo::test::Setup(st).scene().CustomShapes[0].PointCount = 12;
    edit([&](frmCustObj& w) {
        const auto v = test::View(w);
        EXPECT_EQ(v.sldPoints->value(), 10);
        EXPECT_EQ(v.labPNumber->text(), QStringLiteral("10"));
        EXPECT_TRUE(v.txtPx[9]->isVisible());
        // The drawing and the mouse read no corner past the tenth.
        mouse(w, QEvent::MouseMove, QPointF(1, 1));
    });
    EXPECT_TRUE(ui.messages.isEmpty());
    // Opening the window clamps only what it shows. Looking at a shape and leaving without OK must
    // not alter the project.
    EXPECT_EQ(st.doc.scene().CustomShapes[0].PointCount, 12);
    edit([&](frmCustObj& w) { test::View(w).butOK->click(); });
    EXPECT_EQ(st.doc.scene().CustomShapes[0].PointCount, 10);
    // The dialog itself refuses a count outside 3..10 with its message.
    edit([&](frmCustObj& w) {
        w.SetAnzahlPunkte(2);
        // The refused count leaves the buffer at the 10 stored just before.
        EXPECT_EQ(st.CustEditBuffer.PointCount, 10);
    });
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], QStringLiteral("Internal Error, UVO ApCount: unvalid value in Sub AnzahlPunkte frmCustObj"));
}

// Project files carry counts of 0 to 10 corners; one of 2 opens clamped to 3,
// and a file with 12 is refused by the reader without any fault.
TEST_F(ShapeEditorTest, APrismOfTwoCornersFromAFileOpensWithThreeAndAFileOfTwelveIsRefused)
{
    test::UseTypes(st, {"cube", "custom"});
    uvo::test::Setup(st).scene().Objects[0].TypeNo = QStringLiteral("2");
    uvo::test::Setup(st).scene().CustomShapes[0].PointCount = 2;
    QString file = tmp.filePath(QStringLiteral("two.uvo"));
    test::PutFile(file, "");
    ASSERT_TRUE(SaveProjectFile(st, file));
    // The shape in memory is wiped so that the count of 2 found below can only come from the file.
    uvo::test::Setup(st).scene().CustomShapes[0] = CustomShape{};
    ASSERT_EQ(uvo::test::ResultName(OpenProjectFile(st, file)), QStringLiteral("ok")) << ui.messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(st.doc.scene().CustomShapes[0].PointCount, 2);
    uvo::test::Choose(st).selection().SelectedObject = 0;
    // Emptied here so that the check after the two openings covers just the messages of the
    // dialog.
    ui.messages.clear();
    edit([&](frmCustObj& w) {
        const auto v = test::View(w);
        EXPECT_EQ(v.sldPoints->value(), 3);
        EXPECT_TRUE(v.txtPx[2]->isVisible());
        EXPECT_FALSE(v.txtPx[3]->isVisible());
        v.butCancel->click();
    });
    EXPECT_EQ(st.doc.scene().CustomShapes[0].PointCount, 2);
    edit([&](frmCustObj& w) { test::View(w).butOK->click(); });
    EXPECT_EQ(st.doc.scene().CustomShapes[0].PointCount, 3);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('|')).toStdString();

    ASSERT_TRUE(SaveProjectFile(st, file));  // now with the 3 corners of the OK
    QByteArray bytes = test::FileBytes(file);
    // If the file did not hold this text, the replacement would change nothing and the file would
    // open normally. The line end in the pattern keeps it from matching a longer number that
    // starts with 3.
    ASSERT_TRUE(bytes.contains("cPC3\r\n"));
    bytes.replace("cPC3\r\n", "cPC12\r\n");
    const QString twelve = tmp.filePath(QStringLiteral("twelve.uvo"));
    test::PutFile(twelve, bytes);
    EXPECT_EQ(uvo::test::ResultName(OpenProjectFile(st, twelve)), QStringLiteral("error"));
    EXPECT_FALSE(ui.messages.isEmpty());
}

TEST_F(ShapeEditorTest, ValuesBeyondTheBarsShowClampedAndStayUntilChanged)
{
    uvo::test::Setup(st).scene().CustomShapes[0].Pt[1] = {700, -650};
    uvo::test::Setup(st).scene().CustomShapes[0].ShapeHeight = 350;
    edit([&](frmCustObj& w) {
        const auto v = test::View(w);
        // The corners reach to 600 either way and the height to 300. Filling the bars clamps what
        // is shown, but this must not count as a change by the user.
        EXPECT_EQ(v.scrPx[1]->value(), 600);
        EXPECT_EQ(v.txtPx[1]->text(), QStringLiteral("600"));
        EXPECT_EQ(v.scrPy[1]->value(), -600);
        EXPECT_EQ(v.scrHeight->value(), 300);
        EXPECT_EQ(v.txtHeight->text(), QStringLiteral("300"));
        v.scrPy[1]->setValue(-599);  // the designer changes Y only
        v.butOK->click();
    });
    const CustomShape& s = st.doc.scene().CustomShapes[0];
    // Only the value that was changed is written, so X keeps its 700 although the row showed 600.
    // Storing all rows on OK would silently cut such shapes down.
    EXPECT_EQ(s.Pt[1], (Point2D{700, -599}));
    EXPECT_EQ(s.ShapeHeight, 350);
}

TEST_F(ShapeEditorTest, TheWindowRectangleIsStoredAfterEveryCloseAndReadAtTheFirstOpening)
{
    edit([&](frmCustObj& w) {
        // The frame's share is subtracted because the minimum of 410 applies to the outer height:
        // with a frame of 30, the inner height must be at least 380.
        EXPECT_GE(w.height(), 410 - (w.frameGeometry().height() - w.height()));  // raised from the design's 378
        test::View(w).butCancel->click();
    });
    // The window lives on after it is closed, so its actual rectangle can be compared with the
    // stored one.
    frmCustObj* w = FirstUse<frmCustObj>::loaded();
    ASSERT_NE(w, nullptr);
    const char* keys[] = {"CustWindowTop", "CustWindowLeft", "CustWindowHeight", "CustWindowWidth"};
    // The order must match that of keys, since both are read with the same index.
    const double want[] = {Twips::windowTop(w), Twips::windowLeft(w), Twips::windowHeight(w), Twips::windowWidth(w)};
    for (int i = 0; i < 4; ++i) {
        const Checked<double> v = TextToNumber(settings->read(QString::fromLatin1(keys[i])));
        ASSERT_TRUE(v.ok()) << keys[i];
        // The settings hold the numbers as text, so a small difference from the conversion is
        // allowed.
        EXPECT_NEAR(v.value, want[i], 0.01) << keys[i];
    }

    // A new run reads them back; a rectangle far off the screen is pulled back onto it,
    // and a width that is no number leaves the width as it was.
    settings->write(QStringLiteral("CustWindowTop"), QStringLiteral("9000000"));
    settings->write(QStringLiteral("CustWindowLeft"), QStringLiteral("-9000000"));
    settings->write(QStringLiteral("CustWindowHeight"), QStringLiteral("7500"));
    settings->write(QStringLiteral("CustWindowWidth"), QStringLiteral("wide"));
    // A second state stands in for the new run: it gets a window of its own, which reads the
    // rectangle at its first opening, but shares the settings store with the first.
    AppState other;
    other.settings = settings.get();
    other.ui = &ui;
    uvo::test::Setup(other).scene() = uvo::test::Setup(st).scene();
    uvo::test::Choose(other).selection() = uvo::test::Choose(st).selection();
    frmCustObj& fresh = frmCustObj::of(other, &owner);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(fresh.geometry())) << fresh.geometry().x() << "," << fresh.geometry().y();
    // The height is valid and is taken over even though top and left had to be corrected. At 96
    // dpi, with 15 twips to the pixel, 7500 twips are 500 pixels.
    EXPECT_EQ(fresh.height(), Twips::toPxY(7500));
    EXPECT_EQ(fresh.width(), Twips::toPxX(9480));
    // This window was made for other, which ends with the test body, while owner is a member of
    // the fixture and lives longer. The window therefore has to go first.
    delete &fresh;
}
