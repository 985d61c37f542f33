// The main function of a benchmark program that paints or shows windows:
// Qt's painting of text needs a GUI application, here an offscreen one.
#pragma once

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace uvo::bench {

// Runs the benchmarks the command line names inside a Qt application of the
// given kind: QGuiApplication to paint, QApplication to show windows.
template <class Application>
int RunInApplication(int argc, char** argv)
{
    int qargc = 1;
    Application app(qargc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace uvo::bench

#define UVO_BENCHMARK_GUI_MAIN()                                            \
    int main(int argc, char** argv)                                         \
    {                                                                       \
        qputenv("QT_QPA_PLATFORM", "offscreen");                            \
        return uvo::bench::RunInApplication<QGuiApplication>(argc, argv);   \
    }
