// The main window: layout of the view container, captions in both languages,
// zoom limits, the view scroll bars and the grid timer.
#include "mainwindow/editor.h"
#include "platform/convert.h"
#include "platform/failure.h"
#include "platform/settings.h"
#include "platform/texts.h"
#include "support/recording_ui.h"
#include "widgets/changeonset.h"
#include "widgets/twips.h"
#include "widgets/viewbox.h"
#include "windowrules/hints.h"
#include "windowrules/startup.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QToolButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include "support/editor_test_view.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <memory>

namespace uvo {
namespace {

// Widgets need a full QApplication, so each test calls this before it builds an Editor; the
// template argument asks for that class and not for a plain QCoreApplication.
void EnsureApp() { test::EnsureApp<QApplication>(); }

// An editor on an empty program folder (no catalogue): the load tells which
// file is missing and goes on.
struct EditorFixture : ::testing::Test {
    // Members are destroyed in reverse order of declaration, so the folder goes last, after the
    // settings store whose settings.ini lies in it, and after the state that holds plain pointers
    // to the store and the recorder.
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    AppState st;
    test::RecordingUi ui;
    // Empty until make() runs. A test can therefore put files into the program folder first, and
    // the load finds them.
    std::unique_ptr<Editor> ed;

    // The window's controls, by the names of its design.
    test::EditorView controls() const { return test::View(ed); }

    // Builds the window in the order its parts depend on each other: the state gets its settings,
    // path and language before the Editor is constructed on it, and the recorder is in place
    // before FormLoad, because the load already reports messages through st.ui. An offset of 1000
    // gives the English texts, 4000 the German ones.
    void make(int languageOffset = 1000)
    {
        EnsureApp();
        settings = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
        st.settings = settings.get();
        st.AppPath = dir.path();
        st.LanguageOffset = languageOffset;
        ed = std::make_unique<Editor>(st);
        ui.window = &ed->services();
        st.ui = &ui;
        ui.watch(st.doc);
        ed->FormLoad();
    }
    // A menu item or tool bar button chosen, a menu opened, the pointer moved over a control.
    void choose(const char* name) const
    {
        // The cast gives null both for an unknown name and for a control that is not an action, so
        // a misspelt name fails here and is printed. ASSERT_NE leaves only this helper; the
        // calling test goes on.
        auto* a = qobject_cast<QAction*>(controls().item(QString::fromLatin1(name)));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    void open(const char* menu) const
    {
        auto* a = qobject_cast<QAction*>(controls().item(QString::fromLatin1(menu)));
        ASSERT_TRUE(a && a->menu()) << menu;
        // Only the signal is sent and no menu pops up, so no menu loop waits for input. It is
        // enough to run what the window does on opening, such as setting the check marks.
        emit a->menu()->aboutToShow();
    }
    static void pointerOver(QWidget* w)
    {
        // The event has no button down, so it is a hover and not a drag. sendEvent delivers it
        // before returning and leaves ownership here, so it may live on the stack and a test can
        // read the hint text at once.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }
    QAction* action(const QString& name) const { return qobject_cast<QAction*>(controls().item(name)); }
    // The grids drawn so far (each drawing shows the grid's scale in the
    // status line) and the views that show a grid now.
    int gridDraws() const
    {
        // The recorder keeps the statuses since the load, so this number only grows. Tests take it
        // before and after a step and compare the difference: one drawing in each of three views
        // adds 3.
        return int(std::count_if(ui.statuses.begin(), ui.statuses.end(),
                                 [this](const QString& t) { return t.startsWith(st.text(572)); }));
    }
    std::array<bool, 3> shownGrids() const
    {
        // The positions are the view numbers: 0 is South, 1 is East and 2 is the view from the
        // top, as the labDesc captions say. A null grid means the view shows none.
        const ViewCanvas& canvas = controls().canvas();
        return {!canvas.grid[0].isNull(), !canvas.grid[1].isNull(), !canvas.grid[2].isNull()};
    }
    void TearDown() override
    {
        // The recorder's window pointer leads into the editor's services, so the state is cut off
        // from the recorder before the editor goes. The editor goes here, while the state it was
        // built on still exists.
        st.ui = nullptr;
        ed.reset();
    }
    // Places the view container at a size in twips (its resize lays it out).
    void container(double w, double h)
    {
        // Left and top are read back and passed in unchanged, so only the size changes. The events
        // are then processed so that the layout is finished before the test reads any place.
        Twips::place(controls().conV(), Twips::left(controls().conV()), Twips::top(controls().conV()), w, h);
        QApplication::processEvents();
    }
    static void expectRect(const QWidget* w, double l, double t, double wd, double ht)
    {
        // The comparison is in twips, not pixels. At 15 twips to the pixel, a tolerance of 0.01
        // absorbs floating point noise but not a shift by a single pixel.
        const QRectF r = Twips::rect(w);
        EXPECT_NEAR(r.x(), l, 0.01) << w->objectName().toStdString();
        EXPECT_NEAR(r.y(), t, 0.01) << w->objectName().toStdString();
        EXPECT_NEAR(r.width(), wd, 0.01) << w->objectName().toStdString();
        EXPECT_NEAR(r.height(), ht, 0.01) << w->objectName().toStdString();
    }
};

// ---- layout ----------------------------------------------------------------

TEST_F(EditorFixture, ArrangeViewsPlacesTheQuartersForSeveralSizes)
{
    make();
    // The sizes are in twips. 8000 and 9990 are chosen along with 6000 so that halves also fall
    // between pixels: at 15 twips to the pixel, 8000 / 2 is no whole number of pixels.
    for (const auto& [W, H] : {std::pair{9000.0, 6000.0}, {12390.0, 8000.0}, {20010.0, 9990.0}}) {
        SCOPED_TRACE(W);
        container(W, H);
        // Each quarter gives 240 twips to the caption strip above the view and 195 to the scroll
        // bar at its right and bottom. For 9000 x 6000 a view is 4500 - 195 = 4305 wide and 3000 -
        // 435 = 2565 high, and 240 + 2565 + 195 fills the 3000 again.
        const double Wv = W / 2 - 195, Hv = H / 2 - 240 - 195;
        // View 1 stands top left, view 0 top right and view 2 bottom right. The bottom left
        // quarter is left for the tab strip and the panels.
        expectRect(controls().V(1), 0, 240, Wv, Hv);
        expectRect(controls().V(0), W / 2, 240, Wv, Hv);
        expectRect(controls().V(2), W / 2, H / 2 + 240, Wv, Hv);
        for (int i = 0; i < 3; ++i) {
            const QRectF v = Twips::rect(controls().V(i));
            expectRect(controls().scrVv(i), v.right(), v.top(), 195, v.height());
            expectRect(controls().scrVh(i), v.left(), v.bottom(), v.width(), 195);
            expectRect(controls().butMaxV(i), v.right() - 255, v.top() - 240, 255, 240);
            EXPECT_NEAR(Twips::left(controls().labDesc(i)), v.left(), 0.01);
            // The label's bottom edge must meet the view's top edge, so top and height are added.
            // The height itself may be whatever the label needs.
            EXPECT_NEAR(Twips::top(controls().labDesc(i)) + Twips::height(controls().labDesc(i)), v.top(), 0.01);
            EXPECT_FALSE(controls().butMaxV(i)->isEnabled());
        }
        // The tab strip starts at the middle, the panels 375 twips below it.
        const double P = std::floor(W / 2);
        // For a height of 6000 the panels start at 3000 + 375 = 3375 and are 6000 - 3375 = 2625
        // high. The expected values use the same half-to-even rounding as the program, so a half
        // twip cannot make the two disagree.
        const double T = double(RoundHalfEven(H / 2 + 375));
        expectRect(controls().fraTabs(), 0, H / 2, P, 375);
        // The five panels share one rectangle and lie on top of each other, so a panel that misses
        // the layout would stick out when its tab is chosen.
        for (QWidget* w : std::initializer_list<QWidget*>{controls().conProp(), controls().conValues(),
                                                           controls().conOptions(), controls().conEdit(),
                                                           controls().conPoints()})
            expectRect(w, 0, T, P, double(RoundHalfEven(H - T)));
        EXPECT_NEAR(Twips::left(controls().butBoxHelp()), P - 375 - 30, 0.01);
        EXPECT_NEAR(Twips::top(controls().butBoxHelp()), 30, 0.01);
        EXPECT_NEAR(Twips::width(controls().shpBoxTab()), P, 0.01);
        // isHidden asks for the widget's own state. isVisible would be false here in any case,
        // since the window itself has not been shown.
        EXPECT_TRUE(controls().conLibrary()->isHidden());
    }
}

TEST_F(EditorFixture, ATooSmallContainerBeepsAndKeepsThePlaces)
{
    make();
    container(9000, 6000);
    const QRectF before = Twips::rect(controls().V(0));
    // At 300 x 300 the quarter formula gives a view 150 - 195 = -45 wide and 150 - 435 = -285
    // high. Such a layout is not applied at all, so the old rectangle is compared exactly and
    // without a tolerance.
    container(300, 300);
    EXPECT_EQ(Twips::rect(controls().V(0)), before);
}

TEST_F(EditorFixture, TheTipLabelCoversTheEastView)
{
    make();
    container(12390, 8000);
    // A geometry is relative to the parent, so the label starts at 0, 0 and has the full width and
    // height of view 1, here in pixels.
    EXPECT_EQ(controls().labTipOfDay()->geometry(), QRect(0, 0, controls().V(1)->width(), controls().V(1)->height()));
    // The empty scene shows the tip.
    ed->services().setTipOfDay(QStringLiteral("Tips and hints"));
    // Drawing is the step that decides whether the tip is seen, so the text is set first and the
    // views are drawn before the label is read.
    ed->drawViews();
    EXPECT_FALSE(controls().labTipOfDay()->isHidden());
    EXPECT_EQ(controls().labTipOfDay()->text(), QStringLiteral("Tips and hints"));
}

TEST_F(EditorFixture, TheWindowKeepsItsMinimumSize)
{
    make();
    ed->show();
    ed->resize(Twips::toPxX(3000), Twips::toPxY(2000));
    QApplication::processEvents();
    // The minimum is 4000 twips, but a window has whole pixels. At 15 twips each, 4000 is 266.67
    // pixels; 266 of them are 3990 twips, so one pixel less must pass.
    EXPECT_GE(Twips::fromPxX(ed->width()), 4000 - Twips::perPixelX());
    EXPECT_GE(Twips::fromPxY(ed->height()), 4000 - Twips::perPixelY());
}

TEST_F(EditorFixture, TheViewContainerFillsTheWindowBetweenTheToolBars)
{
    make();
    ed->show();
    // These are pixels, unlike the twips that container() takes. The window itself is resized
    // here, so the container's place comes from the window's own layout and not from the test.
    ed->resize(900, 700);
    QApplication::processEvents();
    const QRectF c = Twips::rect(controls().conV());
    EXPECT_NEAR(c.left(), Twips::left(controls().ToolLeft()) + Twips::width(controls().ToolLeft()), 0.01);
    EXPECT_NEAR(c.top(), Twips::top(controls().ToolTop()) + Twips::height(controls().ToolTop()), 0.01);
    EXPECT_NEAR(c.bottom(), Twips::top(controls().ToolBottom()), 0.01);
    // QRect::right() is left + width - 1, so 1 is added to get the edge that must meet the width
    // of the central widget.
    EXPECT_EQ(controls().conV()->geometry().right() + 1, ed->centralWidget()->width());
}

TEST_F(EditorFixture, ValueRowsStandEvenlyBelowTheTemplate)
{
    make();
    // Index 99 is the template row. The twelve rows below are placed from its top and height, so
    // the expected values are read from it and not written as numbers.
    const double T = Twips::top(controls().txtValue(99)), H = Twips::height(controls().txtValue(99));
    for (int i = 0; i < 12; ++i) {
        const double top = Twips::top(controls().txtValue(i));
        // Rows are 1.1 template heights apart, which leaves a tenth as a gap. With a height of
        // 300, row 3 would stand 990 twips below the template.
        EXPECT_NEAR(top, T + i * H * 1.1, 0.01);
        // The slider and the label keep the same vertical distance to their text box as in the
        // template row, so a row moves as one piece.
        EXPECT_NEAR(Twips::top(controls().SldValue(i)) - top, Twips::top(controls().SldValue(99)) - T, 0.01);
        EXPECT_NEAR(Twips::top(controls().labValue(i)) - top, Twips::top(controls().labValue(99)) - T, 0.01);
        EXPECT_NEAR(Twips::top(controls().labValueMeters(i)), Twips::top(controls().labValue(i)), 0.01);
        EXPECT_TRUE(controls().labValueMeters(i)->text().isEmpty());
    }
}

TEST_F(EditorFixture, LoadMakesThePopupItemsAndHidesTheHiddenItems)
{
    make();
    // The load makes these items as numbered copies, so the first and the last are checked, and
    // number 80 must be absent: item() gives null for a name that does not exist.
    EXPECT_EQ(controls().captionOf(QStringLiteral("mnuGroupList(0)")), QStringLiteral("Group 0"));
    EXPECT_EQ(controls().captionOf(QStringLiteral("mnuGroupList(79)")), QStringLiteral("Group 79"));
    EXPECT_EQ(controls().item(QStringLiteral("mnuGroupList(80)")), nullptr);
    EXPECT_EQ(controls().captionOf(QStringLiteral("mnuSelectObject(80)")), QStringLiteral("Select Object 80"));
    EXPECT_NE(controls().item(QStringLiteral("mnuPopupHelp(10)")), nullptr);
    // An action's isVisible is its own property, so this works without showing the window. Number
    // 99 of mnuSelectObject must stay hidden like the other items here, while number 80 is a made
    // item with a caption.
    for (const char* n : {"mnuSaveCityBuilder", "mnuDebug2", "mnuAutomatism(0)", "mnuSaveAPIFS2k",
                          "mnuLibrary", "mnuProp", "mnuDebugging", "mnuSelectObject(99)"})
        EXPECT_FALSE(qobject_cast<QAction*>(controls().item(QString::fromLatin1(n)))->isVisible()) << n;
    // The popups are not in the menu bar.
    for (QAction* a : ed->menuBar()->actions()) {
        // A menu stands in a menu bar through its menuAction, so that is what the bar's actions
        // are compared with.
        EXPECT_NE(a, qobject_cast<QMenu*>(controls().item(QStringLiteral("mnuPopupA")))->menuAction());
        EXPECT_NE(a, qobject_cast<QMenu*>(controls().item(QStringLiteral("mnuPopupB")))->menuAction());
    }
    EXPECT_EQ(controls().cmbZBias()->count(), 16);
    EXPECT_EQ(controls().cmbZBias()->itemText(15), QStringLiteral("15 extremly high"));
    EXPECT_EQ(controls().cmbShading()->itemText(2), QStringLiteral("Illuminated (no shading)"));
    EXPECT_DOUBLE_EQ(st.view.ZoomFactor, 1.5);
    EXPECT_EQ(ed->windowTitle(), QStringLiteral("Kestrova ") + VersionText());
    // No catalogue in the program folder: the user was told, no toolbar buttons.
    EXPECT_TRUE(controls().objectButtons().isEmpty());
    EXPECT_FALSE(ui.messages.isEmpty());
    // The load must only report the missing catalogue and not write an empty one in its place.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("data/uvoobj.dat"))));
    // No hint file: the hint box stays empty.
    EXPECT_TRUE(controls().txtHelp()->toPlainText().isEmpty());
}

TEST_F(EditorFixture, TheHintFileFillsTheHintBox)
{
    // The folder and the file must exist before make(), because the load reads the hints once the
    // window is built.
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    QFile f(dir.filePath(QStringLiteral("data/Hints.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The text is written as single bytes, fc for ü and df for ß, not as UTF-8. The literal is
    // split before the last letter because a hex escape takes in every hex digit that follows, and
    // e is one. The line end CR LF must arrive in the box as one line break.
    f.write("Use the grid.\r\nGr\xfc\xdf" "e");
    f.close();
    make();
    EXPECT_EQ(controls().txtHelp()->toPlainText(), QStringLiteral("Use the grid.\nGrüße"));
}

TEST(EditorCatalogue, TheObjectToolbarHasOneButtonPerType)
{
    // The catalogue comes from the real program folder, which the fixture's empty folder cannot
    // give. The settings still go to a temporary folder.
    const QString program = QStringLiteral(UVO_PROGRAM_DIR);
    if (!QFile::exists(program + QStringLiteral("/data/uvoobj.dat")))
        GTEST_SKIP() << "the program folder has no catalogue";
    EnsureApp();
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    AppState st;
    st.settings = &settings;
    st.AppPath = program;
    Editor ed(st);
    test::RecordingUi ui(&ed.services());
    st.ui = &ui;
    ui.watch(st.doc);
    ed.FormLoad();
    // Without a type the loop below would check nothing and still pass. The next line then makes
    // sure that the buttons can be indexed up to the same count.
    ASSERT_GT(st.cat.ObjTypeCount, 0);
    ASSERT_EQ(test::View(ed).objectButtons().size(), st.cat.ObjTypeCount);
    for (int k = 0; k < st.cat.ObjTypeCount; ++k) {
        // Button k belongs to catalogue entry k, so the tool bar keeps the order of the catalogue.
        // Pictures are found by TypeKey and not by position.
        EXPECT_EQ(test::View(ed).objectButtons()[k]->toolTip(), st.cat.Catalog[k].ToolTip);
        EXPECT_TRUE(test::View(ed).objectImages().contains(st.cat.Catalog[k].TypeKey));
    }
    EXPECT_TRUE(test::View(ed).objectImages().contains(QStringLiteral("group")));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('|')).toStdString();
    // The empty scene: the list says so and is disabled.
    EXPECT_FALSE(test::View(ed).icbObject()->isEnabled());
    // The recorder is declared after the editor and so is destroyed before it. The pointer is
    // cleared while both still exist, so that the editor's end does not find a dead recorder in
    // the state.
    st.ui = nullptr;
}

TEST(EditorDescramble, GivesTheProductTexts)
{
    // "k" is the blank, the factor halves every number.
    EXPECT_EQ(Editor::DescrambleText(QStringLiteral("kbfakcaclgkcdakcdckccildkccckcdgkbjelhkgekbhakbhclbkbfi")),
              QStringLiteral("Kestrova UVO"));
    // The ü in the expected title lies outside ASCII, so this text also checks a character code
    // above 127.
    EXPECT_EQ(Editor::DescrambleText(QStringLiteral(
                  "kbfakcackcdakcdckccikccckcdgkbjekgekbhakbhckbfikgekjakgekbdikcaakcbakcdckccckccikgekcaekfaekccikgekbggkc"
                  "eekcackccakcackccikcbakcackccckbjgkcbckcackcbekcdckcac")),
              QStringLiteral("Kestrova UVO - Editor für Szenerieobjekte"));
    // Other characters are dropped; halves round to even (95 / 2 -> 48).
    EXPECT_EQ(Editor::DescrambleText(QStringLiteral("xx kjfkgik!")), QStringLiteral("0\""));
}

// ---- language ----------------------------------------------------------------

struct CaptionRow {
    // The name as captionOf takes it, with the index in brackets for a control of a numbered
    // series, such as mnuZoom(0).
    const char* control;
    // The & that marks the access key is part of the comparison. It may stand in one language
    // only, as with mnuFile: "&File" but "Datei".
    const char* english;
    const char* german;
};

// One row serves both language tests, so a new caption needs both texts even where they are equal,
// as for Palette. The German texts are UTF-8 and are read as such.
const CaptionRow kCaptions[] = {
    {"mnuAbout", "&About UVO...", "Über UVO..."},
    {"mnuBGLPrev", "Preview (FS2000)", "Vorschau (FS2000)"},
    {"mnuBackGroundBMP", "Background &image...", "Hintergrundbild..."},
    {"mnuCopy", "Copy", "Kopieren"},
    {"mnuMacroOptions", "API/SCM Macro Settings...", "API/SCM Makro Einstellungen..."},
    {"mnuScale", "Scale...", "Skalierung..."},
    {"mnuDelete", "&Delete", "&Löschen"},
    {"mnuEdit", "&Edit", "Bearbeiten"},
    {"mnuEnd", "&Exit", "&Beenden"},
    {"mnuFile", "&File", "Datei"},
    {"mnuHelp", "&Help", "Hilfe"},
    {"mnuHtmlHelp", "HTML-&Help...", "HTML-Hilfe"},
    {"mnuNew", "New", "Neu"},
    {"mnuFileInfo", "File information...", "Dateiinformationen..."},
    {"mnuObjOrder", "&Object list...", "&Objektauflistung..."},
    {"mnuOpen", "&Open...", "&Öffnen..."},
    {"mnuOptions", "O&ptions...", "O&ptionen..."},
    {"mnuPaste", "Paste", "Einfügen"},
    {"mnuProp", "&Properties...", "&Eigenschaften..."},
    {"mnuProjectSettings", "&Project", "Projekt"},
    {"mnuSave", "&Save", "&Speichern"},
    {"mnuSaveAPI", "Create A&PI", "Erstelle &API"},
    {"mnuSaveAs", "Save &as...", "Speicher &unter..."},
    {"mnuSaveMacro", "Create ASD Macro (SCM)", "Erstelle A&SD-Makro SCM"},
    {"mnuSaveCityBuilder", "Create CityBuilder Object (OB&J)", "Erstelle CityBuilder Objekt (OBJ)"},
    {"mnuAutomatism(1)", "Texture list...", "Texture list..."},
    {"mnuAutomatism(2)", "Activate all LM, SP, FA and WI textures...", "Alle LM, SP, FA und WI-Texturen aktivieren..."},
    {"mnuView", "&View", "Ansicht"},
    {"mnuView3D", "&3D", "3D"},
    {"mnuViewGrid", "Show &grid", "Raster anzeigen"},
    {"mnuViewObjNames", "Show object &names", "Objektnamen anzeigen"},
    {"mnuViewObjPoints", "Show centerpoints of the &objects", "Objektmittelpunkte anzeigen"},
    {"mnuvMittelpunkt", "Show &centerpoint", "Nullpunkt anzeigen"},
    {"mnuZoom(0)", "Zoom in", "Ansicht vergrössern"},
    {"mnuZoom(1)", "Zoom out", "Ansicht verkleinern"},
    {"mnuZoom(2)", "Center scrollbars", "Ansicht auf Nullpunkt zurücksetzen"},
    {"mnuPreview3d", "3d Preview", "3d Vorschau"},
    {"Label1", "Rotation (in degrees)", "Ausrichtung (in Grad)"},
    {"Label3", "Rotate X", "Drehen X"},
    {"Label4", "Object:", "Objekt:"},
    {"Label5", "X ( - West / + East)", "X ( - West / + Ost)"},
    {"Label6", "Y ( - South / + North)", "Y ( - Süden / + Norden)"},
    {"Label7", "Z (Height)", "Z (Höhe)"},
    {"Label9", "Rotate Y", "Drehen Y"},
    {"chkGrid", "Grid", "Raster"},
    {"labDesc(0)", "South", "Südseite"},
    {"labDesc(1)", "East", "Ostseite"},
    {"labDesc(2)", "Top", "von oben"},
    {"labSelection", "Select object", "Objektwahl"},
    {"mnuSkimdoc", "Search in help", "In der Hilfe suchen"},
    {"mnuRename", "Rename", "Umbenennen"},
    {"mnuDuplicateGroup", "Duplicate group", "Gruppe duplizieren"},
    {"mnuDuplicateObject", "Duplicate object", "Objekt duplizieren"},
    {"fraEditColor", "Color", "Farbe"},
    {"fraEditLamp", "Lamp", "Lampe"},
    {"fraEditLine", "Line", "Linie"},
    {"chkCrash", "Crash control", "Absturzerkennung"},
    {"chkEditLamp", "Invisible during the day", "Am Tag unsichtbar"},
    {"chkRotateToAircraft", "RotateToAircraft (rotates to face aircraft position).", "Objekt immer zum Flugzeug drehen"},
    {"labShaded", "Shade polygons", "Schattiere Polygon"},
    {"chkSpinObject", "Constant object rotation", "Rotierendes Objekt"},
    {"labZBias", "Drawing priority (ZBias)", "Priorität (ZBias)"},
    {"fraValues", "Dimensions (Parameter)", "Dimensionen (Parameter)"},
    {"labAnim", "Object animation:", "Objektanimation:"},
    {"butPalette", "Palette", "Palette"},
    {"conPoints", "Edit points", "Punkte bearbeiten"},
    {"mnuConvertObj", "Convert object into", "Objekt umwandeln zu"},
    {"mnuGroupDisintegrate", "Disintegrate group", "Gruppierung auflösen"},
    {"mnuObjVisibleParent", "Hide objects", "Objekte verstecken"},
    {"mnuObjVisible(0)", "Object 100% visible", "Objekt zu 100% sichtbar"},
    {"mnuObjVisible(1)", "Object 25% visible", "Objekt 25% sichtbar"},
    {"mnuObjVisible(2)", "Object totally invisible", "Objekt völlig unsichtbar"},
    {"mnuObjVisible(3)", "Make all objects 100% visible", "Alle Objekte 100% sichtbar machen"},
    {"mnuObjVisible(4)", "Make all objects 25% visible", "Alle Objekte 25% sichtbar machen"},
    {"mnuObjVisible(5)", "Make all objects totally invisible", "Alle Objekte unsichtbar machen"},
};

TEST_F(EditorFixture, LanguageSetsTheEnglishCaptions)
{
    make(1000);
    for (const CaptionRow& r : kCaptions)
        EXPECT_EQ(controls().captionOf(QString::fromLatin1(r.control)), QString::fromUtf8(r.english)) << r.control;
    // Tool tips are not in the table and are checked one by one. They have no access key: the menu
    // item reads "Create A&PI", the button's tip "Create API".
    EXPECT_EQ(controls().butAPI()->toolTip(), QStringLiteral("Create API"));
    EXPECT_EQ(controls().butSCM()->toolTip(), QStringLiteral("Create ASD Macro (SCM)"));
    EXPECT_EQ(controls().but3dPrev()->toolTip(), QStringLiteral("3d Preview"));
    EXPECT_EQ(controls().butPreview()->toolTip(), QStringLiteral("Preview (FS2000)"));
    EXPECT_EQ(ProductName(), QStringLiteral("Kestrova"));
}

TEST_F(EditorFixture, LanguageSetsTheGermanCaptions)
{
    // The same table is run with the other offset, so a control that the language change passes
    // over fails in one of the two tests.
    make(4000);
    for (const CaptionRow& r : kCaptions)
        EXPECT_EQ(controls().captionOf(QString::fromLatin1(r.control)), QString::fromUtf8(r.german)) << r.control;
    EXPECT_EQ(controls().butAPI()->toolTip(), QStringLiteral("Erstelle API"));
    EXPECT_EQ(controls().cmbShading()->itemText(0), QStringLiteral("Harte Schattierung"));
    EXPECT_EQ(ed->statusText(), QStringLiteral("Kestrova UVO - Editor für Szenerieobjekte"));  // the load's notice
}

// ---- zoom --------------------------------------------------------------------

TEST_F(EditorFixture, ZoomStepsAndLimits)
{
    make();
    struct Case {
        double start;
        const char* arg;
        double expected;
        const char* status;   // nullptr: unchanged
    };
    // "-" takes off a tenth of the zoom, 0.06 to 0.054, while "++" and "--" are fixed steps of
    // 0.2, 1.2 to 1.4 or to 1.0. At the lower limit 0.05 and the upper limit 16 the zoom stays. A
    // successful zoom out leaves the status line alone, a refused one shows "---", and the other
    // cases clear it.
    const Case cases[] = {
        {1.0, "+", 1.1, ""},
        {1.0, "-", 0.9, nullptr},
        {1.2, "++", 1.4, ""},
        {1.2, "--", 1.0, nullptr},
        {0.05, "-", 0.05, "---"},
        {0.06, "-", 0.054, nullptr},
        {16.0, "++", 16.0, ""},
        {2.0, "nothing", 2.0, ""},
        {2.0, "5", 5.0, ""},
        {2.0, "bogus", 2.0, ""},
        // Numbers that would leave a zoom of 0 or below keep the old zoom.
        {2.0, "20", 2.0, ""},
        {2.0, "0", 2.0, ""},
        {2.0, "-3", 2.0, "---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        st.view.ZoomFactor = c.start;
        // A text of the test's own tells a status line that was left alone from one that was
        // cleared; both would look empty otherwise.
        ed->setStatusText(QStringLiteral("before"));
        ed->Zoom(QString::fromLatin1(c.arg));
        EXPECT_NEAR(st.view.ZoomFactor, c.expected, 1e-9);
        EXPECT_EQ(ed->statusText(), c.status ? QString::fromLatin1(c.status) : QStringLiteral("before"));
    }
}

TEST_F(EditorFixture, ZoomRecomputesTheOffsetsAndRedrawsOnce)
{
    make();
    container(12390, 8000);   // views 400 px wide at 15 twips per pixel
    const int w = controls().V(0)->scaleWidth();
    // The bar is moved before the count is taken, because moving it redraws too and that drawing
    // must not be counted as the zoom's.
    controls().scrVh(0)->setValue(100);
    const int before = controls().drawCount();
    ed->Zoom(2.0);
    EXPECT_EQ(controls().drawCount(), before + 1);
    // The offset is the negative bar value plus half the view's width divided by the zoom. With
    // 400 pixels and a zoom of 2 that is -100 + 200 / 2 = 0. The first 2.0 halves the width, the
    // second one is the zoom.
    EXPECT_EQ(st.view.ViewOffsetH[0], Int16(RoundHalfEven(-100 + (w / 2.0) / 2.0)));
    // The flag that marks the program's own changes to controls must be down again after the zoom.
    EXPECT_FALSE(st.guard.UpdatingControls);
}

TEST_F(EditorFixture, ZoomMenuAndToolbarCommands)
{
    make();
    st.view.ZoomFactor = 1;
    choose("mnuZoom(0)");
    EXPECT_NEAR(st.view.ZoomFactor, 1.1, 1e-12);
    choose("mnuZoom(1)");
    // The steps multiply: 1.1 less a tenth is 0.99, so zooming in and out once does not lead back
    // to 1.
    EXPECT_NEAR(st.view.ZoomFactor, 0.99, 1e-12);
    choose("Toolbar2.zoom1-1");
    // The 1-1 button sets a zoom of 5, whatever the zoom was before; zooming out from there takes
    // a tenth off and gives 4.5.
    EXPECT_DOUBLE_EQ(st.view.ZoomFactor, 5);
    choose("Toolbar2.zoomOut");
    EXPECT_DOUBLE_EQ(st.view.ZoomFactor, 4.5);
    // The bar is moved away first, or a centre button that does nothing would pass.
    controls().scrVh(1)->setValue(50);
    choose("Toolbar2.center");
    EXPECT_EQ(controls().scrVh(1)->value(), 0);
}

// ---- scroll bars ----------------------------------------------------------------

TEST_F(EditorFixture, ScrollBarsMoveTheViewOffsets)
{
    make();
    container(12390, 8000);
    // The numbers below depend on this width, so the test stops here if the layout gives another
    // one: (12390 / 2 - 195) / 15 = 400.
    ASSERT_EQ(controls().V(0)->scaleWidth(), 400);
    st.view.ZoomFactor = 2;
    controls().scrVh(0)->setValue(100);
    // -100 + (400 / 2) / 2 is 0. The side view's vertical bar, checked next, passes its value on
    // as it is, without the half height and without a change of sign.
    EXPECT_EQ(st.view.ViewOffsetH[0], 0);
    controls().scrVv(0)->setValue(600);
    EXPECT_EQ(st.view.ViewOffsetV[0], 600);
    const int h2 = controls().V(2)->scaleHeight();
    controls().scrVv(2)->setValue(-40);
    // The top view's vertical bar follows the horizontal rule again: the value changes its sign,
    // -40 to +40, and half the height divided by the zoom is added.
    EXPECT_EQ(st.view.ViewOffsetV[2], Int16(RoundHalfEven(40 + (h2 / 2.0) / 2.0)));
    // A zoom of 0 leaves the offsets and the redraw still runs.
    st.view.ZoomFactor = 0;
    const int before = controls().drawCount();
    controls().scrVh(0)->setValue(200);
    // With the zoom still at 2 the value 200 would give -200 + 100 = -100, so an offset of 0 shows
    // that the calculation, which divides by the zoom, was passed over.
    EXPECT_EQ(st.view.ViewOffsetH[0], 0);
    EXPECT_EQ(controls().drawCount(), before + 1);
}

TEST_F(EditorFixture, SideBarsAreInvertedAndFollowThe3DSwitch)
{
    make();
    // The minimum is the larger number, so the bar's upper end stands for the greater height. A
    // value outside 600 to 0 is not clamped as a plain QScrollBar would do it; it throws.
    EXPECT_EQ(controls().scrVv(0)->min(), 600);
    EXPECT_EQ(controls().scrVv(0)->max(), 0);
    EXPECT_THROW(controls().scrVv(0)->setValue(-10), RuntimeFailure);
    choose("mnuView3D");
    EXPECT_TRUE(st.view.View3D);
    // The 3D switch widens the range to 600 down to -600, so -300 is now allowed. Back in 2D the
    // same value would lie outside the range.
    EXPECT_EQ(controls().scrVv(1)->max(), -600);
    controls().scrVv(1)->setValue(-300);
    EXPECT_EQ(st.view.ViewOffsetV[1], -300);
    choose("mnuView3D");
    EXPECT_FALSE(st.view.View3D);
    // The bar below the ground line comes back to 0 and its handler ran.
    EXPECT_EQ(controls().scrVv(1)->value(), 0);
    EXPECT_EQ(st.view.ViewOffsetV[1], 0);
}

TEST_F(EditorFixture, ResetViewScrollRedrawsOnce)
{
    make();
    container(12390, 8000);
    // Three bars are moved because each one redraws when its value changes. The reset sets them
    // all back but must still end in one drawing.
    for (ChangeOnSetScrollBar* b : {controls().scrVh(0), controls().scrVh(2), controls().scrVv(2)}) b->setValue(20);
    int before = controls().drawCount();
    ed->ResetViewScroll();
    EXPECT_EQ(controls().drawCount(), before + 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(controls().scrVh(i)->value(), 0);
        EXPECT_EQ(controls().scrVv(i)->value(), 0);
    }
    // This is a copy, so it can be compared after the next reset. In that second reset no bar
    // changes its value, yet the views are still redrawn once and the offsets come out the same.
    const auto offsets = st.view.ViewOffsetH;
    before = controls().drawCount();
    ed->ResetViewScroll();
    EXPECT_EQ(controls().drawCount(), before + 1);
    EXPECT_EQ(st.view.ViewOffsetH, offsets);
}

// ---- switches and grid timer ------------------------------------------------------------

TEST_F(EditorFixture, ViewMenuSwitches)
{
    make();
    choose("mnuViewObjPoints");
    // The centre points are on after the load, so the first choice turns them off. Names and
    // origin start off and are turned on.
    EXPECT_FALSE(st.view.ShowObjectCentres);
    choose("mnuViewObjNames");
    EXPECT_TRUE(st.view.ShowObjectNames);
    choose("mnuvMittelpunkt");
    EXPECT_TRUE(st.view.ShowOrigin);
    // The check marks are brought up to date when the menu opens, so it must be opened before they
    // are read.
    open("mnuView");
    EXPECT_FALSE(qobject_cast<QAction*>(controls().item(QStringLiteral("mnuViewObjPoints")))->isChecked());
    EXPECT_TRUE(qobject_cast<QAction*>(controls().item(QStringLiteral("mnuViewObjNames")))->isChecked());
    EXPECT_TRUE(qobject_cast<QAction*>(controls().item(QStringLiteral("mnuvMittelpunkt")))->isChecked());
    choose("mnuViewGrid");
    // The menu item and the check box are two ways to one switch, so the item must move the box as
    // well as the state.
    EXPECT_EQ(controls().chkGrid()->value(), 1);
    EXPECT_TRUE(st.view.GridVisible);
    open("mnuView");
    EXPECT_TRUE(qobject_cast<QAction*>(controls().item(QStringLiteral("mnuViewGrid")))->isChecked());
    // A grid message is put into the status line by hand, because turning the grid off has to
    // remove it and an empty line would prove nothing.
    ed->setStatusText(QStringLiteral("Grid: Scale 1:10 "));
    choose("mnuViewGrid");
    EXPECT_FALSE(st.view.GridVisible);
    EXPECT_TRUE(ed->statusText().isEmpty());
}

TEST_F(EditorFixture, GridIn3DModeOnlyInTheTopView)
{
    make();
    choose("mnuView3D");
    const int before = gridDraws();
    choose("mnuViewGrid");
    // In 3D the side views are left out, so a single drawing is counted, the top view's.
    EXPECT_EQ(gridDraws() - before, 1);
    EXPECT_EQ(shownGrids(), (std::array<bool, 3>{false, false, true}));
    choose("mnuView3D");   // 2D again: the side views get their grid
    // The count runs from the same start: 1 for the top view in 3D and 2 more for the side views.
    // The top view's grid is not drawn a second time.
    EXPECT_EQ(gridDraws() - before, 3);
    EXPECT_EQ(shownGrids(), (std::array<bool, 3>{true, true, true}));
}

// Waits with the event loop running, since a timer's tick is an event and a plain sleep would hold
// it back. It lasts at least the given time.
void WaitMs(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST_F(EditorFixture, GridTimerDrawsOnceAfterSeveralZooms)
{
    make();
    // The load's own tick must be over first; otherwise its drawings would be counted below.
    WaitMs(300);   // the tick after the load
    EXPECT_FALSE(controls().timRaster().isActive());
    controls().chkGrid()->setValue(1);
    const int grids = gridDraws();
    // No events are processed in this loop, so the timer cannot tick between the zooms, however
    // slow the machine is. Each zoom removes the shown grid and leaves the timer running.
    for (int k = 0; k < 5; ++k) {
        ed->Zoom(QStringLiteral("+"));
        EXPECT_EQ(ed->statusText(), QStringLiteral("Grid: Waiting..."));
        EXPECT_TRUE(controls().timRaster().isActive());
    }
    EXPECT_EQ(gridDraws(), grids);
    EXPECT_EQ(shownGrids(), (std::array<bool, 3>{false, false, false}));
    const int before = controls().drawCount();
    WaitMs(400);
    // Five zooms end in one tick that draws one grid per view, so 3 are added and not 15. The
    // views themselves are redrawn once.
    EXPECT_EQ(gridDraws(), grids + 3);
    EXPECT_EQ(shownGrids(), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(controls().drawCount(), before + 1);
    EXPECT_FALSE(controls().timRaster().isActive());
}

TEST_F(EditorFixture, WithoutGridAZoomStartsNoTimer)
{
    make();
    // The timer may still be running from the load, so that tick is waited for before the check
    // can say anything about the zoom.
    WaitMs(300);
    ed->Zoom(QStringLiteral("+"));
    EXPECT_FALSE(controls().timRaster().isActive());
}

TEST_F(EditorFixture, ObjectVisibilityItems)
{
    make();
    // Slots 0 to 2 are in use and slot 3 is not, which lets the test tell "all objects" from "all
    // slots".
    for (int i = 0; i < 3; ++i) {
        uvo::test::Setup(st).scene().Objects[i].InUse = true;
        uvo::test::Setup(st).scene().Objects[i].TypeNo = QStringLiteral("1");
    }
    uvo::test::Choose(st).selection().SelectedObject = 1;
    choose("mnuObjVisible(1)");
    // The stored value is not the menu index: item 1, 25% visible, stores 2; fully visible is 0
    // and invisible is 3. Only the selected object changes.
    EXPECT_EQ(st.doc.scene().Objects[1].Visibility, 2);
    EXPECT_EQ(st.doc.scene().Objects[0].Visibility, 0);
    choose("mnuObjVisible(5)");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(st.doc.scene().Objects[i].Visibility, 3);
    // Hiding all objects passes over slots that are not in use, unlike making them all visible,
    // which is checked next.
    EXPECT_EQ(st.doc.scene().Objects[3].Visibility, 0);
    // "All 100% visible" covers every slot, also those not in use.
    uvo::test::Setup(st).scene().Objects[50].Visibility = 3;
    choose("mnuObjVisible(3)");
    for (int i : {0, 1, 2, 50}) EXPECT_EQ(st.doc.scene().Objects[i].Visibility, 0) << i;
}

TEST_F(EditorFixture, ObjectListAndHintBoxDesign)
{
    make();
    EXPECT_EQ(controls().icbObject()->toolTip(), QStringLiteral("Select object"));
    EXPECT_TRUE(controls().txtHelp()->isReadOnly());
    EXPECT_EQ(controls().txtHelp()->frameShape(), QFrame::NoFrame);
}

// ---- services for the start-up --------------------------------------------------------------

TEST_F(EditorFixture, RecentItemsFollowTheTags)
{
    make();
    st.RecentFileTags[0] = QStringLiteral("/work/house.uvo");
    // Writing the tag does not change the menu; the items follow when the change is announced.
    st.stateChanges.notify(StateChange::RecentFiles);
    EXPECT_TRUE(action(QStringLiteral("mnuRecent(0)"))->isVisible());
    // The items count from 1 and show only the file name. The full path is kept in the action's
    // data, since the name alone could not open the file.
    EXPECT_EQ(action(QStringLiteral("mnuRecent(0)"))->text(), QStringLiteral("&1 - house.uvo"));
    EXPECT_EQ(action(QStringLiteral("mnuRecent(0)"))->data().toString(), QStringLiteral("/work/house.uvo"));
    EXPECT_FALSE(action(QStringLiteral("mnuRecent(1)"))->isVisible());
}

TEST_F(EditorFixture, CloseBoxAsksTheSaveQuestionAndCancelKeepsTheWindow)
{
    make();
    uvo::test::Setup(st).scene().Objects[0].InUse = true;
    uvo::test::Setup(st).scene().Objects[0].TypeNo = QStringLiteral("1");
    // The scene has an object and counts as modified, so closing has something to ask about.
    uvo::test::SetModified(st);
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::Cancel; };
    ed->show();
    // The load has already recorded the message about the missing catalogue, so only the messages
    // added from here on count.
    const auto before = ui.messages.size();
    ed->close();
    EXPECT_EQ(ui.messages.size(), before + 1);  // the save question, once
    EXPECT_EQ(ui.messages.last(), st.text(634));
    // isVisible is meaningful here because the window was shown before; after a Cancel it must
    // still be open and no exit may have been asked for.
    EXPECT_TRUE(ed->isVisible());
    EXPECT_EQ(ui.quits, 0);
}

TEST_F(EditorFixture, ExitItemTakesTheExitPath)
{
    make();
    choose("mnuEnd");
    // The exit is counted by the recorder, once for the menu item. The exit path also writes the
    // window state into the settings, which are read back here.
    EXPECT_EQ(ui.quits, 1);
    EXPECT_EQ(settings->read(QStringLiteral("WindowState")), QStringLiteral("0"));
}

TEST_F(EditorFixture, HoverHintsOfTheToolBars)
{
    make();
    // The second hover must replace the first one's text, so the box shows the hint of the control
    // the pointer was over last.
    pointerOver(controls().Toolbar2());
    EXPECT_EQ(controls().txtHelp()->toPlainText(), QStringLiteral("Use the magnifying glass to zoom in and out."));
    pointerOver(controls().TbrObjects());
    EXPECT_EQ(controls().txtHelp()->toPlainText(), st.text(501));
}

TEST_F(EditorFixture, HintFileWithAMillionCharacterLineIsShownCut)
{
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    QFile f(dir.filePath(QStringLiteral("data/Hints.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1000000, 'w') + "\r\nWelcome to UVO.\r\n");
    f.close();
    make();
    const QStringList shown = controls().txtHelp()->toPlainText().split(QLatin1Char('\n'));
    // The second line is read below, so its presence is made sure of first. The file ends in a
    // line break, so an empty last line may follow.
    ASSERT_GE(shown.size(), 2);
    // A line over the limit is cut to exactly the limit and gets an ellipsis as one more
    // character. The cut is made per line, so the short line after it stays whole.
    EXPECT_EQ(shown[0], QString(kHintLineLimit, QLatin1Char('w')) + QChar(0x2026));
    EXPECT_EQ(shown[1], QStringLiteral("Welcome to UVO."));
    // The 19 characters are CR LF, the 15 of "Welcome to UVO." and the last CR LF, so the tag also
    // keeps the line ends as they were in the file.
    EXPECT_EQ(controls().txtHelpTag().size(), 1000000 + 19);  // the tag keeps the whole text

    // A hint set while the program runs is cut by the same rule as the one from the file: the
    // limit plus 1 for the ellipsis.
    ed->services().setHintText(QString(300000, QLatin1Char('h')));
    EXPECT_EQ(controls().txtHelp()->toPlainText().size(), kHintLineLimit + 1);
}

// The tool bars' pictures are the program's own, not the desktop's icon theme.
TEST_F(EditorFixture, TheToolBarPicturesComeFromTheProgram)
{
    make();
    // A control's 16 x 16 picture is the program's picture of that name.
    auto expectOwn = [](const QIcon& icon, const char* key, const QString& control) {
        // Without this picture the comparison would be between two empty images, so a missing
        // resource stops the check. Both sides are brought to one format, because the icon's image
        // may come back in another pixel format than the file's.
        const QImage own(QStringLiteral(":/mainwindow/") + QLatin1String(key) + QStringLiteral(".png"));
        ASSERT_FALSE(own.isNull()) << key;
        EXPECT_EQ(icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
                  own.convertToFormat(QImage::Format_ARGB32))
            << control.toStdString();
    };
    for (const char* key : {"new", "open", "save"}) {
        const QString n = QStringLiteral("Toolbar1.") + QLatin1String(key);
        auto* a = qobject_cast<QAction*>(controls().item(n));
        ASSERT_NE(a, nullptr) << key;
        expectOwn(a->icon(), key, n);
    }
    // The object buttons beside the object list.
    for (const auto& [button, key] : {std::pair{"butPrev", "prev"}, std::pair{"butNext", "next"},
                                      std::pair{"butDel", "delete"}, std::pair{"butDuplicate", "duplicate"}}) {
        // These are tool buttons and not actions, and their names differ from the picture names,
        // so each pair gives both.
        auto* b = qobject_cast<QToolButton*>(controls().item(QLatin1String(button)));
        ASSERT_NE(b, nullptr) << button;
        expectOwn(b->icon(), key, QLatin1String(button));
    }
    for (const char* key : {"zoomin", "zoomOut", "zoom1-1", "center"}) {
        auto* a = qobject_cast<QAction*>(controls().item(QStringLiteral("Toolbar2.") + QLatin1String(key)));
        ASSERT_NE(a, nullptr) << key;
        EXPECT_FALSE(a->icon().isNull()) << key;
        // The zoom bar's pictures are checked by size only: there must be exactly one, 20 x 20.
        EXPECT_EQ(a->icon().availableSizes(), QList<QSize>{QSize(20, 20)}) << key;
    }
}

// The splash's minimum time: the loop sleeps between what happens and still
// handles it, and the wait ends when the time is up.
TEST_F(EditorFixture, TheSplashWaitSleepsHandlesWhatComesAndEndsOnTime)
{
    make();
    struct Counting : test::RecordingUi {
        using RecordingUi::RecordingUi;
        // Counts the two ways the wait gives the loop a turn, asleep in waitForEvents and awake in
        // processEvents, and passes both on to the window's services, so real events are handled.
        int sleeps = 0, turns = 0;
        void waitForEvents(int maxMs) override
        {
            ++sleeps;
            window->waitForEvents(maxMs);
        }
        void processEvents() override
        {
            ++turns;
            window->processEvents();
        }
        // The clock is the window's too, so the start time taken below and the time the wait reads
        // can be compared.
        qint64 monotonicMs() const override { return window->monotonicMs(); }
    } counting(&ed->services());
    bool fired = false;
    QTimer::singleShot(50, [&] { fired = true; });
    // The start is moved 1300 ms into the past, so of the minimum of 1500 ms only 200 remain. The
    // timer above needs 50 ms and so falls within the wait.
    const qint64 start = ed->services().monotonicMs() - 1300;  // 200 ms are left
    SplashWait(counting, start);
    EXPECT_GE(ed->services().monotonicMs() - start, 1500);
    EXPECT_TRUE(fired);
    // A few rounds of three turns (one of them asleep), not a spinning loop.
    EXPECT_GE(counting.sleeps, 1);
    EXPECT_LE(counting.sleeps, 20);
    // Each round takes two awake turns and one asleep. A loop that never slept would fail the
    // check for at least one sleep, and one that slept too briefly would go over 20.
    EXPECT_EQ(counting.turns, 2 * counting.sleeps);
}

TEST_F(EditorFixture, PlacementInTwips)
{
    make();
    ed->services().setMainWindowWidth(9000);
    ed->services().setMainWindowHeight(7500);
    // The window has whole pixels, so the value read back may differ by up to one pixel's worth of
    // twips.
    EXPECT_NEAR(ed->services().mainWindowWidth(), 9000, Twips::perPixelX());
    EXPECT_NEAR(ed->services().mainWindowHeight(), 7500, Twips::perPixelY());
    // Stored values beyond the screen are brought within it.
    const QRect avail = ed->screen()->availableGeometry();
    // 2147483648 is one more than a 32-bit int can hold, and 3.4e38 is near the end of the float
    // range. Converting such a number to int is undefined in C++, so it has to be limited while it
    // is still a double.
    ed->services().setMainWindowWidth(2147483648.0);
    ed->services().setMainWindowHeight(1e7);
    ed->services().setMainWindowLeft(3.4e38);
    ed->services().setMainWindowTop(-1e30);
    EXPECT_EQ(ed->width(), avail.width());
    EXPECT_EQ(ed->height(), avail.height());
    // The window is now as large as the free screen area, so the only place where it fits is that
    // area's top left corner, for the far right value as well as for the far negative one.
    EXPECT_EQ(ed->pos(), avail.topLeft());
    ed->services().setMainWindowWidth(9000);
    ed->services().setMainWindowLeft(1e9);
    // With a smaller width the far right value puts the window's right edge at the screen's right
    // edge, so the whole width stays in view.
    EXPECT_EQ(ed->x() + ed->width(), avail.x() + avail.width());
    ed->services().fadeStep(100);
    // A fade step gives the blue part of the background directly; the end of the fade sets it to
    // 192, in the top view as well.
    EXPECT_EQ(controls().V(0)->backColor(), QColor(0, 0, 100));
    ed->services().endFade();
    EXPECT_EQ(controls().V(0)->backColor(), QColor(0, 0, 192));
    EXPECT_EQ(controls().V(2)->backColor(), QColor(0, 0, 192));
}

}  // namespace
}  // namespace uvo
