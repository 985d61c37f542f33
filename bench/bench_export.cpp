// SaveMacro for a full scene of 80 objects with textures, colours, round
// objects, lamps and lines, written to a file each time.
#include "support/export_fixture.h"
#include "export/macro.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
        st.project.UseLoadBitmap = true;
        exportfixture::BuildScene(st);
        // Fill the table up to 80 objects with varied copies of the first eleven.
        for (int i = 11; i < kMaxObjects; ++i) {
            ObjectRecord o = st.scene.Objects[i % 11];
            o.X = Int16((i * 37) % 1400 - 700);
            o.Y = Int16((i * 53) % 1400 - 700);
            o.ObjectName = QStringLiteral("Object %1").arg(i);
            if (o.DimCount >= 3) o.Dims[3] = Int16(o.Dims[3] + i % 7);
            st.scene.Objects[i] = o;
            st.scene.CustomShapes[i] = st.scene.CustomShapes[i % 11];
        }
        file = tmp.path() + QStringLiteral("/harbour.api");
    }
    QTemporaryDir tmp;
    UiServices ui;
    AppState st;
    QString file;
    bool ok = false;
};

void BM_SaveMacro(benchmark::State& state)
{
    Scene80 s;
    if (!s.ok) {
        state.SkipWithError("fixture catalogue not loaded");
        return;
    }
    s.st.project.NoVectorJump = state.range(0) == 0;
    MacroStamp stamp;
    stamp.now = QDateTime(QDate(2026, 1, 1), QTime(12, 0));
    for (auto _ : state) {
        s.st.project.MacroDescription.clear();
        const bool written = SaveMacro(s.st, s.file, MacroKind(state.range(1)), stamp);
        benchmark::DoNotOptimize(written);
    }
    state.counters["bytes"] = double(QFile(s.file).size());
}

BENCHMARK(BM_SaveMacro)
    ->ArgNames({"vectorjump", "kind"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
