// The common set-up of the export tests: a fixture catalogue on disk, a
// texture folder, settings and a scene with every kind of object.
#pragma once

#include "export/macro.h"
#include "export/scasm.h"
#include "support/export_fixture.h"
#include "support/golden.h"

#include "platform/settings.h"
#include "support/recording_ui.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace uvo {

// UVO_SOURCE_DIR must be a string literal, since it is joined to the path at compile time. The
// closing slash lets callers append a bare file name.
inline QString GoldenDir() { return QStringLiteral(UVO_SOURCE_DIR "/tests/export/golden/"); }

// Opening for writing creates an empty file, or empties an existing one. A failed assertion leaves
// just this helper, not the SetUp that called it.
inline void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Fixed version and time, so that the stamp does not vary between runs.
inline MacroStamp TestStamp()
{
    MacroStamp s;
    s.webComment = QStringLiteral("; UVO on the web: https://uvo.example.org/");
    s.version = QStringLiteral("2.6.0");
    s.now = QDateTime(QDate(2026, 12, 27), QTime(13, 45, 10));
    return s;
}

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Number formatting through the default locale must not depend on the machine's language.
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        settings = std::make_unique<SettingsStore>(root + QStringLiteral("/settings.ini"));
        settings->write(QStringLiteral("Credits"), QStringLiteral("Textures by Bo"));
        st.settings = settings.get();
        st.ui = &ui;
        ui.watch(st.doc);
        ASSERT_TRUE(exportfixture::LoadFixtureCatalog(st, root + QStringLiteral("/program")));
        QDir().mkpath(root + QStringLiteral("/tex"));
        QDir().mkpath(root + QStringLiteral("/out"));
        // SetUp creates no folder for the second path, so texture searches also have to cope with
        // a missing one.
        st.opts.TexturePaths = {root + QStringLiteral("/tex/"), root + QStringLiteral("/missing/")};
        for (const char* f : {"wall.bmp", "wall_WI.bmp", "roof.bmp", "tank.bmp", "stone.bmp", "pad.bmp", "sign.bmp"})
            Touch(root + QStringLiteral("/tex/") + QString::fromLatin1(f));
        st.lamps.LampAnimCount = 3;
        // The entries are filled from index 1 up to the count of 3.
        st.lamps.LampAnims[1] = QStringLiteral("4");
        st.lamps.LampAnims[2] = QStringLiteral("10");
        st.lamps.LampAnims[3] = QStringLiteral("40");
        st.opts.MinimizeMacroCode = true;
        st.opts.MacroSymbolAllPoints = true;
        st.opts.MacroSymbolType = 0;
        st.opts.StartWithPointNullForEveryModule = false;
        exportfixture::BuildScene(st);
        // Cleared last, so a test sees just the messages of its own export.
        ui.messages.clear();
    }

    QString out(const QString& name) { return root + QStringLiteral("/out/") + name; }

    // Writes the macro and returns the file's bytes; checks that every line
    // ends with CR LF and that the file ends with an extra one.
    QByteArray exportBytes(const QString& file, MacroKind kind)
    {
        EXPECT_TRUE(SaveMacro(st, out(file), kind, TestStamp())) << ui.messages.join(" | ").toStdString();
        QFile f(out(file));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray raw = f.readAll();
        EXPECT_TRUE(raw.endsWith("\r\n\r\n"));
        QByteArray lf = raw;
        lf.replace("\r\n", "\n");
        // The pairs are gone by now, so a CR still found stood without its LF.
        EXPECT_FALSE(lf.contains('\r')) << "a lone CR in " << file.toStdString();
        EXPECT_EQ(raw.count('\n'), lf.count('\n'));
        return raw;
    }

    // Members are destroyed in reverse order: the state goes before the UI and the settings it
    // points to, and the folder is removed last.
    QTemporaryDir tmp;
    QString root;
    std::unique_ptr<SettingsStore> settings;
    test::RecordingUi ui;
    AppState st;
};

}  // namespace uvo
