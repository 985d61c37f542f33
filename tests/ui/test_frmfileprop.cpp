// The project settings dialog as ShowFileProperties opens it: its tabs, the
// scale slider's text, the corrections of its boxes, OK and Cancel, "Save as
// default", the picture chooser and the configuration assistant's ticks.
#include "dialogs/frmfileprop.h"
#include "platform/texts.h"

#include "support/fileprop_test_view.h"
#include "support/files.h"
#include "support/locale_scope.h"
#include "support/modal.h"
#include "support/recording_ui.h"
#include "support/state_test.h"
#include "support/test_app.h"

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Stands in for the program's user interface while a dialog runs. File choosers and message boxes
// return at once with answers the test prepared, so nothing waits for a user. The fixture hands
// its address to st.ui, and a test may change the answers in the middle of an open dialog.
struct SettingsUi : test::RecordingUi {
    // Returned for every file chooser, whatever kind is asked for. It stays set until a test
    // replaces it, so set it before clicking the button that opens the chooser.
    QString pick;
    // Answers for successive message boxes, taken from the front, one per box.
    std::deque<MsgResult> script;
    int processed = 0;
    QString openFileDialog(FileDialogKind, const QString&, const QString&) override { return pick; }
    // The text is recorded before the answer is chosen, so messages also holds boxes that no
    // script foresaw. With an empty script the answer is Cancel; calling front() on an empty deque
    // would be undefined.
    MsgResult messageBoxWithDefault(const QString& text, MsgButtons, MsgIcon, const QString&, MsgResult) override
    {
        messages << text;
        if (script.empty()) return MsgResult::Cancel;
        // Copied rather than bound to a reference, because pop_front destroys the element that
        // front() refers to.
        const MsgResult r = script.front();
        script.pop_front();
        return r;
    }
    // Only counts the call and runs no events. A test that needs posted events to run has to call
    // QApplication::processEvents itself.
    void processEvents() override { ++processed; }
};

// Gives each test a project with known names and a known texture folder, and opens the dialog
// modally over it. Tests prepare the project through Setup(st) and read the outcome from
// st.doc.project() once open() has returned.
class ProjectSettingsTest : public test::StateTest {
protected:
    void SetUp() override
    {
        test::EnsureApp<QApplication>();
        StateTest::SetUp();
        st.ui = &ui;
        ui.watch(st.doc);
        // Written through Setup and not through the dialog. The first test expects modified() to
        // be false at its end, so these writes must not count as edits.
        uvo::test::Setup(st).project().ProjectName = QStringLiteral("Harbour");
        uvo::test::Setup(st).project().DesignerName = QStringLiteral("Ann");
        // Entry 1 is the project's texture folder, which the dialog shows in txtFileInfo[3] and
        // saves as the setting "texture1". Stored values end with a slash.
        st.opts.TexturePaths[1] = QStringLiteral("/proj/tex/");
    }
    // Opens the dialog on `tab` and runs `body` in it.
    void open(int tab, const std::function<void(frmFileProp&)>& body)
    {
        // The first callable blocks in the modal dialog while the second runs inside it. Checks on
        // the dialog therefore belong in the body, and checks on what was stored belong after
        // open(). Tabs count from 1 here, while the tab bar counts from 0.
        test::InModal<frmFileProp>([&] { ShowFileProperties(st, &owner, tab); }, body);
    }
    // Delivers a key press straight to the widget, with no release, and returns once it has been
    // handled. The event may live on the stack because sendEvent does not take ownership.
    static void key(QWidget* to, int k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &press);
    }

    // The tests compare English texts with a decimal point, such as "Scale: 0.25". As the first
    // member it is constructed before ui and owner and destroyed after them.
    test::LocaleScope english{QLocale(QLocale::English, QLocale::UnitedStates)};
    SettingsUi ui;
    QWidget owner;
};

}  // namespace

// Opens the four tabs in turn, then the picture tab again with the east view chosen, and checks
// that looking alone leaves the project unmodified.
TEST_F(ProjectSettingsTest, EachTabOpensItsFrameAndTheEastViewRelabelsTheBoxes)
{
    // Set before the dialog opens, which reads it to tick optBgVindex[1]. In this view the X box
    // holds the north-south position and the Y box the height, so both labels change.
    uvo::test::Setup(st).project().BgViewIndex = 1;
    // Object names in tab order: entry i belongs to tab i + 1. They must match the dialog's own
    // names, since findChild returns null for an unknown one.
    const char* frames[] = {"fraOptions", "fraBgImage", "fraSCM", "fraFileInfo"};
    for (int tab = 1; tab <= 4; ++tab)
        open(tab, [&](frmFileProp& w) {
            const auto v = test::View(w);
            EXPECT_EQ(v.TabStrip1->currentIndex(), tab - 1);
            // Exactly one frame may be visible. For tab 3 that is i = 2, "fraSCM", and the other
            // three must be hidden.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(w.findChild<QGroupBox*>(QLatin1String(frames[i]))->isVisible(), i == tab - 1) << tab;
        });
    // With the four openings of the loop this is the fifth, hence the minimum of 5 for the
    // processed count below.
    open(2, [&](frmFileProp& w) {
        const auto v = test::View(w);
        EXPECT_TRUE(v.optBgVindex[1]->isChecked());
        EXPECT_EQ(v.labBGX->text(), QStringLiteral("Y ( - South / + North)"));
        EXPECT_EQ(v.labBGY->text(), QStringLiteral("Z (Height)"));
        // The buddy stays the X box although the label now speaks of Y, so the relabelling changes
        // the text and not the box it belongs to.
        EXPECT_EQ(v.labBGX->buddy(), v.txtBGX);
        EXPECT_EQ(v.optBgVindex[2]->text(), QStringLiteral("Top view"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Project Settings"));
        EXPECT_EQ(v.TabStrip1->tabText(1), QStringLiteral("Background image (map)"));
        EXPECT_EQ(v.txtBGWidth->text(), QStringLiteral("100"));  // a width of 0
    });
    // Closing lets the pending events run (the main window then draws its
    // views); nothing was changed, so the document tells nothing and the
    // project stays unmodified.
    EXPECT_GE(ui.processed, 5);
    EXPECT_EQ(ui.draws, 0);
    EXPECT_FALSE(st.doc.modified());
}

// In the values checked here the scale is 2 to the power of (slider - 16), and the units per metre
// are its inverse. Slider 10 gives 1/64 = 0.015625 and 64 units; slider 17 gives 2 and 0.5 units.
TEST_F(ProjectSettingsTest, TheSliderTellsTheScaleAndOkStoresIt)
{
    open(1, [&](frmFileProp& w) {
        const auto v = test::View(w);
        // The fixture's project has a fixed scale unless a test changes it, so the slider's frame
        // shows and the one with the number box is hidden.
        EXPECT_TRUE(v.optScale[1]->isChecked());
        EXPECT_TRUE(v.fraFixedScale->isVisible());
        EXPECT_FALSE(v.fraNormalScale->isVisible());
        EXPECT_EQ(v.labScale[0]->text(), QStringLiteral("1 meter is equivalent to 4 units. Scale: 0.25"));
        v.sldScale->setValue(10);
        EXPECT_EQ(v.labScale[0]->text(), QStringLiteral("1 meter is equivalent to 64 units. Scale: 0.015625"));
        v.sldScale->setValue(17);
        EXPECT_EQ(v.labScale[0]->text(), QStringLiteral("1 meter is equivalent to 0.5 units. Scale: 2"));
        v.sldScale->setValue(13);
        // Switching to the normal scale and back must not lose the slider's position: 13 is set
        // before the detour and is expected in the project after OK.
        v.optScale[0]->click();
        EXPECT_TRUE(v.fraNormalScale->isVisible());
        v.optScale[1]->click();
        v.butOK->click();
    });
    EXPECT_EQ(st.doc.project().ScaleExponent, 13);
    // Slider 13 gives 2 to the power of -3, which is 0.125 metres per unit.
    EXPECT_FLOAT_EQ(st.doc.project().MetresPerUnit, 0.125f);
    EXPECT_TRUE(st.doc.project().FixedScale);
    // The three macro options are remembered for new projects at every OK.
    for (const char* k : {"OptFs2kLoadBitmap", "OptFs2kNoShadowCorrection", "OptNoVectorJump"})
        EXPECT_EQ(settings->read(QString::fromLatin1(k)), QStringLiteral("False")) << k;
}

// Shows two moments of correction: when a box loses the focus, and when Enter accepts the dialog
// while the box still has it.
TEST_F(ProjectSettingsTest, CorrectionsOnLeavingABoxAndOnEnter)
{
    open(2, [&](frmFileProp& w) {
        const auto v = test::View(w);
        QApplication::setActiveWindow(&w);  // the focus moves only in the active window
        // The X box needs the focus first, otherwise moving to the Y box would not make it lose
        // anything and no correction would run.
        v.txtBGX->setFocus();
        v.txtBGX->setText(QStringLiteral("west"));
        v.txtBGY->setFocus();  // the X box loses the focus
        EXPECT_EQ(v.txtBGX->text(), QStringLiteral("0"));
        // A valid number is the counterpart to "west": leaving the box must not alter it.
        v.txtBGY->setText(QStringLiteral("55"));
        v.txtBGWidth->setFocus();
        EXPECT_EQ(v.txtBGY->text(), QStringLiteral("55"));
        // The focus stays in this box until Enter is sent, so the correction from 0 to 100 cannot
        // rely on the box being left.
        v.txtBGWidth->setText(QStringLiteral("0"));
        // OK with Enter from inside the width box stores 100.
        key(v.txtBGWidth, Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(st.doc.project().BgX, 0);
    EXPECT_EQ(st.doc.project().BgY, 55);
    EXPECT_EQ(st.doc.project().BgWidth, 100);
}

TEST_F(ProjectSettingsTest, ADefaultScaleThatIsNoNumberBecomesOne)
{
    // Has to precede open(), because the dialog picks the visible scale frame from the project
    // when it opens.
    uvo::test::Setup(st).project().FixedScale = false;
    open(1, [&](frmFileProp& w) {
        const auto v = test::View(w);
        EXPECT_TRUE(v.fraNormalScale->isVisible());
        EXPECT_EQ(v.txtNormalScale->text(), QStringLiteral("1"));
        v.txtNormalScale->setText(QStringLiteral("abc"));
        // A programmatic click() does not move the focus, so it is OK itself that has to turn
        // "abc" into 1 here.
        v.butOK->click();
        EXPECT_EQ(v.txtNormalScale->text(), QStringLiteral("1"));
    });
    EXPECT_FLOAT_EQ(st.doc.project().DefScale, 1.0f);
    EXPECT_FALSE(st.doc.project().FixedScale);
}

TEST_F(ProjectSettingsTest, ATypedNumberBeyondSixteenBitsIsRefusedOnOk)
{
    open(2, [&](frmFileProp& w) {
        const auto v = test::View(w);
        // 99999 is above 32767, the largest signed 16-bit value. setText puts it in without any
        // key press, so the check under test is the one made by OK.
        v.txtBGY->setText(QStringLiteral("99999"));
        v.butOK->click();
        EXPECT_TRUE(w.isVisible());  // refused: the dialog stays
        ASSERT_EQ(ui.messages.size(), 1);
        // The message names the box by its current label. In this view "Y ( - South / + North)"
        // belongs to the Y box, while in the east view the same text stands at the X box.
        EXPECT_EQ(ui.messages[0], QStringLiteral("Value Y ( - South / + North) must be within -32768 and 32767"));
        // The refusal leaves the dialog usable: the number is replaced in the same opening and a
        // second OK goes through.
        v.txtBGY->setText(QStringLiteral("99"));
        v.butOK->click();
    });
    EXPECT_EQ(st.doc.project().BgY, 99);
}

// "Save as default" writes settings at once, whereas the project changes only with OK. Cancelling
// after it must therefore keep the first and drop the second.
TEST_F(ProjectSettingsTest, CancelAfterSaveAsDefaultKeepsTheDefaultsOnly)
{
    // A copy, not a reference, so that it still holds the old description after the dialog has
    // run.
    const ProjectHeader before = st.doc.project();
    open(4, [&](frmFileProp& w) {
        const auto v = test::View(w);
        EXPECT_EQ(v.txtFileInfo[1]->text(), QStringLiteral("Harbour"));
        EXPECT_EQ(v.labFileInfo[3]->buddy(), v.txtFileInfo[3]);
        v.txtFileInfo[0]->setText(QStringLiteral("A description"));
        v.txtFileInfo[1]->setText(QStringLiteral("Quay"));
        v.txtFileInfo[2]->setText(QStringLiteral("Bo"));
        v.txtFileInfo[3]->setText(QStringLiteral("/new/tex"));
        // Saving also completes the folder in the box with its final slash, before the dialog
        // closes.
        v.butFileInfo->click();
        EXPECT_EQ(v.txtFileInfo[3]->text(), QStringLiteral("/new/tex/"));
        v.butCancel->click();
    });
    EXPECT_EQ(settings->read(QStringLiteral("DefaultProjectName")), QStringLiteral("Quay"));
    EXPECT_EQ(settings->read(QStringLiteral("DefaultDesignerName")), QStringLiteral("Bo"));
    EXPECT_EQ(settings->read(QStringLiteral("texture1")), QStringLiteral("/new/tex/"));
    // The texture folder lives in the options and not in the project, so the new value survives
    // Cancel along with the defaults.
    EXPECT_EQ(st.opts.TexturePaths[1], QStringLiteral("/new/tex/"));
    EXPECT_EQ(st.doc.project().MacroDescription, before.MacroDescription);
    EXPECT_EQ(st.doc.project().ProjectName, QStringLiteral("Harbour"));
    EXPECT_EQ(st.doc.project().DesignerName, QStringLiteral("Ann"));
    // Reopening shows the project's values, not the cancelled edits.
    open(4, [&](frmFileProp& w) {
        const auto v = test::View(w);
        // A null QString compares equal to an empty one, so this checks only that the box has no
        // text.
        EXPECT_EQ(v.txtFileInfo[0]->text(), QString());
        EXPECT_EQ(v.txtFileInfo[1]->text(), QStringLiteral("Harbour"));
    });
    EXPECT_TRUE(settings->read(QStringLiteral("OptNoVectorJump")).isEmpty());  // Cancel stores nothing
}

TEST_F(ProjectSettingsTest, TheFolderButtonFillsTheTextureFolder)
{
    ui.folderAnswer = QStringLiteral("/sim/texture");
    open(4, [&](frmFileProp& w) {
        const auto v = test::View(w);
        v.butPath3->click();
        EXPECT_EQ(ui.folderTitles, QStringList{QStringLiteral("Path")});
        // The chosen folder enters the box without a final slash; OK adds it when storing, as the
        // last check of this test shows.
        EXPECT_EQ(v.txtFileInfo[3]->text(), QStringLiteral("/sim/texture"));
        EXPECT_EQ(v.butPath3->accessibleName(), QStringLiteral("Choose a folder for: Project texture path"));
        ui.folderAnswer.clear();  // cancelled: unchanged
        v.butPath3->click();
        EXPECT_EQ(v.txtFileInfo[3]->text(), QStringLiteral("/sim/texture"));
        v.butOK->click();
    });
    EXPECT_EQ(st.opts.TexturePaths[1], QStringLiteral("/sim/texture/"));
}

// The description, the names, the SCM type and the texture folder are lines
// of the project file, which holds only the characters of Windows-1252:
// others are dropped as they are typed or pasted, and a message names them;
// a folder or a picture whose name the file cannot hold is refused when it
// is chosen.
TEST_F(ProjectSettingsTest, WhatAProjectFileCannotHoldIsRefusedWhereItEnters)
{
    // Ł and ą are outside Windows-1252, while the file name "mapa.bmp" is plain. A message about
    // the picture must therefore name the folder's two letters only.
    const QString polish = tmp.filePath(QStringLiteral("Łąka"));
    QDir().mkpath(polish);
    const QString picture = polish + QStringLiteral("/mapa.bmp");
    QImage map(40, 20, QImage::Format_RGB32);
    map.fill(Qt::red);
    // The picture is a valid one, so its later refusal can come only from its path and not from
    // its content.
    ASSERT_TRUE(map.save(picture, "BMP"));
    open(4, [&](frmFileProp& w) {
        const auto v = test::View(w);
        QLineEdit* boxes[] = {v.txtFileInfo[0], v.txtFileInfo[1], v.txtFileInfo[2], v.txtFileInfo[3]};
        for (QLineEdit* box : boxes) {
            box->clear();
            box->setFocus();
            // One key event per letter, as in typing. The edit takes the letter from the event's
            // text, so the key code does not matter. Of the seven letters ł is dropped, leaving
            // "Wrocaw".
            for (const QChar c : QStringLiteral("Wrocław")) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(box, &press);
            }
            EXPECT_EQ(box->text(), QStringLiteral("Wrocaw"));
        }
        v.txtscmType->clear();
        // insert() brings the whole text at once, as pasting does. The sign ∞ and the line break
        // both vanish, so "Hangar " and "1" join to "Hangar 1", but the message names only ∞.
        v.txtscmType->insert(QStringLiteral("Hangar ∞\r\n1"));
        EXPECT_EQ(v.txtscmType->text(), QStringLiteral("Hangar 1"));
        // Events have to run for real before the messages are counted.
        QApplication::processEvents();
        // One message for each of the four boxes and one for the SCM type, in the order of entry;
        // the last is therefore at index 4.
        ASSERT_EQ(ui.messages.size(), 5);
        EXPECT_EQ(ui.messages[0], st.text(2920).arg(QStringLiteral("ł (U+0142)")));
        EXPECT_EQ(ui.messages[4], st.text(2920).arg(QStringLiteral("∞ (U+221E)")));

        ui.messages.clear();
        ui.folderAnswer = polish;
        v.butPath3->click();
        // A refused folder leaves the box as it was, with the text typed earlier.
        EXPECT_EQ(v.txtFileInfo[3]->text(), QStringLiteral("Wrocaw"));
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0], st.text(2921).arg(polish, QStringLiteral("Ł (U+0141), ą (U+0105)")));
        v.butOK->click();
    });
    EXPECT_EQ(st.doc.project().MacroDescription, QStringLiteral("Wrocaw"));
    EXPECT_EQ(st.doc.project().ScmType, QStringLiteral("Hangar 1"));
    EXPECT_EQ(st.opts.TexturePaths[1], QStringLiteral("Wrocaw/"));

    // Cleared so that the count in the next opening covers only the picture's message.
    ui.messages.clear();
    open(2, [&](frmFileProp& w) {
        const auto v = test::View(w);
        ui.pick = picture;
        v.butBackGroundLoad->click();
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0], st.text(2921).arg(picture, QStringLiteral("Ł (U+0141), ą (U+0105)")));
        EXPECT_TRUE(v.labBGFileName->text().isEmpty());
        EXPECT_TRUE(v.ImgPreview->pixmap().isNull());
        v.butOK->click();
    });
    // OK after the refusal must not store the path that was turned down.
    EXPECT_TRUE(st.doc.project().BgFile.isEmpty());
}

TEST_F(ProjectSettingsTest, ThePictureChooserAndThePreview)
{
    const QString good = tmp.filePath(QStringLiteral("map.bmp"));
    QImage map(40, 20, QImage::Format_RGB32);
    map.fill(Qt::red);
    ASSERT_TRUE(map.save(good, "BMP"));
    // Named like a picture but holding plain text, so the extension alone must not be enough to
    // accept it.
    const QString text = tmp.filePath(QStringLiteral("readme.bmp"));
    test::PutFile(text, "text");
    open(2, [&](frmFileProp& w) {
        const auto v = test::View(w);
        EXPECT_FALSE(v.chkBackGroundShow->isChecked());
        ui.pick = text;
        v.butBackGroundLoad->click();
        EXPECT_EQ(ui.messages.last(), st.text(659));
        EXPECT_TRUE(v.labBGFileName->text().isEmpty());
        EXPECT_FALSE(v.chkBackGroundShow->isChecked());
        EXPECT_TRUE(v.ImgPreview->pixmap().isNull());
        ui.pick = good;
        v.butBackGroundLoad->click();
        EXPECT_EQ(v.labBGFileName->text(), good);
        // Loading a picture ticks "show" by itself; the failed attempt before it left the box
        // unticked.
        EXPECT_TRUE(v.chkBackGroundShow->isChecked());
        EXPECT_FALSE(v.ImgPreview->pixmap().isNull());
        v.butOK->click();
    });
    EXPECT_EQ(st.doc.project().BgFile, good);
    EXPECT_TRUE(st.doc.project().BgVisible);
    // A project whose picture cannot be loaded shows an empty preview, not the last picture.
    uvo::test::Setup(st).project().BgFile = tmp.filePath(QStringLiteral("lost.bmp"));
    open(2, [&](frmFileProp& w) {
        const auto v = test::View(w);
        EXPECT_TRUE(v.ImgPreview->pixmap().isNull());
        // Only the preview is empty. The path of the lost picture stays visible and stays in the
        // project.
        EXPECT_EQ(v.labBGFileName->text(), st.doc.project().BgFile);
    });
}

TEST_F(ProjectSettingsTest, TheAssistantsTicksReachTheProjectOnlyWithOk)
{
    // Cancel comes first on purpose of the checks: after an OK round the project would already
    // hold true, and the Cancel round could no longer expect false.
    for (bool ok : {false, true}) {
        // Assigned anew in each round, so no unused answer from the round before can shift the
        // order of the four.
        ui.script = {MsgResult::Ok, MsgResult::No, MsgResult::Yes, MsgResult::No};  // FS2000, no VectorJump
        open(3, [&](frmFileProp& w) {
            const auto v = test::View(w);
            EXPECT_EQ(v.butAssistant->text(), QStringLiteral("Configuration Assistant"));
            // Returns after the assistant has asked all its questions, since the scripted boxes
            // answer at once; the ticks can be read directly afterwards.
            v.butAssistant->click();
            EXPECT_TRUE(v.chkfs2k[0]->isChecked());
            EXPECT_TRUE(v.chkfs2k[1]->isChecked());
            EXPECT_TRUE(v.chkfs2k[2]->isChecked());
            EXPECT_FALSE(v.chkNoShadows->isChecked());
            (ok ? v.butOK : v.butCancel)->click();
        });
        EXPECT_EQ(st.doc.project().NoVectorJump, ok);
        // Becomes true although chkNoShadows is not ticked, so the two must not be taken for the
        // same option.
        EXPECT_EQ(st.doc.project().NoShadowCorrection, ok);
        EXPECT_EQ(st.doc.project().UseLoadBitmap, ok);
    }
}

TEST_F(ProjectSettingsTest, TheCloseBoxDiscardsLikeCancelAndTheNextOpeningMakesItAnew)
{
    open(4, [&](frmFileProp& w) {
        const auto v = test::View(w);
        v.txtFileInfo[2]->setText(QStringLiteral("Changed"));
        w.close();
    });
    EXPECT_EQ(st.doc.project().DesignerName, QStringLiteral("Ann"));
    // Runs the deletion that closing has put off. Deferred deletes need an event loop or this
    // explicit call; without it the old dialog could still be loaded at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FirstUse<frmFileProp>::loaded(), nullptr);
    open(4, [&](frmFileProp& w) { EXPECT_EQ(test::View(w).txtFileInfo[2]->text(), QStringLiteral("Ann")); });
}
