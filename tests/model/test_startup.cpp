#include "model/projectfile.h"
#include "platform/convert.h"
#include "platform/failure.h"
#include "platform/fileio.h"
#include "platform/texts.h"
#include "support/project_fixture.h"
#include "support/recording_ui.h"
#include "support/write_faults.h"
#include "windowrules/filecommands.h"
#include "windowrules/startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace uvo;

namespace {

// Records what the start-up and the exit asked of the windows.
class StartUi : public test::RecordingUi {
public:
    QStringList calls;
    QStringList viewText[3];
    QString caption = QStringLiteral("UVO");
    int fades = 0;
    int state = 0;
    mutable qint64 clock = 0;
    double timeOfDay = 12 * 3600;
    bool shown = false;
    // Runs inside the next message-loop turn while a project file is read.
    std::function<void()> duringRead;
    // The message-loop turns since the main window showed, and what runs in
    // one of them (the user's click, say).
    int turnsShown = 0;
    int actAtTurn = 0;
    std::function<void()> act;
    const AppState* st = nullptr;

    void loadEditor(int w, int h) override { calls << QStringLiteral("load %1x%2").arg(w).arg(h); }
    void setMainWindowState(int s) override { calls << QStringLiteral("state %1").arg(s); }
    void setMainWindowTop(double t) override { calls << QStringLiteral("top %1").arg(t); }
    void showEditor() override { calls << QStringLiteral("show"); shown = true; }
    bool editorShown() const override { return shown; }
    void printInView(int v, const QString& t) override { viewText[v] << t; }
    void appendCaption(const QString& t) override { caption += t; }
    // The new project, the tip, the first tab and the lamp table mark their routines; a
    // project read has the views zoomed and scrolled home.
    void record(const Document& doc, Changes what) override
    {
        RecordingUi::record(doc, what);
        // The new project: a new header under the caption of no file.
        if ((what & Change::Project) && (what & Change::File) && doc.currentFile().isEmpty())
            calls << QStringLiteral("reset");
        if ((what & Change::Replaced) && !doc.currentFile().isEmpty())
            calls << QStringLiteral("zoom") << QStringLiteral("scroll");
    }
    void setTipOfDay(const QString& c) override { RecordingUi::setTipOfDay(c); calls << QStringLiteral("tip"); }
    // The start-up's project ready: the window opens its first tab.
    void recordState(const AppState& st, StateChanges what) override
    {
        RecordingUi::recordState(st, what);
        if (what & StateChange::StartProject) calls << QStringLiteral("first tab");
        if (what & StateChange::LampTable) calls << QStringLiteral("lamps");
    }
    void processEvents() override
    {
        if (duringRead && st && st->ProjectReadBusy) std::exchange(duringRead, nullptr)();
        if (shown && ++turnsShown == actAtTurn && act) act();
    }
    void fadeStep(int) override { ++fades; }
    int mainWindowState() const override { return state; }
    double mainWindowTop() const override { return 1200; }
    double mainWindowLeft() const override { return 300; }
    double mainWindowHeight() const override { return 6000; }
    double mainWindowWidth() const override { return 7500.5; }
    double secondsSinceMidnight() const override { return timeOfDay; }
    qint64 monotonicMs() const override { return clock += 100; }  // each look advances the clock
};

struct StartFixture : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    AppState st;
    StartUi ui;

    void SetUp() override
    {
        QDir(dir.path()).mkpath(QStringLiteral("program/data"));
        settings = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("UVO.ini")));
        st.settings = settings.get();
        st.ui = &ui;
        ui.watch(st);
        ui.st = &st;
        st.AppPath = dir.filePath(QStringLiteral("program"));
        fixture::FillCatalog(st.cat);
        // The lamp animations the start-up reads.
        QFile lamps(dir.filePath(QStringLiteral("program/data/lamp.dat")));
        ASSERT_TRUE(lamps.open(QIODevice::WriteOnly));
        lamps.write("[UVO lamp animations, version 1]\r\nno animation\r\nBlink:8\r\n<end>\r\n");
    }
    StartResult start(const QStringList& args = {}) { return RunMain(st, args); }
    // A project file of the current format (the sample scene of the project file tests).
    QString savedProject(const QString& name)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(QFile::copy(fixture::ProjectGoldenDir() + QStringLiteral("/sample_en.uvo"), path));
        return path;
    }
    // Lines of an older project file (format 13).
    QStringList oldProject() const
    {
        QStringList lines;
        EXPECT_TRUE(ReadTextLines(fixture::ProjectGoldenDir() + QStringLiteral("/format13.uvo"), lines));
        return lines;
    }
};

}  // namespace

TEST_F(StartFixture, FirstStartWithoutSettings)
{
    EXPECT_EQ(start(), StartResult::Done);
    EXPECT_EQ(st.LanguageOffset, 1000);
    EXPECT_TRUE(ui.calls.contains(QStringLiteral("load 500x400")));
    EXPECT_FALSE(ui.calls.join(',').contains(QStringLiteral("state")));
    EXPECT_FALSE(st.opts.NoBltFeature);
    EXPECT_EQ(st.opts.PrefFSVersion, 0);
    EXPECT_TRUE(st.opts.MacroSymbolAllPoints);
    EXPECT_TRUE(st.opts.MinimizeMacroCode);
    EXPECT_EQ(st.opts.TexturePaths[0], st.AppPath + QStringLiteral("/"));
    EXPECT_EQ(st.opts.TexturePaths[1], st.AppPath + QStringLiteral("/"));
    EXPECT_EQ(settings->read(QStringLiteral("Counter")), QStringLiteral("1"));
    EXPECT_EQ(settings->read(QStringLiteral("AppPath")), st.AppPath);
    EXPECT_EQ(ui.fades, 193);
    EXPECT_EQ(st.ValueLimits[0][1], 1500);
    EXPECT_EQ(st.ValueLimits[2][0], 4);
    EXPECT_EQ(st.ValueLimits[2][1], 16);
    EXPECT_EQ(st.CameraDistance, 1000);
    EXPECT_TRUE(ui.messages.isEmpty());
    // the order of the main steps
    const QStringList c = ui.calls;
    EXPECT_LT(c.indexOf(QStringLiteral("load 500x400")), c.indexOf(QStringLiteral("show")));
    EXPECT_LT(c.indexOf(QStringLiteral("show")), c.indexOf(QStringLiteral("reset")));
    EXPECT_LT(c.indexOf(QStringLiteral("reset")), c.indexOf(QStringLiteral("tip")));
    EXPECT_LT(c.indexOf(QStringLiteral("tip")), c.indexOf(QStringLiteral("first tab")));
    EXPECT_LT(c.indexOf(QStringLiteral("first tab")), c.indexOf(QStringLiteral("lamps")));
}

TEST_F(StartFixture, StoredSettingsAreApplied)
{
    settings->write(QStringLiteral("Language"), QStringLiteral("4000"));
    settings->write(QStringLiteral("WindowState"), QStringLiteral("2"));
    settings->write(QStringLiteral("WindowTop"), QStringLiteral("abc"));  // not numeric: not applied
    settings->write(QStringLiteral("prefFSVersion"), 3);
    settings->write(QStringLiteral("MacroSymbolAllPoints"), false);
    settings->write(QStringLiteral("MacroSymbolType"), 1);
    settings->write(QStringLiteral("StartWithPointNullForEveryModule"), true);
    settings->write(QStringLiteral("texture1"), QStringLiteral("/tex/project/"));
    settings->write(QStringLiteral("Counter"), QStringLiteral("41"));
    settings->write(QStringLiteral("RecentFile0"), QStringLiteral("/p/a.uvo"));
    // The number in this key has two digits, so 03 is slot 3 of the list; the RecentFile keys use
    // a plain digit.
    settings->write(QStringLiteral("BMPCache03"), QStringLiteral("wall_24.bmp"));
    start();
    EXPECT_EQ(st.LanguageOffset, 4000);
    EXPECT_TRUE(ui.calls.contains(QStringLiteral("state 2")));
    EXPECT_FALSE(ui.calls.join(',').contains(QStringLiteral("top")));
    EXPECT_EQ(st.opts.PrefFSVersion, 3);
    EXPECT_FALSE(st.opts.MacroSymbolAllPoints);
    EXPECT_EQ(st.opts.MacroSymbolType, 1);
    EXPECT_TRUE(st.opts.StartWithPointNullForEveryModule);
    EXPECT_EQ(st.opts.TexturePaths[1], QStringLiteral("/tex/project/"));
    EXPECT_EQ(settings->read(QStringLiteral("Counter")), QStringLiteral("42"));
    EXPECT_EQ(ui.fades, 0);  // no fade from the tenth start on
    EXPECT_EQ(st.RecentFileTags[0], QStringLiteral("/p/a.uvo"));
    EXPECT_EQ(st.BmpCacheList[3], QStringLiteral("wall_24.bmp"));
}

TEST_F(StartFixture, LegacyTextureKeys)
{
    // With only the VOD key present, its value moves to texture0 and the old key is removed.
    settings->write(QStringLiteral("VOD"), QStringLiteral("/old/vod/"));
    start();
    EXPECT_EQ(settings->read(QStringLiteral("texture0")), QStringLiteral("/old/vod/"));
    EXPECT_FALSE(settings->contains(QStringLiteral("VOD")));
    EXPECT_EQ(st.opts.TexturePaths[0], QStringLiteral("/old/vod/"));

    // texture0 already holds the VOD path from the first start. With both old keys present, the
    // value of the texture key must win and replace it, and both old keys must go.
    settings->write(QStringLiteral("VOD"), QStringLiteral("/old/vod/"));
    settings->write(QStringLiteral("texture"), QStringLiteral("/old/texture/"));
    start();
    EXPECT_EQ(settings->read(QStringLiteral("texture0")), QStringLiteral("/old/texture/"));
    EXPECT_FALSE(settings->contains(QStringLiteral("VOD")));
    EXPECT_FALSE(settings->contains(QStringLiteral("texture")));
}

TEST_F(StartFixture, CounterCornerCases)
{
    struct Case { const char* stored; const char* written; };
    // The stored text is read as a whole number and raised by one. A text that is no number counts
    // as 0 and gives 1; 9.7 loses its fraction and gives 10, not 11. At 32767, the largest 16-bit
    // value, the counter stays where it is instead of overflowing.
    const Case cases[] = {{"abc", "1"}, {"14", "15"}, {"32767", "32767"}, {"9.7", "10"}, {"-5", "-4"}};
    for (const Case& c : cases) {
        settings->write(QStringLiteral("Counter"), QString::fromLatin1(c.stored));
        ui.messages.clear();
        start();
        EXPECT_EQ(settings->read(QStringLiteral("Counter")), QString::fromLatin1(c.written)) << c.stored;
        // The feedback box only at the 15th start.
        EXPECT_EQ(ui.messages.size(), QLatin1String(c.written) == QLatin1String("15") ? 1 : 0) << c.stored;
    }
}

TEST_F(StartFixture, CommandLineProject)
{
    const QString project = savedProject(QStringLiteral("my -bltno house.uvo"));
    uvo::test::SetModified(st);
    start({QLatin1Char('"') + project + QLatin1Char('"')});
    EXPECT_EQ(st.RecentFileTags[0], project);  // the reader read the file named
    EXPECT_EQ(st.doc.currentFile(), project);
    EXPECT_FALSE(st.doc.modified());
    EXPECT_FALSE(st.opts.NoBltFeature);  // the letters inside a path are no switch

    const QString old = dir.filePath(QStringLiteral("old.uvo"));
    ASSERT_TRUE(WriteFileAtomic(old, JoinCrLf(oldProject()).value()));
    ui.messages.clear();
    uvo::test::SetFile(st, QString());
    start({old});
    EXPECT_TRUE(ui.messages.contains(st.text(526)));  // the import ran
    EXPECT_EQ(st.doc.currentFile(), old);

    // An import that did not complete: the file ends inside its objects.
    QStringList cut = oldProject();
    cut = cut.mid(0, cut.indexOf(QStringLiteral("[Objects]")) + 3);
    ASSERT_TRUE(WriteFileAtomic(old, JoinCrLf(cut).value()));
    uvo::test::SetFile(st, QString());
    start({old});
    EXPECT_TRUE(st.doc.currentFile().isEmpty());

    // A file that is no project file.
    ASSERT_TRUE(WriteFileAtomic(project, QByteArray("just some text\r\n")));
    uvo::test::SetFile(st, QString());
    start({project});
    EXPECT_TRUE(st.doc.currentFile().isEmpty());
}

TEST_F(StartFixture, ReaderFailureAnsweredYesGoesOnWithTheNextStatement)
{
    const QString project = savedProject(QStringLiteral("broken.uvo"));
    // The read fails on its way: a run-time failure while it lets the message loop run.
    ui.duringRead = [] { throw RuntimeFailure(QStringLiteral("Input past end of file")); };
    uvo::test::SetModified(st);
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::Yes; };
    EXPECT_EQ(start({project}), StartResult::Done);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(QStringLiteral("Error in Main: Input past end of file\n")));
    EXPECT_TRUE(ui.messages[0].contains(QStringLiteral(" Debug information: Open File of Command Line\n")));
    // The statements after the failed call still ran; the failed file is not
    // current, and the new project of the start-up stays as it was.
    EXPECT_TRUE(st.doc.currentFile().isEmpty());
    EXPECT_TRUE(ui.calls.contains(QStringLiteral("reset")));
    EXPECT_FALSE(ui.calls.contains(QStringLiteral("zoom")));
    EXPECT_FALSE(st.doc.modified());
    EXPECT_TRUE(ui.calls.contains(QStringLiteral("tip")));
}

TEST_F(StartFixture, NumberSettingsReportTheirKindOfFailure)
{
    struct Case { const char* key; const char* value; const char* error; };
    // Texts that are no numbers, and nan, give a type mismatch. The overflows are numbers too big
    // for their target: 40000 and 99999 lie above 32767, the top of a 16-bit integer, 256 and -1
    // lie outside the 0 to 255 of a byte, 3.4e39 and -1e39 are beyond a float's limit of about
    // 3.4e38, and 1e400 is beyond even a double.
    const Case cases[] = {
        {"PrefFSVersion", "abc", "Type mismatch"}, {"PrefFSVersion", "99999", "Overflow"},
        {"MacroSymbolType", "abc", "Type mismatch"}, {"MacroSymbolType", "256", "Overflow"},
        {"MacroSymbolType", "-1", "Overflow"},       {"WindowState", "3.4e39", "Overflow"},
        {"WindowState", "40000", "Overflow"},        {"WindowWidth", "3.4e39", "Overflow"},
        {"WindowTop", "-1e39", "Overflow"},          {"PrefFSVersion", "1e400", "Overflow"},
        {"PrefFSVersion", "nan", "Type mismatch"},
    };
    for (const Case& c : cases) {
        // Each case gets a store without the bad value of the case before, which would otherwise
        // raise a message of its own. The file name is built from the value alone, and abc and
        // 3.4e39 both occur twice, so the file of the previous case is removed first.
        QFile::remove(settings->fileName());
        settings = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("UVO-%1.ini").arg(c.value)));
        // The assignment above destroyed the old store, so the pointer in the state must be
        // renewed before the next start.
        st.settings = settings.get();
        settings->write(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        ui.messages.clear();
        ui.answer = [](const QString&, MsgButtons) { return MsgResult::Yes; };
        start();
        ASSERT_FALSE(ui.messages.isEmpty()) << c.key << " " << c.value;
        EXPECT_TRUE(ui.messages[0].startsWith(QStringLiteral("Error in Main: ") + QString::fromLatin1(c.error) + "\n"))
            << ui.messages[0].toStdString();
    }
}

TEST_F(StartFixture, CommandLineSwitchesAndMissingFile)
{
    start({QStringLiteral("-bltno")});
    EXPECT_TRUE(st.opts.NoBltFeature);
    EXPECT_TRUE(ui.caption.endsWith(QStringLiteral(" - Blt inactive")));
    EXPECT_EQ(ui.viewText[0].value(0), QStringLiteral("-bltno\nBlt inactiv"));
    EXPECT_TRUE(st.doc.currentFile().isEmpty());  // nothing was taken for a project file
    EXPECT_TRUE(ui.viewText[1].isEmpty());

    settings->write(QStringLiteral("NoBltFeature"), true);
    ui.caption = QStringLiteral("UVO");
    start({QStringLiteral("-bltyes")});
    EXPECT_FALSE(st.opts.NoBltFeature);
    EXPECT_EQ(ui.caption, QStringLiteral("UVO"));

    ui.viewText[0].clear();
    start({QStringLiteral("/nowhere/x.uvo")});
    for (int v = 0; v < 3; ++v)
        EXPECT_TRUE(ui.viewText[v].contains(QStringLiteral("File /nowhere/x.uvo not found!"))) << v;
}

TEST_F(StartFixture, TheMagnifierSwitchHoldsForTheLaterStartsToo)
{
    // The switch sets NoBltFeature, which the exit stores like every special
    // option: the next start without a switch keeps the magnifier off.
    start({QStringLiteral("-bltno")});
    ExitProgram(st, false);
    EXPECT_EQ(settings->read(QStringLiteral("NoBltFeature")), QStringLiteral("True"));
    st.opts.NoBltFeature = false;
    ui.caption = QStringLiteral("UVO");
    start();
    EXPECT_TRUE(st.opts.NoBltFeature);
    EXPECT_TRUE(ui.caption.endsWith(QStringLiteral(" - Blt inactive")));

    // -bltyes turns it on again, for this start and the later ones.
    ui.caption = QStringLiteral("UVO");
    start({QStringLiteral("-bltyes")});
    ExitProgram(st, false);
    EXPECT_EQ(settings->read(QStringLiteral("NoBltFeature")), QStringLiteral("False"));
    start();
    EXPECT_FALSE(st.opts.NoBltFeature);
}

TEST_F(StartFixture, LateHourWarningAndSplashWaitAcrossMidnight)
{
    // Ten minutes before midnight, late enough for the warning.
    ui.timeOfDay = 23 * 3600 + 50 * 60;
    start();
    EXPECT_TRUE(ui.messages.contains(QStringLiteral("Attention. UVO could have problems if you work over midnight.")));
    EXPECT_GE(ui.clock, 1500);  // the wait ended on the monotonic clock
}

// The main window closed, or File > Exit chosen, while the start-up is still
// under way (the splash up, from the main window's first showing to the end
// of the splash's wait): the exit runs as at any other time and the start-up
// goes no further (no message-loop turn after it, no late-hour box unless it
// came before): the program ends. The exit writes back what the settings held.
TEST_F(StartFixture, AnExitWhileTheSplashShowsEndsTheStartUp)
{
    settings->write(QStringLiteral("BMPCache00"), QStringLiteral("wall_24.bmp"));
    struct Moment {
        const char* when;
        int turn;
        int boxes;  // the late-hour box came before
    };
    const Moment moments[] = {{"as the main window shows", 1, 0},
                              {"during the fade", 100, 0},
                              {"after the fade", 195, 0},
                              {"during the splash's wait", 200, 1}};
    struct Command {
        const char* what;
        void (*run)(AppState&);
    };
    const Command commands[] = {{"the close box", [](AppState& s) { EXPECT_FALSE(MainWindowQueryUnload(s)); }},
                                {"File > Exit", [](AppState& s) { FileExit(s); }}};
    for (const Moment& m : moments) {
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(c.what) + " " + m.when);
            settings->write(QStringLiteral("Counter"), 0);  // a start with the fade
            settings->remove(QStringLiteral("WindowState"));
            AppState run;
            StartUi ui;
            run.settings = settings.get();
            run.AppPath = st.AppPath;
            run.ui = &ui;
            ui.st = &run;
            fixture::FillCatalog(run.cat);
            ui.timeOfDay = 23 * 3600 + 50 * 60;
            ui.actAtTurn = m.turn;
            ui.act = [&] { c.run(run); };
            EXPECT_EQ(RunMain(run, {}), StartResult::Ended);
            EXPECT_EQ(ui.quits, 1);
            EXPECT_EQ(ui.turnsShown, m.turn);
            EXPECT_EQ(ui.messages.size(), m.boxes) << ui.messages.join('|').toStdString();
            EXPECT_EQ(ui.lastStatus, QStringLiteral("...end..."));
            EXPECT_EQ(settings->read(QStringLiteral("WindowState")), QStringLiteral("0"));
            EXPECT_EQ(settings->read(QStringLiteral("BMPCache00")), QStringLiteral("wall_24.bmp"));
            // The next start (a test's, on the same state) runs whole.
            ui.act = nullptr;
            EXPECT_EQ(RunMain(run, {}), StartResult::Done);
        }
    }
}

TEST_F(StartFixture, ErrorQuestionCarriesStepLabel)
{
    // This text is neither true nor false, so reading it fails in the step that the label below
    // names.
    settings->write(QStringLiteral("NoBltFeature"), QStringLiteral("perhaps"));
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::Yes; };
    EXPECT_EQ(start(), StartResult::Done);
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.messages[0].startsWith(QStringLiteral("Error in Main: ")));
    EXPECT_TRUE(ui.messages[0].contains(QStringLiteral(" Debug information: Resize Windows")));
    EXPECT_TRUE(ui.messages[0].endsWith(QStringLiteral(" continue?")));
    EXPECT_EQ(settings->read(QStringLiteral("Counter")), QStringLiteral("1"));  // went on

    ui.answer = [](const QString&, MsgButtons) { return MsgResult::No; };
    // The first start set this to true. It must be false again, since the result depends on
    // whether the editor was already shown. The bad setting is still stored, so the same question
    // comes up and No ends the start there.
    ui.shown = false;
    EXPECT_EQ(start(), StartResult::StoppedHidden);  // stopped before the editor was shown
}

TEST_F(StartFixture, ShutDownWritesItsKeys)
{
    start();
    st.opts.NoBltFeature = true;
    st.opts.PrefFSVersion = 2;
    QDir(dir.path()).mkpath(QStringLiteral("projects/tex"));
    const QString tex = dir.filePath(QStringLiteral("projects/tex/"));
    st.opts.TexturePaths[1] = tex;
    st.RecentFileTags[0] = QStringLiteral("/p/b.uvo");
    ui.state = 0;
    EXPECT_TRUE(ExitProgram(st, true));
    EXPECT_EQ(ui.quits, 1);
    EXPECT_FALSE(st.guard.Exiting);
    EXPECT_EQ(settings->read(QStringLiteral("WindowState")), QStringLiteral("0"));
    EXPECT_EQ(settings->read(QStringLiteral("WindowTop")), QStringLiteral("1200"));
    EXPECT_DOUBLE_EQ(LocaleToDouble(settings->read(QStringLiteral("WindowWidth"))), 7500.5);
    EXPECT_EQ(settings->read(QStringLiteral("NoBltFeature")), QStringLiteral("True"));
    EXPECT_EQ(settings->read(QStringLiteral("PrefFSVersion")), QStringLiteral("2"));
    EXPECT_EQ(settings->read(QStringLiteral("texture1")), tex);
    EXPECT_EQ(settings->read(QStringLiteral("RecentFile0")), QStringLiteral("/p/b.uvo"));
    EXPECT_TRUE(settings->contains(QStringLiteral("RecentFile5")));
    EXPECT_TRUE(settings->contains(QStringLiteral("BMPCache15")));
    EXPECT_EQ(ui.lastStatus, QStringLiteral("...end..."));

    // A texture folder the program does not use (relative, or missing) is
    // not stored: the setting keeps the folder it held.
    for (const QString& unused : {QStringLiteral("../../../../etc/"), dir.filePath(QStringLiteral("gone/"))}) {
        st.opts.TexturePaths[1] = unused;
        EXPECT_TRUE(ExitProgram(st, true));
        EXPECT_EQ(settings->read(QStringLiteral("texture1")), tex) << unused.toStdString();
    }
}

TEST_F(StartFixture, ShutDownPlacementByWindowState)
{
    // A marker that differs from the 1200 the double reports, so an unwanted write of the
    // placement would show.
    settings->write(QStringLiteral("WindowTop"), QStringLiteral("77"));
    ui.state = 2;  // maximised: only the state
    ExitProgram(st, false);
    EXPECT_EQ(settings->read(QStringLiteral("WindowState")), QStringLiteral("2"));
    EXPECT_EQ(settings->read(QStringLiteral("WindowTop")), QStringLiteral("77"));
    // Removed so that the next check can tell a state left by the first exit from one written by
    // the second.
    settings->remove(QStringLiteral("WindowState"));
    ui.state = 1;  // minimised: nothing
    ExitProgram(st, false);
    EXPECT_FALSE(settings->contains(QStringLiteral("WindowState")));
    EXPECT_EQ(settings->read(QStringLiteral("WindowTop")), QStringLiteral("77"));
}

TEST_F(StartFixture, ShutDownCancelledWritesNothing)
{
    // A modified scene; the save question is cancelled.
    fixture::AddObject(st, 0, "cube", QStringLiteral("Cube"));
    uvo::test::SetModified(st);
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::Cancel; };
    EXPECT_FALSE(ExitProgram(st, true));
    EXPECT_EQ(ui.quits, 0);
    EXPECT_FALSE(settings->contains(QStringLiteral("NoBltFeature")));
    EXPECT_FALSE(settings->contains(QStringLiteral("WindowState")));
}

TEST_F(StartFixture, ShutDownOnAFailingDiskKeepsTheSettingsFileAndSaysSo)
{
    settings->write(QStringLiteral("RecentFile0"), QStringLiteral("/p/old.uvo"));
    ASSERT_TRUE(settings->sync());
    QFile f(settings->fileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    st.RecentFileTags[0] = QStringLiteral("/p/new.uvo");
    for (test::WriteFault fault : test::kWriteFaults) {
        SCOPED_TRACE(test::WriteFaultName(fault));
        ui.messages.clear();
        {
            test::ScopedWriteFault inject(fault);
            ExitProgram(st, false);
        }
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].startsWith(QStringLiteral("The settings could not be saved: ") +
                                              settings->fileName()))
            << ui.messages[0].toStdString();
        // In the system's words: "No space left on device" on a full disk.
        const int reason = fault == test::WriteFault::Sync     ? EIO
                           : fault == test::WriteFault::Rename ? EXDEV
                                                               : ENOSPC;
        EXPECT_TRUE(ui.messages[0].endsWith(QString::fromLocal8Bit(std::strerror(reason))))
            << ui.messages[0].toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        f.close();
        EXPECT_EQ(test::FolderEntries(dir.path()), QStringList({QStringLiteral("UVO.ini"), QStringLiteral("program")}));
        EXPECT_EQ(ui.quits, 1);  // the exit goes on
        ui.quits = 0;
    }
    // The values are kept and written at the next chance.
    EXPECT_TRUE(settings->sync());
    EXPECT_EQ(SettingsStore(settings->fileName()).read(QStringLiteral("RecentFile0")), QStringLiteral("/p/new.uvo"));
}

TEST(BmpCache, UnknownActionIsReported)
{
    AppState st;
    test::RecordingUi ui;
    st.ui = &ui;
    ui.watch(st.doc);
    BMPCache(st, QString(), QStringLiteral("flush"));
    EXPECT_EQ(ui.messages.value(0), QStringLiteral("Unknown Action in BMPCache ( flush )"));
}
