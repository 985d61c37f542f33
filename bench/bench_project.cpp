// Saving and opening a project file of a full scene of 80 objects, each
// beside a baseline doing the bare work on the same file in the same run:
// the save beside the atomic write of the same bytes ("atomic"), the open
// beside reading the file, decoding it and splitting it into lines ("lines").
//
//   build-bench/bench/bench_project
//
// prints the times, the baselines' medians and the ratios x_atomic and
// x_lines. WORKONLY=1 runs the save or open alone (for profiling it).
#include "bench_pair.h"
#include "model/projectfile.h"
#include "platform/fileio.h"
#include "support/project_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace uvo;

namespace {

std::vector<bench::Baseline> Only(std::vector<bench::Baseline> b)
{
    if (std::getenv("WORKONLY")) b.clear();
    return b;
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void BM_SaveProject(benchmark::State& state)
{
    QTemporaryDir tmp;
    AppState st;
    UiServices ui;
    st.ui = &ui;
    fixture::BuildFullScene(st);
    QString name = tmp.filePath(QStringLiteral("full.uvo"));
    const QString other = tmp.filePath(QStringLiteral("baseline.uvo"));
    WriteFileAtomic(name, "x");
    if (!SaveProjectFile(st, name)) {
        state.SkipWithError("save failed");
        return;
    }
    const QByteArray bytes = Bytes(name);
    bench::RunPaired(
        state, [&] { benchmark::DoNotOptimize(SaveProjectFile(st, name)); },
        Only({{"atomic", [&] { WriteFileAtomic(other, bytes); }}}));
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_SaveProject)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The bare reading: the bytes, one byte to one character (the file is plain
// ASCII, where Windows-1252 and Latin-1 agree) and the lines split off.
QStringList ReadDecodeSplit(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromLatin1(f.readAll());
    return text.split(QStringLiteral("\r\n"));
}

void BM_OpenProject(benchmark::State& state)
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

    AppState rd;
    UiServices rui;
    rd.ui = &rui;
    fixture::FillCatalog(rd.cat);
    rd.opts.TexturePaths[1] = tmp.path() + QLatin1Char('/');
    bool ok = true;
    const auto open = [&] {
        ok = ok && OpenProjectFile(rd, name) == OpenResult::Read && ObjectCount(rd.doc.scene()) == kMaxObjects;
    };
    open();
    if (!ok) {
        state.SkipWithError("read failed");
        return;
    }
    bench::RunPaired(state, open,
                     Only({{"lines", [&] { benchmark::DoNotOptimize(ReadDecodeSplit(name)); }}}));
    if (!ok) state.SkipWithError("read failed");
    state.counters["bytes"] = double(QFile(name).size());
}
BENCHMARK(BM_OpenProject)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
