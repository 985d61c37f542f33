// The help finder's search over all shipped help pages, beside the bare work
// of reading the same files and looking for the word in their raw bytes.
#include "skimdoc/search.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

using namespace uvo::skimdoc;

namespace {

const QString kHelp = QStringLiteral(UVO_SOURCE_DIR "/help/");

void BM_SearchShippedPages(benchmark::State& state)
{
    qsizetype hits = 0;
    SearchHooks hooks;
    hooks.clear = [&] { hits = 0; };
    hooks.hit = [&](const SearchHit& h) {
        ++hits;
        benchmark::DoNotOptimize(h.title.size());
    };
    hooks.status = [](const QString& s) { benchmark::DoNotOptimize(s.size()); };
    hooks.pump = [] { return true; };
    for (auto _ : state) SearchHelpPages(kHelp, QStringLiteral("texture"), hooks);
    state.counters["pages"] = double(ListHelpPages(kHelp).size());
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_SearchShippedPages)->Unit(benchmark::kMicrosecond);

// Baseline: list the folder, read every page raw and test for the word in
// its bytes, without decoding, tags, case or titles.
void BM_RawSubstringBaseline(benchmark::State& state)
{
    qsizetype hits = 0;
    for (auto _ : state) {
        hits = 0;
        const QDir dir(kHelp);
        const QStringList names = dir.entryList({QStringLiteral("*.htm*")}, QDir::Files, QDir::Name);
        for (const QString& n : names) {
            QFile f(dir.filePath(n));
            if (!f.open(QIODevice::ReadOnly)) continue;
            if (f.readAll().contains("texture")) ++hits;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_RawSubstringBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
