// Saving and reading a full scene of 80 objects.
#include "model/fileio.h"
#include "model/projectfile.h"
#include "support/project_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace uvo;


namespace {

void BM_SaveFullScene(benchmark::State& state)
{
    QTemporaryDir tmp;
    AppState st;
    UiServices ui;
    st.ui = &ui;
    fixture::BuildFullScene(st);
    QString name = tmp.filePath(QStringLiteral("full.uvo"));
    WriteFileAtomic(name, "x");
    for (auto _ : state) {
        if (!SaveProjectFile(st, name)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveFullScene)->Unit(benchmark::kMicrosecond);

void BM_FileLinesFullScene(benchmark::State& state)
{
    AppState st;
    fixture::BuildFullScene(st);
    for (auto _ : state) benchmark::DoNotOptimize(JoinCrLf(ProjectFileLines(st)));
}
BENCHMARK(BM_FileLinesFullScene)->Unit(benchmark::kMicrosecond);

void BM_ReadFullScene(benchmark::State& state)
{
    QTemporaryDir tmp;
    AppState st;
    UiServices ui;
    st.ui = &ui;
    fixture::BuildFullScene(st);
    QString name = tmp.filePath(QStringLiteral("full.uvo"));
    WriteFileAtomic(name, "x");
    st.opts.TexturePaths[1] = tmp.path() + QLatin1Char('/');
    SaveProjectFile(st, name);
    for (auto _ : state) {
        AppState rd;
        UiServices rui;
        rd.ui = &rui;
        fixture::FillCatalog(rd.cat);
        rd.opts.TexturePaths[1] = tmp.path() + QLatin1Char('/');
        if (OpenProjectFile(rd, name) != QLatin1String("ok") || ObjectCount(rd.scene) != kMaxObjects)
            state.SkipWithError("read failed");
    }
}
BENCHMARK(BM_ReadFullScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
