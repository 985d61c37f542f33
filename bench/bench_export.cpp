// SaveMacro of a scene of 1 to 80 objects with textures, colours, round
// objects, lamps and lines, written to a file each time, beside the atomic
// write (temporary file, flush, sync, rename) of the same bytes ("atomic").
//
//   build-bench/bench/bench_export --benchmark_filter=BM_SaveMacro
//
// prints per scene size and kind the export's time, the baseline's median
// and the ratio x_atomic. The 80-object scene also runs with the plain call
// list (vectorjump:0) and as ASD macro and CityBuilder object (kind 1 and 2).
// WORKONLY=1 runs the export alone (for profiling it).
#include "bench_pair.h"
#include "export/macro.h"
#include "platform/fileio.h"
#include "support/doc_setup.h"
#include "support/export_fixture.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace uvo;

struct Scene80 {
    Scene80()
    {
        QLocale::setDefault(QLocale::c());
        st.ui = &ui;
        ok = exportfixture::LoadFixtureCatalog(st, tmp.path() + QStringLiteral("/program"));
        QDir().mkpath(tmp.path() + QStringLiteral("/tex"));
        for (const char* f : {"wall.bmp", "wall_WI.bmp", "roof.bmp", "tank.bmp", "stone.bmp", "pad.bmp", "sign.bmp"}) {
            QFile file(tmp.path() + QStringLiteral("/tex/") + QString::fromLatin1(f));
            file.open(QIODevice::WriteOnly);
        }
        st.opts.TexturePaths = {tmp.path() + QStringLiteral("/tex/"), QString()};
        test::Setup(st).project().UseLoadBitmap = true;
        exportfixture::BuildScene(st);
        // Fill the table up to 80 objects with varied copies of the first eleven.
        auto e = test::Setup(st);
        Scene& scene = e.scene();
        for (int i = 11; i < kMaxObjects; ++i) {
            ObjectRecord o = scene.Objects[i % 11];
            o.X = Int16((i * 37) % 1400 - 700);
            o.Y = Int16((i * 53) % 1400 - 700);
            o.ObjectName = QStringLiteral("Object %1").arg(i);
            if (o.DimCount >= 3) o.Dims[3] = Int16(o.Dims[3] + i % 7);
            scene.Objects[i] = o;
            scene.CustomShapes[i] = scene.CustomShapes[i % 11];
        }
        file = tmp.path() + QStringLiteral("/harbour.api");
        baselineFile = tmp.path() + QStringLiteral("/baseline.api");
    }
    // The first `count` objects stay in the scene.
    void keep(int count)
    {
        auto e = test::Setup(st);
        for (int i = count; i < kMaxObjects; ++i) e.scene().Objects[i].InUse = false;
    }
    bool exportOnce(MacroKind kind)
    {
        test::Setup(st).project().MacroDescription.clear();
        return SaveMacro(st, file, kind, stamp);
    }
    QTemporaryDir tmp;
    UiServices ui;
    AppState st;
    QString file, baselineFile;
    MacroStamp stamp{QString(), QString(), QDateTime(QDate(2026, 1, 1), QTime(12, 0))};
    bool ok = false;
};

void BM_SaveMacro(benchmark::State& state)
{
    Scene80 s;
    if (!s.ok) {
        state.SkipWithError("fixture catalogue not loaded");
        return;
    }
    s.keep(int(state.range(0)));
    test::Setup(s.st).project().NoVectorJump = state.range(1) == 0;
    const MacroKind kind = MacroKind(state.range(2));
    // One export first: the bytes of the baseline are the ones it wrote.
    if (!s.exportOnce(kind)) {
        state.SkipWithError("export failed");
        return;
    }
    QFile written(s.file);
    written.open(QIODevice::ReadOnly);
    const QByteArray bytes = written.readAll();
    std::vector<bench::Baseline> baselines;
    if (!std::getenv("WORKONLY"))
        baselines = {{"atomic", [&] { WriteFileAtomic(s.baselineFile, bytes); }}};
    bench::RunPaired(state, [&] { benchmark::DoNotOptimize(s.exportOnce(kind)); }, baselines);
    state.counters["bytes"] = double(bytes.size());
}

BENCHMARK(BM_SaveMacro)
    ->ArgNames({"objects", "vectorjump", "kind"})
    ->Args({1, 1, 0})
    ->Args({5, 1, 0})
    ->Args({10, 1, 0})
    ->Args({20, 1, 0})
    ->Args({40, 1, 0})
    ->Args({80, 1, 0})
    ->Args({80, 0, 0})
    ->Args({80, 1, 1})
    ->Args({80, 0, 2})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
