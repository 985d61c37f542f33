// What the hint box lays out of a text.
#include "windowrules/hints.h"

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

}  // namespace
