#include "dialogs/frmassist.h"
#include "export/assistant.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QTreeWidget>
#include "support/assist_test_view.h"
#include "support/recording_ui.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {

QApplication& App() { return test::EnsureApp<QApplication>(); }

void Key(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

struct WindowUi : test::RecordingUi {
    frmAssist* window = nullptr;
    std::vector<int> tabs;
    void recordState(const AppState& st, StateChanges what) override
    {
        test::RecordingUi::recordState(st, what);
        if (what & (StateChange::AssistantList | StateChange::AssistantEntry))
            window->showList(what & StateChange::AssistantList);
    }
    void showAssistant() override { window->showWindow(); }
    void showFileProperties(int tab) override { tabs.push_back(tab); }
};

// The assistant window over a project with a fixed scale and no VectorJump.
class FrmAssist : public ::testing::Test {
protected:
    FrmAssist()
    {
        st.ui = &ui;
        ui.watch(st);
        ui.window = &w;
        uvo::test::Setup(st).project().FixedScale = true;
        uvo::test::Setup(st).project().NoVectorJump = true;
        uvo::test::Setup(st).project().DesignerName = QStringLiteral("x");
    }
    QApplication& app = App();
    AppState st;
    WindowUi ui;
    QWidget owner;
    frmAssist w{st, &owner};
    const test::AssistantView v = test::View(w);
};

}  // namespace

TEST_F(FrmAssist, ListClickFixAndVersion)
{
    st.opts.PrefFSVersion = 2;
    uvo::test::Setup(st).project().NoShadowCorrection = true;

    EXPECT_TRUE(RunAssistantChecks(st, QStringLiteral("macro"), true));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tips, hints and warnings..."));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::Tool));  // not in the task bar
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());  // a fixed window
    EXPECT_EQ(v.labMacro[0]->text(), QStringLiteral("Tips, hints and warnings"));
    EXPECT_EQ(v.cmbVersion->currentText(), QStringLiteral("FS2000"));
    ASSERT_EQ(v.lstMessages->topLevelItemCount(), 1);
    // The first entry is selected and shown with its text and fixes.
    EXPECT_EQ(v.lstMessages->currentItem(), v.lstMessages->topLevelItem(0));
    EXPECT_EQ(v.labMacro[1]->text(), st.assist.items[0].message);
    EXPECT_FALSE(v.optDoIt[0]->isHidden());

    w.lstMessages_ItemClick(0);
    EXPECT_EQ(v.labMacro[1]->text(), st.assist.items[0].message);
    EXPECT_FALSE(v.optDoIt[0]->isHidden());
    EXPECT_EQ(v.optDoIt[0]->text(), QStringLiteral("Activate LoadBitmap"));
    EXPECT_EQ(v.optDoIt[1]->text(), QStringLiteral("Open Project Settings"));

    v.optDoIt[0]->click();
    EXPECT_TRUE(st.doc.project().UseLoadBitmap);
    EXPECT_EQ(v.lstMessages->topLevelItemCount(), 0);
    EXPECT_TRUE(v.optDoIt[0]->isHidden());
    EXPECT_TRUE(v.optDoIt[1]->isHidden());
    EXPECT_TRUE(v.labMacro[1]->text().isEmpty());

    // The user picks FS98: the version is stored and the list rebuilt.
    uvo::test::Setup(st).project().NoShadows = true;
    w.cmbVersion_Click(0);
    EXPECT_EQ(st.opts.PrefFSVersion, 0);
    EXPECT_EQ(v.lstMessages->topLevelItemCount(), 2);  // VectorJumpFS98, NoShadows

    // A CityBuilder run is checked as FS2000, and the box says so; the
    // designer's choice stays what is stored.
    AssistantAfterExport(st, MacroKind::CityBuilder);
    EXPECT_EQ(v.cmbVersion->currentText(), QStringLiteral("FS2000"));
    EXPECT_EQ(st.opts.PrefFSVersion, 0);

    v.butClose->click();
    EXPECT_FALSE(w.isVisible());
}

// The keys choose an entry as a click does; a rebuilt list shows its first
// entry as chosen.
TEST_F(FrmAssist, KeysChooseAnEntryAsAClickDoes)
{
    st.opts.PrefFSVersion = 0;
    uvo::test::Setup(st).project().NoShadows = true;
    EXPECT_TRUE(RunAssistantChecks(st, QStringLiteral("macro"), true));
    ASSERT_EQ(v.lstMessages->topLevelItemCount(), 2);  // VectorJumpFS98, NoShadows
    EXPECT_EQ(v.labMacro[1]->text(), st.assist.items[0].message);

    v.lstMessages->setFocus();
    Key(v.lstMessages, Qt::Key_Down);
    EXPECT_EQ(st.assist.clickedKey, st.assist.items[1].key);
    EXPECT_EQ(v.labMacro[1]->text(), st.assist.items[1].message);
    EXPECT_FALSE(v.optDoIt[0]->isHidden());

    Key(v.lstMessages, Qt::Key_Up);
    EXPECT_EQ(st.assist.clickedKey, st.assist.items[0].key);
    EXPECT_EQ(v.labMacro[1]->text(), st.assist.items[0].message);

    // The second entry chosen, a rebuild chooses the first again.
    Key(v.lstMessages, Qt::Key_Down);
    EXPECT_EQ(v.labMacro[1]->text(), st.assist.items[1].message);
    EXPECT_TRUE(RunAssistantChecks(st, QStringLiteral("macro"), true));
    EXPECT_EQ(v.lstMessages->currentItem(), v.lstMessages->topLevelItem(0));
    EXPECT_EQ(st.assist.clickedKey, st.assist.items[0].key);
    EXPECT_EQ(v.labMacro[1]->text(), st.assist.items[0].message);
    EXPECT_EQ(v.optDoIt[0]->text(), QStringLiteral("Activate VectorJump"));
    EXPECT_FALSE(v.optDoIt[0]->isHidden());
    emit v.lstMessages->itemActivated(v.lstMessages->currentItem(), 0);  // Enter on the selected entry
    EXPECT_FALSE(v.optDoIt[0]->isHidden());
}
