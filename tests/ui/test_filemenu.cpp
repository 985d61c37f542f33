// The File menu: New, Open, recent projects, Save, Save As, the exports, the
// view of the last macro, the file toolbar and the assistant button's flash.
#include "mainwindow/filecommands.h"
#include "model/fileio.h"
#include "model/projectfile.h"
#include "model/recent.h"
#include "model/texts.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <deque>

using namespace uvo;

namespace {

void App() { test::EnsureApp<QApplication>(); }

// The window stand-in: file dialogs answer from queues, message boxes from
// `answers` (or the defaults), everything is counted.
class DialogUi : public UiServices {
public:
    std::deque<QString> openAnswers, saveAnswers;
    std::deque<MsgResult> answers;
    QStringList openDirs;
    QStringList openFilters;
    int saveDialogs = 0, draws = 0, fileProperties = 0, processed = 0;
    QList<MsgIcon> icons;
    QList<MsgButtons> buttons;
    MsgResult messageBox(const QString& text, MsgButtons b, MsgIcon icon, const QString& title) override
    {
        messages << text;
        icons << icon;
        buttons << b;
        if (!answers.empty()) {
            const MsgResult r = answers.front();
            answers.pop_front();
            return r;
        }
        return defaultAnswer(b);
    }
    QString openFileDialog(const QString& filter, const QString& initDir) override
    {
        openFilters << filter;
        openDirs << initDir;
        if (openAnswers.empty()) return QString();
        const QString r = openAnswers.front();
        openAnswers.pop_front();
        return r;
    }
    QString saveFileDialog(const QString&, const QString&, const QString&) override
    {
        ++saveDialogs;
        if (saveAnswers.empty()) return QString();
        const QString r = saveAnswers.front();
        saveAnswers.pop_front();
        return r;
    }
    void drawViews() override { ++draws; }
    void showFileProperties(int) override { ++fileProperties; }
    void processEvents() override { ++processed; }
};

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteText(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class FileMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ASSERT_TRUE(tmp.isValid());
        settings = std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("uvo.ini")));
        st.settings = settings.get();
        st.ui = &ui;
        st.opts.TexturePaths = {Folder(QStringLiteral("tex0")), Folder(QStringLiteral("tex1"))};
        const QStringList keys{"cube", "roof1", "wall", "custom", "cylinder",
                               "hcylinder", "cone", "lamp", "line", "base"};
        st.cat.Catalog.assign(keys.size() + 1, CatalogEntry{});
        for (int i = 0; i < keys.size(); ++i) {
            st.cat.Catalog[i].TypeKey = keys[i];
            st.cat.Catalog[i].DisplayName = keys[i];
        }
        st.cat.ObjTypeCount = Int16(keys.size());
        cmds = std::make_unique<FileCommands>(st);
        cmds->hooks.zoomNothing = [this] { ++zooms; };
        cmds->hooks.resetViewScroll = [this] { ++scrollResets; };
        cmds->hooks.openTextEditor = [this](const QString& file, QString& message) {
            opened << file;
            message = editorMessage;
            return editorMessage.isEmpty();
        };
        cmds->hooks.exitProgram = [this] { ++exits; };
    }
    QString Tmp(const QString& name) const { return tmp.filePath(name); }
    QString Folder(const QString& name)
    {
        QDir(tmp.path()).mkpath(name);
        return tmp.filePath(name) + QLatin1Char('/');
    }
    void AddCube(int slot, const QString& name)
    {
        ObjectRecord& o = st.scene.Objects[slot];
        o = ObjectRecord{};
        o.InUse = true;
        o.TypeNo = QStringLiteral("1");
        o.ObjectName = name;
        o.DimCount = 3;
        o.Dims[1] = 10;
        o.Dims[2] = 20;
        o.Dims[3] = 30;
        o.SideCount = 0;
    }
    // A saved project with one cube; the scene is then changed in memory.
    QString SavedProject(const QString& name)
    {
        AddCube(0, QStringLiteral("Cube one"));
        const QString path = Tmp(name);
        ui.saveAnswers.push_back(path);
        cmds->mnuSaveAs_Click();
        EXPECT_EQ(st.CurrentFile, path);
        EXPECT_TRUE(Fso::FileExists(path));
        return path;
    }

    QTemporaryDir tmp;
    std::unique_ptr<SettingsStore> settings;
    AppState st;
    DialogUi ui;
    std::unique_ptr<FileCommands> cmds;
    int zooms = 0, scrollResets = 0, exits = 0;
    QStringList opened;
    QString editorMessage;  // the text editor opens when empty
};

}  // namespace

// ---- New ----

TEST_F(FileMenuTest, NewEmptiesTheProjectAndOpensTheScaleTab)
{
    const QString path = SavedProject(QStringLiteral("a.uvo"));
    st.Modified = true;
    ui.answers.push_back(MsgResult::No);  // do not save
    cmds->mnuNew_Click();
    EXPECT_FALSE(st.scene.Objects[0].InUse);
    EXPECT_EQ(st.CurrentFile, QString());
    EXPECT_FALSE(st.Modified);
    EXPECT_EQ(ui.fileProperties, 1);
    EXPECT_EQ(scrollResets, 1);
}

TEST_F(FileMenuTest, CancelledSaveQuestionLeavesEverythingAsItWas)
{
    const QString path = SavedProject(QStringLiteral("a.uvo"));
    st.Modified = true;
    ui.answers = {MsgResult::Cancel, MsgResult::Cancel, MsgResult::Cancel};
    cmds->mnuNew_Click();
    cmds->mnuOpen_Click();
    cmds->mnuRecent_Click(0);
    EXPECT_TRUE(st.scene.Objects[0].InUse);
    EXPECT_EQ(st.CurrentFile, path);
    EXPECT_TRUE(st.Modified);
    EXPECT_EQ(ui.openFilters.size(), 0);
    EXPECT_EQ(zooms + scrollResets + ui.fileProperties, 0);
}

TEST_F(FileMenuTest, YesWithCancelledSaveStopsNew)
{
    AddCube(0, QStringLiteral("never saved"));
    st.Modified = true;
    ui.answers.push_back(MsgResult::Yes);  // save, but the dialog is cancelled
    cmds->mnuNew_Click();
    EXPECT_TRUE(st.scene.Objects[0].InUse);
    EXPECT_TRUE(st.Modified);
    EXPECT_EQ(ui.fileProperties, 0);
}

// ---- Open ----

TEST_F(FileMenuTest, OpenReadsAValidFileAndMakesItCurrent)
{
    settings->write(QStringLiteral("uvo"), Folder(QStringLiteral("projects")));
    const QString path = SavedProject(QStringLiteral("tower.uvo"));
    cmds->mnuNew_Click();
    ASSERT_FALSE(st.scene.Objects[0].InUse);
    st.Modified = false;
    ui.openAnswers.push_back(path);
    cmds->mnuOpen_Click();
    ASSERT_EQ(ui.openFilters.size(), 1);
    EXPECT_EQ(ui.openFilters[0], QStringLiteral("UVO files|*.uvo|All files|*.*"));
    EXPECT_EQ(ui.openDirs[0], Tmp(QStringLiteral("projects/")));
    EXPECT_TRUE(st.scene.Objects[0].InUse);
    EXPECT_EQ(st.scene.Objects[0].ObjectName, QStringLiteral("Cube one"));
    EXPECT_EQ(st.CurrentFile, path);
    EXPECT_FALSE(st.Modified);  // the reader's selection marked it; the command clears it
    EXPECT_EQ(zooms, 1);
    EXPECT_EQ(st.RecentFileTags[0], path);
}

TEST_F(FileMenuTest, OpenOfAnOldFormatImportsIt)
{
    QStringList l{"UV", "[Header]", "V001005000", " 013", "S2000", "CCredits", "DOld one",
                  "Background Image0", "BGF", "BGX0", "BGY0", "BGW100", "BGvIndex1", "FixedScale1",
                  " scale14", "NoShadows0", "Groups80"};
    for (int g = 0; g <= 80; ++g) l << QStringLiteral("Groupname:");
    l << "GroupEND" << "O1" << "[Objects]"
      << ">cube" << "X1" << "Y2" << "Z3" << "NOld cube" << "G-1" << "RZ0" << "A-1"
      << "Crash0" << "Shaded0" << "Spin0" << "ZBias0" << "VC3" << "V10" << "V20" << "V30" << "TC0"
      << "[FileEnd]";
    const QString path = Tmp(QStringLiteral("old.uvo"));
    WriteText(path, l.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    ui.openAnswers.push_back(path);
    cmds->mnuOpen_Click();
    EXPECT_TRUE(ui.messages.contains(Text(526, st.LanguageOffset))) << ui.messages.join('|').toStdString();
    EXPECT_TRUE(st.scene.Objects[0].InUse) << ui.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(st.scene.Objects[0].ObjectName, QStringLiteral("Old cube"));
    EXPECT_EQ(st.CurrentFile, path);
    EXPECT_FALSE(st.Modified);
}

TEST_F(FileMenuTest, OpenOfABrokenFileLeavesNoCurrentFileSoSaveAsks)
{
    const QString previous = SavedProject(QStringLiteral("good.uvo"));
    const QByteArray before = ReadAll(previous);
    const QString broken = Tmp(QStringLiteral("notes.uvo"));
    WriteText(broken, "just some text\r\n");
    ui.openAnswers.push_back(broken);
    cmds->mnuOpen_Click();
    EXPECT_TRUE(ui.messages.contains(QStringLiteral("This is not a Kestrova File")));
    EXPECT_TRUE(st.scene.Objects[0].InUse);  // the scene stays
    EXPECT_EQ(st.CurrentFile, QString());
    EXPECT_FALSE(st.Modified);
    // Ctrl+S now asks for a name instead of writing into either file.
    const int dialogs = ui.saveDialogs;
    cmds->mnuSave_Click();
    EXPECT_EQ(ui.saveDialogs, dialogs + 1);
    EXPECT_EQ(ReadAll(broken), QByteArray("just some text\r\n"));
    EXPECT_EQ(ReadAll(previous), before);
}

TEST_F(FileMenuTest, CancelledOrMissingOpenKeepsModified)
{
    SavedProject(QStringLiteral("a.uvo"));
    st.Modified = true;
    ui.answers = {MsgResult::No, MsgResult::No};  // the save questions
    cmds->mnuOpen_Click();  // dialog cancelled
    EXPECT_TRUE(st.Modified);
    EXPECT_EQ(zooms, 1);
    EXPECT_EQ(scrollResets, 1);

    ui.openAnswers.push_back(Tmp(QStringLiteral("gone.uvo")));
    cmds->mnuOpen_Click();
    EXPECT_EQ(ui.messages.last(), Text(568, st.LanguageOffset));
    EXPECT_EQ(ui.icons.last(), MsgIcon::Warning);
    EXPECT_TRUE(st.Modified);
    EXPECT_TRUE(st.scene.Objects[0].InUse);
}

// ---- recent projects ----

TEST_F(FileMenuTest, RecentItemOpensItsFile)
{
    const QString a = SavedProject(QStringLiteral("a.uvo"));
    const QString b = Tmp(QStringLiteral("b.uvo"));
    AddCube(1, QStringLiteral("Second"));
    ui.saveAnswers.push_back(b);
    cmds->mnuSaveAs_Click();
    ASSERT_EQ(st.RecentFileTags[0], b);
    ASSERT_EQ(st.RecentFileTags[1], a);
    cmds->mnuRecent_Click(1);
    EXPECT_EQ(st.CurrentFile, a);
    EXPECT_FALSE(st.scene.Objects[1].InUse);
    EXPECT_EQ(st.RecentFileTags[0], a);
    EXPECT_FALSE(st.Modified);
    EXPECT_EQ(zooms, 1);
}

TEST_F(FileMenuTest, RecentItemWhoseFileIsGoneLeavesTheList)
{
    QMenu menu;
    const FileMenuActions& acts = cmds->BuildFileMenu(&menu);
    const QString a = SavedProject(QStringLiteral("a.uvo"));
    cmds->UpdateRecentItems();
    EXPECT_TRUE(acts.mnuRecent[0]->isVisible());
    EXPECT_EQ(acts.mnuRecent[0]->text(), QStringLiteral("&1 - a.uvo"));
    QFile::remove(a);
    st.Modified = true;
    ui.answers = {MsgResult::No};
    cmds->mnuRecent_Click(0);
    EXPECT_EQ(ui.messages.last(), Text(568, st.LanguageOffset));
    EXPECT_EQ(st.RecentFileTags[0], QString());
    EXPECT_FALSE(acts.mnuRecent[0]->isVisible());
    EXPECT_TRUE(st.Modified);
    EXPECT_EQ(zooms + scrollResets, 0);
}

// ---- Save, Save As ----

TEST_F(FileMenuTest, SaveWritesOverTheCurrentFileWithoutAQuestion)
{
    const QString path = SavedProject(QStringLiteral("a.uvo"));
    st.scene.Objects[0].ObjectName = QStringLiteral("Renamed");
    st.Modified = true;
    const int dialogs = ui.saveDialogs;
    const int msgs = ui.messages.size();
    cmds->mnuSave_Click();
    EXPECT_EQ(ui.saveDialogs, dialogs);
    EXPECT_EQ(ui.messages.size(), msgs);
    EXPECT_TRUE(ReadAll(path).contains("NRenamed"));
    EXPECT_FALSE(st.Modified);
}

TEST_F(FileMenuTest, SaveAsAlwaysAsksAndQuestionsAnOverwrite)
{
    const QString a = SavedProject(QStringLiteral("a.uvo"));
    const QString b = Tmp(QStringLiteral("b.uvo"));
    WriteText(b, "keep me");
    st.scene.Objects[0].ObjectName = QStringLiteral("Changed");
    st.Modified = true;
    // Overwrite refused: nothing written, the current file stays.
    ui.saveAnswers.push_back(b);
    ui.answers.push_back(MsgResult::No);
    cmds->mnuSaveAs_Click();
    EXPECT_EQ(ui.messages.last(), b + Text(641, st.LanguageOffset));
    EXPECT_EQ(ReadAll(b), QByteArray("keep me"));
    EXPECT_EQ(st.CurrentFile, a);
    EXPECT_TRUE(st.Modified);
    // Overwrite accepted.
    ui.saveAnswers.push_back(b);
    ui.answers.push_back(MsgResult::Yes);
    cmds->mnuSaveAs_Click();
    EXPECT_TRUE(ReadAll(b).contains("NChanged"));
    EXPECT_EQ(st.CurrentFile, b);
    EXPECT_FALSE(st.Modified);
}

// ---- exports ----

struct ExportCase {
    const char* setting;
    const char* extension;
    void (FileCommands::*command)();
};

class ExportTest : public FileMenuTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportTest, RefusedWithText522BeforeTheFirstSave)
{
    const ExportCase& c = GetParam();
    settings->write(QString::fromLatin1(c.setting), Folder(QStringLiteral("out")));
    AddCube(0, QStringLiteral("Cube"));
    ((*cmds).*c.command)();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], Text(522, st.LanguageOffset));
    EXPECT_EQ(ui.buttons[0], MsgButtons::Ok);
    EXPECT_EQ(ui.icons[0], MsgIcon::None);
    EXPECT_TRUE(QDir(Tmp(QStringLiteral("out"))).isEmpty());
    EXPECT_EQ(st.exp.LastMacroFile, QString());
    EXPECT_FALSE(cmds->timMacroAssist().isActive());
}

TEST_P(ExportTest, WrittenToTheFolderOfItsSettingOnceSaved)
{
    const ExportCase& c = GetParam();
    const QString out = Folder(QStringLiteral("out"));
    settings->write(QString::fromLatin1(c.setting), out);
    SavedProject(QStringLiteral("Tower.uvo"));
    st.Modified = true;  // unsaved changes are no obstacle
    const Int16 version = st.opts.PrefFSVersion;
    ((*cmds).*c.command)();
    const QString expected = out + QStringLiteral("Tower") + QString::fromLatin1(c.extension);
    EXPECT_TRUE(Fso::FileExists(expected)) << expected.toStdString();
    EXPECT_EQ(st.exp.LastMacroFile, expected);
    EXPECT_TRUE(st.Modified);
    EXPECT_EQ(st.opts.PrefFSVersion, version);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExportTest,
                         ::testing::Values(ExportCase{"API", ".api", &FileCommands::mnuSaveAPI_Click},
                                           ExportCase{"SCM", ".scm", &FileCommands::mnuSaveMacro_Click},
                                           ExportCase{"CityBuilderOBJ", ".obj",
                                                      &FileCommands::mnuSaveCityBuilder_Click}));

TEST_F(FileMenuTest, ExportPathIsFolderSettingBaseNameAndExtension)
{
    settings->write(QStringLiteral("API"), QStringLiteral("/out/"));
    st.CurrentFile = QStringLiteral("/somewhere/Tower.uvo");
    EXPECT_EQ(cmds->ExportPath(MacroKind::Api), QStringLiteral("/out/Tower.api"));
    EXPECT_EQ(cmds->ExportPath(MacroKind::Asd), QStringLiteral("Tower.scm"));  // never stored: a bare name
    settings->write(QStringLiteral("cityBuilderObj"), QStringLiteral("C:\\cb\\"));
    EXPECT_EQ(cmds->ExportPath(MacroKind::CityBuilder), QStringLiteral("C:/cb/Tower.obj"));
}

// ---- the last macro ----

TEST_F(FileMenuTest, ViewMacroOpensTheLastMacroWithTheDesktopViewer)
{
    QMenu menu;
    const FileMenuActions& acts = cmds->BuildFileMenu(&menu);
    EXPECT_FALSE(acts.mnuViewMacro->isVisible());
    settings->write(QStringLiteral("API"), Folder(QStringLiteral("out")));
    SavedProject(QStringLiteral("Tower.uvo"));
    cmds->mnuSaveAPI_Click();
    EXPECT_TRUE(acts.mnuViewMacro->isVisible());
    cmds->mnuFile_Click();
    EXPECT_EQ(acts.mnuViewMacro->text(), QStringLiteral("Open Tower.api with Notepad"));
    EXPECT_TRUE(acts.mnuViewMacro->isEnabled());
    ui.messages.clear();
    cmds->mnuViewMacro_Click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], st.exp.LastMacroFile);
    EXPECT_TRUE(ui.messages.isEmpty());

    // No editor: its message is shown.
    editorMessage = QStringLiteral("No text editor is set up");
    cmds->mnuViewMacro_Click();
    EXPECT_EQ(ui.messages, QStringList{editorMessage});
    editorMessage.clear();

    QFile::remove(st.exp.LastMacroFile);
    cmds->mnuViewMacro_Click();
    EXPECT_EQ(opened.size(), 2);
    cmds->mnuFile_Click();
    EXPECT_EQ(acts.mnuViewMacro->text(), QStringLiteral(" "));
    EXPECT_FALSE(acts.mnuViewMacro->isEnabled());
}

// ---- menu and toolbar ----

TEST_F(FileMenuTest, MenuItemsCarryCaptionsShortcutsAndVisibility)
{
    QWidget window;
    FileCommands c(st, &window);
    QMenu menu;
    const FileMenuActions& a = c.BuildFileMenu(&menu);
    struct Row {
        QAction* action;
        const char* caption;
        const char* key;
        bool visible;
    } rows[] = {
        {a.mnuNew, "New", "Ctrl+N", true},
        {a.mnuOpen, "&Open...", "Ctrl+O", true},
        {a.mnuSave, "&Save", "Ctrl+S", true},
        {a.mnuSaveAs, "Save &as...", "Ctrl+R", true},
        {a.mnuSaveAPI, "Create A&PI", "Ctrl+P", true},
        {a.mnuSaveMacro, "Create ASD Macro (SCM)", "Ctrl+A", true},
        {a.mnuSaveCityBuilder, "Create CityBuilder Object (OB&J)", "", false},
        {a.mnuViewMacro, "Open %1 with Notepad", "Ctrl+T", false},
        {a.mnuBGLPrev, "Preview (FS2000)", "Ctrl+B", true},
        {a.mnuRecent[0], "", "Ctrl+L", false},
        {a.mnuEnd, "&Exit", "", true},
    };
    for (const Row& r : rows) {
        ASSERT_NE(r.action, nullptr);
        EXPECT_EQ(r.action->text(), QString::fromUtf8(r.caption)) << r.caption;
        EXPECT_EQ(r.action->shortcut(), QKeySequence(QString::fromLatin1(r.key))) << r.caption;
        EXPECT_EQ(r.action->isVisible(), r.visible) << r.caption;
    }
    EXPECT_FALSE(a.mnuSaveAPIFS2k->isVisible());
    EXPECT_FALSE(a.mnuSaveAPIFS2k->isEnabled());
    ASSERT_NE(a.cityBuilderShortcut, nullptr);
    EXPECT_EQ(a.cityBuilderShortcut->shortcut(), QKeySequence(QStringLiteral("Ctrl+J")));
    EXPECT_TRUE(window.actions().contains(a.cityBuilderShortcut));

    // Ctrl+J runs the CityBuilder export: refused here with text 522.
    a.cityBuilderShortcut->trigger();
    EXPECT_EQ(ui.messages.last(), Text(522, st.LanguageOffset));

    // Exit goes to the exit routine.
    a.mnuEnd->trigger();
    EXPECT_EQ(exits, 0);  // this command object has no exit hook
    cmds->mnuEnd_Click();
    EXPECT_EQ(exits, 1);
}

TEST_F(FileMenuTest, GermanCaptions)
{
    st.LanguageOffset = kGermanOffset;
    QMenu menu;
    const FileMenuActions& a = cmds->BuildFileMenu(&menu);
    EXPECT_EQ(a.mnuNew->text(), QStringLiteral("Neu"));
    EXPECT_EQ(a.mnuOpen->text(), QStringLiteral("&Öffnen..."));
    EXPECT_EQ(a.mnuSaveAPI->text(), QStringLiteral("Erstelle &API"));
}

TEST_F(FileMenuTest, Toolbar1ButtonsRunNewOpenSave)
{
    QWidget parent;
    QToolBar* bar = cmds->BuildToolbar1(&parent);
    ASSERT_EQ(bar->actions().size(), 3);
    const QStringList keys{"new", "open", "save"};
    const QStringList tips{"New File", "Open File", "Save File"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar->actions()[i]->data().toString(), keys[i]);
        EXPECT_EQ(bar->actions()[i]->toolTip(), tips[i]);
    }
    bar->actions()[1]->trigger();  // open: the dialog comes up
    EXPECT_EQ(ui.openFilters.size(), 1);
    cmds->Toolbar1_ButtonClick(QStringLiteral("OPEN"));
    EXPECT_EQ(ui.openFilters.size(), 2);
    cmds->Toolbar1_ButtonClick(QStringLiteral("other"));
    EXPECT_EQ(ui.openFilters.size(), 2);
    AddCube(0, QStringLiteral("c"));
    bar->actions()[2]->trigger();  // save: never saved, the dialog asks
    EXPECT_EQ(ui.saveDialogs, 1);
    bar->actions()[0]->trigger();  // new
    EXPECT_EQ(ui.fileProperties, 1);
    cmds->Toolbar1_MouseMove();
    EXPECT_EQ(ui.lastHint, Text(503, st.LanguageOffset));
}

// ---- the assistant button's flash ----

TEST_F(FileMenuTest, FlashGoesNormalGreenNormalGreenNormal)
{
    QPushButton assist, prev;
    QPalette p = prev.palette();
    p.setColor(QPalette::Button, QColor(10, 20, 30));
    prev.setPalette(p);
    cmds->setAssistantButtons(&assist, &prev);
    QTimer& t = cmds->timMacroAssist();
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(t.interval(), 500);
    cmds->startAssistantFlash();
    EXPECT_TRUE(t.isActive());
    const bool green[] = {false, true, false, true, false};
    for (int tick = 0; tick < 5; ++tick) {
        cmds->timMacroAssist_Timer();
        const bool g = green[tick];
        EXPECT_EQ(assist.palette().color(QPalette::Button), g ? QColor(0, 255, 0) : QColor(10, 20, 30))
            << tick;
        EXPECT_EQ(assist.font().bold(), g) << tick;
        EXPECT_EQ(t.interval(), 300);
    }
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(cmds->flashCounter(), 0);
    EXPECT_GE(ui.processed, 15);
    // The next flash starts with a 300 ms tick.
    cmds->startAssistantFlash();
    EXPECT_EQ(t.interval(), 300);
    cmds->startAssistantFlash();  // already running: nothing changes
    cmds->timMacroAssist_Timer();
    EXPECT_EQ(cmds->flashCounter(), 1);
}

TEST_F(FileMenuTest, ExportWithFindingsStartsTheFlashAndWithoutLeavesItAlone)
{
    settings->write(QStringLiteral("API"), Folder(QStringLiteral("out")));
    SavedProject(QStringLiteral("Tower.uvo"));
    st.opts.PrefFSVersion = 0;
    st.project.FixedScale = true;
    st.project.NoShadows = false;
    st.project.NoVectorJump = false;
    st.project.DesignerName = QStringLiteral("A. Designer");
    cmds->mnuSaveAPI_Click();
    ASSERT_TRUE(Fso::FileExists(st.exp.LastMacroFile));
    EXPECT_TRUE(st.assist.items.isEmpty());
    EXPECT_FALSE(cmds->timMacroAssist().isActive());

    st.project.DesignerName.clear();  // the checks ask for the designer's name
    cmds->mnuSaveAPI_Click();
    EXPECT_FALSE(st.assist.items.isEmpty());
    EXPECT_TRUE(cmds->timMacroAssist().isActive());
}

TEST_F(FileMenuTest, CommandsWaitForARunningProjectRead)
{
    const QString path = SavedProject(QStringLiteral("a.uvo"));
    st.ProjectReadBusy = true;
    ui.openAnswers.push_back(path);
    cmds->mnuOpen_Click();
    cmds->mnuNew_Click();
    cmds->mnuSaveAPI_Click();
    EXPECT_TRUE(ui.openFilters.isEmpty());
    EXPECT_EQ(ui.fileProperties, 0);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(st.scene.Objects[0].InUse);
}

TEST_F(FileMenuTest, WindowMenuItemsHandedOverAreKeptUpToDate)
{
    QMenu menu;
    FileMenuActions items;
    items.mnuViewMacro = menu.addAction(QStringLiteral("x"));
    for (auto& r : items.mnuRecent) r = menu.addAction(QString());
    cmds->UseFileMenu(items);
    const QString a = SavedProject(QStringLiteral("a.uvo"));
    cmds->mnuFile_Click();
    EXPECT_EQ(items.mnuViewMacro->text(), QStringLiteral(" "));
    EXPECT_FALSE(items.mnuViewMacro->isEnabled());
    EXPECT_TRUE(items.mnuRecent[0]->isVisible());
    EXPECT_EQ(items.mnuRecent[0]->data().toString(), a);
    EXPECT_FALSE(items.mnuRecent[1]->isVisible());
    cmds->ShowViewMacroItem(true);
    EXPECT_TRUE(items.mnuViewMacro->isVisible());
}

TEST_F(FileMenuTest, PointerOverToolbar1ShowsItsHint)
{
    QWidget parent;
    QToolBar* bar = cmds->BuildToolbar1(&parent);
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
    EXPECT_EQ(ui.lastHint, Text(503, st.LanguageOffset));
}
