// The help finder's search in its window (offscreen), until its hits are
// painted, over a help folder of 23, 500 and 2,000 pages made from the
// shipped ones, beside the search alone (the same folder searched with no
// window to fill: "search") and beside the bare work of reading the same
// files and looking for the word in their raw bytes ("raw"), each in the same
// rounds.
//
//   build-bench/bench/bench_skimdoc
//
// prints per folder size the window's time, the baselines' medians and the
// ratios x_search and x_raw. WORKONLY=1 runs the window's search alone (for
// profiling it).
#include "bench_main.h"
#include "bench_pair.h"
#include "platform/settings.h"
#include "skimdoc/form1.h"
#include "skimdoc/search.h"
#include "support/skimdoc_test_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace uvo::skimdoc;

namespace {

const QString kShipped = QStringLiteral(UVO_SOURCE_DIR "/help/");
const QString kWord = QStringLiteral("texture");

// A program folder whose help folder holds `count` pages: the shipped pages
// again and again, each copy under a name of its own.
struct GeneratedHelp {
    QTemporaryDir dir;
    QString program;
    QString help;
    explicit GeneratedHelp(int count)
        : program(dir.path() + QStringLiteral("/UVO")), help(program + QStringLiteral("/help/"))
    {
        QDir().mkpath(help);
        const QStringList pages = ListHelpPages(kShipped);
        for (int i = 0; i < count && !pages.isEmpty(); ++i) {
            const QString& from = pages[i % pages.size()];
            QFile::copy(kShipped + from, help + QStringLiteral("p%1-").arg(i, 4, 10, QLatin1Char('0')) + from);
        }
    }
};

// The bare work: list the folder, read every page raw and test for the word
// in its bytes, without decoding, tags, case or titles.
qsizetype RawSubstring(const QString& folder)
{
    qsizetype hits = 0;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.htm*")}, QDir::Files, QDir::Name);
    for (const QString& n : names) {
        QFile f(dir.filePath(n));
        if (!f.open(QIODevice::ReadOnly)) continue;
        if (f.readAll().contains("texture")) ++hits;
    }
    return hits;
}

// The search alone: every page read, decoded, freed of its tags and tested,
// the hits and texts handed to hooks that keep nothing.
qsizetype SearchAlone(const QString& folder)
{
    qsizetype hits = 0;
    SearchHooks hooks;
    hooks.hits = [&](const QList<SearchHit>& found) {
        hits += found.size();
        benchmark::DoNotOptimize(found.back().title.size());
    };
    hooks.status = [](const QString& s) { benchmark::DoNotOptimize(s.size()); };
    hooks.pump = [] { return true; };
    SearchHelpPages(folder, kWord, hooks);
    return hits;
}

void BM_SearchInTheWindow(benchmark::State& state)
{
    const int pages = int(state.range(0));
    GeneratedHelp folder(pages);
    uvo::SettingsStore settings(folder.dir.path() + QStringLiteral("/UVO.ini"));
    settings.write(QStringLiteral("AppPath"), folder.program);
    Form1 w(settings);
    w.show();
    QApplication::processEvents();
    test::View(w).txtSearch->setText(kWord);

    qsizetype listed = 0;
    // The search as the user waits for it: until its hits are painted.
    const auto work = [&] {
        w.butSearch_Click();
        QApplication::processEvents();
        listed = test::View(w).lstResult->topLevelItemCount();
    };
    qsizetype hits = -1;
    std::vector<uvo::bench::Baseline> baselines;
    if (!std::getenv("WORKONLY"))
        baselines = {{"search", [&] { hits = SearchAlone(folder.help); }},
                     {"raw", [&] { benchmark::DoNotOptimize(RawSubstring(folder.help)); }}};
    uvo::bench::RunPaired(state, work, baselines);
    if (hits >= 0 && hits != listed) state.SkipWithError("the window lists other pages than the search finds");
    state.counters["pages"] = double(ListHelpPages(folder.help).size());
    state.counters["hits"] = double(listed);
}
BENCHMARK(BM_SearchInTheWindow)
    ->ArgName("pages")
    ->Arg(23)
    ->Arg(500)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return uvo::bench::RunInApplication<QApplication>(argc, argv);
}
