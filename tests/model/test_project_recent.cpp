// The recent lists and the save question.
#include "model/projectfile.h"
#include "model/recent.h"
#include "support/project_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::fixture;

namespace {
// The fixed slots are copied with their empty ones, so comparing the list also checks where the
// gaps are.
QStringList Tags(const AppState& st)
{
    QStringList l;
    for (const QString& t : st.RecentFileTags) l << t;
    return l;
}
}  // namespace

TEST(RecentFilesTest, OpeningMovesAFileToTheTop)
{
    AppState st;
    for (const char* f : {"/p/A.uvo", "/p/B.uvo", "/p/C.uvo", "/p/D.uvo"}) {
        // Deleting before adding turns a second opening into a move to the top; on the first
        // opening there is nothing to delete.
        RecentFiles(st, "del", f);
        RecentFiles(st, "add", f);
    }
    EXPECT_EQ(Tags(st), QStringList({"/p/D.uvo", "/p/C.uvo", "/p/B.uvo", "/p/A.uvo", "", ""}));
    const auto items = RecentFileMenuItems(st);
    EXPECT_EQ(items[0], (RecentMenuItem{true, "&1 - D.uvo"}));
    EXPECT_FALSE(items[4].visible);
    EXPECT_FALSE(items[5].visible);
    RecentFiles(st, "DEL", "/P/b.UVO");  // no regard to case
    RecentFiles(st, "Add", "/p/B.uvo");
    EXPECT_EQ(Tags(st), QStringList({"/p/B.uvo", "/p/D.uvo", "/p/C.uvo", "/p/A.uvo", "", ""}));
}

TEST(RecentFilesTest, SeventhPushesTheOldestOut)
{
    AppState st;
    // Seven files for six slots: f6 ends on top and f0 drops out.
    for (int i = 0; i < 7; ++i) RecentFiles(st, "add", QStringLiteral("/f%1").arg(i));
    EXPECT_EQ(Tags(st), QStringList({"/f6", "/f5", "/f4", "/f3", "/f2", "/f1"}));
    RecentFiles(st, "del", "/not-listed");
    EXPECT_EQ(Tags(st).size(), 6);
    RecentFiles(st, "del", "/f1");  // the last item only
    EXPECT_EQ(Tags(st), QStringList({"/f6", "/f5", "/f4", "/f3", "/f2", ""}));
}

TEST(RecentFilesTest, DuplicateDeletesTheOlderEntryAndGapsKeepTheirNumbers)
{
    AppState st;
    st.RecentFileTags = {"/x", "", "/y", "/x", "", ""};
    const auto items = RecentFileMenuItems(st);
    EXPECT_EQ(items[0].caption, QStringLiteral("&1 - x"));
    EXPECT_FALSE(items[1].visible);
    // The number belongs to the slot, so the hidden slot 1 leaves a jump from 1 to 3.
    EXPECT_EQ(items[2].caption, QStringLiteral("&3 - y"));
    RecentFiles(st, "update", "");
    RecentFiles(st, "del", "/x");
    // Of the two equal entries the lower one at slot 3 goes and the one at 0 stays; the gap at 1
    // is not closed up.
    EXPECT_EQ(Tags(st), QStringList({"/x", "", "/y", "", "", ""}));
}

TEST(RecentTexturesTest, TenItemsShowTheWholeTag)
{
    AppState st;
    for (int i = 0; i < 11; ++i) RecentTextures(st, "add", QStringLiteral("tex%1.bmp").arg(i));
    EXPECT_EQ(st.RecentTexTags[0], QStringLiteral("tex10.bmp"));
    EXPECT_EQ(st.RecentTexTags[9], QStringLiteral("tex1.bmp"));
    const auto items = RecentTextureMenuItems(st);
    EXPECT_EQ(items.size(), 10u);
    EXPECT_EQ(items[9].caption, QStringLiteral("&10 - tex1.bmp"));
}

TEST(RecentFilesTest, AnAmpersandInANameIsNoShortcutMark)
{
    AppState st;
    RecentFiles(st, "add", "/p/Tower & Co.uvo");
    RecentTextures(st, "add", "R&D.bmp");
    // In a Qt menu a single & marks a shortcut key and && shows one sign, so the name's own & is
    // doubled while the one before the number stays single.
    EXPECT_EQ(RecentFileMenuItems(st)[0].caption, QStringLiteral("&1 - Tower && Co.uvo"));
    EXPECT_EQ(RecentTextureMenuItems(st)[0].caption, QStringLiteral("&1 - R&&D.bmp"));
}

class AskSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        st.ui = &ui;
        ui.watch(st.doc);
        FillCatalog(st.cat);
    }
    AppState st;
    TestUi ui;
    QTemporaryDir tmp;
};

TEST_F(AskSaveTest, NoQuestionForAnEmptyOrUnchangedScene)
{
    uvo::test::SetModified(st);
    EXPECT_TRUE(AskSaveChanges(st));
    AddObject(st, 0, "cube", "c");
    // The scene now has an object, so the cleared flag alone must be what keeps the question away.
    uvo::test::SetUnmodified(st);
    EXPECT_TRUE(AskSaveChanges(st));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(AskSaveTest, AnswersDecide)
{
    AddObject(st, 0, "cube", "c");
    uvo::test::SetModified(st);
    MsgResult answer = MsgResult::Cancel;
    // answer is captured by reference, so the test changes the reply between calls. Boxes with
    // other buttons get Yes, which keeps them from stopping a save.
    ui.answer = [&](const QString&, MsgButtons b) { return b == MsgButtons::YesNoCancel ? answer : MsgResult::Yes; };
    EXPECT_FALSE(AskSaveChanges(st));
    EXPECT_EQ(ui.messages.last(), st.text(634));
    answer = MsgResult::No;
    EXPECT_TRUE(AskSaveChanges(st));
    // No lets the command go on without saving, so the changes still count as unsaved.
    EXPECT_TRUE(st.doc.modified());
    // Yes, and the save dialog is cancelled: the command does not go on.
    answer = MsgResult::Yes;
    EXPECT_FALSE(AskSaveChanges(st));
    // One dialog in all: neither Cancel nor No opened one.
    EXPECT_EQ(ui.dialogs, 1);
    // Yes with a name: saved, and the command goes on.
    ui.saveName = tmp.filePath("ask.uvo");
    EXPECT_TRUE(AskSaveChanges(st));
    EXPECT_EQ(st.doc.currentFile(), ui.saveName);
    EXPECT_FALSE(st.doc.modified());
}

TEST_F(AskSaveTest, TheQuestionHasItsOwnTitleAndNoIcon)
{
    class IconUi : public TestUi {
    public:
        // Starts as an icon the question must not use, so None at the end can only come from the
        // call.
        MsgIcon icon = MsgIcon::Warning;
        QString title;
        MsgResult messageBox(const QString& text, MsgButtons buttons, MsgIcon i, const QString& t) override
        {
            icon = i;
            title = t;
            // The base class records the text in messages; its answer is dropped in favour of No,
            // so no save is started.
            TestUi::messageBox(text, buttons, i, t);
            return MsgResult::No;
        }
    };
    IconUi iconUi;
    st.ui = &iconUi;
    AddObject(st, 0, "cube", "c");
    uvo::test::SetModified(st);
    EXPECT_TRUE(AskSaveChanges(st));
    EXPECT_EQ(iconUi.messages, QStringList{st.text(634)});
    EXPECT_EQ(iconUi.title, st.text(635));
    EXPECT_EQ(iconUi.icon, MsgIcon::None);
}
