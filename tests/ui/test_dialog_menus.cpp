// The main window's menu items, tab and assistant fixes that open the
// shape editor and the dialogs, chosen as a person chooses them, and the
// help buttons of the dialogs.
#include "dialogs/frmabout.h"
#include "dialogs/frmassist.h"
#include "dialogs/frmcustobj.h"
#include "dialogs/frmfileprop.h"
#include "dialogs/frmobjlist.h"
#include "dialogs/frmoptions.h"
#include "dialogs/frmreport.h"
#include "export/assistant.h"
#include "mainwindow/editor.h"
#include "platform/texts.h"

#include "support/custobj_test_view.h"
#include "support/editor_test_view.h"
#include "support/fileprop_test_view.h"
#include "support/files.h"
#include "support/assist_test_view.h"
#include "support/modal.h"
#include "support/objlist_test_view.h"
#include "support/recording_ui.h"
#include "support/report_test_view.h"
#include "support/state_test.h"
#include "support/test_app.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Fixture that runs a real Editor over the shared state st, with a RecordingUi standing in as
// st.ui so that opened URLs and messages can be read back. Tests write objects straight into st,
// trigger a menu item, tab or button, and inspect the resulting dialog inside modal().
class DialogMenusTest : public test::StateTest {
protected:
    void SetUp() override
    {
        // Qt widgets need an existing QApplication, so this comes before the Editor is built.
        test::EnsureApp<QApplication>();
        StateTest::SetUp();
        // A program folder with the help pages the dialogs open.
        QDir(tmp.path()).mkpath(QStringLiteral("program/help"));
        st.AppPath = tmp.filePath(QStringLiteral("program"));
        // The four names match the pages the help-button test expects; a dialog added there needs
        // its page here too.
        for (const char* page : {"objcust.htm", "prjsettings.htm", "konfigurieren.htm", "objlist.htm"})
            test::PutFile(st.AppPath + QStringLiteral("/help/") + QLatin1String(page), "<html><title>page</title></html>");
        ed = std::make_unique<Editor>(st);
        // The recorder points at the editor's services, so the Editor has to exist first, and
        // st.ui is set before FormLoad runs.
        ui.window = &ed->services();
        st.ui = &ui;
        ui.watch(st.doc);
        ed->FormLoad();
        // Drops whatever loading recorded, so a later check for no messages covers only the test's
        // own actions.
        ui.messages.clear();
        // TypeNo counts this list from one: "1" is the cube and "2" the custom type.
        test::UseTypes(st, {"cube", "custom"});
    }
    void TearDown() override
    {
        // The recorder is a member of this fixture and dies before the inherited state, so the
        // pointer to it is cleared here.
        st.ui = nullptr;
        ed.reset();
    }
    void choose(const char* name)
    {
        // The cast gives null both for an unknown name and for an item that is not a QAction. The
        // assertion then leaves only choose(), and the calling test carries on.
        auto* a = qobject_cast<QAction*>(test::View(ed).item(QString::fromLatin1(name)));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    // Runs opener and hands body the dialog it brought up, or null when none appeared. A failed
    // ASSERT inside body returns from that lambda only, so checks after modal() still run.
    void modal(const std::function<void()>& opener, const std::function<void(QWidget*)>& body)
    {
        test::InModal(opener, body);
    }

    test::RecordingUi ui;
    std::unique_ptr<Editor> ed;
};

}  // namespace

TEST_F(DialogMenusTest, TheProjectAndViewItemsOpenTheProjectSettingsOnTheirTabs)
{
    // Each item is paired with the zero-based tab it must bring to the front; all four share one
    // dialog class.
    const std::pair<const char*, int> items[] = {
        {"mnuScale", 0}, {"mnuBackGroundBMP", 1}, {"mnuMacroOptions", 2}, {"mnuFileInfo", 3}};
    for (const auto& [item, tab] : items)
        modal([&] { choose(item); }, [&](QWidget* w) {
            auto* d = qobject_cast<frmFileProp*>(w);
            ASSERT_NE(d, nullptr) << item;
            EXPECT_EQ(test::View(d).TabStrip1->currentIndex(), tab) << item;
            EXPECT_EQ(d->parentWidget(), ed.get());
        });
}

TEST_F(DialogMenusTest, NewAndAnAssistantFixOpenTheProjectSettingsToo)
{
    modal([&] { choose("mnuNew"); }, [&](QWidget* w) {
        auto* d = qobject_cast<frmFileProp*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(test::View(d).TabStrip1->currentIndex(), 0);
    });
    // FS2000 without LoadBitmap: the entry's second fix opens the macro settings.
    st.opts.PrefFSVersion = 2;
    uvo::test::Setup(st).project().DesignerName = QStringLiteral("Kim");
    ASSERT_TRUE(RunAssistantChecks(st, QStringLiteral("macro"), true));
    frmAssist& assist = frmAssist::of(st, ed.get());
    assist.lstMessages_ItemClick(0);
    // Pins down that entry 0 is the LoadBitmap one; otherwise the fix clicked next would belong to
    // another entry.
    ASSERT_EQ(st.assist.clickedKey, QStringLiteral("FS2kLoadBitmap"));
    // Index 1 is the second fix. It must land on tab 2, the same tab mnuMacroOptions opens.
    modal([&] { test::View(assist).optDoIt[1]->click(); }, [&](QWidget* w) {
        auto* d = qobject_cast<frmFileProp*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(test::View(d).TabStrip1->currentIndex(), 2);
    });
    assist.hide();
}

TEST_F(DialogMenusTest, TheOtherItemsOpenTheirDialogs)
{
    // One object serves two checks below: it is the single row of the order list, and its one
    // textured side supplies the single line of the report.
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[0];
    o.InUse = true;
    o.TypeNo = QStringLiteral("1");
    o.ObjectName = QStringLiteral("Cube  1");
    o.SideCount = 1;
    o.Sides[0].TextureFile = QStringLiteral("roof.bmp");
    modal([&] { choose("mnuObjOrder"); }, [&](QWidget* w) {
        auto* d = qobject_cast<frmObjList*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(test::View(d).lstOrder->count(), 1);
    });
    modal([&] { choose("mnuOptions"); }, [&](QWidget* w) { EXPECT_NE(qobject_cast<frmOptions*>(w), nullptr); });
    modal([&] { choose("mnuAbout"); }, [&](QWidget* w) { EXPECT_NE(qobject_cast<frmAbout*>(w), nullptr); });
    modal([&] { choose("mnuAutomatism(1)"); }, [&](QWidget* w) {
        auto* d = qobject_cast<frmReport*>(w);
        ASSERT_NE(d, nullptr);
        // each entry followed by CR LF
        EXPECT_EQ(test::View(d).txtReport->toPlainText(), QStringLiteral("roof.bmp\n"));
    });
    // The hidden "Scale up" item and the activation pass open no dialog here.
    modal([&] { choose("mnuAutomatism(0)"); }, [&](QWidget* w) { EXPECT_EQ(w, nullptr); });
}

// After a reorder the main window's object list names the object that is
// selected now, not the one that lay in its slot before.
TEST_F(DialogMenusTest, AfterTheOrderListTheMainWindowsListShowsTheMovedObject)
{
    for (int i = 0; i < 2; ++i) {
        ObjectRecord& o = uvo::test::Setup(st).scene().Objects[i];
        o.InUse = true;
        o.TypeNo = QStringLiteral("1");
        o.ObjectName = i == 0 ? QStringLiteral("Cube  1") : QStringLiteral("Cube  2");
    }
    // SelectedObject is a zero-based slot, so 1 means "Cube  2".
    uvo::test::Choose(st).selection().SelectedObject = 1;
    // The records were written directly into the state, so the list has to be refilled before it
    // can show them.
    ed->objectListFill();
    ASSERT_EQ(test::View(ed).icbObject()->currentText(), QStringLiteral("Cube  2"));
    modal([&] { choose("mnuObjOrder"); }, [&](QWidget* w) {
        auto* d = qobject_cast<frmObjList*>(w);
        ASSERT_NE(d, nullptr);
        const auto v = test::View(d);
        // Row 1 is "Cube  2"; one step up swaps it into slot 0.
        v.lstOrder->setCurrentRow(1);
        v.butUp->click();
        v.butClose->click();
    });
    EXPECT_EQ(st.doc.scene().Objects[0].ObjectName, QStringLiteral("Cube  2"));
    // The selection follows the object, not the slot: it was 1 and becomes 0.
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
    // The text must be the same as before the move, although the selected index changed. A list
    // that was not refilled would show "Cube  1" at index 0.
    EXPECT_EQ(test::View(ed).icbObject()->currentText(), QStringLiteral("Cube  2"));
}

TEST_F(DialogMenusTest, TheEditTabOfACustomPrismOpensTheShapeEditor)
{
    // o stays bound to slot 0 and is used again after the dialog closes, to change the type of the
    // same selected object.
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[0];
    o.InUse = true;
    o.TypeNo = QStringLiteral("2");
    o.ObjectName = QStringLiteral("Custom  1");
    uvo::test::Setup(st).scene().CustomShapes[0].PointCount = 5;
    uvo::test::Choose(st).selection().SelectedObject = 0;
    modal([&] { test::View(ed).BoxTab(4)->click(); }, [&](QWidget* w) {
        auto* d = qobject_cast<frmCustObj*>(w);
        ASSERT_NE(d, nullptr);
        // The slider starts from the stored point count, 5. The new value 7 is looked for in the
        // document after OK.
        EXPECT_EQ(test::View(d).sldPoints->value(), 5);
        test::View(d).sldPoints->setValue(7);
        test::View(d).butOK->click();
    });
    EXPECT_EQ(st.doc.scene().CustomShapes[0].PointCount, 7);
    // The Edit tab of another type opens no shape editor.
    o.TypeNo = QStringLiteral("1");
    modal([&] { test::View(ed).BoxTab(4)->click(); },
          [&](QWidget* w) { EXPECT_EQ(qobject_cast<frmCustObj*>(w), nullptr); });
}

TEST_F(DialogMenusTest, EveryDialogsHelpButtonOpensItsPage)
{
    // The shape editor needs a custom object with a shape to work on; the other three dialogs do
    // not depend on this setup.
    uvo::test::Setup(st).scene().Objects[0].InUse = true;
    uvo::test::Setup(st).scene().Objects[0].TypeNo = QStringLiteral("2");
    uvo::test::Setup(st).scene().CustomShapes[0].PointCount = 3;
    // These call the opening functions directly instead of going through the menu, each paired
    // with the page its Help button must show.
    const std::pair<std::function<void()>, const char*> dialogs[] = {
        {[&] { EditCustomShape(st, ed.get()); }, "objcust.htm"},
        {[&] { ShowFileProperties(st, ed.get(), 1); }, "prjsettings.htm"},
        {[&] { ShowOptions(st, ed.get()); }, "konfigurieren.htm"},
        {[&] { ShowObjectList(st, ed.get()); }, "objlist.htm"},
    };
    for (const auto& [open, page] : dialogs) {
        // Cleared each round, so the count of one below belongs to this dialog alone.
        ui.urls.clear();
        modal(open, [&](QWidget* w) {
            ASSERT_NE(w, nullptr) << page;
            QPushButton* help = nullptr;
            // Searches nested children too and matches the visible caption, so the test depends on
            // the English text "Help".
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("Help")) help = b;
            ASSERT_NE(help, nullptr) << page;
            help->click();
        });
        // Exactly one URL is required, which also guards the access to index 0 when the body
        // stopped early.
        ASSERT_EQ(ui.urls.size(), 1) << page;
        EXPECT_EQ(ui.urls[0], QUrl::fromLocalFile(st.AppPath + QStringLiteral("/help/") + QLatin1String(page)));
    }
    // Messages are not cleared between rounds, so this covers all four dialogs.
    EXPECT_TRUE(ui.messages.isEmpty());
}
