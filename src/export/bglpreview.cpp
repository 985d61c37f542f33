#include "bglpreview.h"

#include "assistant.h"
#include "macro.h"

#include "model/appstate.h"
#include "platform/failure.h"
#include "platform/fileio.h"
#include "platform/scopedflag.h"
#include "platform/userfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <vector>

namespace uvo {

namespace {

constexpr int kTextScasmNotSet = 2903;
constexpr int kTextFinished = 2904;
constexpr int kTextExitCode = 2905;
constexpr int kTextCrashed = 2906;
constexpr int kTextFinishedNoLog = 2907;
constexpr int kTextRunningLogShown = 2908;
constexpr int kTextRunningNoLog = 2909;
constexpr int kTextNotStarted = 2910;

// A compiler still running when the wait ends finishes on its own: its
// process object is kept here until it has ended (and is then deleted at a
// later preview); it is neither killed nor waited for when the program ends.
void KeepRunning(QProcess* proc)
{
    static auto* running = new std::vector<QProcess*>;  // for the life of the program
    std::erase_if(*running, [](QProcess* p) {
        p->waitForFinished(0);  // notices an end without the message loop
        if (p->state() != QProcess::NotRunning) return false;
        delete p;
        return true;
    });
    if (proc) running->push_back(proc);
}

// Watches the compiler's log: settled once it holds something and has not
// grown for the settle time. An empty log says nothing yet: the compiler may
// have opened it and write it at its end.
class LogWatch {
public:
    LogWatch(const QString& path, int settleMs) : path_(path), settleMs_(settleMs) {}
    bool settled(qint64 nowMs)
    {
        const QString found = ResolveNoCase(path_);
        const QFileInfo info(found);
        const qint64 size = !found.isEmpty() && info.isFile() ? info.size() : -1;
        if (size != size_) {
            size_ = size;
            since_ = nowMs;
            return false;
        }
        return size_ > 0 && nowMs - since_ >= settleMs_;
    }

private:
    QString path_;
    int settleMs_;
    qint64 size_ = -1;
    qint64 since_ = 0;
};

QString Setting(const AppState& st, const char* key)
{
    return st.settings ? ToLocalSeparators(st.settings->read(QString::fromLatin1(key))) : QString();
}

// The existing file that matches path without regard to case, else path itself.
QString Existing(const QString& path)
{
    const QString p = ResolveNoCase(path);
    return p.isEmpty() ? path : p;
}

bool IsWindowsProgram(const QString& path)
{
    QFile f;
    if (!OpenRegularFile(f, path)) return false;
    return f.read(2) == "MZ";
}

void NotFound(AppState& st, const QString& what)
{
    st.uiRef().messageBox(st.text(665).replace(QLatin1String("%1"), what), MsgButtons::Ok,
                          MsgIcon::Critical);
}

QByteArray ReadWhole(const QString& path)
{
    QByteArray bytes;
    QString error;
    if (!ReadRegularFile(path, bytes, &error)) throw RuntimeFailure(QStringLiteral("%1: %2").arg(path, error));
    return bytes;
}

}  // namespace

QString DefaultScasmWorkFolder()
{
    return UserCacheFolder() + QStringLiteral("scasm/");
}

QString ScasmCompilerFile(const AppState& st)
{
    // Only a full folder path: an empty or relative setting would name the
    // folder the program was started in, and nothing is run from there.
    const QString folder = Setting(st, "SCASM").trimmed();
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) return QString();
    return QFileInfo(Existing(WithTrailingSlash(folder) + QStringLiteral("scasm.exe"))).absoluteFilePath();
}


bool ResolveScasmLaunch(const QString& compilerFile, const QString& source, const QString& bgl,
                        ScasmLaunch& launch, QString& missing)
{
    launch = {};
    const QFileInfo info(compilerFile);
    if (!info.isFile()) {
        missing = compilerFile;
        return false;
    }
    const QStringList args{source, bgl, QStringLiteral("-l")};
    const bool windows = IsWindowsProgram(compilerFile);
    if (windows) {
        const QString wine = FindProgramOnPath(QStringLiteral("wine"));
        if (!wine.isEmpty()) {
            launch.program = wine;
            launch.arguments = QStringList{info.absoluteFilePath()} + args;
            launch.throughWine = true;
            return true;
        }
    }
    if (info.isExecutable()) {  // a native compiler, or one the system runs itself
        launch.program = info.absoluteFilePath();
        launch.arguments = args;
        return true;
    }
    if (windows) {
        missing = QStringLiteral("wine");
        return false;
    }
    missing = compilerFile;
    return false;
}

QString FillPreviewTemplate(const QString& templ, const QString& apiFile)
{
    QString text = templ;
    text.replace(QStringLiteral("{UVOfilename}"), QLatin1Char('"') + apiFile + QLatin1Char('"'));
    text.replace(QStringLiteral("{UVOscale}"), QStringLiteral("1"));
    return text;
}

BglPreviewResult BglPreview(AppState& st, const BglPreviewConfig& config)
{
    UiServices& ui = st.uiRef();
    // The wait lets the message loop run; a second preview started meanwhile
    // would delete this one's files under it.
    static bool running = false;
    if (running) {
        ui.beep();
        return BglPreviewResult::Busy;
    }
    ScopedFlag runningScope(running);
    KeepRunning(nullptr);  // the processes of earlier previews that have ended go
    QProcess* proc = nullptr;
    try {
        // The compiler and how to run it.
        const QString compiler = ScasmCompilerFile(st);
        if (compiler.isEmpty()) {
            ui.messageBox(st.text(kTextScasmNotSet), MsgButtons::Ok, MsgIcon::Critical);
            return BglPreviewResult::CompilerMissing;
        }
        const QString workFolder =
            WithTrailingSlash(config.workFolder.isEmpty() ? DefaultScasmWorkFolder() : config.workFolder);
        const QString scaFile = workFolder + QStringLiteral("previewSCA.tmp");
        const QString bglFile = Setting(st, "BGL") + QStringLiteral("UVOprev.bgl");
        // The compiler writes only into an absolute path to an existing folder.
        if (!Fso::UsableFolder(Setting(st, "BGL"))) {
            NotFound(st, bglFile);
            return BglPreviewResult::Error;
        }
        ScasmLaunch launch;
        QString missing;
        if (!ResolveScasmLaunch(compiler, scaFile, bglFile, launch, missing)) {
            NotFound(st, missing);
            return BglPreviewResult::CompilerMissing;
        }

        // The macro. An old one is removed first, so that only this
        // export's macro can ever be compiled.
        const QString apiFile = Setting(st, "UVO") + QStringLiteral("previewAPI.tmp");
        if (Fso::UsableFolder(Setting(st, "UVO")) && Fso::FileExists(apiFile)) Fso::DeleteFile(Existing(apiFile));
        const bool written = config.saveMacro ? config.saveMacro(st, apiFile, MacroKind::Api)
                                              : SaveMacro(st, apiFile, MacroKind::Api);
        ui.setProgress(true, 0);

        const QString templ = Existing(st.programFile(QStringLiteral("data/UVOprev.dat")));
        if (!Fso::FileExists(templ)) {
            ui.setProgress(false, 0);
            NotFound(st, templ);
            return BglPreviewResult::TemplateMissing;
        }
        if (!written || !Fso::FileExists(apiFile)) {
            ui.setProgress(false, 0);
            NotFound(st, apiFile);
            return BglPreviewResult::MacroNotWritten;
        }
        const QString apiPath = QFileInfo(Existing(apiFile)).absoluteFilePath();

        // The source for the compiler, in its own working folder.
        if (!QDir().mkpath(workFolder))
            throw RuntimeFailure(QStringLiteral("Folder %1 cannot be created").arg(workFolder));
        const QString source = FillPreviewTemplate(Cp1252Decode(ReadWhole(templ)), apiPath);
        QString error;
        if (!WriteTextFileAtomic(scaFile, source, st.LanguageOffset, &error)) throw RuntimeFailure(error);

        ui.setStatusText(QStringLiteral("SCASM..."));
        // Any log of an earlier run goes first, whatever the case of its name.
        const QString logFile = workFolder + QStringLiteral("scaerror.log");
        for (const QString& name : QDir(workFolder).entryList(QDir::Files))
            if (name.compare(QLatin1String("scaerror.log"), Qt::CaseInsensitive) == 0)
                QFile::remove(workFolder + name);

        proc = new QProcess;
        proc->setWorkingDirectory(workFolder);
        proc->setStandardInputFile(QProcess::nullDevice());
        proc->setStandardOutputFile(QProcess::nullDevice());
        proc->setStandardErrorFile(QProcess::nullDevice());
        proc->start(launch.program, launch.arguments);
        if (!proc->waitForStarted()) {
            const QString why = proc->errorString();
            delete proc;
            proc = nullptr;
            ui.setProgress(false, 0);
            ui.setStatusText(st.text(kTextNotStarted).replace(QLatin1String("%1"), why));
            ui.messageBox(QStringLiteral("Error: ") + why + QStringLiteral(" (") + launch.program +
                              QLatin1Char(')'),
                          MsgButtons::Ok);
            return BglPreviewResult::StartFailed;
        }
        ui.processEvents();

        ui.setHintText(QStringLiteral("Compiled: ") + bglFile + QStringLiteral("\r\n") +
                       QStringLiteral("Location: N52* 50'    W25* 3'    [Go to Airport -> \"UVO Preview\"] "));
        ui.processEvents();

        // The wait ends when the compiler has exited, when its log has come
        // and not grown for the settle time (a compiler under Wine may run on
        // long after it wrote its log), or at the time limit.
        QElapsedTimer clock;
        clock.start();
        ui.setProgress(true, 100);
        LogWatch watch(logFile, config.settleMs);
        for (;;) {
            ui.processEvents();
            if (proc->state() == QProcess::NotRunning) break;
            if (watch.settled(clock.elapsed())) break;
            ui.setStatusText(QStringLiteral("Waiting for Scasm: ") +
                             QString::number(clock.elapsed() / 1000 + 1));
            if (clock.elapsed() > config.maxWaitMs) break;
            proc->waitForFinished(50);
        }
        ui.processEvents();

        // A log that is there is shown and checked, however the wait ended.
        const QString log = ResolveNoCase(logFile);
        const bool haveLog = !log.isEmpty() && QFileInfo(log).isFile();
        if (haveLog) {
            const QString text = Cp1252Decode(ReadWhole(log));
            ui.printTopView(st.text(109) + QStringLiteral(": \n") + text);
            st.exp.CompilerLog = text;
        }

        BglPreviewResult result;
        if (proc->state() != QProcess::NotRunning) {
            KeepRunning(proc);
            proc = nullptr;
            ui.setStatusText(st.text(haveLog ? kTextRunningLogShown : kTextRunningNoLog));
            result = haveLog ? BglPreviewResult::StillRunning : BglPreviewResult::TimedOut;
        } else {
            const bool ok = proc->exitStatus() == QProcess::NormalExit && proc->exitCode() == 0;
            if (proc->exitStatus() != QProcess::NormalExit)
                ui.setStatusText(st.text(kTextCrashed));
            else if (!ok)
                ui.setStatusText(st.text(kTextExitCode).replace(QLatin1String("%1"), QString::number(proc->exitCode())));
            else
                ui.setStatusText(st.text(haveLog ? kTextFinished : kTextFinishedNoLog));
            delete proc;
            proc = nullptr;
            result = ok ? BglPreviewResult::Finished : BglPreviewResult::CompilerFailed;
        }

        ui.setProgress(false, 0);
        AssistantAfterExport(st, MacroKind::Api);
        return result;
    } catch (const RuntimeFailure& e) {
        if (proc && proc->state() == QProcess::NotRunning) delete proc;
        ui.setProgress(false, 0);
        ui.messageBox(QStringLiteral("Error: ") + e.text + QStringLiteral(" (BGL preview)"),
                      MsgButtons::Ok);
        return BglPreviewResult::Error;
    }
}

}  // namespace uvo
