// The 3D preview window and the preview command: keys and bars turning the
// list, zoom, shift, drawing mode and reopening.
#include "dialogs/frmrender.h"
#include "mainwindow/preview3d.h"

#include "support/recording_ui.h"
#include "support/render_test_view.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

using namespace uvo;

namespace {

class RenderWidgetsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { test::EnsureApp<QApplication>(); }
};
// The initialiser runs before main(), so the environment is registered before any test starts.
// googletest owns the object from then on, so it must not be deleted here.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new RenderWidgetsEnvironment);

// The views' redraw of a preview: one triangle with a corner at (10, 0, 0)
// and one at (0, 10, 0).
class PreviewUi : public test::RecordingUi {
public:
    explicit PreviewUi(AppState& st) : st_(st) {}
    void drawViews()
    {
        ++redraws;
        // Noted on each call, in order, so a test can tell a redraw made while collecting from an
        // ordinary one.
        collectSeen << st_.view.poly.Collect3D;
        PolyListState& pl = st_.view.poly;
        // Starting again from an empty list throws away earlier turns: after each call the list
        // holds the one triangle in its unturned position.
        pl.PolyCount = 0;
        PolyListEntry e;
        e.VertexCount = 3;
        e.Vertex[0] = {10, 0, 0};
        e.Vertex[1] = {0, 10, 0};
        e.Vertex[2] = {0, 0, 10};
        e.Orientation = true;
        pl.PolyList[pl.PolyCount++] = e;
    }
    int redraws = 0;
    QList<bool> collectSeen;

private:
    AppState& st_;
};

// The order of the members matters: ui keeps a reference to st, so st comes first, and w, declared
// last, is destroyed before both.
struct PreviewFixture : ::testing::Test {
    AppState st;
    PreviewUi ui{st};
    std::unique_ptr<frmRender> w;
    test::PreviewWindowView view() const { return test::View(*w); }

    void SetUp() override
    {
        st.ui = &ui;
        ui.watch(st.doc);
        ui.drawViews();
        RenderData(st);
        w = std::make_unique<frmRender>(st);
        // key() sends to the window's focus widget, so without this line the keys would start at
        // whichever control held the focus.
        view().V->setFocus();
    }
    // Corner 0, wherever the sort has put the triangle (it is the only entry).
    const Vector3& corner(int j) const { return st.view.poly.PolyList[0].Vertex[j]; }
    void key(int k)
    {
        // focusWidget() names the child that last took the focus even while the window is hidden,
        // so most tests need not show it.
        QWidget* target = w->focusWidget() ? w->focusWidget() : w.get();
        QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &ev);
    }
};

// Degrees to radians for std::cos and std::sin: 15 degrees is about 0.2618.
constexpr double kDeg = M_PI / 180;

}  // namespace

TEST_F(PreviewFixture, LoadGivesZoomFourAndTheNote)
{
    EXPECT_FLOAT_EQ(view().settings().RenderZoom, 4.0f);
    EXPECT_EQ(view().scrZoom->value(), 40);
    EXPECT_TRUE(view().labNote->text().startsWith(QStringLiteral("I made this 3D preview feature")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Object preview"));
    // Loading may render more than once, so the other tests compare against a count taken
    // beforehand.
    EXPECT_GE(view().renderCount(), 1);
    EXPECT_TRUE(view().optDrawMode[0]->isChecked());
}

TEST_F(PreviewFixture, ArrowKeysTurnInFifteenDegreeSteps)
{
    // x0 and y0 are expected of corner 0 in every case, y1 and z1 of corner 1 for Up and Down
    // alone. Left twice makes 30 degrees, so corner 0 goes from (10, 0) to about (8.66, 5).
    struct Case { int key; int times; double x0, y0; double y1, z1; };
    // Left: +15 about Z each; Right: -15; Up: +15 about X ((Y, Z)); Down: -15.
    const Case cases[] = {
        {Qt::Key_Left, 2, 10 * std::cos(30 * kDeg), 10 * std::sin(30 * kDeg), 10, 0},
        {Qt::Key_Right, 1, 10 * std::cos(15 * kDeg), -10 * std::sin(15 * kDeg), 10 * std::cos(15 * kDeg), 0},
        {Qt::Key_Up, 1, 10, 0, 10 * std::cos(15 * kDeg), 10 * std::sin(15 * kDeg)},
        {Qt::Key_Down, 1, 10, 0, 10 * std::cos(15 * kDeg), -10 * std::sin(15 * kDeg)},
    };
    for (const Case& c : cases) {
        // Keys turn the stored corners themselves, so without a rebuild each case would start from
        // the previous one's result.
        ui.drawViews();
        RenderData(st);
        for (int i = 0; i < c.times; ++i) key(c.key);
        EXPECT_NEAR(corner(0).X, c.x0, 1e-5) << c.key;
        EXPECT_NEAR(corner(0).Y, c.y0, 1e-5) << c.key;
        // Corner 0 lies on the X axis and stays put when turned about it, so corner 1 has to show
        // the turn.
        if (c.key == Qt::Key_Up || c.key == Qt::Key_Down) {
            EXPECT_NEAR(corner(1).Y, c.y1, 1e-5);
            EXPECT_NEAR(corner(1).Z, c.z1, 1e-5);
        }
        EXPECT_EQ(view().settings().RotStepX, 0);
        EXPECT_EQ(view().settings().RotStepZ, 0);
    }
}

TEST_F(PreviewFixture, OtherKeyRendersWithoutTurning)
{
    const int before = view().renderCount();
    key(Qt::Key_A);
    EXPECT_EQ(view().renderCount(), before + 1);
    EXPECT_EQ(corner(0), (Vector3{10, 0, 0}));
}

TEST_F(PreviewFixture, KeySeenOnceWhileTheControlHasFocus)
{
    view().scrZoom->setFocus();
    const int before = view().renderCount();
    key(Qt::Key_Left);
    // The form turns once and the zoom bar still gets the key.
    EXPECT_NEAR(corner(0).X, 10 * std::cos(15 * kDeg), 1e-5);
    // The test leaves open how far and which way the bar moves. The second render counted below
    // belongs to this change; corner 0 at 15 degrees, not 30, shows that it did not turn the list
    // again.
    EXPECT_NE(view().scrZoom->value(), 40);
    EXPECT_EQ(view().renderCount(), before + 2);
}

TEST_F(PreviewFixture, RotationBarsStepAndReturnToZero)
{
    struct Case { QScrollBar* frmRender::*bar; QAbstractSlider::SliderAction action; };
    // Z bar right arrow twice: +30 about Z.
    view().scrRotZ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    view().scrRotZ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The bar springs back to 0 after each step. If that return counted as a step the other way,
    // the two +15 turns would cancel out and corner 0 would still be at (10, 0, 0).
    EXPECT_EQ(view().scrRotZ->value(), 0);
    EXPECT_NEAR(corner(0).X, 10 * std::cos(30 * kDeg), 1e-5);
    EXPECT_NEAR(corner(0).Y, 10 * std::sin(30 * kDeg), 1e-5);
    // hasFocus() needs an active window and this one is not shown, so the second half decides.
    EXPECT_TRUE(view().V->hasFocus() || w->focusWidget() == view().V);

    // X bar: the lower arrow gives +15 about X, the upper arrow -15.
    ui.drawViews();
    RenderData(st);
    view().scrRotX->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(view().scrRotX->value(), 0);
    EXPECT_NEAR(corner(1).Z, 10 * std::sin(15 * kDeg), 1e-5);
    view().scrRotX->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // Two steps back from +15 end at -15.
    view().scrRotX->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_NEAR(corner(1).Z, -10 * std::sin(15 * kDeg), 1e-5);

    // Y bar left arrow: -15 about Y, (Z, X): the corner on Z turns towards -X.
    ui.drawViews();
    RenderData(st);
    view().scrRotY->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(view().scrRotY->value(), 0);
    EXPECT_NEAR(corner(2).X, -10 * std::sin(15 * kDeg), 1e-5);
    EXPECT_NEAR(corner(2).Z, 10 * std::cos(15 * kDeg), 1e-5);
    EXPECT_EQ(view().settings().RotStepY, 0);
}

TEST_F(PreviewFixture, ZoomBarEnds)
{
    struct Case { int value; float zoom; };
    // The zoom is a tenth of the bar's value.
    for (const Case& c : {Case{1, 0.1f}, Case{80, 8.0f}, Case{40, 4.0f}}) {
        view().scrZoom->setValue(c.value);
        EXPECT_FLOAT_EQ(view().settings().RenderZoom, c.zoom) << c.value;
    }
}

TEST_F(PreviewFixture, CentreScrollbars)
{
    int before = view().renderCount();
    view().butScrCenter->click();
    EXPECT_EQ(view().renderCount(), before);  // both already at 0: no render

    view().scrViewH->setValue(10);
    view().scrViewV->setValue(-25);
    EXPECT_EQ(view().settings().ShiftV, -25);
    before = view().renderCount();
    view().butScrCenter->click();
    EXPECT_EQ(view().scrViewH->value(), 0);
    EXPECT_EQ(view().scrViewV->value(), 0);
    // One render for each bar that moved. A bar already at 0 reports no change, which is why the
    // first click rendered nothing.
    EXPECT_EQ(view().renderCount(), before + 2);
    EXPECT_EQ(view().settings().ShiftH, 0);
}

TEST_F(PreviewFixture, DrawModeButtons)
{
    view().optDrawMode[1]->click();
    EXPECT_TRUE(view().settings().Transparent);
    EXPECT_TRUE(view().optDrawMode[1]->isChecked());
    EXPECT_FALSE(view().optDrawMode[0]->isChecked());
    view().optDrawMode[0]->click();
    EXPECT_FALSE(view().settings().Transparent);
}

TEST_F(PreviewFixture, EscAndBackHide)
{
    w->show();
    // Without this check a window that failed to show would pass the test for Esc.
    ASSERT_TRUE(w->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    // Esc hides the window without destroying it, so the same object can be shown again.
    w->show();
    view().butExit->click();
    EXPECT_FALSE(w->isVisible());
}

TEST(PreviewCommand, OpensOverTheMainWindowAndRestartsUnturnedKeepingTheZoom)
{
    AppState st;
    PreviewUi ui(st);
    st.ui = &ui;
    ui.watch(st.doc);
    QWidget main;
    main.setGeometry(100, 100, 800, 600);
    main.show();

    bool shown = false;
    float zoomSeen = 0;
    Vector3 cornerSeen;
    // Preview3D does not return while the preview is open, so these steps are queued first and run
    // inside it. The click on butExit must come last, as it lets the call return.
    QTimer::singleShot(0, [&] {
        frmRender* w = PreviewWindow(st, &main);
        shown = w->isVisible();
        // Copied before the Left key below turns the list.
        cornerSeen = st.view.poly.PolyList[0].Vertex[0];
        test::View(w).scrZoom->setValue(60);
        test::View(w).optDrawMode[1]->click();
        QKeyEvent ev(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(test::View(w).V, &ev);
        test::View(w).butExit->click();
    });
    Preview3D(st, &main, [&] { ui.drawViews(); });
    EXPECT_TRUE(shown);
    EXPECT_EQ(cornerSeen, (Vector3{10, 0, 0}));
    EXPECT_FALSE(st.view.poly.Collect3D);
    // One redraw collects the triangles for the preview; the second, with collecting off, follows
    // it.
    EXPECT_EQ(ui.redraws, 2);
    ASSERT_EQ(ui.collectSeen.size(), 2);
    EXPECT_TRUE(ui.collectSeen[0]);
    EXPECT_FALSE(ui.collectSeen[1]);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("..."));

    frmRender* w = PreviewWindow(st, &main);
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("UVO - Object preview: This function is under development, it might have some bugs."));
    EXPECT_EQ(w->parentWidget(), &main);

    // Second opening: the list is rebuilt unturned, zoom and drawing mode are kept.
    QTimer::singleShot(0, [&] {
        frmRender* w2 = PreviewWindow(st, &main);
        zoomSeen = test::View(w2).settings().RenderZoom;
        cornerSeen = st.view.poly.PolyList[0].Vertex[0];
        test::View(w2).butExit->click();
    });
    Preview3D(st, &main, [&] { ui.drawViews(); });
    // The same window serves both openings, which is how the bar's 60 comes back as zoom 6.0.
    EXPECT_EQ(PreviewWindow(st, &main), w);
    EXPECT_FLOAT_EQ(zoomSeen, 6.0f);
    EXPECT_TRUE(test::View(w).settings().Transparent);
    EXPECT_EQ(cornerSeen, (Vector3{10, 0, 0}));
    // Qt takes a deleted child off its parent's list, so main does not delete it a second time.
    delete w;
}
