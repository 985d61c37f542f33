// A program folder, two texture folders and the user's cache and data
// folders in one temporary folder, for the texture editor's core: the user
// folders are redirected through XDG_CACHE_HOME and XDG_DATA_HOME, which the
// program itself reads through QStandardPaths.
#pragma once

#include "model/appstate.h"
#include "platform/settings.h"
#include "platform/userfiles.h"
#include "support/recording_ui.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace uvo::test {

// Records what the texture core asks of the window.
class TextureUi : public RecordingUi {
public:
    void beep() override { ++beeps; }
    void processEvents() override { ++eventRuns; }
    void setConversionProgress(const QString& text) override { progress << text; }
    int beeps = 0;
    int eventRuns = 0;
    QStringList progress;
};

class TextureFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        oldCache = qgetenv("XDG_CACHE_HOME");
        oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(root.filePath("cache")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("share")));
        QDir(root.path()).mkpath("program/data");
        QDir(root.path()).mkpath("tex0");
        QDir(root.path()).mkpath("tex1");
        settings = std::make_unique<SettingsStore>(root.filePath("settings.ini"));
        st.settings = settings.get();
        st.ui = &ui;
        ui.watch(st.doc);
        st.AppPath = root.filePath("program");
        st.opts.TexturePaths = {root.filePath("tex0") + "/", root.filePath("tex1") + "/"};
    }
    void TearDown() override
    {
        Restore("XDG_CACHE_HOME", oldCache);
        Restore("XDG_DATA_HOME", oldData);
    }
    static void Restore(const char* name, const QByteArray& value)
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QString path(const QString& rel) const { return root.filePath(rel); }
    QString tex0(const QString& name) const { return root.filePath("tex0/" + name); }
    QString tex1(const QString& name) const { return root.filePath("tex1/" + name); }

    static void Write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(file);
        f.write(bytes);
    }
    static QByteArray Read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void SetDate(const QString& file, const QDateTime& when)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }

    QTemporaryDir root;
    QByteArray oldCache, oldData;
    std::unique_ptr<SettingsStore> settings;
    TextureUi ui;
    AppState st;
};

// Little-endian writers for generated files.
inline void Put32(QByteArray& b, qsizetype at, std::int32_t v) { qToLittleEndian<std::int32_t>(v, b.data() + at); }
inline void Put16(QByteArray& b, qsizetype at, std::int16_t v) { qToLittleEndian<std::int16_t>(v, b.data() + at); }

// A 16-bit bitmap with 4-4-4-4 bit fields as FS2000 textures have them: a
// 40-byte information header, the three masks, 4 bytes (the first marker)
// and the rows, each padded to 4 bytes; bottom row first unless topDown.
// `pixel(x, y)` gives the 16-bit value of the pixel x, y counted from the top.
struct Bmp4444 {
    int width = 256;
    int height = 256;
    bool topDown = false;
    QByteArray marker = QByteArray(4, '\0');
    std::function<quint16(int, int)> pixel = [](int x, int y) {
        return quint16((x * 37 + y * 11) ^ (x * y * 5) ^ 0x5A5A);
    };

    static constexpr int kOffset = 70;
    qsizetype stride() const { return (width * 2 + 3) / 4 * 4; }
    QByteArray bytes() const
    {
        QByteArray b(kOffset + stride() * height, '\0');
        b[0] = 'B';
        b[1] = 'M';
        Put32(b, 2, std::int32_t(b.size()));
        Put32(b, 10, kOffset);
        Put32(b, 14, 40);
        Put32(b, 18, width);
        Put32(b, 22, topDown ? -height : height);
        Put16(b, 26, 1);
        Put16(b, 28, 16);
        Put32(b, 30, 3);
        Put32(b, 54, 0x0F00);
        Put32(b, 58, 0x00F0);
        Put32(b, 62, 0x000F);
        b.replace(66, 4, marker);
        for (int row = 0; row < height; ++row) {
            const int y = topDown ? row : height - 1 - row;
            for (int x = 0; x < width; ++x)
                Put16(b, kOffset + row * stride() + 2 * x, std::int16_t(pixel(x, y)));
        }
        return b;
    }
    // The picture the copy must show: each 4-bit channel as the high nibble.
    QImage expected() const
    {
        QImage img(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const quint16 v = pixel(x, y);
                img.setPixel(x, y, qRgb(((v >> 8) & 15) * 16, ((v >> 4) & 15) * 16, (v & 15) * 16));
            }
        return img;
    }
};

}  // namespace uvo::test
