// The editor's start as a user meets it: from starting the program to its main
// window on the screen (its first paint), beside a bare QMainWindow started the
// same way. Each task is a fresh process of this program ("--child=editor",
// "--child=bare"), so both pay for loading the libraries, the application
// object, the fonts and the first window, as a real start does; a child ends
// at the first paint of its main window. The editor child starts on the built
// program folder with a settings file of its own (the start counter past the
// fade), through the run the program's main starts (RunEditor).
//
//   build-bench/bench/bench_startup --benchmark_filter=BM_StartToMainWindowShown
//
// prints the start's median (work_us), the bare window's (bare_us) and the
// ratio x_bare; and the same for a bare window with one menu in its menu bar
// (menu_us, x_menu), which loads the fonts as every window showing text does.
// BM_StartToFirstWindowShown ends the editor child at the first paint of any
// window instead: the splash, which the user sees first and which stays up
// for at least 1.5 s before the main window comes. The children draw
// offscreen unless QT_QPA_PLATFORM names another platform (e.g. xcb on a
// desktop).
//
// BM_SplashWait times the splash's minimum wait on the main window (shortened
// to 300 ms) and reports the processor time it takes (cpu_ms), beside the
// same wait spinning the message loop (spin_cpu_ms): a wait that sleeps takes
// almost none.
#include "bench_main.h"
#include "bench_pair.h"

#include "mainwindow/editor.h"
#include "mainwindow/runeditor.h"
#include "platform/settings.h"
#include "windowrules/startup.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <mutex>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Ends the child at the first paint of a widget of its main window, or with
// `anyWindow` of any window.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(bool anyWindow = false) : anyWindow_(anyWindow) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(obj);
            if (w && (anyWindow_ || qobject_cast<QMainWindow*>(w->window()))) std::_Exit(0);
        }
        return false;
    }

private:
    bool anyWindow_;
};

// A bare main window; with `menu`, one menu in its menu bar, whose caption
// loads the fonts as every window that shows text must.
int BareChild(int argc, char** argv, bool menu)
{
    QApplication app(argc, argv);
    FirstPaint first;
    app.installEventFilter(&first);
    QMainWindow w;
    w.resize(500, 400);
    if (menu) w.menuBar()->addMenu(QStringLiteral("File"));
    w.show();
    return app.exec();
}

int EditorChild(int argc, char** argv, const char* settingsFile, bool anyWindow)
{
    QApplication app(argc, argv);
    FirstPaint first(anyWindow);
    app.installEventFilter(&first);
    uvo::EditorRunOptions options;
    options.settingsFile = QString::fromLocal8Bit(settingsFile);
    options.programFolder = QStringLiteral(UVO_PROGRAM_DIR);
    options.arguments = QStringList();
    return uvo::RunEditor(app, options);
}

std::string g_self;

// Runs this program as a child with the given arguments and waits for it.
void RunChild(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.push_back(g_self.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, g_self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) std::abort();
    // A child that does not reach its first paint (a message box waiting for
    // a click, say) is stopped instead of holding the run for ever.
    std::mutex m;
    std::condition_variable ended;
    bool done = false, stopped = false;
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        if (!ended.wait_for(lock, std::chrono::seconds(30), [&] { return done; })) {
            stopped = true;
            kill(pid, SIGKILL);
        }
    });
    int status = 0;
    waitpid(pid, &status, 0);
    {
        std::lock_guard lock(m);
        done = true;
    }
    ended.notify_one();
    watchdog.join();
    if (stopped) {
        std::fprintf(stderr, "%s did not show its main window within 30 s\n", args.front().c_str());
        std::abort();
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
}

void StartBenchmark(benchmark::State& state, const char* editorChild)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("UVO.ini"));
    {
        uvo::SettingsStore s(ini);
        s.write(QStringLiteral("Counter"), 100);
    }
    const std::string settingsFile = ini.toStdString();
    uvo::bench::RunPaired(state, [&] { RunChild({editorChild, settingsFile}); },
                          {{"bare", [] { RunChild({"--child=bare"}); }},
                           {"menu", [] { RunChild({"--child=menu"}); }}});
}
void BM_StartToMainWindowShown(benchmark::State& state) { StartBenchmark(state, "--child=editor"); }
BENCHMARK(BM_StartToMainWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);
void BM_StartToFirstWindowShown(benchmark::State& state) { StartBenchmark(state, "--child=first"); }
BENCHMARK(BM_StartToFirstWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_SplashWait(benchmark::State& state)
{
    QTemporaryDir dir;
    uvo::SettingsStore settings(dir.filePath(QStringLiteral("UVO.ini")));
    uvo::AppState st;
    st.settings = &settings;
    st.AppPath = QStringLiteral(UVO_PROGRAM_DIR);
    uvo::Editor editor(st);
    st.ui = &editor.services();
    editor.FormLoad();
    editor.show();
    QApplication::processEvents();
    constexpr qint64 kWaitMs = 300;
    std::vector<double> cpu, spinCpu;
    for (auto _ : state) {
        // The wait from a start time 1.2 s ago: 300 ms are left.
        const double c0 = ThreadCpuSeconds();
        uvo::SplashWait(editor.services(), editor.services().monotonicMs() - (1500 - kWaitMs));
        cpu.push_back(ThreadCpuSeconds() - c0);
        // The same wait spinning the loop.
        const double s0 = ThreadCpuSeconds();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < kWaitMs)
            for (int k = 0; k < 3; ++k) QApplication::processEvents();
        spinCpu.push_back(ThreadCpuSeconds() - s0);
    }
    state.counters["cpu_ms"] = uvo::bench::Median(cpu) * 1e3;
    state.counters["spin_cpu_ms"] = uvo::bench::Median(spinCpu) * 1e3;
}
BENCHMARK(BM_SplashWait)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--child=bare") == 0) return BareChild(1, argv, false);
    if (argc >= 2 && std::strcmp(argv[1], "--child=menu") == 0) return BareChild(1, argv, true);
    if (argc >= 3 && std::strcmp(argv[1], "--child=editor") == 0) return EditorChild(1, argv, argv[2], false);
    if (argc >= 3 && std::strcmp(argv[1], "--child=first") == 0) return EditorChild(1, argv, argv[2], true);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    g_self = n > 0 ? std::string(self, std::size_t(n)) : std::string(argv[0]);
    return uvo::bench::RunInApplication<QApplication>(argc, argv);
}
