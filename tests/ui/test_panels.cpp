// The property tabs and panels in the real main window with the shipped
// catalogue: the tabs each type shows, the Dim. rows, the position, rotation,
// line, colour, lamp, option and point controls as the user works them (bars
// moved, numbers typed, keys pressed), the group move, values beyond the
// controls' ranges, Modified after every kind of edit and the save question
// at the exit, the help popup and the hover hints. Controls are found by
// their accessible names, as a screen reader finds them.
#include "dialogs/frmcustobj.h"
#include "dialogs/frmfileprop.h"
#include "dialogs/frmpalette.h"
#include "mainwindow/editor.h"
#include "mainwindow/objectlist.h"
#include "model/catalog_reader.h"
#include "model/lamps.h"
#include "model/objects.h"
#include "model/recent.h"
#include "platform/settings.h"
#include "support/custobj_test_view.h"
#include "support/editor_test_view.h"
#include "support/editor_window.h"
#include "support/fileprop_test_view.h"
#include "support/find_named.h"
#include "support/locale_scope.h"
#include "support/modal.h"
#include "support/palette_test_view.h"
#include "support/recording_ui.h"
#include "support/test_app.h"
#include "support/texture_test_view.h"
#include "texture/frmtexture.h"
#include "widgets/changeonset.h"
#include "widgets/formdialog.h"
#include "widgets/twips.h"
#include "widgets/viewbox.h"
#include "windowrules/filecommands.h"
#include "windowrules/objcommands.h"
#include "windowrules/proptabs.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace uvo {
namespace {

// Drives a real editor window the way a user would and compares three things after each step: the
// record in the document, what the controls read, and the status text. PanelUi takes the place of
// the user's answers to message boxes, file dialogs and input boxes, while the fixture owns the
// program state and the window. A test calls make() before anything else, then creates objects
// with the toolbar buttons and works on the controls it finds by design name or accessible name.
// Records can also be written directly through obj(), which bypasses the controls, so the object
// is selected again when the window has to show the new values. Tests that judge the Modified mark
// clear it just before the step in question, because creating objects sets it too.
class PanelUi : public test::RecordingUi {
public:
    using RecordingUi::RecordingUi;
    int beeps = 0;
    void beep() override { ++beeps; }
    QString openAnswer;  // the open dialog's answer ("": cancelled)
    QString openFileDialog(FileDialogKind, const QString&, const QString&) override { return openAnswer; }
    QString typed;  // the input box's answer (null: its default)
    QString inputBox(const QString&, const QString&, const QString& def) override
    {
        // Null and empty differ here: a null string accepts the default offered, while an empty
        // one is returned as it is, which the rename case uses as a cancelled box.
        return typed.isNull() ? def : typed;
    }
};

struct Panels : ::testing::Test {
    // Members are destroyed in reverse order, so the window goes before the UI and the state it
    // was opened on, and the temporary folder goes last.
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    AppState st;
    PanelUi ui;
    std::unique_ptr<Editor> ed;

    // The window's controls, by the names of its design.
    test::EditorView controls() const { return test::View(ed); }

    // Called by the tests themselves instead of a SetUp, because they choose the language: 1000 is
    // English and 4000 German. The assertion inside leaves only this function when it fails, not
    // the calling test.
    void make(int languageOffset = 1000)
    {
        test::EnsureApp<QApplication>();
        test::UseShippedProgram(st, settings, dir.path(), languageOffset);
        ed = test::OpenEditor(st, ui);
        ASSERT_GT(st.cat.ObjTypeCount, 0);
        // What the start-up does after the load.
        LampAnimation(st);
        // The Dim. sliders take their ranges from here: the cube's length runs from 0 to 1500, and
        // the cylinder's number of segments from 4 to 16.
        st.ValueLimits[0] = {0, 1500};
        st.ValueLimits[2] = {4, 16};
    }
    void TearDown() override
    {
        // The language loops call this by hand to close one window before opening the next, and
        // the framework calls it once more at the end. That second call finds an empty pointer and
        // does nothing. The state itself is kept between the rounds.
        st.ui = nullptr;
        ed.reset();
    }
    // A new object of a type, made with its toolbar button.
    int create(const char* key)
    {
        const int type = FindTypeNumber(st.cat, QLatin1String(key));
        EXPECT_GT(type, 0) << key;
        // Type numbers count from 1 and the buttons from 0, so type 3 is made by button 2. The
        // click also selects the new object, which is how its slot is known afterwards.
        controls().objectButtons()[type - 1]->click();
        return st.doc.selection().SelectedObject;
    }
    // Gives the stored record for reading and for direct writing. A write here neither moves a
    // control nor changes the status text until the object is selected again.
    ObjectRecord& obj(int slot) { return uvo::test::Setup(st).scene().Objects[size_t(slot)]; }
    template <typename T = QWidget>
    T* named(const QString& name, bool showingOnly = true)
    {
        // The type is part of the search, so a control of another class with the same name is
        // passed over. By default hidden controls are not found either. On failure the test is
        // marked as failed and null is returned, so callers that use the pointer check it first.
        T* w = qobject_cast<T*>(
            test::FindNamed(ed.get(), name, [](QObject* o) { return qobject_cast<T*>(o) != nullptr; }, showingOnly));
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    template <typename T = QWidget>
    T* item(const char* n)
    {
        // Looks up by design name, with the index in the name for members of a control array, such
        // as "txtPos(0)". Hidden controls are found too, which the checks of isHidden() need, and
        // actions as well as widgets can be asked for.
        T* w = qobject_cast<T*>(controls().item(QString::fromLatin1(n)));
        EXPECT_NE(w, nullptr) << n;
        return w;
    }
    ChangeOnSetScrollBar* bar(const char* n) { return item<ChangeOnSetScrollBar>(n); }
    void openTab(int i) { controls().BoxTab(i)->click(); }
    // A key pressed as the keyboard gives it: to the window, which hands it
    // to the control with the focus.
    void press(int key, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = QString())
    {
        // The events are sent, not posted, so the command has been carried out when this returns
        // and the caller can check the result at once.
        QKeyEvent down(QEvent::KeyPress, key, m, text);
        QCoreApplication::sendEvent(ed->windowHandle(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, m, text);
        QCoreApplication::sendEvent(ed->windowHandle(), &up);
    }
    // Typing into the control with the focus, character by character.
    void type(const QString& text)
    {
        // A digit is turned into its key code, for example "2" into Qt::Key_0 + 2, and the
        // character goes along as the event's text, which is what a line edit inserts.
        for (const QChar ch : text) press(ch.isDigit() ? Qt::Key_0 + ch.digitValue() : ch.unicode(), {}, QString(ch));
    }
    void focus(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        // Lets work that the focus change has queued run before the test goes on.
        QApplication::processEvents();
    }
    // The user moves a bar one step (arrow button) or one page (trough).
    static void step(QScrollBar* b, QAbstractSlider::SliderAction a) { b->triggerAction(a); }
    static void pointerOver(QWidget* w)
    {
        // A move without a pressed button is sent straight to the widget, so the hint does not
        // depend on where the real mouse pointer is.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }
    QString hint() const { return controls().txtHelp()->toPlainText(); }
};

// ---- the tabs ------------------------------------------------------------------------

TEST_F(Panels, EachTypeShowsItsTabsSideBySideAndOpensPos)
{
    make();
    // No object: no tab, no panel.
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(controls().BoxTab(i)->isHidden()) << i;
    const struct {
        const char* key;
        std::vector<int> tabs;
    } cases[] = {{"cube", {0, 1, 2, 3}}, {"cylinder", {0, 1, 2, 3}}, {"cone", {0, 1, 2, 3}},
                 {"roof1", {0, 1, 2, 3}}, {"lamp", {0, 4}},           {"line", {0, 4}},
                 {"custom", {0, 2, 3, 4, 6}}, {"lbase", {0, 1, 2, 3}}};
    for (const auto& c : cases) {
        // The objects pile up in the scene and each new one becomes the selection, so tabs that
        // the type before had shown must also disappear again.
        create(c.key);
        for (int i = 0; i < 7; ++i) {
            const auto at = std::find(c.tabs.begin(), c.tabs.end(), i);
            const bool shown = at != c.tabs.end();
            EXPECT_EQ(!controls().BoxTab(i)->isHidden(), shown) << c.key << " tab " << i;
            if (shown) {
                // Shown tabs are packed to the left without gaps, 882 twips apart from 120 on. For
                // the custom type, tab 6 is the fifth one shown and stands at 120 + 882 * 4 =
                // 3648.
                EXPECT_EQ(Twips::left(controls().BoxTab(i)), 120 + 882 * (at - c.tabs.begin()))
                    << c.key << " tab " << i;
            }
        }
        EXPECT_TRUE(controls().BoxTab(0)->isChecked()) << c.key;
        EXPECT_FALSE(controls().conProp()->isHidden()) << c.key;
        EXPECT_EQ(ed->statusText(), QStringLiteral("Selected object: ") + obj(st.doc.selection().SelectedObject).ObjectName);
    }
}

TEST_F(Panels, TheOpenTabStaysOpenForTheNextObjectWhenItsTypeHasIt)
{
    make();
    create("cube");
    openTab(1);
    EXPECT_FALSE(controls().conValues()->isHidden());
    create("cylinder");  // has Dim.: its rows are shown
    EXPECT_TRUE(controls().BoxTab(1)->isChecked());
    // The sixth row tells the two types apart: a cube has three rows, so this one becomes visible
    // only if the panel was filled again for the cylinder.
    EXPECT_FALSE(controls().txtValue(5)->isHidden());
    create("lamp");  // has none: Pos.
    EXPECT_TRUE(controls().BoxTab(0)->isChecked());
    EXPECT_TRUE(controls().conValues()->isHidden());
    openTab(4);
    EXPECT_FALSE(controls().conEdit()->isHidden());
    create("custom");  // its Edit tab is the shape editor: Pos.
    EXPECT_TRUE(controls().BoxTab(0)->isChecked());
    EXPECT_TRUE(controls().conEdit()->isHidden());
}

TEST_F(Panels, TiltBarsOnlyForRoundTypesAndTheStatusNamesTheGroup)
{
    make();
    const int cube = create("cube");
    EXPECT_FALSE(bar("scrObjRotateX")->isEnabled());
    EXPECT_FALSE(bar("scrObjRotateY")->isEnabled());
    create("cylinder");
    EXPECT_TRUE(bar("scrObjRotateX")->isEnabled());
    EXPECT_TRUE(bar("scrObjRotateY")->isEnabled());
    // Written behind the window's back, so the cube is selected again below to have the status
    // text built with the group's name.
    obj(cube).Group = 0;
    uvo::test::Setup(st).scene().Groups[0].GroupName = QStringLiteral("Group 1");
    SelectSceneObject(st, cube);
    EXPECT_EQ(ed->statusText(), QStringLiteral("Selected object: Cube  1 [in group Group 1]"));
    // Creating the objects has marked the project; the mark is cleared so that the check below
    // judges the tab click alone.
    uvo::test::SetUnmodified(st);
    openTab(2);
    EXPECT_FALSE(st.doc.modified());  // a tab click only looks
}

TEST_F(Panels, TheTextureAndEditTabsOpenTheTextureDialogAndTheShapeEditor)
{
    make();
    create("cube");
    // Set up before the click, so that the dialog is cancelled as soon as it appears.
    const test::OnShow<frmTexture> texture([](frmTexture& w) { test::View(w).butCancel->click(); });
    openTab(3);
    EXPECT_TRUE(texture.shown()) << ui.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(controls().BoxTab(0)->isChecked());  // back on Pos. afterwards
    EXPECT_FALSE(controls().conProp()->isHidden());
    create("custom");
    test::InModal<frmCustObj>([&] { openTab(4); }, [](frmCustObj& d) { test::View(d).butCancel->click(); });
    EXPECT_TRUE(controls().BoxTab(0)->isChecked());
    EXPECT_FALSE(controls().conProp()->isHidden());
    // Cancel closes the dialogs, but FirstUse still holds the loaded instances. They are deleted
    // so that no later test gets a dialog that was loaded during this one.
    delete FirstUse<frmTexture>::loaded();
    delete FirstUse<frmCustObj>::loaded();
}

// ---- the Dim. panel -------------------------------------------------------------------

TEST_F(Panels, CubeShowsThreeNamedRowsThatTheUserWorks)
{
    make();
    const int s = create("cube");
    openTab(1);
    ASSERT_FALSE(controls().conValues()->isHidden());
    auto* length = named<QLineEdit>(QStringLiteral("Length (east-west)"));
    auto* slider = named<ChangeOnSetScrollBar>(QStringLiteral("Length (east-west) slider"));
    auto* metres = named<QLabel>(QStringLiteral("Length (east-west) in metres"));
    ASSERT_TRUE(length && slider && metres);
    EXPECT_EQ(length->text(), QStringLiteral("40"));
    EXPECT_EQ(slider->value(), 40);
    EXPECT_EQ(slider->min(), 0);
    EXPECT_EQ(slider->max(), 1500);
    // One unit is 0.25 m here: 40 units read 10 m, and the 50 units after the page step below read
    // 12.5 m.
    EXPECT_EQ(metres->text(), QStringLiteral("10 m"));
    EXPECT_NE(named<QLineEdit>(QStringLiteral("Height")), nullptr);
    // The cube has three rows, numbered from 0, so row 3 is the first that must stay hidden.
    EXPECT_TRUE(controls().txtValue(3)->isHidden());
    EXPECT_TRUE(controls().SldValue(3)->isHidden());
    EXPECT_TRUE(named<QPlainTextEdit>(QStringLiteral("Information text"))
                    ->toPlainText()
                    .startsWith(QStringLiteral("Cube:  A box standing on the ground")));
    EXPECT_FALSE(named<QLabel>(QStringLiteral("Information picture"))->pixmap().isNull());

    // The slider moved by the user stores through its text box.
    uvo::test::SetUnmodified(st);
    step(slider, QAbstractSlider::SliderPageStepAdd);
    // Row 0 is stored in Dims[1]: the dimensions are shifted by one against the rows. The slider's
    // page step is 10, which takes 40 to 50.
    EXPECT_EQ(obj(s).Dims[1], 50);
    EXPECT_EQ(length->text(), QStringLiteral("50"));
    EXPECT_EQ(metres->text(), QStringLiteral("12.5 m"));
    EXPECT_TRUE(st.doc.modified());
    // Typed: the keyboard commands are off while the box has the focus.
    focus(length);
    EXPECT_FALSE(st.guard.KeyboardActive);
    // With the old text selected, the first character typed replaces it instead of adding to "40".
    length->selectAll();
    type(QStringLiteral("2000"));
    EXPECT_EQ(obj(s).Dims[1], 2000);  // beyond the slider, stored all the same
    // The text is stored after each character: 2, 20, 200, then 2000. The slider follows up to 200
    // and stays there, because 2000 lies beyond its end at 1500.
    EXPECT_EQ(slider->value(), 200);
    length->setText(QStringLiteral("70000"));
    EXPECT_EQ(obj(s).Dims[1], 2000);
    EXPECT_EQ(ed->statusText(), QStringLiteral("Overflow! Unvalid value. Stored value is 2000"));
    // Text that is no number stores nothing, so the 2000 from before remains.
    length->setText(QStringLiteral("12x"));
    EXPECT_EQ(obj(s).Dims[1], 2000);
    // Focus on a control that takes no text switches the keyboard commands on again.
    focus(controls().V(0));
    EXPECT_TRUE(st.guard.KeyboardActive);
}

TEST_F(Panels, CylinderHasSixRowsTheSixthLimitedToTheSegments)
{
    make();
    create("cylinder");
    openTab(1);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(controls().txtValue(i)->isHidden()) << i;
    EXPECT_TRUE(controls().txtValue(6)->isHidden());
    auto* segments = named<ChangeOnSetScrollBar>(QStringLiteral("Number of segments (4 to 16) slider"));
    ASSERT_NE(segments, nullptr);
    EXPECT_EQ(segments->min(), 4);
    EXPECT_EQ(segments->max(), 16);
    // The sixth row is a count and not a length, so it has no reading in metres, and its slider
    // has its own range instead of 0 to 1500.
    EXPECT_EQ(controls().labValueMeters(5)->text(), QStringLiteral("-"));
    EXPECT_EQ(controls().SldValue(4)->max(), 1500);
    EXPECT_TRUE(controls().labValueMeters(4)->text().endsWith(QStringLiteral(" m")));
}

// The longest row labels ("Bottom diameter (north-south)", "Number of
// segments (4 to 16)") were cut at their left end; now every row's label fits
// and the boxes, sliders and metres stay in one column each.
TEST_F(Panels, EveryRowLabelIsShownWholeWithTheColumnsAligned)
{
    for (const int language : {1000, 4000}) {
        make(language);
        for (const char* type : {"cylinder", "cone", "cube"}) {
            create(type);
            openTab(1);
            QApplication::processEvents();
            // Rows are filled from the top, so the first hidden one ends the check; twelve is the
            // upper bound.
            for (int i = 0; i < 12 && !controls().txtValue(i)->isHidden(); ++i) {
                QLabel* l = controls().labValue(i);
                // The width of the text in the label's own font is compared with the width of the
                // label: a wider text would be cut. The next check makes sure that the label does
                // not reach into the text box beside it.
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << type << " " << l->text().toStdString();
                EXPECT_LE(l->geometry().right(), controls().txtValue(i)->geometry().left()) << type << " row " << i;
                // Row 0 serves as the reference for the columns, so one row that is shifted on its
                // own is noticed.
                EXPECT_EQ(controls().txtValue(i)->x(), controls().txtValue(0)->x()) << type << " row " << i;
                EXPECT_EQ(controls().SldValue(i)->x(), controls().SldValue(0)->x()) << type << " row " << i;
                EXPECT_EQ(controls().labValueMeters(i)->x(), controls().labValueMeters(0)->x()) << type << " row " << i;
            }
        }
        // The window of this language has to be closed before the next round opens another one on
        // the same state.
        TearDown();
    }
}

TEST_F(Panels, NewProjectLeavesNoTabsOrPanelsOfTheOldObject)
{
    make();
    create("cube");
    openTab(1);
    // The new cube has marked the project, so New asks whether to save it; No lets the command go
    // on without saving.
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::No; };
    // A new project opens the project settings; the user closes them.
    test::InModal([&] { item<QAction>("mnuNew")->trigger(); }, [](QWidget*) {});
    QApplication::processEvents();
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(controls().BoxTab(i)->isHidden()) << i;
    // The box may be hidden itself or stand in a hidden panel, and either of them takes it off the
    // window.
    EXPECT_TRUE(controls().txtValue(0)->isHidden() || !controls().txtValue(0)->isVisibleTo(ed.get()));
}

TEST_F(Panels, ATypeWithoutDimensionsOpensNoPanel)
{
    make();
    const int s = create("cube");
    // The cube keeps its Dim. tab; with no dimensions in the record, the click on that tab has no
    // rows to show.
    obj(s).DimCount = 0;
    openTab(1);
    EXPECT_TRUE(controls().conValues()->isHidden());
}

TEST_F(Panels, TheDimTabWithoutItsTextsSaysSoAndStillShowsTheRows)
{
    make();
    create("cube");
    // The catalogue texts file lost the cube's section after the start.
    QFile strings(dir.filePath(QStringLiteral("strings.dat")));
    ASSERT_TRUE(strings.open(QIODevice::WriteOnly));
    // The file holds a section for another type, so it can be opened and read and just the search
    // for the cube's section fails.
    strings.write("[roof1]\r\n<values>\r\nLength\r\n");
    strings.close();
    // The texts are read when the tab is opened, which is why changing the path after the cube was
    // made still takes effect.
    st.cat.ObjStringsPath = strings.fileName();
    // Emptied so that the comparison below also proves that the message comes exactly once.
    ui.messages.clear();
    openTab(1);
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Error - uvobjstrings.dat - Object Information not found")});
    EXPECT_FALSE(controls().conValues()->isHidden());
    EXPECT_FALSE(controls().txtValue(0)->isHidden());
    // The guard that is set while controls are being filled must be released on this failing path
    // too.
    EXPECT_FALSE(st.guard.UpdatingControls);
}

TEST_F(Panels, TheDimPanelScrollsWhenItsFramesAreTallerThanItself)
{
    make();
    create("ecube");  // nine rows
    openTab(1);
    QWidget* panel = controls().conValues();
    auto* scroll = bar("scrBoxValues");
    auto* rows = item<QGroupBox>("fraValues");
    auto* info = item<QGroupBox>("fraValuesInfo");
    const double frames = Twips::height(rows) + Twips::height(info);
    // Shrinks the panel's height to 3000 twips and leaves its place and width alone. The assertion
    // after it makes sure that the frames really are taller, without which the scrolling checks
    // would mean nothing.
    Twips::place(panel, Twips::left(panel), Twips::top(panel), Twips::width(panel), 3000);
    ASSERT_GT(frames, Twips::innerHeight(panel));
    EXPECT_TRUE(scroll->isEnabled());
    // The range is the part of the frames that does not fit, plus a margin of 60 twips. It is
    // rounded because the heights are computed as fractions and the bar takes whole numbers.
    EXPECT_EQ(scroll->max(), int(std::nearbyint(frames - Twips::innerHeight(panel) + 60)));
    scroll->setValue(120);
    EXPECT_EQ(Twips::top(rows), -120);
    // The information frame moves along with the rows and keeps a gap of three pixels below them.
    // The tolerance allows for the conversion between pixels and twips.
    EXPECT_NEAR(Twips::top(info), -120 + Twips::height(rows) + 3 * Twips::perPixelY(), 0.01);
    // A panel taller than the frames: no scrolling.
    Twips::place(panel, Twips::left(panel), Twips::top(panel), Twips::width(panel), frames + 2000);
    // The bar still stood at 120. Once everything fits it must return to 0, or the frames would
    // stay shifted with no way to bring them back.
    EXPECT_FALSE(scroll->isEnabled());
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_EQ(Twips::top(rows), 0);
}

// ---- position and rotation -------------------------------------------------------------------

TEST_F(Panels, TheBarsMoveTheCubeAndShowWhereItStands)
{
    // The read-outs are formatted in the user's locale; English gives the decimal point that the
    // expected "0.25 m" contains.
    const test::LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    make();
    const int s = create("cube");
    auto* x = named<ChangeOnSetScrollBar>(QStringLiteral("X ( - West / + East) slider"));
    auto* xBox = named<QLineEdit>(QStringLiteral("X ( - West / + East)"));
    auto* xValue = named<QLabel>(QStringLiteral("X ( - West / + East) value"));
    ASSERT_TRUE(x && xBox && xValue);
    uvo::test::SetUnmodified(st);
    const int draws = ui.draws;
    step(x, QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(obj(s).X, 1);
    EXPECT_EQ(xValue->text(), QStringLiteral("1 = 0.25 m"));
    EXPECT_EQ(xBox->text(), QStringLiteral("1"));
    EXPECT_EQ(ed->statusText(), QStringLiteral("Cube  1 - X ( - West / + East) 1 units from center"));
    EXPECT_TRUE(st.doc.modified());
    EXPECT_GT(ui.draws, draws);
    // North is up on the Y bar: its arrow up moves the cube north.
    auto* y = named<ChangeOnSetScrollBar>(QStringLiteral("Y ( - South / + North) slider"));
    // A page on the position bars is 50 units, while a single step is 1. The Y bar has north at
    // its upper end, so subtracting on the bar adds to Y; on the Z bar below, adding raises the
    // cube.
    step(y, QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(obj(s).Y, 50);
    step(named<ChangeOnSetScrollBar>(QStringLiteral("Z (Height) slider")), QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(obj(s).Z, 50);
    auto* heading = named<ChangeOnSetScrollBar>(QStringLiteral("Rotation (in degrees)"));
    ASSERT_NE(heading, nullptr);
    // A single step of the heading bar is 5 degrees, not 1.
    step(heading, QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(obj(s).RZ, 5);
    EXPECT_EQ(obj(s).PointsRotation, 5);  // redrawn turned
    EXPECT_EQ(named<QLabel>(QStringLiteral("Rotation (in degrees) value"))->text(), QStringLiteral("5°"));
    EXPECT_EQ(ed->statusText(), QStringLiteral("Cube  1 - Rotation (in degrees): 5°"));
}

// A scale changed in the project settings shows at once in the read-outs in
// metres of the object on show, not only after its next edit.
TEST_F(Panels, TheReadOutsInMetresFollowTheScaleOfTheProjectSettings)
{
    const test::LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    make();
    const int s = create("cube");
    auto* x = named<ChangeOnSetScrollBar>(QStringLiteral("X ( - West / + East) slider"));
    auto* xValue = named<QLabel>(QStringLiteral("X ( - West / + East) value"));
    ASSERT_TRUE(x && xValue);
    x->setValue(-50);
    EXPECT_EQ(obj(s).X, -50);
    EXPECT_EQ(xValue->text(), QStringLiteral("-50 = -12.5 m"));
    // Sets the scale as the user does, in the dialog, and closes it with OK. One step down in the
    // exponent halves the metres per unit.
    const auto settingsAtScale = [&](int exponent) {
        test::InModal<frmFileProp>([&] { ed->showFileProperties(0); }, [&](frmFileProp& d) {
            const auto v = test::View(d);
            v.optScale[1]->click();
            v.sldScale->setValue(exponent);
            v.butOK->click();
        });
    };
    settingsAtScale(13);
    // Exponent 13 gives 0.125 m per unit, so X at -50 reads -6.25 m and the length of 40 reads 5
    // m. Exponent 14 brings back 0.25 m and 10 m. The stored units stay as they are; only the
    // reading changes.
    ASSERT_FLOAT_EQ(st.doc.project().MetresPerUnit, 0.125f);
    EXPECT_EQ(xValue->text(), QStringLiteral("-50 = -6.25 m"));
    EXPECT_EQ(obj(s).X, -50);
    // The Dim. rows on show too.
    openTab(1);
    auto* metres = named<QLabel>(QStringLiteral("Length (east-west) in metres"));
    ASSERT_NE(metres, nullptr);
    EXPECT_EQ(metres->text(), QStringLiteral("5 m"));
    settingsAtScale(14);
    EXPECT_EQ(metres->text(), QStringLiteral("10 m"));
}

// A file refused as no project leaves the scene and the window as they were:
// the bars and keys go on moving the object that the window shows.
TEST_F(Panels, ARefusedOpenLeavesTheShownObjectTheOneThatMoves)
{
    make();
    const int first = create("cube");
    const int second = create("cube");  // selected, in slot 1
    ASSERT_EQ(st.doc.selection().SelectedObject, second);
    // The first cube is moved well away from 0, so that a move applied to the wrong object would
    // show in its value.
    obj(first).X = 300;
    const QString notes = dir.filePath(QStringLiteral("notes.uvo"));
    {
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just some text\r\n");
    }
    // With the mark cleared, Open goes straight on to its file dialog without the question about
    // saving.
    uvo::test::SetUnmodified(st);
    ui.openAnswer = notes;
    item<QAction>("mnuOpen")->trigger();
    EXPECT_TRUE(ui.messages.contains(QStringLiteral("This is not a Kestrova File")));
    EXPECT_EQ(named<QLabel>(QStringLiteral("Cube  2"))->text(), obj(second).ObjectName);
    // The focus is put on a view because the arrow keys move objects only while no text box has
    // it.
    controls().V(0)->setFocus();
    press(Qt::Key_Right);
    EXPECT_EQ(obj(second).X, 1);
    EXPECT_EQ(obj(first).X, 300);
    step(named<ChangeOnSetScrollBar>(QStringLiteral("Y ( - South / + North) slider")), QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(obj(second).Y, 50);
    EXPECT_EQ(obj(first).Y, 0);
}

// One text typed into the X box and what must follow from it. A null status stands for no message:
// where the value stays at 7, the status line must then remain empty, and where it changes, the
// status is not compared.
struct TypedPosition {
    const char* text;
    QLocale::Language language;
    int x;            // afterwards (7 before)
    const char* box;  // what the box reads afterwards
    const char* status;
};

TEST_F(Panels, NumbersTypedIntoThePositionBoxInTheUsersLocale)
{
    // Halves are rounded to the even neighbour: 2.5 gives 2 and 3.5 gives 4, and the box is
    // rewritten with the result. Refused text stays in the box as typed while the stored value and
    // the bar remain at 7. Of the refusals, a number out of range or an overflow is reported, but
    // text that is no number, or no text, is not.
    const TypedPosition cases[] = {
        {"2.5", QLocale::English, 2, "2", nullptr},      {"3.5", QLocale::English, 4, "4", nullptr},
        {"2,5", QLocale::German, 2, "2", nullptr},       {"05", QLocale::English, 5, "5", nullptr},
        {"12x", QLocale::English, 7, "12x", nullptr},    {"", QLocale::English, 7, "", nullptr},
        {"2000", QLocale::English, 7, "2000", "Value X ( - West / + East) must be within -1500 and 1500"},
        {"70000", QLocale::English, 7, "70000", "Overflow! Unvalid value. Stored value is 7"},
    };
    make();
    const int s = create("cube");
    auto* box = named<QLineEdit>(QStringLiteral("X ( - West / + East)"));
    ASSERT_NE(box, nullptr);
    for (const TypedPosition& c : cases) {
        const test::LocaleScope locale(QLocale(c.language));
        // Each case starts from a stored 7, a value that none of the texts produces, so an
        // unchanged record can be told from a changed one.
        box->setText(QStringLiteral("7"));
        ASSERT_EQ(obj(s).X, 7);
        // Storing the 7 writes a status text of its own, which has to go before the case is
        // judged.
        st.uiRef().setStatusText(QString());
        box->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(obj(s).X, c.x) << c.text;
        EXPECT_EQ(bar("ScrObjX")->value(), c.x) << c.text;
        EXPECT_EQ(box->text(), QString::fromLatin1(c.box)) << c.text;
        if (c.status) {
            EXPECT_EQ(ed->statusText(), QString::fromLatin1(c.status)) << c.text;
        } else if (c.x == 7) {
            EXPECT_EQ(ed->statusText(), QString()) << c.text;
        }
    }
}

TEST_F(Panels, ArrowKeysMoveTheCubeUnlessATextBoxHasTheFocus)
{
    make();
    const int s = create("cube");
    ASSERT_TRUE(controls().V(0)->hasFocus());  // the tab gave it the focus
    press(Qt::Key_Right);
    EXPECT_EQ(obj(s).X, 1);
    // Shift makes the step ten times as large: 1 + 10 = 11.
    press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(obj(s).X, 11);
    press(Qt::Key_Up);
    press(Qt::Key_8, Qt::KeypadModifier);  // keypad 8 with Num Lock on
    press(Qt::Key_Up, Qt::KeypadModifier);  // and with it off
    // The arrow key and the keypad's 8 in both Num Lock states each moved the cube by one, hence
    // 3.
    EXPECT_EQ(obj(s).Y, 3);
    press(Qt::Key_PageDown);  // at the ground: nothing
    EXPECT_EQ(obj(s).Z, 0);
    press(Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(obj(s).Z, 10);
    press(Qt::Key_F7);  // 0 - 5 wraps to 355
    EXPECT_EQ(obj(s).RZ, 355);
    // The counterpart of F7: 355 + 5 reaches a full turn and is stored as 0.
    press(Qt::Key_Asterisk, Qt::KeypadModifier);  // F8
    EXPECT_EQ(obj(s).RZ, 0);
    const double zoom = st.view.ZoomFactor;
    press(Qt::Key_F6);
    EXPECT_GT(st.view.ZoomFactor, zoom);
    // Ctrl going down (the keyboard gives it without the modifier, which the
    // event then reports held): menu shortcuts work as usual.
    press(Qt::Key_Control);
    EXPECT_EQ(ed->statusText(), QStringLiteral("CTRL"));
    EXPECT_EQ(obj(s).X, 11);

    // At the edge of the range a move is not applied at all.
    obj(s).X = 1495;
    // Selecting the cube again brings the bars to the 1495 just written into the record.
    SelectSceneObject(st, s);
    // 1495 + 10 would be 1505, beyond 1500. The move is dropped as a whole instead of stopping at
    // the edge, whereas the single step below still fits.
    press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(obj(s).X, 1495);
    press(Qt::Key_Right);
    EXPECT_EQ(obj(s).X, 1496);

    // A text box with the focus gets the keys; F2 turns the commands on again.
    auto* box = named<QLineEdit>(QStringLiteral("Y ( - South / + North)"));
    focus(box);
    ASSERT_TRUE(box->hasFocus());
    // The cursor is put at the start so that the arrow key has room to move it to the right.
    box->setCursorPosition(0);
    press(Qt::Key_Right);
    EXPECT_EQ(obj(s).X, 1496);
    EXPECT_EQ(box->cursorPosition(), 1);  // the box moved its cursor
    EXPECT_EQ(ed->statusText(), QStringLiteral("Keyboard functions inactive. Press F2 to reactive it"));
    // The box keeps the focus, but from here on the commands get the keys first: the next arrow
    // key moves the cube, and the cursor stays at 1.
    press(Qt::Key_F2);
    EXPECT_EQ(ed->statusText(), QStringLiteral("Keyboard functions active"));
    press(Qt::Key_Right);
    EXPECT_EQ(obj(s).X, 1497);
    EXPECT_EQ(box->cursorPosition(), 1);  // swallowed

    // The object list passes its keys on as well.
    focus(controls().icbObject());
    ASSERT_TRUE(controls().icbObject()->hasFocus());
    press(Qt::Key_Left);
    EXPECT_EQ(obj(s).X, 1496);
}

TEST_F(Panels, GroupMoveCarriesTheGroupAndIsRefusedWholeAtTheEdge)
{
    make();
    const int a = create("cube");
    const int b = create("cube");
    const int c = create("cube");
    obj(a).X = 100;
    obj(b).X = 1480;
    obj(a).Group = obj(b).Group = 0;
    // The membership was written straight into the records, so the groups and the list are brought
    // up to date before group 0 is chosen. Choosing it selects its first member, a, whose position
    // the bars then show.
    RefreshGroups(st);
    ed->objectListFill();
    ObjectListClick(st, QStringLiteral("g0"));
    ASSERT_TRUE(st.doc.selection().GroupMode);
    ASSERT_EQ(st.doc.selection().SelectedObject, a);
    auto* x = bar("ScrObjX");
    step(x, QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(obj(a).X, 101);
    EXPECT_EQ(obj(b).X, 1481);
    EXPECT_EQ(obj(c).X, 0);
    // Nineteen more and the member stands at the edge; one more is refused.
    x->setValue(120);
    EXPECT_EQ(obj(b).X, 1500);
    uvo::test::SetUnmodified(st);
    // A page more would put a at 170, which is in range, but b at 1550, which is not. Neither of
    // them moves, since moving a alone would change the shape of the group.
    step(x, QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(obj(a).X, 120);
    EXPECT_EQ(obj(b).X, 1500);
    EXPECT_EQ(x->value(), 120);  // the bar went back
    EXPECT_EQ(item<QLineEdit>("txtPos(0)")->text(), QStringLiteral("120"));
    EXPECT_EQ(ed->statusText(), QStringLiteral("Value X ( - West / + East) must be within -1500 and 1500"));
    EXPECT_FALSE(st.doc.modified());
    // Keys move the group too; a group is never turned.
    press(Qt::Key_Left);
    EXPECT_EQ(obj(b).X, 1499);
    step(bar("scrObjRotate"), QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(obj(a).RZ, 0);
    // With a group selected, the rotation read-out shows an "x" in place of an angle.
    EXPECT_EQ(item<QLabel>("labObjRotate")->text(), QStringLiteral("x"));
}

TEST_F(Panels, ValuesBeyondTheControlsAreShownAtTheirEndsAndNotStored)
{
    make();
    const int s = create("cube");
    ObjectRecord& o = obj(s);
    // As a hand-edited project file may give them.
    o.X = 2000;
    o.Z = -5;
    o.RZ = 400;
    o.ZBias = 20;
    o.Shading = 5;
    o.Dims[1] = 1600;
    SelectSceneObject(st, s);
    // A bar can show no more than its own end, while the text box shows the stored number, so the
    // user can still see the real value.
    EXPECT_EQ(bar("ScrObjX")->value(), 1500);
    EXPECT_EQ(item<QLineEdit>("txtPos(0)")->text(), QStringLiteral("2000"));
    EXPECT_EQ(bar("scrObjZ")->value(), 0);
    EXPECT_EQ(bar("scrObjRotate")->value(), 359);
    openTab(2);
    EXPECT_EQ(controls().cmbZBias()->currentIndex(), 15);
    EXPECT_EQ(controls().cmbShading()->currentIndex(), 2);
    openTab(1);
    EXPECT_EQ(controls().SldValue(0)->value(), 1500);
    EXPECT_EQ(controls().txtValue(0)->text(), QStringLiteral("1600"));
    // Goes back to Pos. so that each panel has been filled once. The checks that follow show that
    // setting a control to its limited value does not write that value back into the record.
    openTab(0);
    EXPECT_EQ(o.X, 2000);
    EXPECT_EQ(o.Z, -5);
    EXPECT_EQ(o.RZ, 400);
    EXPECT_EQ(o.ZBias, 20);
    EXPECT_EQ(o.Shading, 5);
    EXPECT_EQ(o.Dims[1], 1600);
    // Changed by the user, the control stores its own value.
    step(bar("ScrObjX"), QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(o.X, 1499);

    const int lamp = create("lamp");
    // Changed before the Edit tab is opened; opening it is what fills the controls from the
    // record.
    obj(lamp).Dims[1] = 300;
    obj(lamp).Dims[5] = 99;
    openTab(4);
    EXPECT_EQ(bar("scrLamp(0)")->value(), 255);
    // A number beyond the list selects its last entry instead of leaving the box without a choice.
    EXPECT_EQ(item<QComboBox>("cmbEditLamp")->currentIndex(), item<QComboBox>("cmbEditLamp")->count() - 1);
    EXPECT_EQ(obj(lamp).Dims[1], 300);
    EXPECT_EQ(obj(lamp).Dims[5], 99);
    const int line = create("line");
    obj(line).Dims[1] = 250;
    openTab(4);
    EXPECT_EQ(bar("scrEditLine(0)")->value(), 200);
    EXPECT_EQ(item<QLineEdit>("txtEditLine(0)")->text(), QStringLiteral("250"));
    EXPECT_EQ(obj(line).Dims[1], 250);
}

// ---- the Edit, Options and Points panels -----------------------------------------------------

TEST_F(Panels, EditTabOfALampAndOfALine)
{
    const test::LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    make();
    const int lamp = create("lamp");
    openTab(4);
    EXPECT_FALSE(item<QGroupBox>("fraEditColor")->isHidden());
    EXPECT_FALSE(item<QGroupBox>("fraEditLamp")->isHidden());
    EXPECT_TRUE(item<QGroupBox>("fraEditLine")->isHidden());
    auto* green = named<ChangeOnSetScrollBar>(QStringLiteral("Green slider"));
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->value(), 255);
    EXPECT_EQ(named<QLabel>(QStringLiteral("Green value"))->text(), QStringLiteral("G 255"));
    // A lamp starts out yellow. Its red, green and blue are kept in Dims[1] to Dims[3], so the
    // change to green below goes to Dims[2].
    EXPECT_EQ(named<QFrame>(QStringLiteral("Chosen colour"))->palette().color(QPalette::Window), QColor(255, 255, 0));
    uvo::test::SetUnmodified(st);
    const int draws = ui.draws;
    green->setValue(128);
    EXPECT_EQ(obj(lamp).Dims[2], 128);
    EXPECT_GT(ui.draws, draws);
    EXPECT_TRUE(st.doc.modified());
    EXPECT_EQ(named<QFrame>(QStringLiteral("Chosen colour"))->palette().color(QPalette::Window), QColor(255, 128, 0));
    named<QCheckBox>(QStringLiteral("Invisible during the day"))->click();
    EXPECT_EQ(obj(lamp).Dims[4], 1);
    // The palette button opens the palette on the bars' colour; OK gives the
    // bars its colour, which the lamp stores. Cancel leaves it.
    {
        // The user data folder is pointed into the temporary folder while the palette is open, so
        // the dialog works with data of the test's own. The old value is put back at the end of
        // the block.
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("share"))));
        const auto onPalette = [](const std::function<void(frmPalette&)>& steps) { test::WhenShown<frmPalette>(steps); };
        // The steps are registered before the button is clicked and run when the palette appears.
        onPalette([](frmPalette& p) {
            const auto v = test::View(p);
            EXPECT_EQ(v.scrColor[0]->value(), 255);
            EXPECT_EQ(v.scrColor[1]->value(), 128);
            EXPECT_EQ(v.scrColor[2]->value(), 0);
            v.scrColor[2]->setValue(64);
            v.butOK->click();
        });
        named<QPushButton>(QStringLiteral("Palette"))->click();
        EXPECT_EQ(obj(lamp).Dims[3], 64);
        EXPECT_EQ(named<QLabel>(QStringLiteral("Blue value"))->text(), QStringLiteral("B 64"));
        // Red is moved and then cancelled: the lamp must keep 255, although the dialog's bar
        // already stood at 1.
        onPalette([](frmPalette& p) {
            test::View(p).scrColor[0]->setValue(1);
            test::View(p).butCancel->click();
        });
        named<QPushButton>(QStringLiteral("Palette"))->click();
        EXPECT_EQ(obj(lamp).Dims[1], 255);
        // The dialog is deleted while the variable still points into the temporary folder, and so
        // that no later test gets this instance.
        delete FirstUse<frmPalette>::loaded();
        // An empty value is treated like a variable that was not set, and is removed again instead
        // of being left behind as an empty one.
        if (oldData.isEmpty()) qunsetenv("XDG_DATA_HOME");
        else qputenv("XDG_DATA_HOME", oldData);
    }

    const int line = create("line");
    openTab(4);
    EXPECT_FALSE(item<QGroupBox>("fraEditLine")->isHidden());
    EXPECT_TRUE(item<QGroupBox>("fraEditLamp")->isHidden());
    // The new line runs 20 units along X, which is 20 * 0.25 m = 5 m.
    EXPECT_EQ(item<QLabel>("labEditLine(6)")->text(), QStringLiteral("Length: 5.00 m"));
    auto* xBox = named<QLineEdit>(QStringLiteral("X"));
    ASSERT_NE(xBox, nullptr);
    xBox->setText(QStringLiteral("250"));  // beyond -200..200
    // The refused 250 leaves the old 20 in the record.
    EXPECT_EQ(obj(line).Dims[1], 20);
    EXPECT_EQ(ed->statusText(), QStringLiteral("Value X must be within -200 and 200"));
    xBox->setText(QStringLiteral("30"));
    EXPECT_EQ(obj(line).Dims[1], 30);
    EXPECT_EQ(named<QLabel>(QStringLiteral("X value"))->text(), QStringLiteral("30 = 7.5 m"));
    named<ChangeOnSetScrollBar>(QStringLiteral("Y slider"))->setValue(40);
    EXPECT_EQ(obj(line).Dims[2], 40);
    // The length is that of the vector: 30 units are 7.5 m and 40 units are 10 m, and the root of
    // 56.25 + 100 is 12.5.
    EXPECT_EQ(item<QLabel>("labEditLine(6)")->text(), QStringLiteral("Length: 12.50 m"));
    const int draws2 = ui.draws;
    named<ChangeOnSetScrollBar>(QStringLiteral("Red slider"))->setValue(7);
    // The colour bars are shared by both types, but a line keeps its vector in Dims[1] to Dims[3],
    // so its red goes to Dims[4], where a lamp keeps its daylight setting.
    EXPECT_EQ(obj(line).Dims[4], 7);
    EXPECT_EQ(ui.draws, draws2);  // a line's colour is not drawn
}

TEST_F(Panels, OptionsShowTheObjectAndStoreTheUsersChoice)
{
    make();
    const int s = create("cube");
    openTab(2);
    EXPECT_FALSE(item<QCheckBox>("chkCrash")->isHidden());
    auto* zbias = named<QComboBox>(QStringLiteral("Drawing priority (ZBias)"));
    ASSERT_NE(zbias, nullptr);
    // Setting the index by code does not emit activated(), the signal that stands for a choice by
    // the user. Filling the box for another object therefore stores nothing, and the test emits
    // the signal itself.
    zbias->setCurrentIndex(15);
    EXPECT_EQ(obj(s).ZBias, 0);  // set by code: nothing stored
    emit zbias->activated(15);    // chosen by the user
    EXPECT_EQ(obj(s).ZBias, 15);
    auto* shading = named<QComboBox>(QStringLiteral("Shade polygons"));
    shading->setCurrentIndex(2);
    emit shading->activated(2);
    EXPECT_EQ(obj(s).Shading, 2);
    named<QCheckBox>(QStringLiteral("Constant object rotation"))->click();
    EXPECT_TRUE(obj(s).Spin);
    named<QCheckBox>(QStringLiteral("Crash control"))->click();
    EXPECT_TRUE(obj(s).Crash);
    create("cylinder");
    openTab(2);
    EXPECT_TRUE(item<QCheckBox>("chkCrash")->isHidden());  // only a cube has crash control
    // The box must show the cylinder's own value and not the 15 left over from the cube; selecting
    // the cube again brings the 15 back.
    EXPECT_EQ(zbias->currentIndex(), 0);
    SelectSceneObject(st, s);
    EXPECT_EQ(zbias->currentIndex(), 15);
    EXPECT_EQ(item<ChangeOnSetCheckBox>("chkSpinObject")->value(), 1);
}

TEST_F(Panels, PointsTabStepsThroughTheOutlineAndMovesAPoint)
{
    make();
    const int s = create("custom");
    openTab(6);
    EXPECT_FALSE(controls().conPoints()->isHidden());
    EXPECT_EQ(st.view.PointIndex, 0);
    auto* caption = item<QLabel>("labPoints(4)");
    EXPECT_EQ(caption->text(), QStringLiteral("Base 1"));
    auto* px = named<ChangeOnSetScrollBar>(QStringLiteral("X"));
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px->value(), -6);  // the default outline's first point
    auto* next = named<QPushButton>(QStringLiteral("Next point"));
    auto* previous = named<QPushButton>(QStringLiteral("Previous point"));
    // Seven clicks lead from Base 1 to Base 8 and the eighth to Top 1. Base points have the
    // indices 0 to 7 and the top starts at 10, so the index jumps from 7 to 10 on the way.
    for (int i = 0; i < 8; ++i) next->click();
    EXPECT_EQ(caption->text(), QStringLiteral("Top 1"));
    EXPECT_EQ(st.view.PointIndex, 10);
    previous->click();
    EXPECT_EQ(caption->text(), QStringLiteral("Base 8"));
    uvo::test::SetUnmodified(st);
    step(px, QAbstractSlider::SliderSingleStepAdd);
    // Base 8 is index 7. Its X stood at 6, and one step of the bar makes it 7.
    EXPECT_EQ(st.doc.scene().CustomShapes[size_t(s)].Pt[7].X, 7);
    EXPECT_EQ(item<QLabel>("labPoints(0)")->text(), QStringLiteral("7"));
    EXPECT_TRUE(st.doc.modified());
    openTab(0);
    // Leaving the tab sets the index to -1, which means that no point is chosen.
    EXPECT_EQ(st.view.PointIndex, -1);
}

// ---- Modified and the save question ---------------------------------------------------------

TEST_F(Panels, EveryKindOfEditMarksTheProjectAndTheExitAsks)
{
    make();
    create("cube");
    const auto none = [] {};
    // The rows build on each other: where nothing is prepared, the object and the tab of the row
    // before are still open. "lamp setting", for example, needs the lamp that "lamp colour"
    // created, so the order must be kept.
    const struct {
        const char* what;
        std::function<void()> prepare;  // selects and opens the tab, which marks the project itself
        std::function<void()> edit;
    } edits[] = {
        {"position", none, [&] { step(bar("ScrObjX"), QAbstractSlider::SliderSingleStepAdd); }},
        {"rotation", none, [&] { step(bar("scrObjRotate"), QAbstractSlider::SliderSingleStepAdd); }},
        {"dimension slider", [&] { openTab(1); },
         [&] { step(controls().SldValue(0), QAbstractSlider::SliderSingleStepAdd); }},
        {"dimension typed", none, [&] { controls().txtValue(1)->setText(QStringLiteral("77")); }},
        {"option", [&] { openTab(2); }, [&] { item<QCheckBox>("chkRotateToAircraft")->click(); }},
        {"lamp colour", [&] { create("lamp"); openTab(4); },
         [&] { step(bar("scrLamp(2)"), QAbstractSlider::SliderSingleStepAdd); }},
        {"lamp setting", none, [&] { item<QCheckBox>("chkEditLamp")->click(); }},
        {"line vector", [&] { create("line"); openTab(4); },
         [&] { step(bar("scrEditLine(1)"), QAbstractSlider::SliderSingleStepAdd); }},
        {"line colour", none, [&] { step(bar("scrLamp(0)"), QAbstractSlider::SliderSingleStepSub); }},
        {"point", [&] { create("custom"); openTab(6); },
         [&] { step(bar("scrPoint(1)"), QAbstractSlider::SliderSingleStepAdd); }},
    };
    for (const auto& e : edits) {
        e.prepare();
        // Cleared between preparing and editing, so that creating an object or opening a tab
        // cannot pass for the edit.
        uvo::test::SetUnmodified(st);
        e.edit();
        EXPECT_TRUE(st.doc.modified()) << e.what;
    }
    // The exit asks before the work is lost; Cancel keeps the program.
    QStringList asked;
    ui.answer = [&](const QString& text, MsgButtons) {
        asked << text;
        return MsgResult::Cancel;
    };
    FileExit(st);
    // Comparing the whole list proves that the question came once and that no other was asked.
    EXPECT_EQ(asked, QStringList{st.text(634)});
    EXPECT_EQ(ui.quits, 0);
}

// One rule for the mark, driven through the window: every change of what the
// project file stores marks the project, and every look leaves it as it was;
// Exit asks exactly when something would be lost, and every change reaches
// the document's notification.
TEST_F(Panels, EveryStoredChangeMarksTheProjectAndNoLookDoes)
{
    make();
    create("tree");
    create("cube");
    create("cube");
    // The tree took slot 0, so slots 1 and 2 are the two cubes, which form the group.
    obj(1).Group = obj(2).Group = 0;
    RefreshGroups(st);
    const auto projectSettings = [&](int tab, const std::function<void(frmFileProp&)>& steps) {
        test::InModal<frmFileProp>([&] { ed->showFileProperties(tab); }, steps);
    };
    // The answer is captured by value because the handler is called after this function has
    // returned.
    const auto answerAll = [&](MsgResult r) { ui.answer = [r](const QString&, MsgButtons) { return r; }; };
    // The rows run in this order on one scene, so each of them works on what the rows before have
    // left. The flag says whether the project must be marked afterwards.
    const struct {
        const char* what;
        bool marks;
        std::function<void()> act;
    } cases[] = {
        // Changes.
        {"the position bar", true, [&] { step(bar("ScrObjX"), QAbstractSlider::SliderSingleStepAdd); }},
        {"a dimension typed", true, [&] { openTab(1); controls().txtValue(0)->setText(QStringLiteral("33")); }},
        {"an option", true, [&] { openTab(2); item<QCheckBox>("chkCrash")->click(); }},
        {"the project settings' description", true,
         [&] { projectSettings(4, [](frmFileProp& w) { test::View(w).txtFileInfo[0]->setText(QStringLiteral("Hangars")); test::View(w).butOK->click(); }); }},
        {"the project settings' scale", true,
         [&] { projectSettings(1, [](frmFileProp& w) { test::View(w).sldScale->setValue(test::View(w).sldScale->value() + 1); test::View(w).butOK->click(); }); }},
        {"a rename", true, [&] { ui.typed = QStringLiteral("Hall"); item<QAction>("mnuRename")->trigger(); ui.typed = QString(); }},
        {"a duplicate", true, [&] { item<QAction>("mnuDuplicateObject")->trigger(); }},
        {"a delete answered Yes", true, [&] { answerAll(MsgResult::Yes); item<QAction>("mnuDelete")->trigger(); ui.answer = nullptr; }},
        {"a conversion", true, [&] {
             ed->objectListFill();
             // The conversion works on the selection, so the tree has to be chosen first, and the
             // OK to its question is prepared before the call.
             ObjectListClick(st, QStringLiteral("o0"));  // the tree
             answerAll(MsgResult::Ok);
             ConvertSelection(st, QStringLiteral("FS2000tree"));
             ui.answer = nullptr;
         }},
        // Looks.
        {"a side painted in the texture dialog", true, [&] {
             test::InModal<frmTexture>([&] { openTab(kTabTexture); }, [](frmTexture& w) {
                 test::View(w).chkPaint->setValue(1);
                 test::View(w).optTexColor[1]->click();
                 test::View(w).butOK->click();
             });
         }},
        {"the texture dialog cancelled", false, [&] {
             test::InModal<frmTexture>([&] { openTab(kTabTexture); },
                                       [](frmTexture& w) { test::View(w).butCancel->click(); });
         }},
        {"the tabs clicked", false, [&] {
             // The texture tab is left out because it opens a dialog, which has rows of its own.
             // Tabs that the present object does not show are skipped.
             for (int t : {kTabPos, kTabDim, kTabOptions, kTabGroups, kTabPoints})
                 if (controls().BoxTab(t)->isVisible()) openTab(t);
         }},
        {"an object chosen in the list", false, [&] {
             QComboBox* list = controls().icbObject();
             list->setCurrentIndex(list->findText(QStringLiteral("Cube  2")));
             // Setting the index does not count as a choice; the signal does, as it would after
             // the user's click.
             emit list->activated(list->currentIndex());
         }},
        {"the group toggle", false, [&] { named<ChangeOnSetCheckBox>(QStringLiteral("Select whole group"))->click(); }},
        {"an object hidden", false, [&] { item<QAction>("mnuObjVisible(2)")->trigger(); item<QAction>("mnuObjVisible(3)")->trigger(); }},
        {"the project settings cancelled after typing", false,
         [&] { projectSettings(4, [](frmFileProp& w) { test::View(w).txtFileInfo[1]->setText(QStringLiteral("x")); test::View(w).butCancel->click(); }); }},
        {"the project settings' OK without a change", false,
         [&] { projectSettings(4, [](frmFileProp& w) { test::View(w).butOK->click(); }); }},
        {"a rename cancelled", false, [&] { ui.typed = QStringLiteral(""); item<QAction>("mnuRename")->trigger(); ui.typed = QString(); }},
        {"a delete answered No", false, [&] { answerAll(MsgResult::No); item<QAction>("mnuDelete")->trigger(); ui.answer = nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        uvo::test::SetUnmodified(st);
        // Remembers how many notifications there were, so that only those of this row are looked
        // at.
        const qsizetype told = ui.changes.size();
        c.act();
        EXPECT_EQ(st.doc.modified(), c.marks) << c.what;
        if (c.marks) {
            // The change reached the notification, and the notification named a stored change.
            bool stored = false;
            // One action may send several notifications, and it is enough that one of them carries
            // a flag for stored data.
            for (qsizetype k = told; k < ui.changes.size(); ++k) stored = stored || (ui.changes[k] & kStoredChanges);
            EXPECT_TRUE(stored) << c.what;
        }
        // Exit, New and Open ask exactly then.
        QStringList asked;
        ui.answer = [&](const QString& text, MsgButtons) {
            asked << text;
            return MsgResult::Cancel;
        };
        // The function returns true when the work may go on. With Cancel as the answer it returns
        // false for a marked project, and true for an unmarked one, where nothing is asked.
        EXPECT_EQ(AskSaveChanges(st), !c.marks) << c.what;
        EXPECT_EQ(asked, c.marks ? QStringList{st.text(634)} : QStringList{}) << c.what;
        // Removed so that the question handler, which refers to this row's list, is not called by
        // the next row.
        ui.answer = nullptr;
    }
}

// A conversion that changes a stored value shows it: a tree turned by 45
// degrees becomes an FS2000 tree of heading 0, and the heading bar says so.
TEST_F(Panels, ATreeConvertedToAnFs2000TreeShowsItsNewHeading)
{
    make();
    create("tree");
    bar("scrObjRotate")->setValue(45);
    ASSERT_EQ(st.doc.scene().Objects[0].RZ, 45);
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::Ok; };
    auto* convert = ed->findChild<QMenu*>(QStringLiteral("mnuConvertObj"));
    ASSERT_NE(convert, nullptr);
    // The menu is filled when it is about to open. It is not really opened here, so the signal is
    // sent by hand, and its first action exists only afterwards.
    emit convert->aboutToShow();
    ASSERT_EQ(convert->actions().first()->text(), QStringLiteral("FS2000 tree"));
    convert->actions().first()->trigger();
    ui.answer = nullptr;
    EXPECT_EQ(st.doc.scene().Objects[0].RZ, 0);
    EXPECT_TRUE(st.doc.scene().Objects[0].RotateToAircraft);
    // The bar stood at 45, so it shows 0 only if the controls were filled again after the
    // conversion.
    EXPECT_EQ(bar("scrObjRotate")->value(), 0);
    EXPECT_TRUE(st.doc.modified());
}

// ---- the help popup and the hover hints ---------------------------------------------------------

TEST_F(Panels, HelpPopupShowsThePagesOfTheShownTabsAndOpensOne)
{
    make();
    const int beeps = ui.beeps;
    controls().butBoxHelp()->click();  // no object
    // Without an object there are no pages to offer, so the button just beeps.
    EXPECT_EQ(ui.beeps, beeps + 1);
    create("lamp");
    openTab(4);
    controls().butBoxHelp()->click();
    auto* popup = item<QMenu>("mnuPopupB");
    ASSERT_TRUE(popup->isVisible());
    QStringList shown;
    // Pages that do not apply are hidden in the menu, not removed, so only the visible entries are
    // collected.
    for (QAction* a : popup->actions())
        if (a->isVisible()) shown << a->text();
    EXPECT_EQ(shown, (QStringList{"Pos: Object Position", "Edit Object", "Orientation of objects and their textures",
                                  "Groups"}));
    ASSERT_NE(popup->defaultAction(), nullptr);
    // The page that belongs to the open tab is the menu's default entry.
    EXPECT_EQ(popup->defaultAction()->text(), QStringLiteral("Edit Object"));
    popup->hide();
    item<QAction>("mnuPopupHelp(0)")->trigger();
    ASSERT_FALSE(ui.urls.isEmpty());
    // Only the end of the path is compared, because the program folder depends on where the test
    // runs.
    EXPECT_TRUE(ui.urls.last().toLocalFile().endsWith(QStringLiteral("/help/pos.htm")));
    create("cube");
    openTab(1);
    controls().butBoxHelp()->click();
    EXPECT_EQ(popup->defaultAction()->text(), QStringLiteral("About this object type - Cube"));
    popup->hide();
    item<QAction>("mnuPopupHelp(1)")->trigger();
    // The same menu entry leads to a page of the selected type, here the cube's.
    EXPECT_TRUE(ui.urls.last().toLocalFile().endsWith(QStringLiteral("/help/cube.htm")));
}

TEST_F(Panels, HoverHintsInBothLanguages)
{
    for (int offset : {1000, 4000}) {
        make(offset);
        create("cube");
        const bool de = offset == 4000;
        pointerOver(controls().BoxTab(1));
        EXPECT_EQ(hint(), de ? QStringLiteral("Objektdimensionen (Parameter)") : QStringLiteral("Object dimenstions (parameter)"));
        pointerOver(controls().BoxTab(5));
        // This tab has no hint, so the text of the tab before must be cleared and not left
        // standing.
        EXPECT_EQ(hint(), QString());
        pointerOver(controls().Check1());
        // Compared with the program's own text table, so the check holds in both languages.
        EXPECT_EQ(hint(), st.text(507));
        pointerOver(controls().chkGrid());
        EXPECT_EQ(hint(), de ? QStringLiteral("Raster ein- und ausschalten") : QStringLiteral("Activate and deactivate grid"));
        pointerOver(controls().conProp());
        EXPECT_EQ(hint(), st.text(515));
        TearDown();
    }
}

TEST_F(Panels, GermanCaptionsNamesAndStatus)
{
    make(4000);
    create("cube");
    EXPECT_EQ(ed->statusText(), QStringLiteral("Ausgewähltes Objekt: ") + obj(0).ObjectName);
    EXPECT_NE(named<QLineEdit>(QStringLiteral("X ( - West / + Ost)")), nullptr);
    EXPECT_NE(named<ChangeOnSetScrollBar>(QStringLiteral("Y ( - Süden / + Norden) Schieberegler")), nullptr);
    EXPECT_NE(named<QLabel>(QStringLiteral("Z (Höhe) Wert")), nullptr);
    openTab(1);
    // The row's caption is read from the window, and the names of its slider and its reading in
    // metres are built from it. It must not be empty, or the names below would consist of the
    // suffix alone.
    const QString first = controls().labValue(0)->text();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_NE(named<ChangeOnSetScrollBar>(first + QStringLiteral(" Schieberegler")), nullptr);
    EXPECT_NE(named<QLabel>(first + QStringLiteral(" in Metern")), nullptr);
}

}  // namespace
}  // namespace uvo
