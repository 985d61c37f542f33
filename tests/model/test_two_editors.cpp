// Two editors of one user side by side: one settings file, one project.
// Each starts through the program's start-up, works and ends through its
// exit; the one that ends last keeps what the other stored.
#include "model/projectfile.h"
#include "model/recent.h"
#include "support/files.h"
#include "support/project_fixture.h"
#include "support/recording_ui.h"
#include "windowrules/startup.h"
#include "windowrules/texdialog.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace uvo;
using namespace uvo::test;

namespace {

// The windows of one editor: a clock of its own, at noon; the save dialog
// answers `saveAs`.
class EditorUi : public RecordingUi {
public:
    mutable qint64 clock = 0;
    bool shown = false;
    QString saveAs;
    QString saveFileDialog(FileDialogKind, const QString&, const QString&, const QString&) override { return saveAs; }
    void showEditor() override { shown = true; }
    bool editorShown() const override { return shown; }
    double secondsSinceMidnight() const override { return 12 * 3600; }
    qint64 monotonicMs() const override { return clock += 100; }
};

struct Editor {
    Editor(const QString& ini, const QString& program)
    {
        settings = std::make_unique<SettingsStore>(ini);
        st.settings = settings.get();
        st.ui = &ui;
        st.AppPath = program;
        fixture::FillCatalog(st.cat);
    }
    std::unique_ptr<SettingsStore> settings;
    EditorUi ui;
    AppState st;
    QStringList recentFiles() const
    {
        QStringList l;
        for (const QString& t : st.RecentFileTags)
            if (!t.isEmpty()) l << t;
        return l;
    }
    // The texture dialog stores a side with a bitmap and is unloaded.
    void useTexture(const QString& name)
    {
        LoadRecentTextureTags(st);
        RecentTextures(st, QStringLiteral("del"), name);
        RecentTextures(st, QStringLiteral("add"), name);
        SaveRecentTextureTags(st);
    }
};

TEST(TwoEditors, OnOneSettingsFileAndOneProjectBothEditorsRecentFilesAreKept)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program"));
    PutFile(program + QStringLiteral("/data/lamp.dat"), "[UVO lamp animations, version 1]\r\nno animation\r\n<end>\r\n");
    const QString ini = dir.filePath(QStringLiteral("UVO.ini"));
    PutFile(ini, "[UVO]\nRecentFile0=/old/earlier.uvo\nMacroSymbolType=0\n");
    const QString project = dir.filePath(QStringLiteral("shared.uvo"));
    ASSERT_TRUE(QFile::copy(fixture::ProjectGoldenDir() + QStringLiteral("/sample_en.uvo"), project));

    // Both open the one project.
    Editor a(ini, program), b(ini, program);
    ASSERT_EQ(RunMain(a.st, {project}), StartResult::Done);
    ASSERT_EQ(RunMain(b.st, {project}), StartResult::Done);
    EXPECT_EQ(a.recentFiles(), QStringList({project, QStringLiteral("/old/earlier.uvo")}));
    a.ui.messages.clear();  // the sample's texture folder is not there
    b.ui.messages.clear();

    // Each saves a copy of its own and uses a bitmap; the first also
    // changes a special option.
    const QString mine = a.ui.saveAs = dir.filePath(QStringLiteral("first.uvo"));
    QString name;
    ASSERT_TRUE(SaveProjectFile(a.st, name));
    a.useTexture(QStringLiteral("brick.bmp"));
    a.st.opts.MacroSymbolType = 1;
    const QString theirs = b.ui.saveAs = dir.filePath(QStringLiteral("second.uvo"));
    name.clear();
    ASSERT_TRUE(SaveProjectFile(b.st, name));
    b.useTexture(QStringLiteral("roof.bmp"));

    // The first ends, then the second.
    EXPECT_TRUE(ExitProgram(a.st, false));
    EXPECT_TRUE(a.settings->sync());
    EXPECT_TRUE(ExitProgram(b.st, false));
    EXPECT_TRUE(b.settings->sync());
    EXPECT_TRUE(a.ui.messages.isEmpty()) << a.ui.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(b.ui.messages.isEmpty()) << b.ui.messages.join(QStringLiteral(" | ")).toStdString();

    // The next start lists both editors' files: those of the one that ended
    // last first (its copy, then the project it opened), then the other's.
    Editor next(ini, program);
    ASSERT_EQ(RunMain(next.st, {}), StartResult::Done);
    EXPECT_EQ(next.recentFiles().join(QLatin1Char('|')),
              QStringList({theirs, project, mine, QStringLiteral("/old/earlier.uvo")}).join(QLatin1Char('|')));
    LoadRecentTextureTags(next.st);
    EXPECT_EQ(next.st.RecentTexTags[0], QStringLiteral("roof.bmp"));
    EXPECT_EQ(next.st.RecentTexTags[1], QStringLiteral("brick.bmp"));
    // A key only the first editor changed keeps its value.
    EXPECT_EQ(next.st.opts.MacroSymbolType, 1);
    EXPECT_EQ(next.settings->read(QStringLiteral("Counter")), QStringLiteral("2"));
}

}  // namespace
