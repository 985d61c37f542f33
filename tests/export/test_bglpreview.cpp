#include "export/assistant.h"
#include "export/bglpreview.h"
#include "model/appstate.h"
#include "platform/settings.h"
#include "support/files.h"
#include "support/recording_ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include <csignal>
#include <sys/types.h>

using namespace uvo;
using uvo::test::FileBytes;
using uvo::test::PutFile;

namespace {

// Keeps the whole sequence of status texts, since the waiting texts are overwritten in lastStatus
// before the preview returns. The overrides do not call RecordingUi, so setStatusText has to set
// lastStatus itself.
struct PreviewUi : test::RecordingUi {
    QStringList statuses;
    bool progressVisible = false;
    int beeps = 0;
    // Runs once, from inside the preview's own event processing; this is how a test acts while a
    // preview is still under way.
    std::function<void()> duringWait;
    void beep() override { ++beeps; }
    void processEvents() override
    {
        // The member is emptied before the call. A callback that starts another preview could get
        // back here, and would otherwise call itself again.
        if (duringWait) std::exchange(duringWait, nullptr)();
    }
    void setStatusText(const QString& t) override
    {
        lastStatus = t;
        statuses << t;
    }
    void setProgress(bool visible, int) override { progressVisible = visible; }
};

// Holds the file placeholder twice and the scale once, so a fill that stops at the first match
// shows up in the compiled source.
const QByteArray kTemplate =
    "; test frame\r\nMacro( {UVOfilename} N52:50:00 W25:03:00 0 {UVOscale} 0 )\r\n; again {UVOfilename}";

// A test may change settings, config or files after SetUp, but before it calls BglPreview, which
// reads them from st and config.
class BglPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // The folder strings end in a slash, so file names are appended to them directly.
        root = tmp.path() + QStringLiteral("/");
        rec = root + QStringLiteral("record/");
        QDir().mkpath(rec);
        // The folder names hold spaces on purpose of the argument checks: a path split at its
        // space would reach the script as two arguments and change the list Args() returns.
        scasmDir = root + QStringLiteral("SCASM folder/");
        projDir = root + QStringLiteral("my projects/");
        bglDir = root + QStringLiteral("bgl out/");
        // Unlike the other folders, this one is not created here. The preview has to make it
        // before it can write the source there and start the compiler in it.
        work = root + QStringLiteral("work folder/");
        QDir().mkpath(projDir);
        QDir().mkpath(bglDir);
        QDir().mkpath(scasmDir);
        PutFile(root + QStringLiteral("program/data/UVOprev.dat"), kTemplate);

        settings = std::make_unique<SettingsStore>(root + QStringLiteral("settings.ini"));
        settings->write(QStringLiteral("SCASM"), scasmDir);
        settings->write(QStringLiteral("UVO"), projDir);
        settings->write(QStringLiteral("BGL"), bglDir);
        st.settings = settings.get();
        st.ui = &ui;
        ui.watch(st);
        st.AppPath = root + QStringLiteral("program");
        uvo::test::Setup(st).project().DesignerName = QStringLiteral("A. Designer");
        uvo::test::Setup(st).project().FixedScale = true;
        st.opts.PrefFSVersion = 0;

        config.workFolder = work;
        config.maxWaitMs = 5000;
        // Stands in for the macro export. With writeMacro false it reports failure and leaves the
        // disk alone, so a macro file from before is still there unless the preview itself removed
        // it.
        config.saveMacro = [this](AppState& s, const QString& file, MacroKind kind) {
            ++macroCalls;
            macroKind = int(kind);
            s.exp.CompilerLog.clear();
            if (!writeMacro) return false;
            PutFile(file, "; the macro\r\n");
            return true;
        };
    }

    // A stand-in compiler: records its arguments and working folder, copies
    // the source it was given, then runs `body`.
    void Compiler(const QByteArray& body, const QString& name = QStringLiteral("scasm.exe"))
    {
        // The record path is put between single quotes in the script, which keeps its spaces but
        // would break on a quote character in the path. The body comes last, so its exit code
        // becomes the compiler's, and its relative file names land in the folder the preview
        // started it in.
        const QByteArray r = rec.toUtf8();
        PutFile(scasmDir + name,
                  "#!/bin/sh\n"
                  "pwd > '" + r + "cwd'\n"
                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + r + "args'\n"
                  "cat \"$1\" > '" + r + "source'\n" + body + "\n",
                  true);
    }

    QStringList Args() const
    {
        // The script writes one argument per line. The last newline is cut first, or the split
        // would add an empty entry: "a\nb\n-l\n" gives three entries, not four.
        QString a = QString::fromUtf8(FileBytes(rec + QStringLiteral("args")));
        a.chop(1);
        return a.isEmpty() ? QStringList() : a.split(QLatin1Char('\n'));
    }

    QTemporaryDir tmp;
    QString root, rec, scasmDir, projDir, bglDir, work;
    // settings and ui are declared before st, which holds plain pointers to both; members are
    // destroyed in reverse order, so st goes first.
    std::unique_ptr<SettingsStore> settings;
    PreviewUi ui;
    AppState st;
    BglPreviewConfig config;
    int macroCalls = 0;
    int macroKind = -1;
    bool writeMacro = true;
};

// Must stay equal, byte for byte, to what the printf in the next test writes, carriage returns
// included.
const QByteArray kLog = "SCASM 2.88\r\nLine 14: CORRUPTED POLYGON\r\n1 error\r\n";

}  // namespace

TEST_F(BglPreviewTest, CompilesShowsAndChecksTheLog)
{
    Compiler("printf 'SCASM 2.88\\r\\nLine 14: CORRUPTED POLYGON\\r\\n1 error\\r\\n' > scaerror.log");
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::Finished);

    EXPECT_EQ(macroCalls, 1);
    EXPECT_EQ(macroKind, 0);
    EXPECT_EQ(Args(), QStringList({work + QStringLiteral("previewSCA.tmp"),
                                   bglDir + QStringLiteral("UVOprev.bgl"), QStringLiteral("-l")}));
    // The temporary folder may be reached through a symbolic link, so the folder the script
    // reports is compared with the resolved path.
    EXPECT_EQ(QString::fromUtf8(FileBytes(rec + QStringLiteral("cwd"))).trimmed(),
              QFileInfo(work).canonicalFilePath());
    const QString api = projDir + QStringLiteral("previewAPI.tmp");
    // Both file placeholders become the quoted path of the macro, and the scale becomes 1, which
    // turns "0 {UVOscale} 0" into "0 1 0".
    EXPECT_EQ(FileBytes(rec + QStringLiteral("source")),
              "; test frame\r\nMacro( \"" + api.toUtf8() +
                  "\" N52:50:00 W25:03:00 0 1 0 )\r\n; again \"" + api.toUtf8() + "\"");

    EXPECT_EQ(ui.lastHint, QStringLiteral("Compiled: ") + bglDir +
                               QStringLiteral("UVOprev.bgl\r\nLocation: N52* 50'    W25* 3'    "
                                              "[Go to Airport -> \"UVO Preview\"] "));
    EXPECT_EQ(ui.lastTopViewText, QStringLiteral("Preview (FS2000): \n") + QString::fromLatin1(kLog));
    EXPECT_EQ(st.exp.CompilerLog, QString::fromLatin1(kLog));
    EXPECT_TRUE(ui.statuses.contains(QStringLiteral("SCASM...")));
    EXPECT_EQ(ui.lastStatus, QStringLiteral("SCASM finished."));
    EXPECT_FALSE(ui.progressVisible);
    // The log's "CORRUPTED POLYGON" line leads to exactly one assistant entry, and the entry to
    // one flash.
    ASSERT_EQ(st.assist.items.size(), 1);
    EXPECT_EQ(st.assist.items[0].key, QStringLiteral("TexPoly"));
    EXPECT_EQ(ui.assistantFlashes, 1);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(BglPreviewTest, OldLogIsDeletedAndNoLogShowsNothing)
{
    // The old log has an upper-case name and a line the assistant would react to. As this compiler
    // writes no log, any text or assistant entry seen afterwards could come only from the old
    // file.
    PutFile(work + QStringLiteral("SCAERROR.LOG"), "old: corrupted polygon\r\n");
    Compiler("exit 0");
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::Finished);
    EXPECT_FALSE(QFile::exists(work + QStringLiteral("SCAERROR.LOG")));
    EXPECT_TRUE(ui.lastTopViewText.isEmpty());
    EXPECT_TRUE(st.exp.CompilerLog.isEmpty());
    EXPECT_EQ(ui.lastStatus, QStringLiteral("SCASM finished without writing a log."));
    EXPECT_TRUE(st.assist.items.isEmpty());  // the assistant still ran
    EXPECT_EQ(ui.assistantFlashes, 0);
}

TEST_F(BglPreviewTest, FailingCompilerStillShowsItsLog)
{
    Compiler("printf 'Line 3: Illegal vector detected\\r\\n' > scaerror.log\nexit 3");
    // A non-zero exit code changes the result and the status, but the log is still read, stored
    // and handed to the assistant.
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::CompilerFailed);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("SCASM ended with exit code 3."));
    EXPECT_EQ(st.exp.CompilerLog, QStringLiteral("Line 3: Illegal vector detected\r\n"));
    ASSERT_EQ(st.assist.items.size(), 1);
    EXPECT_EQ(st.assist.items[0].key, QStringLiteral("ShadePoly"));
}

TEST_F(BglPreviewTest, MissingCompilerWritesNoMacro)
{
    // No compiler was planted. The check comes before the export, so macroCalls stays 0 and no
    // macro is written for nothing.
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::CompilerMissing);
    EXPECT_EQ(ui.messages, QStringList({QStringLiteral("File ") + scasmDir +
                                        QStringLiteral("scasm.exe not found")}));
    EXPECT_EQ(macroCalls, 0);

}

TEST_F(BglPreviewTest, NothingIsRunFromTheCurrentFolder)
{
    // A compiler planted in the folder the program was started in.
    const QString cwd = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back below, before the last
    // checks.
    ASSERT_TRUE(QDir::setCurrent(scasmDir));
    Compiler("printf 'planted ran\r\n' > scaerror.log");
    const QString notSet = st.text(2903);
    // Empty, blank, "./" and a relative folder get the same answer: text 2903 about the setting,
    // not a "not found" message with a file name. The setting is refused as such.
    for (const char* setting : {"", "  ", "./", "SCASM folder/"}) {
        SCOPED_TRACE(setting);
        settings->write(QStringLiteral("SCASM"), QString::fromLatin1(setting));
        ui.messages.clear();
        EXPECT_EQ(BglPreview(st, config), BglPreviewResult::CompilerMissing);
        EXPECT_EQ(ui.messages, QStringList{notSet});
        EXPECT_TRUE(notSet.contains(QStringLiteral("setting SCASM")));
        EXPECT_FALSE(QFile::exists(rec + QStringLiteral("args")));
        EXPECT_EQ(macroCalls, 0);
    }

    // A Windows compiler and a "wine" in the current folder that an empty or
    // "." entry of PATH would find: it is not taken.
    settings->write(QStringLiteral("SCASM"), scasmDir);
    QFile::remove(scasmDir + QStringLiteral("scasm.exe"));
    // The length is given because the bytes contain zeros; without it the array would end at the
    // first one. The leading "MZ" marks a Windows program, which makes the preview look for wine.
    PutFile(scasmDir + QStringLiteral("scasm.exe"), QByteArray("MZ\x90\0\3\0\0\0", 8));
    PutFile(scasmDir + QStringLiteral("wine"), "#!/bin/sh\ntouch '" + rec.toUtf8() + "args'\n", true);
    const QByteArray oldPath = qgetenv("PATH");
    // Three entries: ".", an empty one, which a POSIX search takes as the current folder, and the
    // relative "bin".
    qputenv("PATH", ".::bin");
    ui.messages.clear();
    const BglPreviewResult r = BglPreview(st, config);
    qputenv("PATH", oldPath);
    QDir::setCurrent(cwd);
    EXPECT_EQ(r, BglPreviewResult::CompilerMissing);
    EXPECT_EQ(ui.messages, QStringList({QStringLiteral("File wine not found")}));
    EXPECT_FALSE(QFile::exists(rec + QStringLiteral("args")));
}

TEST_F(BglPreviewTest, CompilerNameMatchedWithoutCase)
{
    // The preview asks for "scasm.exe" but the disk holds "SCASM.EXE", two different names on a
    // case-sensitive file system. Three recorded arguments show that the file was found and run.
    Compiler("exit 0", QStringLiteral("SCASM.EXE"));
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::Finished);
    EXPECT_EQ(Args().size(), 3);
}

TEST_F(BglPreviewTest, MissingTemplateAfterTheMacro)
{
    Compiler("exit 0");
    QFile::remove(root + QStringLiteral("program/data/UVOprev.dat"));
    // The template is read after the export, so the macro file already exists when the preview
    // stops. The progress display must be hidden on this early way out too.
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::TemplateMissing);
    EXPECT_TRUE(QFile::exists(projDir + QStringLiteral("previewAPI.tmp")));
    EXPECT_EQ(ui.messages, QStringList({QStringLiteral("File ") + root +
                                        QStringLiteral("program/data/UVOprev.dat not found")}));
    EXPECT_FALSE(QFile::exists(rec + QStringLiteral("args")));
    EXPECT_FALSE(ui.progressVisible);
}

TEST_F(BglPreviewTest, StaleMacroIsNeverCompiled)
{
    Compiler("exit 0");
    PutFile(projDir + QStringLiteral("previewAPI.tmp"), "; an earlier preview\r\n");
    writeMacro = false;  // the export stopped (empty scene, missing folder, write failure)
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::MacroNotWritten);
    EXPECT_FALSE(QFile::exists(projDir + QStringLiteral("previewAPI.tmp")));
    EXPECT_EQ(ui.messages, QStringList({QStringLiteral("File ") + projDir +
                                        QStringLiteral("previewAPI.tmp not found")}));
    EXPECT_FALSE(QFile::exists(rec + QStringLiteral("args")));
}

TEST_F(BglPreviewTest, CompilerThatCannotStart)
{
    // The script exists and passes the search for a compiler, but its interpreter does not exist,
    // so the failure comes at the start of the process: StartFailed, not CompilerMissing.
    PutFile(scasmDir + QStringLiteral("scasm.exe"), "#!/nonexistent/interpreter\n", true);
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::StartFailed);
    EXPECT_TRUE(ui.lastStatus.startsWith(QStringLiteral("SCASM could not be started: ")));
    EXPECT_FALSE(ui.lastHint.startsWith(QStringLiteral("Compiled:")));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(QStringLiteral("Error: ")));
    EXPECT_FALSE(ui.progressVisible);
}

TEST_F(BglPreviewTest, SlowCompilerIsNotWaitedForLongerThanTheLongestWait)
{
    Compiler("sleep 2\nprintf 'late\\r\\n' > scaerror.log");
    // The script needs two seconds and the wait ends after 300 ms, so its late log is not shown.
    // "Waiting for Scasm: 1" appears even in this short wait: the count does not start after a
    // full second.
    config.maxWaitMs = 300;
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::TimedOut);
    EXPECT_TRUE(ui.statuses.contains(QStringLiteral("Waiting for Scasm: 1")));
    EXPECT_EQ(ui.lastStatus, QStringLiteral("SCASM is still running and has written no log."));
    EXPECT_TRUE(ui.lastTopViewText.isEmpty());
    EXPECT_TRUE(st.exp.CompilerLog.isEmpty());
}

// The stand-ins of the wait: each writes its log at another moment. Those
// that run on are ended by the test, by the process id they leave.
class BglPreviewWaitTest : public BglPreviewTest {
protected:
    void TearDown() override
    {
        // A test without a process id leaves ok false and nothing is signalled. Values up to 1 are
        // left out because kill() takes 0 and negative numbers as process groups, and 1 is the
        // init process. This runs before the temporary folder is removed, while the "pid" file can
        // still be read.
        bool ok = false;
        const qint64 pid = QString::fromLatin1(FileBytes(rec + QStringLiteral("pid"))).trimmed().toLongLong(&ok);
        if (ok && pid > 1) ::kill(pid_t(pid), SIGTERM);
    }
    // The stand-in's body after it has left its process id.
    void Stand(const QByteArray& body) { Compiler("echo $$ > '" + rec.toUtf8() + "pid'\n" + body); }
    // Tells whether the waiting count reached the given number. Later numbers are searched too, up
    // to 60, well beyond the 20-second limit used here, so a skipped number does not hide a long
    // wait.
    bool waitedPast(int seconds) const
    {
        for (int s = seconds; s <= 60; ++s)
            if (ui.statuses.contains(QStringLiteral("Waiting for Scasm: %1").arg(s))) return true;
        return false;
    }
};

// "exec" makes sleep take over the shell's process id, so the signal in TearDown ends the sleep
// itself and not just a shell around it.
TEST_F(BglPreviewWaitTest, LogWrittenAtOnceWhileTheCompilerRunsOnIsShownAndChecked)
{
    // As SCASM under Wine: the log at once, then a long time until Wine ends.
    Stand("printf 'Line 14: CORRUPTED POLYGON\\r\\n' > scaerror.log\nexec sleep 60");
    config.maxWaitMs = 20000;
    // A log with text that stays unchanged this long ends the wait, here after about 300 ms
    // instead of 20 seconds.
    config.settleMs = 300;
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::StillRunning);
    EXPECT_FALSE(waitedPast(5));  // the settled log ended the wait, not the limit
    EXPECT_EQ(st.exp.CompilerLog, QStringLiteral("Line 14: CORRUPTED POLYGON\r\n"));
    EXPECT_EQ(ui.lastTopViewText, QStringLiteral("Preview (FS2000): \nLine 14: CORRUPTED POLYGON\r\n"));
    EXPECT_EQ(ui.lastStatus, QStringLiteral("SCASM is still running; its log is shown."));
    ASSERT_EQ(st.assist.items.size(), 1);
    EXPECT_EQ(st.assist.items[0].key, QStringLiteral("TexPoly"));
    EXPECT_EQ(ui.assistantFlashes, 1);
    EXPECT_FALSE(ui.progressVisible);
}

TEST_F(BglPreviewWaitTest, LogStillRunningAtTheTimeLimitIsShown)
{
    // A log that keeps growing never settles: the limit ends the wait, and
    // what the log holds then is shown.
    Stand("while true; do printf 'x' >> scaerror.log; sleep 0.05; done");
    config.maxWaitMs = 600;
    // The script adds a character about every 50 ms, so 400 quiet ms do not occur and the 600 ms
    // limit decides. How many characters are there by then varies, hence the check of the first
    // one alone.
    config.settleMs = 400;
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::StillRunning);
    EXPECT_TRUE(st.exp.CompilerLog.startsWith(QLatin1Char('x')));
    EXPECT_EQ(ui.lastStatus, QStringLiteral("SCASM is still running; its log is shown."));
}

TEST_F(BglPreviewWaitTest, LogThatGrowsIsShownWhole)
{
    Stand("printf 'part 1\\r\\n' > scaerror.log\nsleep 0.1\nprintf 'part 2\\r\\n' >> scaerror.log\n"
          "sleep 0.1\nprintf 'part 3\\r\\n' >> scaerror.log\nexec sleep 60");
    config.maxWaitMs = 20000;
    // Has to be longer than the 100 ms gaps between the parts: each part restarts the quiet time.
    // With a settle time below the gap, the log could be taken after "part 1".
    config.settleMs = 1000;
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::StillRunning);
    EXPECT_EQ(st.exp.CompilerLog, QStringLiteral("part 1\r\npart 2\r\npart 3\r\n"));
}

TEST_F(BglPreviewWaitTest, LogWrittenLateJustBeforeTheExit)
{
    // An empty log opened at the start says nothing yet; the words come at the end.
    Stand(": > scaerror.log\nsleep 0.6\nprintf 'Line 2: Illegal vector detected\\r\\n' > scaerror.log\nexit 0");
    config.maxWaitMs = 20000;
    // Shorter than the 600 ms in which the log exists but is empty. If an empty log counted as
    // settled, the preview would return StillRunning with no text instead of Finished.
    config.settleMs = 200;
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::Finished);
    EXPECT_EQ(st.exp.CompilerLog, QStringLiteral("Line 2: Illegal vector detected\r\n"));
    EXPECT_EQ(ui.lastStatus, QStringLiteral("SCASM finished."));
    ASSERT_EQ(st.assist.items.size(), 1);
    EXPECT_EQ(st.assist.items[0].key, QStringLiteral("ShadePoly"));
}

TEST_F(BglPreviewWaitTest, NoLogAtAll)
{
    Stand("exec sleep 60");
    config.maxWaitMs = 400;
    // TimedOut and StillRunning both leave the compiler running; they differ in whether the log
    // holds any text when the wait ends.
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::TimedOut);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("SCASM is still running and has written no log."));
    EXPECT_TRUE(ui.lastTopViewText.isEmpty());
    EXPECT_TRUE(st.exp.CompilerLog.isEmpty());
    EXPECT_TRUE(st.assist.items.isEmpty());  // the assistant still ran
    EXPECT_FALSE(ui.progressVisible);
}

TEST_F(BglPreviewTest, SecondPreviewDuringTheWaitIsRefused)
{
    Compiler("printf 'ok\\r\\n' > scaerror.log");
    BglPreviewResult inner = BglPreviewResult::Finished;
    // The inner call comes from the outer preview's event processing. It must return Busy with a
    // beep and touch neither the macro nor the outer run's log. inner starts as Finished, so the
    // test also fails if the callback is not run.
    ui.duringWait = [&] { inner = BglPreview(st, config); };
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::Finished);
    EXPECT_EQ(inner, BglPreviewResult::Busy);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(macroCalls, 1);
    EXPECT_EQ(st.exp.CompilerLog, QStringLiteral("ok\r\n"));
}

TEST_F(BglPreviewTest, WindowsCompilerRunsThroughWine)
{
    PutFile(scasmDir + QStringLiteral("scasm.exe"), QByteArray("MZ\x90\0\3\0\0\0", 8));
    const QByteArray oldPath = qgetenv("PATH");
    const QString bin = root + QStringLiteral("bin dir/");
    QDir().mkpath(bin);
    // PATH holds this one folder, so a wine installed on the machine cannot be found and the first
    // call must fail, before any export.
    qputenv("PATH", bin.toUtf8());

    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::CompilerMissing);
    EXPECT_EQ(ui.messages, QStringList({QStringLiteral("File wine not found")}));
    EXPECT_EQ(macroCalls, 0);

    const QByteArray r = rec.toUtf8();
    // Uses pwd and printf, which the usual shells have built in; cat would not be found with this
    // PATH. The compiler's path arrives as wine's first argument, ahead of the three the compiler
    // gets.
    PutFile(bin + QStringLiteral("wine"),
              "#!/bin/sh\npwd > '" + r + "cwd'\n"
              "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + r + "args'\n"
              "printf 'no errors\\r\\n' > scaerror.log\n",
              true);
    ui.messages.clear();
    const BglPreviewResult result = BglPreview(st, config);
    qputenv("PATH", oldPath);
    EXPECT_EQ(result, BglPreviewResult::Finished);
    EXPECT_EQ(Args(), QStringList({scasmDir + QStringLiteral("scasm.exe"),
                                   work + QStringLiteral("previewSCA.tmp"),
                                   bglDir + QStringLiteral("UVOprev.bgl"), QStringLiteral("-l")}));
    EXPECT_EQ(st.exp.CompilerLog, QStringLiteral("no errors\r\n"));
}

TEST_F(BglPreviewTest, PlainFileThatIsNoProgram)
{
    // The file is there, but is neither a script nor marked "MZ". It is reported like a missing
    // compiler, and wine is not asked for.
    PutFile(scasmDir + QStringLiteral("scasm.exe"), "just text\n");
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::CompilerMissing);
    EXPECT_EQ(ui.messages, QStringList({QStringLiteral("File ") + scasmDir +
                                        QStringLiteral("scasm.exe not found")}));
}

TEST(BglPreviewTemplate, ShippedTemplateHasBothPlaceholders)
{
    // Reads the template from the source tree, not the fixture's copy, so an edit to the real data
    // file that drops or doubles a placeholder fails here.
    QFile f(QStringLiteral(UVO_SOURCE_DIR "/data/UVOprev.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString t = QString::fromLatin1(f.readAll());
    EXPECT_EQ(t.count(QStringLiteral("{UVOfilename}")), 1);
    EXPECT_EQ(t.count(QStringLiteral("{UVOscale}")), 1);
    const QString filled = FillPreviewTemplate(t, QStringLiteral("/p/previewAPI.tmp"));
    EXPECT_TRUE(filled.contains(QStringLiteral("Macro( \"/p/previewAPI.tmp\" N52:50:00 W25:03:00 0 1 ")));
    EXPECT_TRUE(filled.contains(QStringLiteral("\"UVO Preview\"")));
    // No brace may be left after the fill, which also catches a misspelt placeholder in the
    // template.
    EXPECT_FALSE(filled.contains(QLatin1Char('{')));
    // The replacement is exact and case-sensitive.
    EXPECT_EQ(FillPreviewTemplate(QStringLiteral("{uvoscale}{UVOscale}"), QString()),
              QStringLiteral("{uvoscale}1"));
}

TEST_F(BglPreviewTest, EmptySceneThroughTheMacroWriterCompilesNothing)
{
    Compiler("exit 0");
    PutFile(projDir + QStringLiteral("previewAPI.tmp"), "; an earlier preview\r\n");
    // An empty function makes the preview use the built-in writer. The fixture adds nothing to the
    // scene, so that writer refuses with its own message, and the preview then adds the one about
    // the absent macro file.
    config.saveMacro = nullptr;  // the program's own macro writer
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::MacroNotWritten);
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[0], QStringLiteral("Nothing to save :-("));
    EXPECT_EQ(ui.messages[1], QStringLiteral("File ") + projDir + QStringLiteral("previewAPI.tmp not found"));
    EXPECT_FALSE(QFile::exists(projDir + QStringLiteral("previewAPI.tmp")));
    EXPECT_FALSE(QFile::exists(rec + QStringLiteral("args")));
}
