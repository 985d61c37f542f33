// The File menu of the main window: New, Open, recent projects, Save, Save As,
// the exports, the view of the last macro, the file toolbar and the assistant
// button's flash, driven through the window's own menu items and buttons.
#include "dialogs/frmassist.h"
#include "export/assistant.h"
#include "mainwindow/assistantflash.h"
#include "mainwindow/editor.h"
#include "model/objects.h"
#include "model/projectfile.h"
#include "model/recent.h"
#include "platform/fileio.h"
#include "platform/texts.h"
#include "support/assist_test_view.h"
#include "support/editor_test_view.h"
#include "support/recording_ui.h"
#include "support/state_test.h"
#include "support/test_app.h"
#include "windowrules/filecommands.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>
#include <ostream>

using namespace uvo;

namespace {

void App() { test::EnsureApp<QApplication>(); }

// The stand-in between the core and the main window: file dialogs answer
// from queues, message boxes from `answers` (or the defaults), everything is
// counted, and the rest reaches the window.
class DialogUi : public test::RecordingUi {
public:
    // Answers are taken from the front, one per dialog. An empty queue gives an empty path, which
    // the commands take as Cancel.
    std::deque<QString> openAnswers, saveAnswers;
    // Taken in order by any message box, whatever it says, so a test must queue one for each
    // question in the order they come up.
    std::deque<MsgResult> answers;
    QStringList openDirs;
    QStringList openFilters;
    // These counters only go up and no test resets them; a sum of several that equals 0 therefore
    // shows that each one is 0. To look at one step alone, a test keeps the value from before and
    // compares.
    int saveDialogs = 0, fileProperties = 0, processed = 0, zooms = 0, scrollResets = 0;
    QList<MsgIcon> icons;
    QList<MsgButtons> buttons;
    MsgResult messageBox(const QString& text, MsgButtons b, MsgIcon icon, const QString& title) override
    {
        // Text, icon and buttons are noted together and before the answer is chosen, so the same
        // index in the three lists means the same box.
        messages << text;
        icons << icon;
        buttons << b;
        if (!answers.empty()) {
            const MsgResult r = answers.front();
            answers.pop_front();
            return r;
        }
        // Without a queued answer the reply follows from the buttons the box offers, so plain
        // notices need no entry in the queue.
        return defaultAnswer(b);
    }
    QString openFileDialog(FileDialogKind, const QString& filter, const QString& initDir) override
    {
        // Noted even if the dialog is then cancelled, so the length of openFilters is also the
        // number of open dialogs shown.
        openFilters << filter;
        openDirs << initDir;
        if (openAnswers.empty()) return QString();
        const QString r = openAnswers.front();
        openAnswers.pop_front();
        return r;
    }
    QString saveFileDialog(FileDialogKind, const QString&, const QString&, const QString&) override
    {
        // Counts the dialog before the queue is looked at; a cancelled one counts as shown.
        ++saveDialogs;
        if (saveAnswers.empty()) return QString();
        const QString r = saveAnswers.front();
        saveAnswers.pop_front();
        return r;
    }
    void showFileProperties(int) override { ++fileProperties; }
    void processEvents() override
    {
        ++processed;
        // The base call still does its part; the counter merely shows how often the program gave
        // way to the event loop.
        RecordingUi::processEvents();
    }
    // A project read or made new: the window zooms and scrolls home.
    void record(const Document& doc, Changes what) override
    {
        RecordingUi::record(doc, what);
        if (what & Change::Replaced) {
            // New replaces the document too but leaves no current file, so it adds 1 to
            // scrollResets and nothing to zooms. Opening a project adds 1 to both.
            if (!doc.currentFile().isEmpty()) ++zooms;
            ++scrollResets;
        }
    }
};

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // A missing file and an empty one both give an empty array. Where the difference matters, the
    // tests ask FileExists as well.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteText(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A fatal assertion leaves just this helper: the test is marked as failed, but its own lines
    // go on. The file is closed when f goes out of scope, so the bytes are on disk for the caller.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Sets up one main window over a fresh settings file and temporary folder for each test, so
// nothing carries over between tests. The window works on st, and its requests to the user go to
// ui.
class FileMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ASSERT_TRUE(tmp.isValid());
        settings = std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("uvo.ini")));
        st.settings = settings.get();
        st.AppPath = Folder(QStringLiteral("program"));
        // Set before the window is built, as its captions depend on the language. The virtual call
        // finds the override of a derived fixture because SetUp runs after construction.
        st.LanguageOffset = language();
        ed = std::make_unique<Editor>(st);
        ui.window = &ed->services();
        st.ui = &ui;
        ui.watch(st.doc);
        ed->FormLoad();
        ui.messages.clear();  // the load's message about the missing catalogue
        ui.icons.clear();
        ui.buttons.clear();
        st.opts.TexturePaths = {Folder(QStringLiteral("tex0")), Folder(QStringLiteral("tex1"))};
        // The type names a scene can use; "cube" stands first, and the records made by AddCube
        // carry the type number "1".
        test::UseTypes(st, {"cube", "roof1", "wall", "custom", "cylinder", "hcylinder", "cone", "lamp", "line",
                            "base"});
    }
    void TearDown() override
    {
        st.ui = nullptr;
        ed.reset();
    }
    virtual int language() const { return kEnglishOffset; }
    QString Tmp(const QString& name) const { return tmp.filePath(name); }
    QString Folder(const QString& name)
    {
        // The folder is really created, and the returned path ends in a slash the way folder
        // settings are stored: "out" gives the temporary path followed by "out/".
        QDir(tmp.path()).mkpath(name);
        return tmp.filePath(name) + QLatin1Char('/');
    }
    // The window's menu item or tool bar button by its name, and choosing it.
    QAction* item(const char* name) const
    {
        auto* a = qobject_cast<QAction*>(test::View(ed).item(QString::fromLatin1(name)));
        // A wrong name fails here and shows the name, but the test goes on, so choose checks the
        // pointer before it triggers.
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    void choose(const char* name) const
    {
        // trigger runs the same slot as a click or the shortcut. A disabled action ignores it, but
        // a hidden one still runs, which the CityBuilder item relies on.
        if (QAction* a = item(name)) a->trigger();
    }
    // The File menu opens.
    void openFileMenu() const { emit item("mnuFile")->menu()->aboutToShow(); }
    void AddCube(int slot, const QString& name)
    {
        ObjectRecord& o = uvo::test::Setup(st).scene().Objects[slot];
        // Starts from an empty record, so a slot used before keeps nothing of its old object.
        o = ObjectRecord{};
        o.InUse = true;
        o.TypeNo = QStringLiteral("1");
        o.ObjectName = name;
        o.DimCount = 3;
        // The sizes count from 1: with DimCount 3 the entries 1 to 3 are in use, and entry 0 is
        // left alone.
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
        // Must be queued before the command; otherwise the dialog counts as cancelled and no file
        // is written.
        ui.saveAnswers.push_back(path);
        choose("mnuSaveAs");
        EXPECT_EQ(st.doc.currentFile(), path);
        EXPECT_TRUE(Fso::FileExists(path));
        return path;
    }

    // Members are destroyed from the last to the first: the window goes before ui and st, and the
    // folder goes last, when nothing needs its files any more.
    QTemporaryDir tmp;
    std::unique_ptr<SettingsStore> settings;
    AppState st;
    DialogUi ui;
    std::unique_ptr<Editor> ed;
};

}  // namespace

// ---- New ----

TEST_F(FileMenuTest, NewEmptiesTheProjectAndOpensTheScaleTab)
{
    const QString path = SavedProject(QStringLiteral("a.uvo"));
    // Setting the mark is what makes New ask; without it the queued answer would stay in the queue
    // for some later box.
    uvo::test::SetModified(st);
    ui.answers.push_back(MsgResult::No);  // do not save
    choose("mnuNew");
    EXPECT_FALSE(st.doc.scene().Objects[0].InUse);
    EXPECT_EQ(st.doc.currentFile(), QString());
    EXPECT_FALSE(st.doc.modified());
    EXPECT_EQ(ui.fileProperties, 1);
    EXPECT_EQ(ui.scrollResets, 1);
}

TEST_F(FileMenuTest, CancelledSaveQuestionLeavesEverythingAsItWas)
{
    const QString path = SavedProject(QStringLiteral("a.uvo"));
    uvo::test::SetModified(st);
    // One Cancel for each of the three commands below, as each asks about the unsaved changes
    // before doing anything else.
    ui.answers = {MsgResult::Cancel, MsgResult::Cancel, MsgResult::Cancel};
    choose("mnuNew");
    choose("mnuOpen");
    choose("mnuRecent(0)");
    EXPECT_TRUE(st.doc.scene().Objects[0].InUse);
    EXPECT_EQ(st.doc.currentFile(), path);
    EXPECT_TRUE(st.doc.modified());
    // No open dialog came up either: Cancel at the question ends the command before the file is
    // asked for.
    EXPECT_EQ(ui.openFilters.size(), 0);
    EXPECT_EQ(ui.zooms + ui.scrollResets + ui.fileProperties, 0);
}

TEST_F(FileMenuTest, YesWithCancelledSaveStopsNew)
{
    // The project has no file yet, so Yes leads to the save dialog. saveAnswers is empty, so that
    // dialog is cancelled, and the failed save must stop New before it empties the scene.
    AddCube(0, QStringLiteral("never saved"));
    uvo::test::SetModified(st);
    ui.answers.push_back(MsgResult::Yes);  // save, but the dialog is cancelled
    choose("mnuNew");
    EXPECT_TRUE(st.doc.scene().Objects[0].InUse);
    EXPECT_TRUE(st.doc.modified());
    EXPECT_EQ(ui.fileProperties, 0);
}

// ---- Open ----

TEST_F(FileMenuTest, OpenReadsAValidFileAndMakesItCurrent)
{
    // Written in lower case, while other tests write "UVO"; the open dialog must still find the
    // folder, so the case of a settings key does not count.
    settings->write(QStringLiteral("uvo"), Folder(QStringLiteral("projects")));
    const QString path = SavedProject(QStringLiteral("tower.uvo"));
    choose("mnuNew");
    // Makes sure the cube is gone first. If it were still there, the checks after Open would pass
    // without a single line having been read.
    ASSERT_FALSE(st.doc.scene().Objects[0].InUse);
    uvo::test::SetUnmodified(st);
    ui.openAnswers.push_back(path);
    choose("mnuOpen");
    ASSERT_EQ(ui.openFilters.size(), 1);
    EXPECT_EQ(ui.openFilters[0], QStringLiteral("UVO files|*.uvo|All files|*.*"));
    EXPECT_EQ(ui.openDirs[0], Tmp(QStringLiteral("projects/")));
    EXPECT_TRUE(st.doc.scene().Objects[0].InUse);
    EXPECT_EQ(st.doc.scene().Objects[0].ObjectName, QStringLiteral("Cube one"));
    EXPECT_EQ(st.doc.currentFile(), path);
    EXPECT_FALSE(st.doc.modified());  // the reader's selection marked it; the command clears it
    // Just the Open counts here: the New before it left no current file and so added no zoom.
    EXPECT_EQ(ui.zooms, 1);
    EXPECT_EQ(st.RecentFileTags[0], path);
}

TEST_F(FileMenuTest, OpenOfAnOldFormatImportsIt)
{
    // A whole project in the old layout, one entry per line, with a letter or word in front of
    // each value. The lines must keep their order, as the object's lines belong to the name line
    // that begins with ">".
    QStringList l{"UV", "[Header]", "V001005000", " 013", "S2000", "CCredits", "DOld one",
                  "Background Image0", "BGF", "BGX0", "BGY0", "BGW100", "BGvIndex1", "FixedScale1",
                  " scale14", "NoShadows0", "Groups80"};
    // Groups80 announces the highest group number, not a count: names 0 to 80 follow, 81 lines in
    // all.
    for (int g = 0; g <= 80; ++g) l << QStringLiteral("Groupname:");
    l << "GroupEND" << "O1" << "[Objects]"
      << ">cube" << "X1" << "Y2" << "Z3" << "NOld cube" << "G-1" << "RZ0" << "A-1"
      << "Crash0" << "Shaded0" << "Spin0" << "ZBias0" << "VC3" << "V10" << "V20" << "V30" << "TC0"
      << "[FileEnd]";
    const QString path = Tmp(QStringLiteral("old.uvo"));
    WriteText(path, l.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    ui.openAnswers.push_back(path);
    choose("mnuOpen");
    // Text 526 is what the user sees on an import. The messages are added to the failure output,
    // since they would tell why the reader gave up.
    EXPECT_TRUE(ui.messages.contains(Text(526, st.LanguageOffset))) << ui.messages.join('|').toStdString();
    EXPECT_TRUE(st.doc.scene().Objects[0].InUse) << ui.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(st.doc.scene().Objects[0].ObjectName, QStringLiteral("Old cube"));
    EXPECT_EQ(st.doc.currentFile(), path);
    EXPECT_FALSE(st.doc.modified());
}

TEST_F(FileMenuTest, OpenOfABrokenFileLeavesTheProjectAndItsFileAsTheyWere)
{
    const QString previous = SavedProject(QStringLiteral("good.uvo"));
    const QString broken = Tmp(QStringLiteral("notes.uvo"));
    // The first line is not that of a project, so the reader has to refuse it before it touches
    // the scene.
    WriteText(broken, "just some text\r\n");
    ui.openAnswers.push_back(broken);
    choose("mnuOpen");
    EXPECT_TRUE(ui.messages.contains(QStringLiteral("This is not a Kestrova File")));
    EXPECT_TRUE(st.doc.scene().Objects[0].InUse);  // the scene stays
    EXPECT_EQ(st.doc.currentFile(), previous);     // and so does its file
    EXPECT_FALSE(st.doc.modified());
    // Ctrl+S writes the project into its own file, never into the refused one.
    const int dialogs = ui.saveDialogs;
    // The project still has its own file, so Save asks nothing and writes there. Had the refused
    // name become the current file, this would overwrite the user's text.
    choose("mnuSave");
    EXPECT_EQ(ui.saveDialogs, dialogs);
    EXPECT_EQ(ReadAll(broken), QByteArray("just some text\r\n"));
    EXPECT_TRUE(Fso::FileExists(previous));
}

// A refused Open leaves the window as it was: the caption, the current file,
// the mark and the selection of the project still open, whatever refused it
// (no project file, a format line this program does not take).
TEST_F(FileMenuTest, ARefusedOpenLeavesCaptionFileMarkAndSelectionAsTheyWere)
{
    const QString path = SavedProject(QStringLiteral("kestrel.uvo"));
    AddCube(1, QStringLiteral("Cube two"));
    // The second object is selected, since a reset would fall back to another value and show up in
    // the checks below.
    SelectSceneObject(st, 1);
    uvo::test::SetModified(st);
    const QString caption = ed->windowTitle();
    ASSERT_TRUE(caption.contains(QStringLiteral("[kestrel.uvo]"))) << caption.toStdString();
    const QString notProject = Tmp(QStringLiteral("notes.uvo"));
    WriteText(notProject, "just some text\r\n");
    const QString newer = Tmp(QStringLiteral("newer.uvo"));
    // Begins like a real project but names format 099, so it gets past the first check and is
    // refused later than the plain text; both points must leave the window alone.
    WriteText(newer, "UV\r\n[Header]\r\nV099000000\r\n 099\r\n");
    for (const QString& refused : {notProject, newer}) {
        // Assigned rather than appended: an answer left from the first pass would otherwise be
        // taken in the second.
        ui.answers = {MsgResult::No};  // the save question: go on without saving
        ui.openAnswers.push_back(refused);
        choose("mnuOpen");
        EXPECT_EQ(ed->windowTitle(), caption) << refused.toStdString();
        EXPECT_EQ(st.doc.currentFile(), path);
        // No answered the question about saving but changed nothing in the project, so after the
        // refusal it still counts as unsaved.
        EXPECT_TRUE(st.doc.modified());
        EXPECT_EQ(ObjectCount(st.doc.scene()), 2);
        EXPECT_EQ(st.doc.selection().SelectedObject, 1);
        EXPECT_EQ(test::View(ed).icbObject()->currentText(), QStringLiteral("Cube two"));
    }
}

TEST_F(FileMenuTest, CancelledOrMissingOpenKeepsModified)
{
    SavedProject(QStringLiteral("a.uvo"));
    uvo::test::SetModified(st);
    // One No for each of the two Opens, as both find unsaved changes.
    ui.answers = {MsgResult::No, MsgResult::No};  // the save questions
    choose("mnuOpen");  // dialog cancelled: nothing changes, the views neither
    EXPECT_TRUE(st.doc.modified());
    EXPECT_EQ(ui.zooms, 0);
    EXPECT_EQ(ui.scrollResets, 0);

    // The dialog gives a path at which no file exists, so the command itself has to notice that,
    // warn with text 568 and keep the project.
    ui.openAnswers.push_back(Tmp(QStringLiteral("gone.uvo")));
    choose("mnuOpen");
    EXPECT_EQ(ui.messages.last(), Text(568, st.LanguageOffset));
    EXPECT_EQ(ui.icons.last(), MsgIcon::Warning);
    EXPECT_TRUE(st.doc.modified());
    EXPECT_TRUE(st.doc.scene().Objects[0].InUse);
}

// ---- recent projects ----

TEST_F(FileMenuTest, RecentItemOpensItsFile)
{
    const QString a = SavedProject(QStringLiteral("a.uvo"));
    const QString b = Tmp(QStringLiteral("b.uvo"));
    // Saved in b alone. After going back to a, the empty slot 1 proves that the scene was read
    // again and not simply kept.
    AddCube(1, QStringLiteral("Second"));
    ui.saveAnswers.push_back(b);
    choose("mnuSaveAs");
    ASSERT_EQ(st.RecentFileTags[0], b);
    ASSERT_EQ(st.RecentFileTags[1], a);
    // Entry 1 is a at this moment. Opening it moves it to the front, so afterwards a is entry 0.
    choose("mnuRecent(1)");
    EXPECT_EQ(st.doc.currentFile(), a);
    EXPECT_FALSE(st.doc.scene().Objects[1].InUse);
    EXPECT_EQ(st.RecentFileTags[0], a);
    EXPECT_FALSE(st.doc.modified());
    EXPECT_EQ(ui.zooms, 1);
}

TEST_F(FileMenuTest, RecentItemWhoseFileIsGoneLeavesTheList)
{
    // Fetched once: the menu keeps the same action and changes its text and visibility, so the
    // pointer stays good throughout the test.
    QAction* recent0 = item("mnuRecent(0)");
    const QString a = SavedProject(QStringLiteral("a.uvo"));
    openFileMenu();
    EXPECT_TRUE(recent0->isVisible());
    // The digit is the shortcut letter, counted from 1, and the name is shown without its folder.
    EXPECT_EQ(recent0->text(), QStringLiteral("&1 - a.uvo"));
    // Removed behind the program's back, so the list still offers it until it is chosen.
    QFile::remove(a);
    uvo::test::SetModified(st);
    ui.answers = {MsgResult::No};
    choose("mnuRecent(0)");
    EXPECT_EQ(ui.messages.last(), Text(568, st.LanguageOffset));
    EXPECT_EQ(st.RecentFileTags[0], QString());
    // Checked without opening the menu again: the item has to vanish when the entry is dropped,
    // not at the next opening.
    EXPECT_FALSE(recent0->isVisible());
    EXPECT_TRUE(st.doc.modified());
    EXPECT_EQ(ui.zooms + ui.scrollResets, 0);
}

// ---- Save, Save As ----

TEST_F(FileMenuTest, SaveWritesOverTheCurrentFileWithoutAQuestion)
{
    const QString path = SavedProject(QStringLiteral("a.uvo"));
    uvo::test::Setup(st).scene().Objects[0].ObjectName = QStringLiteral("Renamed");
    uvo::test::SetModified(st);
    const int dialogs = ui.saveDialogs;
    // Taken after the first save, which had a dialog of its own, so the comparison below is about
    // this Save alone.
    const int msgs = ui.messages.size();
    choose("mnuSave");
    EXPECT_EQ(ui.saveDialogs, dialogs);
    EXPECT_EQ(ui.messages.size(), msgs);
    // In the project file an object's name stands behind the letter N, so this finds the new name
    // and not some other line.
    EXPECT_TRUE(ReadAll(path).contains("NRenamed"));
    EXPECT_FALSE(st.doc.modified());
}

TEST_F(FileMenuTest, SaveAsAlwaysAsksAndQuestionsAnOverwrite)
{
    const QString a = SavedProject(QStringLiteral("a.uvo"));
    const QString b = Tmp(QStringLiteral("b.uvo"));
    // The target exists before the dialog names it. Its content shows later whether a refused
    // overwrite really left it alone.
    WriteText(b, "keep me");
    uvo::test::Setup(st).scene().Objects[0].ObjectName = QStringLiteral("Changed");
    uvo::test::SetModified(st);
    // Overwrite refused: nothing written, the current file stays.
    ui.saveAnswers.push_back(b);
    ui.answers.push_back(MsgResult::No);
    choose("mnuSaveAs");
    // The question is the full path with text 641 directly behind it.
    EXPECT_EQ(ui.messages.last(), b + Text(641, st.LanguageOffset));
    EXPECT_EQ(ReadAll(b), QByteArray("keep me"));
    EXPECT_EQ(st.doc.currentFile(), a);
    EXPECT_TRUE(st.doc.modified());
    // Overwrite accepted.
    ui.saveAnswers.push_back(b);
    // The same choice once more, now with Yes: both the queue of files and that of answers were
    // used up by the first try.
    ui.answers.push_back(MsgResult::Yes);
    choose("mnuSaveAs");
    EXPECT_TRUE(ReadAll(b).contains("NChanged"));
    EXPECT_EQ(st.doc.currentFile(), b);
    EXPECT_FALSE(st.doc.modified());
}

// ---- exports ----

// An export, its folder setting and extension, and the item that starts it
// (the CityBuilder export's menu item is hidden: its shortcut Ctrl+J starts it).
struct ExportCase {
    // Doubles as the last part of the test's name, so it must consist of letters, digits or
    // underscores.
    const char* name;
    // The key in the settings that holds the folder, not a caption; the message about a missing
    // folder quotes it as it stands.
    const char* setting;
    const char* extension;
    // The name under which the window knows the action, as choose takes it.
    const char* item;
    const char* folderRow;  // the setting's row in Project > Options... > Paths
    // googletest finds this function by its name and prints the case with it; without it a failure
    // would show the bytes of the struct.
    friend void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }
};

// Runs the tests below once for each export on top of the same window, so a new kind of export
// needs just one more case.
class ExportTest : public FileMenuTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportTest, RefusedWithText522BeforeTheFirstSave)
{
    const ExportCase& c = GetParam();
    settings->write(QString::fromLatin1(c.setting), Folder(QStringLiteral("out")));
    // There is something to export and a folder to put it in; what is missing is the project's
    // file name, from which the macro takes its own.
    AddCube(0, QStringLiteral("Cube"));
    choose(c.item);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], Text(522, st.LanguageOffset));
    EXPECT_EQ(ui.buttons[0], MsgButtons::Ok);
    EXPECT_EQ(ui.icons[0], MsgIcon::None);
    EXPECT_TRUE(QDir(Tmp(QStringLiteral("out"))).isEmpty());
    EXPECT_EQ(st.exp.LastMacroFile, QString());
    // The refusal comes before the checks, so the assistant has nothing to announce.
    EXPECT_FALSE(test::View(ed).assistantFlash().timer().isActive());
}

TEST_P(ExportTest, WrittenToTheFolderOfItsSettingOnceSaved)
{
    const ExportCase& c = GetParam();
    const QString out = Folder(QStringLiteral("out"));
    settings->write(QString::fromLatin1(c.setting), out);
    SavedProject(QStringLiteral("Tower.uvo"));
    uvo::test::SetModified(st);  // unsaved changes are no obstacle
    // Kept to compare at the end: the CityBuilder export checks for a version of its own and must
    // not leave it behind as the designer's choice.
    const Int16 version = st.opts.PrefFSVersion;
    choose(c.item);
    // Folder, base name of the project and extension: for the first case "Tower.api" inside "out".
    const QString expected = out + QStringLiteral("Tower") + QString::fromLatin1(c.extension);
    EXPECT_TRUE(Fso::FileExists(expected)) << expected.toStdString();
    EXPECT_EQ(st.exp.LastMacroFile, expected);
    // An export does not save the project, so the mark for unsaved changes stays.
    EXPECT_TRUE(st.doc.modified());
    EXPECT_EQ(st.opts.PrefFSVersion, version);
}

// A folder setting never set: the message names the file, the setting and
// where it is set; nothing is written anywhere, and the checks still run.
TEST_P(ExportTest, WithItsFolderNotSetTheMessageNamesTheSettingAndWhereToSetIt)
{
    const ExportCase& c = GetParam();
    SavedProject(QStringLiteral("Tower.uvo"));
    // Makes sure the key is really missing. A key with an empty value would be another case.
    ASSERT_FALSE(settings->contains(QString::fromLatin1(c.setting)));
    uvo::test::Setup(st).project().DesignerName.clear();  // something for the checks to say
    ui.messages.clear();
    // The project and settings files are already in here, so the folder cannot be expected to be
    // empty; its listing is compared before and after instead.
    const QStringList before = QDir(tmp.path()).entryList(QDir::Files);
    choose(c.item);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], QStringLiteral("Tower%1 cannot be written: the setting %2 names no folder. Please set the "
                                             "folder \"%3\" as a full path in Project > Options... > Paths.")
                                  .arg(QString::fromLatin1(c.extension), QString::fromLatin1(c.setting),
                                       QString::fromLatin1(c.folderRow)));
    EXPECT_EQ(ui.icons[0], MsgIcon::Critical);
    EXPECT_EQ(ui.buttons[0], MsgButtons::Ok);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), before);
    // A name without a folder would land in the directory the program was started from, which the
    // listing above does not cover.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Tower") + QString::fromLatin1(c.extension)));
    EXPECT_EQ(st.exp.LastMacroFile, QString());
    EXPECT_FALSE(st.assist.items.isEmpty());
    // The checks ran although nothing could be written, and the cleared designer's name gave them
    // a finding, so the button flashes.
    EXPECT_TRUE(test::View(ed).assistantFlash().timer().isActive());
}

// Three cases for three tests make nine runs. The function at the end turns each case's name into
// the end of the test name in place of a number.
INSTANTIATE_TEST_SUITE_P(Kinds, ExportTest,
                         ::testing::Values(ExportCase{"Api", "API", ".api", "mnuSaveAPI", "API macro file path (*.api)"},
                                           ExportCase{"Asd", "SCM", ".scm", "mnuSaveMacro", "ASD macro file path (*.scm)"},
                                           ExportCase{"CityBuilder", "CityBuilderOBJ", ".obj",
                                                      "shortcutSaveCityBuilder", "Citybuilder OBJ files (*.obj)"}),
                         [](const ::testing::TestParamInfo<ExportCase>& i) { return std::string(i.param.name); });

TEST_F(FileMenuTest, ExportPathIsFolderSettingBaseNameAndExtension)
{
    settings->write(QStringLiteral("API"), QStringLiteral("/out/"));
    // Neither the project nor its folder exists. The path is put together from text alone, so no
    // file is needed here.
    uvo::test::SetFile(st, QStringLiteral("/somewhere/Tower.uvo"));
    EXPECT_EQ(ExportPath(st, MacroKind::Api), QStringLiteral("/out/Tower.api"));
    EXPECT_EQ(ExportPath(st, MacroKind::Asd), QStringLiteral("Tower.scm"));  // never stored: a bare name
    // The key is written with other capitals and the path with backslashes; both must still lead
    // to the folder, now with forward slashes.
    settings->write(QStringLiteral("cityBuilderObj"), QStringLiteral("C:\\cb\\"));
    EXPECT_EQ(ExportPath(st, MacroKind::CityBuilder), QStringLiteral("C:/cb/Tower.obj"));
}

// A folder setting is used only as an absolute path to an existing folder:
// a relative one would name a folder below wherever the program was
// started. The export reports its folder missing, and the open dialog
// starts elsewhere than there.
TEST_F(FileMenuTest, ARelativeFolderSettingIsNotUsed)
{
    // The working directory belongs to the whole process, so it is kept here and put back at the
    // end for the tests that follow.
    const QString started = QDir::currentPath();
    // From here on "rel/" does lead to an existing folder. The refusal below can then come only
    // from the path being relative, not from a folder that is missing.
    QDir::setCurrent(tmp.path());
    Folder(QStringLiteral("rel"));
    settings->write(QStringLiteral("API"), QStringLiteral("rel/"));
    settings->write(QStringLiteral("UVO"), QStringLiteral("rel/"));
    SavedProject(QStringLiteral("Tower.uvo"));
    ui.messages.clear();
    choose("mnuSaveAPI");
    // value gives an empty string for a missing entry, so a silent export fails the comparison
    // instead of reading past the end of the list.
    EXPECT_EQ(ui.messages.value(0), QStringLiteral("Path rel/Tower.api not found"));
    EXPECT_TRUE(QDir(Tmp(QStringLiteral("rel"))).isEmpty());
    choose("mnuOpen");
    EXPECT_EQ(ui.openDirs.value(0), QString());
    // The same folder as a full path and without the final slash: now it is used, and the dialog
    // gets it with the slash added.
    settings->write(QStringLiteral("UVO"), Tmp(QStringLiteral("rel")));
    choose("mnuOpen");
    EXPECT_EQ(ui.openDirs.value(1), Tmp(QStringLiteral("rel/")));
    QDir::setCurrent(started);
}

// ---- the last macro ----

TEST_F(FileMenuTest, ViewMacroOpensTheLastMacroWithTheDesktopViewer)
{
    QAction* viewMacro = item("mnuViewMacro");
    // Nothing has been exported yet, so there is no macro to view and the item is hidden.
    EXPECT_FALSE(viewMacro->isVisible());
    settings->write(QStringLiteral("API"), Folder(QStringLiteral("out")));
    SavedProject(QStringLiteral("Tower.uvo"));
    choose("mnuSaveAPI");
    // The item appears with the export itself; its caption with the file name is filled in when
    // the menu opens, which is why openFileMenu comes next.
    EXPECT_TRUE(viewMacro->isVisible());
    openFileMenu();
    EXPECT_EQ(viewMacro->text(), QStringLiteral("Open Tower.api with Notepad"));
    EXPECT_TRUE(viewMacro->isEnabled());
    // The export may have left messages of its own; after this, any message comes from the viewer.
    ui.messages.clear();
    choose("mnuViewMacro");
    ASSERT_EQ(ui.opened.size(), 1);
    EXPECT_EQ(ui.opened[0], st.exp.LastMacroFile);
    EXPECT_TRUE(ui.messages.isEmpty());

    // No editor: its message is shown.
    ui.editorMessage = QStringLiteral("No text editor is set up");
    choose("mnuViewMacro");
    EXPECT_EQ(ui.messages, QStringList{ui.editorMessage});
    // Takes the fault away again, so that the third try can fail only because of the missing file.
    ui.editorMessage.clear();

    QFile::remove(st.exp.LastMacroFile);
    choose("mnuViewMacro");
    // Three tries but two entries: the first and the one without an editor were handed on, the one
    // after the file was removed was not.
    EXPECT_EQ(ui.opened.size(), 2);
    openFileMenu();
    // The item stays in the menu without a name and cannot be chosen, rather than naming a macro
    // that is gone.
    EXPECT_EQ(viewMacro->text(), QStringLiteral(" "));
    EXPECT_FALSE(viewMacro->isEnabled());
}

// An "&" in a file name is shown as itself, not taken as a shortcut mark.
TEST_F(FileMenuTest, FileNamesWithAnAmpersandKeepItInTheMenu)
{
    settings->write(QStringLiteral("API"), Folder(QStringLiteral("out")));
    SavedProject(QStringLiteral("Tower & Co.uvo"));
    choose("mnuSaveAPI");
    openFileMenu();
    // A menu caption takes a single "&" as the mark of a shortcut letter and shows "&&" as one
    // "&", so the name is doubled while the "&1" of the recent entry stays single.
    EXPECT_EQ(item("mnuViewMacro")->text(), QStringLiteral("Open Tower && Co.api with Notepad"));
    EXPECT_EQ(item("mnuRecent(0)")->text(), QStringLiteral("&1 - Tower && Co.uvo"));
}

// ---- menu and toolbar ----

TEST_F(FileMenuTest, MenuItemsCarryCaptionsShortcutsAndVisibility)
{
    // The state right after loading, before the File menu is opened: the viewer's caption still
    // holds its %1, and the recent entry has no text.
    struct Row {
        const char* item;
        const char* caption;
        const char* key;
        bool visible;
    } rows[] = {
        {"mnuNew", "New", "Ctrl+N", true},
        {"mnuOpen", "&Open...", "Ctrl+O", true},
        {"mnuSave", "&Save", "Ctrl+S", true},
        {"mnuSaveAs", "Save &as...", "Ctrl+R", true},
        {"mnuSaveAPI", "Create A&PI", "Ctrl+P", true},
        {"mnuSaveMacro", "Create ASD Macro (SCM)", "Ctrl+A", true},
        {"mnuSaveCityBuilder", "Create CityBuilder Object (OB&J)", "", false},
        {"mnuViewMacro", "Open %1 with Notepad", "Ctrl+T", false},
        {"mnuBGLPrev", "Preview (FS2000)", "Ctrl+B", true},
        {"mnuRecent(0)", "", "Ctrl+L", false},
        {"mnuEnd", "&Exit", "", true},
    };
    for (const Row& r : rows) {
        QAction* a = item(r.item);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(r.caption)) << r.caption;
        // An empty key text makes an empty key sequence, so those rows check that the item has no
        // shortcut.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(r.key))) << r.caption;
        EXPECT_EQ(a->isVisible(), r.visible) << r.caption;
    }
    EXPECT_FALSE(item("mnuSaveAPIFS2k")->isVisible());
    EXPECT_FALSE(item("mnuSaveAPIFS2k")->isEnabled());
    QAction* ctrlJ = item("shortcutSaveCityBuilder");
    ASSERT_NE(ctrlJ, nullptr);
    EXPECT_EQ(ctrlJ->shortcut(), QKeySequence(QStringLiteral("Ctrl+J")));
    // The action hangs on the window itself, so its shortcut works although the menu item for this
    // export is hidden.
    EXPECT_TRUE(ed->actions().contains(ctrlJ));

    // Ctrl+J runs the CityBuilder export: refused here with text 522.
    ctrlJ->trigger();
    EXPECT_EQ(ui.messages.last(), Text(522, st.LanguageOffset));

    // Exit goes to the exit routine, once.
    choose("mnuEnd");
    EXPECT_EQ(ui.quits, 1);
}

class GermanFileMenuTest : public FileMenuTest {
protected:
    // Called from SetUp before the window is built, so its menus come up in German from the start.
    int language() const override { return kGermanOffset; }
};

TEST_F(GermanFileMenuTest, GermanCaptions)
{
    EXPECT_EQ(item("mnuNew")->text(), QStringLiteral("Neu"));
    EXPECT_EQ(item("mnuOpen")->text(), QStringLiteral("&Öffnen..."));
    EXPECT_EQ(item("mnuSaveAPI")->text(), QStringLiteral("Erstelle &API"));
}

TEST_F(GermanFileMenuTest, AnExportWithItsFolderNotSetNamesTheSettingInGerman)
{
    SavedProject(QStringLiteral("Turm.uvo"));
    ui.messages.clear();
    choose("mnuSaveMacro");
    ASSERT_FALSE(ui.messages.isEmpty());
    // The setting's name SCM stays as it is in both languages, while the folder's caption is the
    // German one from the Paths page, so the user can find the row.
    EXPECT_EQ(ui.messages[0], QStringLiteral("Turm.scm kann nicht geschrieben werden: die Einstellung SCM nennt keinen "
                                             "Ordner. Bitte stellen Sie den Ordner \"ASD Makro Verzeichnis (*.scm)\" "
                                             "als vollständigen Pfad unter Projekt > Optionen... > Pfade ein."));
}

TEST_F(FileMenuTest, Toolbar1ButtonsRunNewOpenSave)
{
    QToolBar* bar = test::View(ed).Toolbar1();
    // An ASSERT, because the loop below reaches for three buttons by index.
    ASSERT_EQ(bar->actions().size(), 3);
    const QStringList keys{"new", "open", "save"};
    const QStringList tips{"New File", "Open File", "Save File"};
    for (int i = 0; i < 3; ++i) {
        // The key stored with the button is what tells the handler which command to run; the tool
        // tip is just for the user.
        EXPECT_EQ(bar->actions()[i]->data().toString(), keys[i]);
        EXPECT_EQ(bar->actions()[i]->toolTip(), tips[i]);
    }
    bar->actions()[1]->trigger();  // open: the dialog comes up
    EXPECT_EQ(ui.openFilters.size(), 1);
    // The handler called directly, with capitals: it compares the key without regard to case, so a
    // second open dialog comes up.
    FileToolbarButton(st, QStringLiteral("OPEN"));
    EXPECT_EQ(ui.openFilters.size(), 2);
    // An unknown key does nothing; the count stays at 2.
    FileToolbarButton(st, QStringLiteral("other"));
    EXPECT_EQ(ui.openFilters.size(), 2);
    AddCube(0, QStringLiteral("c"));
    bar->actions()[2]->trigger();  // save: never saved, the dialog asks
    EXPECT_EQ(ui.saveDialogs, 1);
    bar->actions()[0]->trigger();  // new
    EXPECT_EQ(ui.fileProperties, 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
    EXPECT_EQ(ui.lastHint, Text(503, st.LanguageOffset));
}

// ---- the assistant button's flash ----

TEST_F(FileMenuTest, FlashGoesNormalGreenNormalGreenNormal)
{
    QPushButton* assist = test::View(ed).butMacroAssist();
    QPalette p = test::View(ed).but3dPrev()->palette();
    // A colour no style would pick by chance. The assistant button has to return to the colour of
    // but3dPrev, so finding it there shows where the normal colour comes from.
    p.setColor(QPalette::Button, QColor(10, 20, 30));
    test::View(ed).but3dPrev()->setPalette(p);
    AssistantFlash& flash = test::View(ed).assistantFlash();
    QTimer& t = flash.timer();
    EXPECT_FALSE(t.isActive());
    // The first wait is longer: 500 ms before the first tick, then 300 ms between ticks.
    EXPECT_EQ(t.interval(), 500);
    flash.start();
    EXPECT_TRUE(t.isActive());
    const bool green[] = {false, true, false, true, false};
    for (int tick = 0; tick < 5; ++tick) {
        // Called by hand, so the test does not wait for the timer and runs at full speed.
        flash.tick();
        const bool g = green[tick];
        // Ticks 1 and 3, counted from 0, are green and bold; the others show the normal colour and
        // weight, so the flash ends as it began.
        EXPECT_EQ(assist->palette().color(QPalette::Button), g ? QColor(0, 255, 0) : QColor(10, 20, 30))
            << tick;
        EXPECT_EQ(assist->font().bold(), g) << tick;
        EXPECT_EQ(t.interval(), 300);
    }
    // The fifth tick stops the timer and sets the count back to 0, ready for the next flash.
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(flash.ticks(), 0);
    // At least three passes through the event loop for each of the five ticks, 15 together, so
    // that the new colour is painted.
    EXPECT_GE(ui.processed, 15);
    // The next flash starts with a 300 ms tick.
    flash.start();
    EXPECT_EQ(t.interval(), 300);
    flash.start();  // already running: nothing changes
    flash.tick();
    EXPECT_EQ(flash.ticks(), 1);
}

TEST_F(FileMenuTest, ExportWithFindingsStartsTheFlashAndWithoutLeavesItAlone)
{
    settings->write(QStringLiteral("API"), Folder(QStringLiteral("out")));
    SavedProject(QStringLiteral("Tower.uvo"));
    // This and the four project values below answer what the checks would ask about, so the first
    // export has no finding. A new check may need another value here.
    st.opts.PrefFSVersion = 0;
    uvo::test::Setup(st).project().FixedScale = true;
    uvo::test::Setup(st).project().NoShadows = false;
    uvo::test::Setup(st).project().NoVectorJump = false;
    uvo::test::Setup(st).project().DesignerName = QStringLiteral("A. Designer");
    choose("mnuSaveAPI");
    ASSERT_TRUE(Fso::FileExists(st.exp.LastMacroFile));
    EXPECT_TRUE(st.assist.items.isEmpty());
    // The timer was not started at all; had it been, it would still be active, as no tick has run.
    EXPECT_FALSE(test::View(ed).assistantFlash().timer().isActive());

    // The single difference from the first export, so the finding and the flash must come from it.
    uvo::test::Setup(st).project().DesignerName.clear();  // the checks ask for the designer's name
    choose("mnuSaveAPI");
    EXPECT_FALSE(st.assist.items.isEmpty());
    EXPECT_TRUE(test::View(ed).assistantFlash().timer().isActive());
}

// After a CityBuilder export the assistant checks for FS2000 and later,
// whatever version the designer chose. Opened by its button it shows that
// version in its box, the advice of that version in its list, and its first
// message chosen: selected, its text below the list, its fix buttons shown.
TEST_F(FileMenuTest, TheAssistantAfterACityBuilderExportShowsTheVersionItAdvisesForAndItsFirstMessage)
{
    settings->write(QStringLiteral("CityBuilderOBJ"), Folder(QStringLiteral("out")));
    SavedProject(QStringLiteral("Tower.uvo"));
    st.opts.PrefFSVersion = 0;  // FS98 chosen
    {
        // The braces end the life of e before the export runs. The two values are switched off so
        // that the checks for this version have something to advise.
        auto e = uvo::test::Setup(st);
        e.project().UseLoadBitmap = false;
        e.project().NoShadowCorrection = false;
    }
    choose("shortcutSaveCityBuilder");
    ASSERT_TRUE(Fso::FileExists(st.exp.LastMacroFile));
    EXPECT_TRUE(test::View(ed).assistantFlash().timer().isActive());

    test::View(ed).butMacroAssist()->click();
    frmAssist& w = frmAssist::of(st, ed.get());
    const auto v = test::View(w);
    ASSERT_TRUE(w.isVisible());
    // The box shows the version of the last export's checks, though PrefFSVersion is still 0 for
    // FS98.
    EXPECT_EQ(v.cmbVersion->currentText(), QStringLiteral("FS2000"));
    // The list is the advice for the version shown.
    AssistInputs shown = AssistInputsFromState(st);
    // The inputs taken from the state carry the designer's version, so it is replaced by the one
    // in the box. Without this the expected list would be the advice for FS98.
    shown.version = v.cmbVersion->currentData().toInt();
    const QList<AssistantItem> advice = AssistantChecks(shown);
    // An ASSERT, since the loop below asks the tree for each row by index and gets null for a
    // missing one.
    ASSERT_EQ(v.lstMessages->topLevelItemCount(), int(advice.size()));
    for (int i = 0; i < int(advice.size()); ++i)
        EXPECT_EQ(v.lstMessages->topLevelItem(i)->text(0), advice[i].message) << i;
    EXPECT_EQ(advice.first().key, QStringLiteral("FS2kLoadBitmap"));
    // The first message is chosen and shown whole.
    EXPECT_EQ(v.lstMessages->currentItem(), v.lstMessages->topLevelItem(0));
    EXPECT_TRUE(v.lstMessages->topLevelItem(0)->isSelected());
    EXPECT_EQ(v.labMacro[1]->text(), advice.first().message);
    // Each message brings its own fix buttons; the first of this one switches the option on
    // directly, the second opens the settings where it can be done by hand.
    EXPECT_TRUE(v.optDoIt[0]->isVisible());
    EXPECT_EQ(v.optDoIt[0]->text(), QStringLiteral("Activate LoadBitmap"));
    EXPECT_TRUE(v.optDoIt[1]->isVisible());
    EXPECT_EQ(v.optDoIt[1]->text(), QStringLiteral("Open Project Settings"));
    // Its fix acts on it.
    v.optDoIt[0]->click();
    EXPECT_TRUE(st.doc.project().UseLoadBitmap);
    // The fix must not store the version it was advised for.
    EXPECT_EQ(st.opts.PrefFSVersion, 0);  // the designer's choice is what is stored
    v.butClose->click();
}

TEST_F(FileMenuTest, CommandsWaitForARunningProjectRead)
{
    const QString path = SavedProject(QStringLiteral("a.uvo"));
    // Set by hand, as no read is going on. While it is set, the three commands return without
    // asking or doing anything; the open answer queued below stays unused.
    st.ProjectReadBusy = true;
    ui.openAnswers.push_back(path);
    choose("mnuOpen");
    choose("mnuNew");
    choose("mnuSaveAPI");
    EXPECT_TRUE(ui.openFilters.isEmpty());
    EXPECT_EQ(ui.fileProperties, 0);
    // Not even a refusal is shown: the export has a saved project here but still says nothing.
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(st.doc.scene().Objects[0].InUse);
}

TEST_F(FileMenuTest, TheMenuItemsAreKeptUpToDate)
{
    QAction* viewMacro = item("mnuViewMacro");
    const QString a = SavedProject(QStringLiteral("a.uvo"));
    openFileMenu();
    EXPECT_EQ(viewMacro->text(), QStringLiteral(" "));
    EXPECT_FALSE(viewMacro->isEnabled());
    EXPECT_TRUE(item("mnuRecent(0)")->isVisible());
    // The entry carries the full path as its data, while its caption has just the file name; the
    // path is what gets opened.
    EXPECT_EQ(item("mnuRecent(0)")->data().toString(), a);
    EXPECT_FALSE(item("mnuRecent(1)")->isVisible());
    st.exp.LastMacroFile = a;  // as a macro export leaves it
    // Writing the field alone tells no one. The notice makes the window look at it again and show
    // the item, without the menu being opened.
    st.stateChanges.notify(StateChange::LastMacro);
    EXPECT_TRUE(viewMacro->isVisible());
}

TEST_F(FileMenuTest, PointerOverToolbar1ShowsItsHint)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Sent to the bar directly, without moving the real pointer; no button is held, so it counts
    // as passing over and brings up the hint.
    QCoreApplication::sendEvent(test::View(ed).Toolbar1(), &move);
    EXPECT_EQ(ui.lastHint, Text(503, st.LanguageOffset));
}
