// The main function of a benchmark program that paints: Qt's painting of
// text needs a GUI application, here an offscreen one.
#pragma once

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#define UVO_BENCHMARK_GUI_MAIN()                                          \
    int main(int argc, char** argv)                                       \
    {                                                                     \
        qputenv("QT_QPA_PLATFORM", "offscreen");                          \
        int qargc = 1;                                                    \
        QGuiApplication app(qargc, argv);                                 \
        benchmark::Initialize(&argc, argv);                               \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
        benchmark::RunSpecifiedBenchmarks();                              \
        benchmark::Shutdown();                                            \
        return 0;                                                         \
    }
