// The help-page, link, folder and range helpers that the windows share.
#include "model/appstate.h"
#include "platform/shellhelpers.h"
#include "support/recording_ui.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Checks the shared window helpers against a recording UI, so the tests read back the links,
// messages and folder titles that would have reached the desktop. Each test gets a fresh fixture:
// an empty temporary directory serves as the program folder, and page() puts help files under its
// help folder. SetUp must connect the state to the recorder before a helper runs, since the
// helpers get only the state.
struct Shell : ::testing::Test {
    QTemporaryDir dir;
    test::RecordingUi ui;
    AppState st;
    void SetUp() override
    {
        // The default locale is process-wide, so TearDown puts the system one back for the tests
        // that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        st.AppPath = dir.path();
        st.ui = &ui;
        ui.watch(st.doc);
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    // A failed ASSERT here returns only from page(); the calling test still runs on.
    void page(const QString& rel)
    {
        QDir().mkpath(QFileInfo(dir.path() + "/help/" + rel).path());
        QFile f(dir.path() + "/help/" + rel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><title>x</title></html>");
    }
};

TEST_F(Shell, HelpPageOpensThroughTheDesktopAsAFileUrl)
{
    page("prjsettings.htm");
    ShowHelpPage(st, "prjsettings.htm");
    ASSERT_EQ(ui.urls.size(), 1);
    EXPECT_TRUE(ui.urls[0].isLocalFile());
    EXPECT_EQ(QFileInfo(ui.urls[0].toLocalFile()).fileName(), "prjsettings.htm");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(Shell, MissingOrUnsafePagesAreReportedAsMissingAndNeverOpened)
{
    // This file and the link below do exist, so their refusal comes from the name or the target,
    // not from absence.
    page("a.htm.exe");
    QFile::link("/etc/hostname", dir.path() + "/help/out.htm");
    for (const char* name : {"prjsettings.htm", "../../etc/passwd", "a.htm.exe", "out.htm"}) {
        ui.messages.clear();
        ShowHelpPage(st, name);
        ASSERT_EQ(ui.messages.size(), 1) << name;
        EXPECT_EQ(ui.messages[0], "Help file not found. You have to download help.zip and unzip it in the help "
                                  "directory of UVO.\r\nFile " + dir.path() + "/help/" + name + " not found!")
            << name;
    }
    // The list is not cleared inside the loop, so one check covers all four names.
    EXPECT_TRUE(ui.urls.isEmpty());
}

TEST_F(Shell, LinksOfTheKnownKindsGoToTheDesktopARefusalIsReported)
{
    OpenLink(st, "https://uvo.example.org/");
    OpenLink(st, "mailto:uvo-support@tarnwick.example");
    ASSERT_EQ(ui.urls.size(), 2);
    EXPECT_EQ(ui.urls[0].toString(), "https://uvo.example.org/");
    EXPECT_TRUE(ui.messages.isEmpty());

    ui.urlAnswer = false;
    OpenLink(st, "https://uvo.example.org/");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], LinkFailureText());

    ui.urlAnswer = true;
    ui.messages.clear();
    OpenLink(st, "javascript:alert(1)");
    // Two accepted links plus the one the desktop refused make 3; the script link adds none.
    EXPECT_EQ(ui.urls.size(), 3);  // never handed on
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(Shell, FolderChooserGivesThePathWithoutTrailingSlashOrEmptyOnCancel)
{
    // The root folder keeps its slash, as stripping it would leave the empty text that means
    // cancel.
    const struct {
        const char* answer;
        const char* result;
    } cases[] = {{"", ""}, {"/home/designer/scenery/", "/home/designer/scenery"}, {"/", "/"},
                 {"/tmp", "/tmp"}};
    for (const auto& c : cases) {
        ui.folderAnswer = c.answer;
        EXPECT_EQ(BrowseForFolder(st, "Path"), c.result) << c.answer;
    }
    EXPECT_EQ(ui.folderTitles.last(), "Path");
}

TEST_F(Shell, RangeMessage)
{
    EXPECT_EQ(RangeMessage(st, "45", 0, 89.999f, "deg."), "");
    EXPECT_EQ(RangeMessage(st, "90", 0, 89.999f, "deg."), "Value deg. must be within 0 and 89.999");
    // Text that is no number gets the same message as a number out of range.
    EXPECT_EQ(RangeMessage(st, "north", 0, 89.999f, "deg."), "Value deg. must be within 0 and 89.999");
    st.LanguageOffset = 4000;
    EXPECT_EQ(RangeMessage(st, "-1", 0, 89.999f, "Grad"), "Wert Grad muss zwischen 0 und 89.999 liegen!");
}

}  // namespace
