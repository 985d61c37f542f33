// What the hint box lays out of a text, and which hint file it shows.
#include "model/appstate.h"
#include "platform/texts.h"
#include "windowrules/hints.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;

namespace {

TEST(HintBox, LongLinesAndLongTextsAreCut)
{
    const QChar dots(0x2026);
    EXPECT_EQ(HintBoxText(QStringLiteral("Welcome to UVO.\r\n\r\nSave first.")),
              QStringLiteral("Welcome to UVO.\r\n\r\nSave first."));
    EXPECT_EQ(HintBoxText(QString(kHintLineLimit, QLatin1Char('a'))), QString(kHintLineLimit, QLatin1Char('a')));
    const QString line = QString(1000000, QLatin1Char('b'));
    EXPECT_EQ(HintBoxText(line + QStringLiteral("\nnext")),
              QString(kHintLineLimit, QLatin1Char('b')) + dots + QStringLiteral("\nnext"));
    // Many short lines: the whole is cut, once.
    QString many;
    for (int i = 0; i < 50000; ++i) many += QStringLiteral("line\n");
    const QString shown = HintBoxText(many);
    EXPECT_EQ(shown.size(), kHintTextLimit + 1);
    EXPECT_TRUE(shown.endsWith(dots));
    EXPECT_EQ(shown.count(dots), 1);
}

// A German session shows the German hints where they are shipped, else the
// English ones; an English session always the English ones.
TEST(HintBox, AGermanSessionReadsTheGermanHintsWhereTheyAreShipped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("data"))));
    auto put = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QStringLiteral("data/") + QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    AppState st;
    st.AppPath = dir.path();
    put("Hints.dat", "Welcome.");
    st.LanguageOffset = kGermanOffset;
    EXPECT_EQ(ReadHintsFile(st), QStringLiteral("Welcome."));
    put("Hints.de.dat", "Gr\xfc\xdf Gott.");  // Windows-1252
    EXPECT_EQ(ReadHintsFile(st), QStringLiteral("Grüß Gott."));
    st.LanguageOffset = kEnglishOffset;
    EXPECT_EQ(ReadHintsFile(st), QStringLiteral("Welcome."));
    // The shipped German hints greet in German.
    st.AppPath = QStringLiteral(UVO_SOURCE_DIR);
    st.LanguageOffset = kGermanOffset;
    EXPECT_TRUE(ReadHintsFile(st).startsWith(QStringLiteral("Willkommen bei UVO."))) << ReadHintsFile(st).toStdString();
}

}  // namespace
