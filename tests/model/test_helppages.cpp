// Which files of the help folder may be opened, and how a page's bytes are
// read.
#include "platform/helppages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;

namespace {

void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(HelpPages, FolderAndPageNames)
{
    EXPECT_EQ(HelpFolderOf(QStringLiteral("/opt/uvo")), QStringLiteral("/opt/uvo/help/"));
    EXPECT_EQ(HelpFolderOf(QStringLiteral("/opt/uvo/")), QStringLiteral("/opt/uvo/help/"));
    struct Case {
        const char* name;
        bool page;
    };
    const Case cases[] = {{"Index.html", true}, {"pos.htm", true},   {"CUBE.HTM", true},
                          {"a.b.htm", true},    {"x.htm.exe", false}, {"x.html5", false},
                          {"htm", false},       {"notes.txt", false}, {"", false},
                          {"dir.htm/x", false}};
    for (const Case& c : cases) EXPECT_EQ(IsHelpPageName(QString::fromLatin1(c.name)), c.page) << c.name;
}

TEST(HelpPages, OnlyPagesInsideTheFolderMayBeOpened)
{
    QTemporaryDir tmp;
    const QString help = tmp.path() + QStringLiteral("/prog/help/");
    ASSERT_TRUE(QDir().mkpath(help + QStringLiteral("sub")));
    ASSERT_TRUE(QDir().mkpath(help + QStringLiteral("folder.htm")));
    Touch(help + QStringLiteral("Index.html"));
    Touch(help + QStringLiteral("pos.htm"));
    Touch(help + QStringLiteral("sub/deep.htm"));
    Touch(help + QStringLiteral("x.htm.exe"));
    Touch(help + QStringLiteral("notes.txt"));
    Touch(tmp.path() + QStringLiteral("/prog/secret.htm"));
    ASSERT_TRUE(QFile::link(tmp.path() + QStringLiteral("/prog/secret.htm"), help + QStringLiteral("out.htm")));
    ASSERT_TRUE(QFile::link(help + QStringLiteral("notes.txt"), help + QStringLiteral("notes.htm")));
    ASSERT_TRUE(QFile::link(help + QStringLiteral("pos.htm"), help + QStringLiteral("alias.htm")));
    const QString canonical = QFileInfo(help).canonicalFilePath() + QLatin1Char('/');

    struct Case {
        const char* page;
        const char* opens;  // relative to the canonical help folder, "" refused
    };
    const Case cases[] = {
        {"Index.html", "Index.html"},
        {"index.HTML", "Index.html"},   // names matched without regard to case
        {"POS.htm", "pos.htm"},
        {"sub/deep.htm", "sub/deep.htm"},
        {"sub/../pos.htm", "pos.htm"},
        {"alias.htm", "pos.htm"},       // a link to a page of the folder
        {"x.htm.exe", ""},
        {"notes.txt", ""},
        {"notes.htm", ""},              // a page name leading to a text file
        {"../secret.htm", ""},
        {"out.htm", ""},                // a link leading out of the folder
        {"folder.htm", ""},
        {"missing.htm", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QString expected = *c.opens ? canonical + QString::fromLatin1(c.opens) : QString();
        EXPECT_EQ(SafeHelpPagePath(help, QString::fromLatin1(c.page)), expected) << c.page;
    }
    // Full paths are held to the same rule.
    EXPECT_EQ(SafeHelpPagePath(help, help + QStringLiteral("pos.htm")), canonical + QStringLiteral("pos.htm"));
    EXPECT_EQ(SafeHelpPagePath(help, tmp.path() + QStringLiteral("/prog/secret.htm")), QString());
    // A missing help folder opens nothing.
    EXPECT_EQ(SafeHelpPagePath(tmp.path() + QStringLiteral("/none/"), QStringLiteral("pos.htm")), QString());
    // The folder itself matched without regard to case.
    EXPECT_EQ(SafeHelpPagePath(tmp.path() + QStringLiteral("/prog/HELP"), QStringLiteral("pos.htm")),
              canonical + QStringLiteral("pos.htm"));
}

TEST(HelpPages, Utf8WhenValidElseWindows1252)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("plain")},
        {"Gr\xC3\xB6\xC3\x9F" "e", QString::fromUtf8("Größe")},
        {"\xEF\xBB\xBFmit BOM", QStringLiteral("mit BOM")},
        {"Gr\xF6\xDF" "e", QString::fromUtf8("Größe")},
        {"\x80 and \x93quoted\x94", QString::fromUtf8("€ and “quoted”")},
        {"\xC3\xB6 mixed \xF6", QString::fromUtf8("Ã¶ mixed ö")},  // one bad byte: all Windows-1252
        // The last byte is decoded like every other: one that could only
        // begin a UTF-8 sequence makes the page Windows-1252.
        {"Caf\xE9", QString::fromUtf8("Café")},
        {"\xC3", QString::fromUtf8("Ã")},
        {"Gr\xC3\xB6\xC3", QString::fromUtf8("GrÃ¶Ã")},
        {"Gr\xC3\xB6\xE2\x82", QString::fromUtf8("GrÃ¶â‚")},
        {"Gr\xC3\xB6\xE2\x82\xAC", QString::fromUtf8("Grö€")},
        {"", QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeHelpPage(c.bytes), c.text) << c.bytes.toStdString();
}

}  // namespace
