// The options dialog, the object order list, the report window and the about
// box as their openers show them.
#include "dialogs/frmabout.h"
#include "dialogs/frmobjlist.h"
#include "dialogs/frmoptions.h"
#include "dialogs/frmreport.h"
#include "platform/shellhelpers.h"
#include "platform/texts.h"
#include "widgets/changeonset.h"

#include "support/about_test_view.h"
#include "support/modal.h"
#include "support/objlist_test_view.h"
#include "support/options_test_view.h"
#include "support/recording_ui.h"
#include "support/report_test_view.h"
#include "support/state_test.h"
#include "support/test_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace uvo;

namespace {

struct CountingUi : test::RecordingUi {
    QString answer;  // the input box's answer
    // Title, prompt and preset are ignored, and the answer stays the same for later calls until a
    // test sets another. The report test uses it as the file name to save under.
    QString inputBox(const QString&, const QString&, const QString&) override { return answer; }
};

// Gives a test the state of StateTest with the recording ui in place of the main window. The ui is
// set twice in SetUp: as st.ui it takes the calls of the dialogs, and through watch it follows the
// changes of st.doc.
class DialogsTest : public test::StateTest {
protected:
    void SetUp() override
    {
        test::EnsureApp<QApplication>();
        StateTest::SetUp();
        st.ui = &ui;
        ui.watch(st.doc);
        // Not empty on purpose: a folder box that fell back on the program folder would show this
        // text and fail the isEmpty checks on an unset folder.
        st.AppPath = QStringLiteral("/opt/uvo");
    }
    // Runs `body` in the modal dialog of kind W that `opener` shows.
    template <typename W>
    void run(const std::function<void()>& opener, const std::function<void(W&)>& body)
    {
        // The body runs while the opener is still waiting for its dialog, so whatever stands after
        // run sees the state after the close. Both functions are done by then, which is why they
        // may capture locals by reference. A body may also end without closing its window, as the
        // ones that just read captions do.
        test::InModal<W>(opener, body);
    }
    static void esc(QWidget* w)
    {
        // sendEvent delivers the key to the widget at once instead of queuing it, so the caller
        // can check the effect on its next line. A press is enough; no release is sent.
        QKeyEvent ev(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &ev);
    }
    void addObject(const QString& name)
    {
        // The number of objects serves as the index of the next slot, so objects are appended:
        // with A and B in slots 0 and 1 the count is 2 and C goes into slot 2. This holds as long
        // as the used slots have no gap.
        ObjectRecord& o = uvo::test::Setup(st).scene().Objects[ObjectCount(uvo::test::Setup(st).scene())];
        o.InUse = true;
        o.ObjectName = name;
    }

    // Every folder label shows its whole text within the frame, left of its box.
    static void ExpectWholeFolderLabels(frmOptions& w)
    {
        const auto v = test::View(w);
        for (int i = 0; i < 7; ++i) {
            const QLabel* l = v.labPath[i];
            EXPECT_GE(l->x(), 0) << i;
            // The size hint is the width the whole text needs; a label narrower than that would
            // cut its caption off.
            EXPECT_GE(l->width(), l->sizeHint().width()) << i;
            // The added 1 lets label and box touch but not overlap. A label at x 10 with width 90
            // ends at 100: a box at 100 passes (100 < 101), a box at 99 fails (100 < 100).
            EXPECT_LT(l->x() + l->width(), v.txtPath[i]->x() + 1) << i;
            // The right edges are compared with that of row 0, so a box that starts further right
            // for a long caption must become narrower, not stick out.
            EXPECT_EQ(v.txtPath[i]->x() + v.txtPath[i]->width(), v.txtPath[0]->x() + v.txtPath[0]->width()) << i;
        }
    }

    CountingUi ui;
    QWidget owner;
};

}  // namespace

// ---- options ----

// A folder never set shows as not set, not as the program folder, and OK
// without a change stores nothing: no folder, no credits, no language.
TEST_F(DialogsTest, OptionsWithNoSettingsShowTheFoldersNotSetAndOkWithoutAChangeStoresNothing)
{
    run<frmOptions>([&] { ShowOptions(st, &owner); }, [&](frmOptions& w) {
        const auto v = test::View(w);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("UVO Options"));
        EXPECT_EQ(v.tbsOptions->tabText(1), QStringLiteral("Paths"));
        // The seven rows have a fixed order, and the tests address them by index: 0 UVO, 1 BGL, 2
        // API, 3 SCM, 4 CityBuilderOBJ, 5 texture0, 6 SCASM.
        for (int i = 0; i < 7; ++i) {
            EXPECT_TRUE(v.txtPath[i]->text().isEmpty()) << i;
            EXPECT_EQ(v.txtPath[i]->placeholderText(), QStringLiteral("not set")) << i;
            // The buddy ties the caption to its box, so a shortcut letter in the caption leads to
            // the box and a screen reader can name it.
            EXPECT_EQ(v.labPath[i]->buddy(), v.txtPath[i]);
        }
        EXPECT_EQ(v.labPath[5]->text(), QStringLiteral("FS Texture path (\\texture)"));
        EXPECT_EQ(v.butPath[0]->accessibleName(), QStringLiteral("Choose a folder for: UVO source file path (*.uvo)"));
        EXPECT_TRUE(v.optGenLang[0]->isChecked());
        // Button and description have crossed indexes: language button 0 shows description 1, and
        // language button 1 shows description 0, as the German test below checks from the other
        // side.
        EXPECT_TRUE(v.labLangDesc[1]->isVisible());
        EXPECT_FALSE(v.labLangDesc[0]->isVisible());
        EXPECT_TRUE(v.fraGeneral->isVisible());
        // Measured while the General page is the one in front, so the layout of the Paths page
        // must be settled before the user turns to it.
        ExpectWholeFolderLabels(w);
        v.butOK->click();
    });
    // contains is asked rather than read, because a key stored with an empty value reads the same
    // as a key that was not stored.
    for (const char* k : {"UVO", "BGL", "API", "SCM", "CityBuilderOBJ", "texture0", "SCASM", "Credits", "Language",
                          "OptBigToolbar"})
        EXPECT_FALSE(settings->contains(QString::fromLatin1(k))) << k;
    // After OK no instance is left loaded, so the opening below builds its controls from the
    // settings and not from what the last one held.
    EXPECT_EQ(FirstUse<frmOptions>::loaded(), nullptr);
    // Set by the user, a folder is stored with its final "/".
    run<frmOptions>([&] { ShowOptions(st, &owner); }, [&](frmOptions& w) {
        // Row 2 is the API folder. The text goes in without a final slash, and OK has to add it.
        test::View(w).txtPath[2]->setText(QStringLiteral("/out/api"));
        test::View(w).butOK->click();
    });
    EXPECT_EQ(settings->read(QStringLiteral("API")), QStringLiteral("/out/api/"));
    // API is missing from this list because it was just stored; the untouched rows must still have
    // no key, so OK writes by row and not the whole page.
    for (const char* k : {"UVO", "BGL", "SCM", "CityBuilderOBJ", "texture0", "SCASM", "Language"})
        EXPECT_FALSE(settings->contains(QString::fromLatin1(k))) << k;
}

TEST_F(DialogsTest, GermanAndOkStores4000AndTheFolderButtonFillsItsRow)
{
    // Stored before the dialog opens, so that row 6 starts with a text the test can clear.
    settings->write(QStringLiteral("SCASM"), QStringLiteral("/opt/scasm/"));
    ui.folderAnswer = QStringLiteral("/sim/texture");
    run<frmOptions>([&] { ShowOptions(st, &owner); }, [&](frmOptions& w) {
        const auto v = test::View(w);
        v.optGenLang[1]->click();
        EXPECT_TRUE(v.labLangDesc[0]->isVisible());
        EXPECT_FALSE(v.labLangDesc[1]->isVisible());
        v.butPath[5]->click();
        EXPECT_EQ(v.txtPath[5]->text(), QStringLiteral("/sim/texture"));
        EXPECT_EQ(ui.folderTitles, QStringList{QStringLiteral("Path")});
        EXPECT_EQ(v.txtPath[6]->text(), QStringLiteral("/opt/scasm/"));
        v.txtPath[6]->clear();
        v.butOK->click();
    });
    EXPECT_EQ(settings->read(QStringLiteral("Language")), QStringLiteral("4000"));
    EXPECT_EQ(settings->read(QStringLiteral("texture0")), QStringLiteral("/sim/texture/"));
    // OK updates the running options as well as the stored settings, so textures are looked for in
    // the new folder without a restart.
    EXPECT_EQ(st.opts.TexturePaths[0], QStringLiteral("/sim/texture/"));
    // An empty and a null QString compare equal, so the next check alone would also pass for a
    // missing key. This one proves that the emptied value was really written over the old folder.
    EXPECT_TRUE(settings->contains(QStringLiteral("SCASM")));
    EXPECT_EQ(settings->read(QStringLiteral("SCASM")), QString());  // emptied: not set, not the root folder
    // The next opening starts from the stored settings and the language running now.
    run<frmOptions>([&] { ShowOptions(st, &owner); }, [&](frmOptions& w) {
        EXPECT_EQ(test::View(w).txtPath[5]->text(), QStringLiteral("/sim/texture/"));
        // The stored language is already 4000, but LanguageOffset of the running program has not
        // changed, and the button follows that one.
        EXPECT_TRUE(test::View(w).optGenLang[0]->isChecked());
    });
}

TEST_F(DialogsTest, CancelStoresNothingButTheSpecialOptionsStayAsClicked)
{
    // Both options start opposite to what the clicks below make of them, so a click without effect
    // cannot pass unnoticed.
    st.opts.NoBltFeature = false;
    st.opts.MacroSymbolAllPoints = true;
    run<frmOptions>([&] { ShowOptions(st, &owner); }, [&](frmOptions& w) {
        const auto v = test::View(w);
        v.txtPath[0]->setText(QStringLiteral("/elsewhere"));
        v.txtCredits->setText(QStringLiteral("me"));
        v.butSpecialOptions->click();
        EXPECT_TRUE(v.fraSpecialOptions->isVisible());
        EXPECT_FALSE(v.chkSpecialOptions[2]->isChecked());
        EXPECT_TRUE(v.chkSpecialOptions[3]->isChecked());  // MinimizeMacroCode is on at every start
        // Only the frame's title is bold italic; every caption shows whole.
        for (QCheckBox* c : v.chkSpecialOptions) {
            EXPECT_FALSE(c->font().italic() || c->font().bold()) << c->text().toStdString();
            EXPECT_GE(c->width(), c->sizeHint().width()) << c->text().toStdString();
        }
        // The caption's needed width, counted from its left edge, must end before the combo box
        // begins, or the box would cover its end.
        EXPECT_LE(v.labSpecialOptions[1]->x() + v.labSpecialOptions[1]->sizeHint().width(), v.cmbSpecialOptions1->x());
        EXPECT_EQ(v.imgSpecialOptions->accessibleName(), QStringLiteral("Caution"));
        v.chkSpecialOptions[2]->click();                      // "No BitBlt in texture selection"
        v.chkSpecialOptions[1]->click();                      // "Use only ground points"
        v.cmbSpecialOptions1->setCurrentIndex(1);
        // Checked while the dialog is still open: a click on a special option goes straight into
        // st.opts. Cancel therefore has nothing to hold back here, unlike the folder and credits
        // boxes, which wait for OK.
        EXPECT_TRUE(st.opts.NoBltFeature);
        esc(&w);  // back from the special options
        EXPECT_FALSE(v.fraSpecialOptions->isVisible());
        // The first Esc leaves just the special options. If it closed the whole dialog, the click
        // on Cancel below would come too late.
        EXPECT_TRUE(w.isVisible());
        v.butCancel->click();
    });
    EXPECT_TRUE(st.opts.NoBltFeature);
    // Ticking "Use only ground points" clears MacroSymbolAllPoints: the box states the opposite of
    // the option, so true became false with one click.
    EXPECT_FALSE(st.opts.MacroSymbolAllPoints);
    // The type is the index of the chosen entry in the combo box, here 1.
    EXPECT_EQ(st.opts.MacroSymbolType, 1);
    EXPECT_TRUE(settings->read(QStringLiteral("UVO")).isEmpty());
    EXPECT_TRUE(settings->read(QStringLiteral("Credits")).isEmpty());
}

// While the special options cover the window, Tab and a screen reader reach
// only what they show; back gives the covered controls again.
TEST_F(DialogsTest, TheSpecialOptionsLeaveNoCoveredControlWithinReach)
{
    run<frmOptions>([&] { ShowOptions(st, &owner); }, [&](frmOptions& w) {
        const auto v = test::View(w);
        v.butSpecialOptions->click();
        // findChildren goes down through all levels, so controls nested in the covered pages are
        // looked at too. Hidden ones and those that take no focus are skipped; what remains must
        // lie inside the frame of the special options.
        for (QWidget* c : w.findChildren<QWidget*>()) {
            if (!c->isVisible() || c->focusPolicy() == Qt::NoFocus) continue;
            EXPECT_TRUE(v.fraSpecialOptions->isAncestorOf(c)) << c->accessibleName().toStdString();
        }
        EXPECT_FALSE(v.butOK->isVisible());
        EXPECT_FALSE(v.tbsOptions->isVisible());
        v.butSpecialOptionsBack->click();
        EXPECT_FALSE(v.fraSpecialOptions->isVisible());
        EXPECT_TRUE(v.tbsOptions->isVisible());
        // Going back must show just the page that was open before. Showing both page frames again
        // would leave the Paths page lying over or under General.
        EXPECT_TRUE(v.fraGeneral->isVisible());
        EXPECT_FALSE(v.fraPaths->isVisible());
        EXPECT_TRUE(v.butOK->isVisible());
        // A widget has the focus only in an active window. Where the test window is not activated,
        // the first half cannot become true, so the second half lets the check pass there.
        EXPECT_TRUE(v.butSpecialOptions->hasFocus() || !w.isActiveWindow());
        v.butOK->click();
    });
}

TEST_F(DialogsTest, TheCreditsLoseLineBreaksAlsoWhenPasted)
{
    run<frmOptions>([&] { ShowOptions(st, &owner); }, [&](frmOptions& w) {
        const auto v = test::View(w);
        EXPECT_EQ(v.Label2->buddy(), v.txtCredits);
        // insert puts the text in as one piece, as a paste does. Carriage return, line feed and
        // tab are taken out without a space in their place, so the two lines run together.
        v.txtCredits->insert(QStringLiteral("Kim Lee\r\nkim@example.org\t"));
        EXPECT_EQ(v.txtCredits->text(), QStringLiteral("Kim Leekim@example.org"));
        // Ten characters over the limit: 90 go in, the first 80 stay, and OK stores those 80.
        v.txtCredits->setText(QString(90, QLatin1Char('x')));
        EXPECT_EQ(v.txtCredits->text().size(), 80);
        v.butOK->click();
    });
    EXPECT_EQ(settings->read(QStringLiteral("Credits")), QString(80, QLatin1Char('x')));
}

// The credits are a line of every project file and macro, which hold only
// the characters of Windows-1252: others are dropped as they are typed or
// pasted, and a message names them.
TEST_F(DialogsTest, TheCreditsDropWhatAProjectCannotHoldAndSaySo)
{
    run<frmOptions>([&] { ShowOptions(st, &owner); }, [&](frmOptions& w) {
        const auto v = test::View(w);
        v.txtCredits->setFocus();
        // One key event per character, as from typing, so each refused letter is an input of its
        // own. The insert further down brings several in one go.
        for (const QChar c : QStringLiteral("Łukasz Ż.")) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(v.txtCredits, &press);
        }
        v.txtCredits->insert(QStringLiteral(", Łódź – „Ü“"));
        // The limit is the character set, not ASCII: ó, Ü, the dash and the low and high quotation
        // marks exist in Windows-1252 and stay, while Ł, Ż and ź go.
        EXPECT_EQ(v.txtCredits->text(), QStringLiteral("ukasz ., ód – „Ü“"));
        EXPECT_TRUE(ui.messages.isEmpty());  // said once the typing is done
        // The messages wait in the event loop, so that no box opens in the middle of an input;
        // this call lets them come up.
        QApplication::processEvents();
        // One message for each input that lost something: the two typed letters give one each, and
        // the inserted text gives a single message that names both of its letters in their order.
        EXPECT_EQ(ui.messages, (QStringList{st.text(2920).arg(QStringLiteral("Ł (U+0141)")),
                                            st.text(2920).arg(QStringLiteral("Ż (U+017B)")),
                                            st.text(2920).arg(QStringLiteral("Ł (U+0141), ź (U+017A)"))}));
        EXPECT_TRUE(ui.messages[0].startsWith(QStringLiteral("The characters Ł (U+0141) cannot be stored in project files")));
        v.butOK->click();
    });
    EXPECT_EQ(settings->read(QStringLiteral("Credits")), QStringLiteral("ukasz ., ód – „Ü“"));
}

// ---- object order ----

TEST_F(DialogsTest, UpOnTheSecondOfThreeObjectsAndClose)
{
    addObject(QStringLiteral("A"));
    addObject(QStringLiteral("B"));
    addObject(QStringLiteral("C"));
    // Outlines are kept in a second array under the object's slot number. Slot 1 belongs to B, and
    // the 6 points mark its outline so that the test can see it move along with the record.
    uvo::test::Setup(st).scene().CustomShapes[1].PointCount = 6;
    uvo::test::Choose(st).selection().SelectedObject = 2;
    run<frmObjList>([&] { ShowObjectList(st, &owner); }, [&](frmObjList& w) {
        const auto v = test::View(w);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Object list"));
        EXPECT_EQ(v.labInfo->text(), st.text(530));
        ASSERT_EQ(v.lstOrder->count(), 3);
        // C is selected in the main window, yet the list opens with no row highlighted; the
        // selection is not carried over.
        EXPECT_EQ(v.lstOrder->currentRow(), -1);
        EXPECT_TRUE(v.butUp->isEnabled());  // as designed until a row is highlighted
        v.lstOrder->setCurrentRow(1);
        // The info line shows the position counted from 1, then the name: row 1 gives "2. B", and
        // after the move up the same object reads "1. B".
        EXPECT_EQ(v.ObjInfoList->item(0)->text(), QStringLiteral("2. B"));
        v.butUp->click();
        EXPECT_EQ(v.lstOrder->item(0)->text(), QStringLiteral("B"));
        EXPECT_EQ(v.lstOrder->item(1)->text(), QStringLiteral("A"));
        EXPECT_EQ(v.lstOrder->currentRow(), 0);
        // The highlight went along to the top row, where a further step up is impossible.
        EXPECT_FALSE(v.butUp->isEnabled());
        EXPECT_TRUE(v.butDown->isEnabled());
        EXPECT_EQ(v.ObjInfoList->item(0)->text(), QStringLiteral("1. B"));
        // The order has changed, but the selection of the document still holds the old value 2; it
        // is set when the window closes, and so is the list of the main window.
        EXPECT_EQ(st.doc.selection().SelectedObject, 2);
        EXPECT_EQ(ui.listFills, 0);  // the main window follows at the close
        v.butClose->click();
    });
    EXPECT_EQ(st.doc.scene().Objects[0].ObjectName, QStringLiteral("B"));
    EXPECT_EQ(st.doc.scene().CustomShapes[0].PointCount, 6);  // the outline moved along
    EXPECT_EQ(ui.listFills, 1);
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);  // the moved object is selected
    EXPECT_TRUE(st.doc.modified());
    EXPECT_EQ(ui.draws, 1);
}

TEST_F(DialogsTest, TheCloseBoxAndEscRefreshTheMainWindowToo)
{
    addObject(QStringLiteral("A"));
    addObject(QStringLiteral("B"));
    // Two ways to leave the window without its Close button; the same round is run with each, as
    // both have to do what that button does.
    const std::function<void(frmObjList&)> ends[] = {[](frmObjList& w) { w.close(); },
                                                     [](frmObjList& w) { esc(&w); }};
    for (const auto& end : ends) {
        // The counters are set back for each round, so the 1 expected below belongs to this way of
        // closing alone.
        ui.listFills = ui.draws = 0;
        uvo::test::Choose(st).selection().SelectedObject = 1;
        run<frmObjList>([&] { ShowObjectList(st, &owner); }, [&](frmObjList& w) {
            test::View(w).lstOrder->setCurrentRow(0);
            // The first round turns A, B into B, A. The second takes the new top row, B, down
            // again and restores A, B. In both rounds the moved object ends in row 1, which is the
            // selection expected after the close.
            test::View(w).butDown->click();
            end(w);
        });
        EXPECT_EQ(ui.listFills, 1);
        EXPECT_EQ(ui.draws, 1);
        EXPECT_EQ(st.doc.selection().SelectedObject, 1);
    }
    EXPECT_EQ(st.doc.scene().Objects[0].ObjectName, QStringLiteral("A"));  // down twice
}

// The highlighted row is the selected one: a row selected as a screen reader
// selects it (the current row elsewhere, as the focus leaves it) is the one
// that moves and that the close selects; the focus alone highlights nothing.
TEST_F(DialogsTest, TheSelectedRowIsTheHighlightedOneHoweverItWasSelected)
{
    addObject(QStringLiteral("A"));
    addObject(QStringLiteral("B"));
    run<frmObjList>([&] { ShowObjectList(st, &owner); }, [&](frmObjList& w) {
        const auto v = test::View(w);
        // NoUpdate moves the current row without selecting it, which is the state a list is in
        // when the focus merely enters it.
        v.lstOrder->setCurrentRow(0, QItemSelectionModel::NoUpdate);  // the focus's current row
        EXPECT_EQ(v.ObjInfoList->count(), 0);
        // Selects row 1 while the current row stays 0. Code that asked for the current row would
        // now show and move A instead of B.
        v.lstOrder->item(1)->setSelected(true);
        EXPECT_EQ(v.ObjInfoList->item(0)->text(), QStringLiteral("2. B"));
        EXPECT_TRUE(v.butUp->isEnabled());
        // Row 1 is the last of two, so there is nothing below to change places with.
        EXPECT_FALSE(v.butDown->isEnabled());
        v.butUp->click();
        EXPECT_EQ(v.lstOrder->item(0)->text(), QStringLiteral("B"));
        EXPECT_TRUE(v.lstOrder->item(0)->isSelected());
        v.butClose->click();
    });
    EXPECT_EQ(st.doc.scene().Objects[0].ObjectName, QStringLiteral("B"));
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
}

TEST_F(DialogsTest, WithoutObjectsTheListIsEmptyAndTheButtonsDoNothing)
{
    run<frmObjList>([&] { ShowObjectList(st, &owner); }, [&](frmObjList& w) {
        const auto v = test::View(w);
        EXPECT_EQ(v.lstOrder->count(), 0);
        // With no row there is nothing to move; the clicks must not reach into the object array
        // with an index of -1.
        v.butUp->click();
        v.butDown->click();
        v.butClose->click();
    });
    // The close redraws the main window even when nothing was moved.
    EXPECT_EQ(ui.draws, 1);
    EXPECT_FALSE(st.doc.scene().Objects[0].InUse);
}

// ---- report ----

TEST_F(DialogsTest, TheReportShowsItsTextAndSavesWhatTheBoxHolds)
{
    QDir(tmp.path()).mkpath(QStringLiteral("proj"));
    uvo::test::SetFile(st, tmp.filePath(QStringLiteral("Tower.uvo")));
    QFile(st.doc.currentFile()).open(QIODevice::WriteOnly);
    // The report is saved to this folder under the name the input box gives. The project lies one
    // level higher, so a file saved beside the project would not be found below.
    settings->write(QStringLiteral("UVO"), tmp.filePath(QStringLiteral("proj/")));
    ui.answer = QStringLiteral("list.txt");
    run<frmReport>([&] { ShowReport(st, &owner, QStringLiteral("a.bmp\r\nb.bmp")); }, [&](frmReport& w) {
        const auto v = test::View(w);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Report"));
        // The text comes in with CR LF line ends, and the text box gives its lines back with LF
        // alone.
        EXPECT_EQ(v.txtReport->toPlainText(), QStringLiteral("a.bmp\nb.bmp"));
        EXPECT_TRUE(v.chkFileInfos->isChecked());
        EXPECT_EQ(v.butSave->text(), QStringLiteral("&Save"));
        EXPECT_GE(v.chkFileInfos->width(), v.chkFileInfos->sizeHint().width());
        EXPECT_LE(v.chkFileInfos->x() + v.chkFileInfos->width(), v.fraReport->width());
        // Together with the two checks above: the box keeps its whole caption, stays inside the
        // frame and begins to the right of the Save button.
        EXPECT_GT(v.chkFileInfos->x(), v.butSave->x() + v.butSave->width());
        // Added after the opening, so the saved file shows whether the box's present text is
        // written or the text the opener was given.
        v.txtReport->appendPlainText(QStringLiteral("c.bmp"));
        v.chkFileInfos->setChecked(false);
        v.butSave->click();
        EXPECT_TRUE(w.isVisible());
        v.butClose->click();
    });
    QFile f(tmp.filePath(QStringLiteral("proj/list.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The LF of the box becomes CR LF again, and the last line gets one too. With the file infos
    // switched off, nothing but the three lines is in the file.
    EXPECT_EQ(f.readAll(), QByteArray("a.bmp\r\nb.bmp\r\nc.bmp\r\n"));
    // Each report loads the window afresh: the box is checked again.
    run<frmReport>([&] { ShowReport(st, &owner, QString()); },
                   [&](frmReport& w) { EXPECT_TRUE(test::View(w).chkFileInfos->isChecked()); });
}

// ---- about ----

TEST_F(DialogsTest, TheAboutBoxShowsTheVersionAndOpensItsLinks)
{
    run<frmAbout>([&] { ShowAbout(st, &owner); }, [&](frmAbout& w) {
        const auto v = test::View(w);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("About UVO"));
        EXPECT_EQ(v.labVersion->text(), VersionText());
        EXPECT_EQ(v.labText[0]->text(), st.text(631));
        EXPECT_EQ(v.labText[3]->text(), st.text(632));
        EXPECT_FALSE(v.Image1->pixmap().isNull());
        EXPECT_EQ(v.Command1->text(), QStringLiteral("Close"));
        EXPECT_EQ(v.labLink[0]->text(), AboutHomePage());
        // The tool tip gives the target the click will open, which may differ from the caption.
        EXPECT_EQ(v.labLink[3]->toolTip(), QStringLiteral("mailto:uvo-support@tarnwick.example"));
        EXPECT_EQ(v.labLink[0]->cursor().shape(), Qt::UpArrowCursor);
        EXPECT_EQ(v.Image1->accessibleName(), st.text(2808));
        v.labLink[0]->click();
        v.labLink[3]->click();
        v.Command1->click();
    });
    // An ASSERT, as the next two lines index into the list and must not run on a shorter one.
    ASSERT_EQ(ui.urls.size(), 2);
    EXPECT_EQ(ui.urls[0], QUrl(QStringLiteral("https://uvo.example.org/")));
    EXPECT_EQ(ui.urls[1], QUrl(QStringLiteral("mailto:uvo-support@tarnwick.example")));
    EXPECT_TRUE(ui.messages.isEmpty());
    // A link the desktop will not open gives the link opener's message.
    ui.urlAnswer = false;
    // urls is not looked at again; what counts is the single message, and that the earlier
    // successful clicks added none.
    run<frmAbout>([&] { ShowAbout(st, &owner); }, [&](frmAbout& w) { test::View(w).labLink[0]->click(); });
    EXPECT_EQ(ui.messages, QStringList{LinkFailureText()});
}

TEST_F(DialogsTest, TheDialogsInGerman)
{
    // Set before the openers run: the dialogs take their captions from the language in force when
    // they are opened.
    st.LanguageOffset = kGermanOffset;
    run<frmAbout>([&] { ShowAbout(st, &owner); }, [&](frmAbout& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Über UVO"));
        EXPECT_EQ(test::View(w).Command1->text(), QStringLiteral("Schliessen"));
        // the credit line is ours
        EXPECT_EQ(test::View(w).labText[1]->text(), QStringLiteral("Freeware von Tarnwick"));
    });
    run<frmOptions>([&] { ShowOptions(st, &owner); }, [&](frmOptions& w) {
        const char* labels[] = {"Source file path (*.uvo)",    "Szeneriepfad (*.bgl)",
                                "API Makro Verzeichnis (*.api)", "ASD Makro Verzeichnis (*.scm)",
                                "Citybuilder OBJ Dateien (*.obj)", "Texturen (\\texture)",
                                "SCASM Pfad (scasm.exe)"};
        // The same row order as in the English test; fromUtf8 keeps the captions independent of
        // the compiler's character set.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(test::View(w).labPath[i]->text(), QString::fromUtf8(labels[i]));
        // Repeated for German because the captions differ in length, and the widths must fit these
        // as well.
        ExpectWholeFolderLabels(w);
        EXPECT_TRUE(test::View(w).optGenLang[1]->isChecked());
        EXPECT_EQ(w.windowTitle(), QStringLiteral("UVO Options"));  // fixed in both languages
    });
    addObject(QStringLiteral("A"));
    run<frmObjList>([&] { ShowObjectList(st, &owner); }, [&](frmObjList& w) {
        EXPECT_EQ(test::View(w).butUp->text(), QStringLiteral("Nach &oben"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Objektauflistung"));
    });
}
