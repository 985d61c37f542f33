// The title of a page and its visible text, on small pages.
#include "skimdoc/htmltext.h"

#include <gtest/gtest.h>

using namespace uvo::skimdoc;

namespace {

struct TitleCase {
    const char* page;
    const char* title;
};

TEST(HtmlTitle, Table)
{
    const TitleCase cases[] = {
        {"", ""},                                                        // empty page
        {"<html><head><title>Cube</title></head></html>", "Cube"},
        {"<TITLE>Cube</TITLE>", "?"},                                    // capitals are not found
        {"<Title>Cube</Title>", "?"},
        {"<html><body>no title here</body></html>", "?"},
        {"<title>Roofs &amp; walls</title>", "Roofs &amp; walls"},       // entities stay raw
        {"<title>The <b>lamp</b></title>", "The <b>lamp</b>"},           // and tags too
        {"<title></title>", ""},
        {"<title>first</title><title>second</title>", "first"},
        {"<title>open to the line end\r\n<p>more</p>", "open to the line end"},
        {"<title>open to the line end\nmore", "open to the line end"},
        {"<title>open to the end", "open to the end"},
        {"<title>", ""},
        {"</title><title>late</title>", "late"},                         // closing tag searched from the opening one
    };
    for (const TitleCase& c : cases)
        EXPECT_EQ(GetHTMLTitle(QString::fromUtf8(c.page)), QString::fromUtf8(c.title)) << c.page;
}

TEST(HtmlTitle, FarIntoALongPage)
{
    // Positions beyond 16 bits: the title is still found.
    const QString page = QString(70000, QLatin1Char('x')) + QStringLiteral("<title>deep</title>");
    EXPECT_EQ(GetHTMLTitle(page), QStringLiteral("deep"));
}

struct TagCase {
    const char* text;
    const char* visible;
};

TEST(HtmlTags, Table)
{
    const TagCase cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"<p>one</p> <b>two</b>", "one two"},
        {"a<<b>c", "ac"},                                  // a span runs from a "<" to the next ">"
        {"a<b<c>d>e", "ad>e"},                            // nested: the first ">" ends the span
        {"a>b<c>d", "a>bd"},                              // a lone ">" stays
        {"keep <unclosed and the rest", "keep "},         // an unclosed "<" drops the rest once
        {"<a href=\"texture.htm\">Texture</a>", "Texture"},  // link targets are no text
        {"<>", ""},
        {"x<>y", "xy"},
    };
    for (const TagCase& c : cases)
        EXPECT_EQ(VernichteHTMLTags(QString::fromUtf8(c.text)), QString::fromUtf8(c.visible)) << c.text;
}

TEST(HtmlTags, AtMostThreeThousandTagsAreRemoved)
{
    QString page;
    for (int i = 0; i < kMaxTagsRemoved; ++i) page += QStringLiteral("<i>");
    page += QStringLiteral("a<b>c<href=texture>");
    // The tags after the 3000th stay as they are.
    EXPECT_EQ(VernichteHTMLTags(page), QStringLiteral("a<b>c<href=texture>"));
    // One tag fewer: the next one goes as well, the rest stays.
    page.remove(0, 3);
    EXPECT_EQ(VernichteHTMLTags(page), QStringLiteral("ac<href=texture>"));
}

TEST(HtmlTags, LongPageIsHandledWhole)
{
    // A 100,000-character page with tags throughout, the last word far beyond
    // position 32767.
    QString page;
    while (page.size() < 100000) page += QStringLiteral("<p>word</p>\n");
    page += QStringLiteral("<b>lastword</b>");
    const QString text = VernichteHTMLTags(page);
    // 8334 "<p>…</p>" pairs are more than 3000 tags: the first 3000 go.
    EXPECT_TRUE(text.startsWith(QStringLiteral("word\nword\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("<b>lastword</b>")));
    QString few;
    for (int i = 0; i < 20000; ++i) few += QStringLiteral("text ");
    few += QStringLiteral("<i>end</i>");
    ASSERT_GT(few.size(), 100000);
    EXPECT_EQ(VernichteHTMLTags(few), few.left(few.size() - 10) + QStringLiteral("end"));
    const QString unclosed = QString(40000, QLatin1Char('y')) + QStringLiteral("<never closed");
    EXPECT_EQ(VernichteHTMLTags(unclosed), QString(40000, QLatin1Char('y')));
}

}  // namespace
