#include "startup.h"

#include "model/lamps.h"
#include "model/projectfile.h"
#include "model/recent.h"
#include "platform/bitmaps.h"
#include "platform/convert.h"
#include "platform/failure.h"
#include "platform/fileio.h"
#include "platform/install.h"
#include "platform/scopedflag.h"
#include "platform/texts.h"
#include "platform/userfiles.h"

#include <cmath>
#include <exception>

namespace uvo {

namespace {

constexpr int kTextSettingsNotSaved = 2900;

// The one error question of the start-up: every statement runs through it.
class StepGuard {
public:
    StepGuard(AppState& st) : st_(st) {}
    QString label;
    bool stopped = false;

    // The exit ran in a message-loop turn of an earlier step.
    bool ended() const { return st_.guard.Ended; }

    template <typename F>
    void operator()(F&& f)
    {
        if (stopped || ended()) return;
        try {
            f();
        } catch (const RuntimeFailure& e) {
            ask(e.text);
        } catch (const std::exception& e) {
            ask(QString::fromLocal8Bit(e.what()));
        }
    }

private:
    void ask(const QString& description)
    {
        const QString msg = QStringLiteral("Error in Main: ") + description + QLatin1Char('\n')
                            + QStringLiteral(" Debug information: ") + label + QLatin1Char('\n')
                            + QStringLiteral("Please send this message to uvo-support@tarnwick.example")
                            + QLatin1Char('\n') + QStringLiteral(" continue?");
        if (st_.uiRef().messageBox(msg, MsgButtons::YesNo, MsgIcon::Critical) != MsgResult::Yes)
            stopped = true;
    }
    AppState& st_;
};

// A setting applied only when its text is a number: nothing when it is not.
std::optional<double> numericSetting(const AppState& st, const QString& key)
{
    const Checked<double> n = TextToNumber(st.settings->read(key));
    if (!n.ok()) return std::nullopt;
    return n.value;
}

// A setting in an integer type: its failure when it is no number or does not fit.
template <typename T>
T integerSetting(const QString& text)
{
    const Checked<double> n = TextToNumber(text);
    if (!n.ok()) ThrowNumberError(n.error, QString());
    return FitHalfEven<T>(n.value).get();
}

bool boolFromText(const QString& text)
{
    const auto b = TextToBool(text);
    if (!b) ThrowNumberError(NumberError::TypeMismatch, QString());
    return *b;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& args)
{
    CommandLine c;
    c.text = args.join(QLatin1Char(' '));
    // The switches count only as whole arguments, so a project path that
    // happens to contain their letters still opens as a project.
    if (args.contains(QStringLiteral("-bltyes"))) {
        c.bltYes = true;
        return c;
    }
    if (args.contains(QStringLiteral("-bltno"))) {
        c.bltNo = true;
        return c;
    }
    QString t = c.text;
    if (t.startsWith(QLatin1Char('"'))) t = t.mid(1, t.size() - 2);
    c.projectFile = t;
    return c;
}

void SplashWait(UiServices& ui, qint64 startMs, const bool* ended)
{
    // The first of the three turns sleeps until something happens or the
    // time is up, so the wait takes no processor time of its own.
    const auto exited = [ended] { return ended && *ended; };
    for (qint64 left = 1500 - (ui.monotonicMs() - startMs); left > 0 && !exited();
         left = 1500 - (ui.monotonicMs() - startMs)) {
        ui.waitForEvents(int(left));
        for (int turn = 0; turn < 2 && !exited(); ++turn) ui.processEvents();
    }
}

StartResult RunMain(AppState& st, const QStringList& argsAfterProgram)
{
    UiServices& ui = st.uiRef();
    st.guard.Ended = false;  // a start of its own after an earlier run's exit
    StepGuard step(st);
    qint64 startMs = 0;
    int startCount = 0;
    const QString programFolder = WithTrailingSlash(st.AppPath);

    // The splash, before anything else.
    ui.showSplash(false);
    step([&] { ui.processEvents(); });

    // The language of the captions and messages.
    step.label = QStringLiteral("Sprache");
    step([&] { st.LanguageOffset = LanguageOffsetFromSetting(st.settings->read(QStringLiteral("Language"))); });
    step([&] { ui.languageChosen(st.LanguageOffset); });
    step([&] { st.opts.MinimizeMacroCode = true; });

    // The start time the splash is kept from.
    step.label = QStringLiteral("FileSystemObject (SCRRUN.DLL?)");
    step([&] { startMs = ui.monotonicMs(); });

    // Installed object pictures and data files move into their folders.
    step.label = QStringLiteral("Object pictures installation");
    step([&] { InstallObjectPictures(st); });
    step.label = QStringLiteral("Move data files (installation)");
    step([&] { MoveDataFiles(st); });

    // The main window's first use loads it.
    step.label = QStringLiteral("Resize Windows");
    step([&] { ui.loadEditor(500, 400); });

    // The stored window placement, each value only when it is a number: the
    // state as an integer, the others in single precision (a value beyond
    // either is the Overflow failure). The window brings them within the screen.
    step([&] {
        if (auto v = numericSetting(st, QStringLiteral("WindowState")))
            ui.setMainWindowState(FitHalfEven<Int16>(*v).get());
    });
    step([&] { if (auto v = numericSetting(st, QStringLiteral("WindowTop"))) ui.setMainWindowTop(FitSingle(*v).get()); });
    step([&] { if (auto v = numericSetting(st, QStringLiteral("WindowLeft"))) ui.setMainWindowLeft(FitSingle(*v).get()); });
    step([&] { if (auto v = numericSetting(st, QStringLiteral("WindowHeight"))) ui.setMainWindowHeight(FitSingle(*v).get()); });
    step([&] { if (auto v = numericSetting(st, QStringLiteral("WindowWidth"))) ui.setMainWindowWidth(FitSingle(*v).get()); });

    // The special options and the preferred simulator.
    step([&] {
        const QString v = st.settings->read(QStringLiteral("NoBltFeature"));
        if (!v.isEmpty()) st.opts.NoBltFeature = boolFromText(v);
    });
    step([&] {
        const QString v = st.settings->read(QStringLiteral("PrefFSVersion"));
        if (!v.isEmpty()) st.opts.PrefFSVersion = integerSetting<Int16>(v);
    });

    // The older keys of the program texture folder ("texture" wins over "VOD").
    step([&] {
        const QString vod = st.settings->read(QStringLiteral("VOD"));
        if (!vod.isEmpty()) {
            st.settings->write(QStringLiteral("texture0"), vod);
            st.settings->remove(QStringLiteral("VOD"));
        }
    });
    step([&] {
        const QString tex = st.settings->read(QStringLiteral("texture"));
        if (!tex.isEmpty()) {
            st.settings->write(QStringLiteral("texture0"), tex);
            st.settings->remove(QStringLiteral("texture"));
        }
    });

    // The two texture folders; an unset one is the program folder.
    for (int i = 0; i < 2; ++i) {
        step([&] {
            const QString v = st.settings->read(QStringLiteral("texture%1").arg(i));
            st.opts.TexturePaths[i] = v.isEmpty() ? programFolder : WithTrailingSlash(v);
        });
    }

    // The macro symbol and the module start point.
    step([&] {
        const QString v = st.settings->read(QStringLiteral("MacroSymbolAllPoints"));
        st.opts.MacroSymbolAllPoints = v.isEmpty() ? true : boolFromText(v);
    });
    step([&] {
        const QString v = st.settings->read(QStringLiteral("MacroSymbolType"));
        if (!v.isEmpty()) st.opts.MacroSymbolType = integerSetting<Byte>(v);
    });
    step([&] {
        const QString v = st.settings->read(QStringLiteral("StartWithPointNullForEveryModule"));
        if (!v.isEmpty()) st.opts.StartWithPointNullForEveryModule = boolFromText(v);
    });

    // The start counter; a value that is no number counts as 0, and the
    // counter stays at the largest 16-bit value instead of overflowing.
    step([&] {
        const double stored = TextToNumber(st.settings->read(QStringLiteral("Counter"))).valueOr(0);
        const double next = std::floor(stored) + 1;
        startCount = int(std::clamp(next, -32768.0, 32767.0));
        st.settings->write(QStringLiteral("Counter"), startCount);
    });
    step([&] {
        if (startCount == 15)
            ui.messageBox(st.text(531), MsgButtons::Ok, MsgIcon::Question,
                          QStringLiteral("UVO Information :-)"));
    });

    // The recent files, the program folder for the help finder, and the
    // splash again, now over the main window.
    step.label = QStringLiteral("Recent files");
    step([&] {
        for (int i = 0; i < 6; ++i)
            st.RecentFileTags[i] = st.settings->read(QStringLiteral("RecentFile%1").arg(i));
        RecentFiles(st, QStringLiteral("update"), QString());
    });
    // The converted bitmaps, like everything else the exit writes back, are
    // read before the main window can be closed: an exit during the rest of
    // the start-up keeps the list.
    step([&] { BMPCache(st, QString(), QStringLiteral("open")); });
    step([&] { st.settings->write(QStringLiteral("AppPath"), st.AppPath); });
    step([&] { ui.showSplash(true); });

    // The main window appears.
    step.label = QStringLiteral("Show editor");
    step([&] { ui.showEditor(); });
    step([&] { ui.processEvents(); });

    // The command line: a switch of the magnifier, or a project.
    step.label = QStringLiteral("command line");
    CommandLine cmd;
    step([&] {
        cmd = ParseCommandLine(argsAfterProgram);
        if (cmd.bltYes) {
            st.opts.NoBltFeature = false;
            ui.printInView(0, cmd.text + QLatin1Char('\n') + QStringLiteral("Blt active"));
        } else if (cmd.bltNo) {
            st.opts.NoBltFeature = true;
            ui.printInView(0, cmd.text + QLatin1Char('\n') + QStringLiteral("Blt inactiv"));
        }
        if (st.opts.NoBltFeature) ui.appendCaption(QStringLiteral(" - Blt inactive"));
    });

    // An empty project; its redraw clears what was printed into the views.
    step.label = QStringLiteral("UVO New");
    step([&] { ResetProject(st); });

    // The project named on the command line.
    step.label = QStringLiteral("Open File of Command Line");
    // Each statement runs on its own, so that "Yes" to a failure in a reader
    // goes on with the start-up. A read that failed or an import that did not
    // complete leaves no file to save over.
    {
        const QString name = cmd.projectFile;
        bool exists = false;
        step([&] { exists = !name.isEmpty() && Fso::FileExists(name); });
        if (exists) {
            // A file read is the current file of an unmodified document; the
            // views take its zoom and scroll home.
            OpenResult result = OpenResult::Error;
            step([&] { result = OpenProjectFile(st, name); });
            if (result == OpenResult::Import) step([&] { ImportProjectFile(st, name); });
        } else if (!name.isEmpty()) {
            // The lines stay through the redraws of the start-up and of the
            // grid timer, until the user's first action.
            step([&] {
                const QString msg = st.text(538) + name + st.text(539);
                for (int v = 0; v < 3; ++v) ui.printKeptInView(v, msg);
            });
        }
    }

    // The tip of the day, the first property tab and the lamp animations.
    step.label = QStringLiteral("Tip of day");
    step([&] { ShowTipOfDay(st); });
    step.label = QStringLiteral("fertig");
    step([&] { st.CameraDistance = 1000; });
    step([&] { st.stateChanges.notify(StateChange::StartProject); });
    step.label = QStringLiteral("LampAnimation");
    step([&] { LampAnimation(st); });

    // The ranges of the dimension sliders.
    step.label = QStringLiteral("fertig");
    step([&] {
        st.ValueLimits[0] = {0, 1500};
        st.ValueLimits[2] = {4, 16};
    });

    // The start fade during the first nine starts.
    step([&] {
        if (startCount < 10) {
            for (int i = 0; i <= 192 && !step.ended(); ++i) {
                ui.fadeStep(i);
                ui.processEvents();
            }
        }
        if (step.ended()) return;
        ui.endFade();
        ui.processEvents();
    });

    // Work over midnight is not safe.
    step([&] {
        if (ui.secondsSinceMidnight() > 85500)
            ui.messageBox(QStringLiteral("Attention. UVO could have problems if you work over midnight."));
    });

    // The splash stays at least 1.5 seconds (on a clock that does not wrap at midnight).
    step([&] { SplashWait(ui, startMs, &st.guard.Ended); });

    // The splash goes. (The File menu's item of the last macro waits for the
    // run's first macro.)
    step([&] { ui.hideSplash(); });

    if (step.ended()) {
        ui.hideSplash();
        return StartResult::Ended;
    }
    if (step.stopped) {
        ui.hideSplash();
        return ui.editorShown() ? StartResult::StoppedShown : StartResult::StoppedHidden;
    }
    return StartResult::Done;
}

namespace {

// What a run keeps for the next: the window placement, the special options,
// the preferred simulator, the recent files, the texture folders and the
// converted bitmaps.
void WriteExitSettings(AppState& st)
{
    UiServices& ui = st.uiRef();
    SettingsStore& s = *st.settings;
    const int state = ui.mainWindowState();
    if (state != 1) {
        s.write(QStringLiteral("WindowState"), state);
        if (state == 0) {
            s.write(QStringLiteral("WindowTop"), ui.mainWindowTop());
            s.write(QStringLiteral("WindowLeft"), ui.mainWindowLeft());
            s.write(QStringLiteral("WindowHeight"), ui.mainWindowHeight());
            s.write(QStringLiteral("WindowWidth"), ui.mainWindowWidth());
        }
    }
    s.write(QStringLiteral("NoBltFeature"), st.opts.NoBltFeature);
    s.write(QStringLiteral("MacroSymbolAllPoints"), st.opts.MacroSymbolAllPoints);
    s.write(QStringLiteral("MacroSymbolType"), int(st.opts.MacroSymbolType));
    s.write(QStringLiteral("StartWithPointNullForEveryModule"), st.opts.StartWithPointNullForEveryModule);
    s.write(QStringLiteral("prefFSVersion"), int(st.opts.PrefFSVersion));
    // The recent files are merged with those another editor stored meanwhile.
    StoreRecentList(s, QStringLiteral("RecentFile"), 1, st.RecentFileTags.data(), int(st.RecentFileTags.size()));
    // A texture folder is stored only when it is one the program uses (an
    // absolute path to an existing folder); otherwise the setting stays.
    for (int i = 0; i < 2; ++i)
        if (Fso::UsableFolder(st.opts.TexturePaths[i]))
            s.write(QStringLiteral("texture%1").arg(i), st.opts.TexturePaths[i]);
    BMPCache(st, QString(), QStringLiteral("save"));
    QString error;
    if (!s.sync(&error))
        st.uiRef().messageBox(st.text(kTextSettingsNotSaved).replace(QLatin1String("%1"), error),
                              MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace

bool ExitProgram(AppState& st, bool askSave)
{
    if (askSave && !AskSaveChanges(st)) return false;
    UiServices& ui = st.uiRef();
    {
        // While the windows unload, the main window's close request lets it go.
        ScopedFlag exiting(st.guard.Exiting);
        ui.setStatusText(QStringLiteral("...end..."));
        st.cat.ObjFile.close();
        WriteExitSettings(st);
        ui.unloadWindows();
    }
    st.guard.Ended = true;
    ui.quit();
    return true;
}

bool MainWindowQueryUnload(AppState& st)
{
    if (st.guard.Exiting) return true;
    if (AskSaveChanges(st)) ExitProgram(st, false);
    return false;
}

void BMPCache(AppState& st, const QString& name, const QString& actionIn)
{
    const QString action = actionIn.toLower();
    auto& list = st.BmpCacheList;
    if (action == QLatin1String("open")) {
        // The list names copies in the cache folder only: a name with a
        // folder part is dropped.
        for (int i = 0; i < 16; ++i) {
            const QString entry = st.settings->read(QStringLiteral("BMPCache") + FormatZeros(i, 2));
            list[i] = IsBareFileName(entry) ? entry : QString();
        }
    } else if (action == QLatin1String("save")) {
        // Merged with the list of another editor, whose copies share the folder.
        StoreRecentList(*st.settings, QStringLiteral("BMPCache"), 2, list.data(), int(list.size()));
    } else if (action == QLatin1String("add")) {
        if (!IsBareFileName(name)) return;
        int k = -1;
        for (int i = 0; i < 16 && k < 0; ++i)
            if (SameFileName(list[i], name)) k = i;
        if (k < 0) {
            // A new name: the oldest copy drops off the list and is deleted.
            if (IsBareFileName(list[15])) Fso::DeleteFile(ConvertedCopyPath(list[15]));
            k = 15;
        }
        for (int i = k; i > 0; --i) list[i] = list[i - 1];
        list[0] = name.toLower();
    } else {
        st.uiRef().messageBox(QStringLiteral("Unknown Action in BMPCache ( ") + actionIn + QStringLiteral(" )"),
                              MsgButtons::Ok, MsgIcon::Warning, QStringLiteral("UVO Internal Error"));
    }
}

}  // namespace uvo
