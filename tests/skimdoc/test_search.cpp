// The search over a temporary help folder: which pages are listed and in
// which order, what matches, and the progress texts.
#include "skimdoc/search.h"
#include "skimdoc_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace uvo::skimdoc;
using uvo::skimdoc::test::HelpFolder;

namespace {

// Records what a search reports, in the order it arrives. The hooks capture this, so a Recorder
// must stay in place and outlive every SearchHooks made from it.
struct Recorder {
    QStringList statuses;
    QStringList hits;  // "file|title"
    int clears = 0;
    SearchHooks hooks()
    {
        SearchHooks h;
        // Clearing drops the recorded hits but keeps the statuses, so hits holds what was listed
        // after the last clear.
        h.clear = [this] { ++clears; hits.clear(); };
        h.hits = [this](const QList<SearchHit>& xs) {
            for (const SearchHit& x : xs) hits << x.file + QLatin1Char('|') + x.title;
        };
        h.status = [this](const QString& s) { statuses << s; };
        // Answering true lets the search run to its end; the test of abandoning replaces this
        // hook.
        h.pump = [] { return true; };
        return h;
    }
};

// Four pages, named so that their order is not the order of creation.
void FourPages(const HelpFolder& f)
{
    f.page("Roof.htm", "<html><head><title>roofs</title></head><body>A roof takes a TEXTURE on each slope.</body></html>");
    f.page("cube.htm", "<html><head><title>cubes</title></head><body>Boxes of every size.</body></html>");
    f.page("index.html", "<html><head><title>uvo help</title></head><body>Start here. <a href=\"texture.htm\">Textures</a></body></html>");
    // The searched word stands only in an attribute here, so this page must not match, while
    // index.html has it both in a link target and in its visible text.
    f.page("tags.htm", "<html><head><TITLE>capitals</TITLE></head><body><img src=\"texture.png\"></body></html>");
}

TEST(HelpSearch, FolderFromTheSetting)
{
    // An empty setting yields words in place of a path, which the message for a missing folder
    // then shows to the user.
    EXPECT_EQ(HelpSearchFolder(QString()), QStringLiteral("UVO is not installed/help/"));
    EXPECT_EQ(HelpSearchFolder(QStringLiteral("/opt/uvo")), QStringLiteral("/opt/uvo/help/"));
    EXPECT_EQ(FolderMissingText(HelpSearchFolder(QString())),
              QStringLiteral("Sorry! I couldn't find the path <UVO is not installed/help/> :-("));
}

TEST(HelpSearch, ProgressOrderAndCaseOfFourPages)
{
    HelpFolder f;
    FourPages(f);
    Recorder r;
    EXPECT_EQ(SearchHelpPages(f.help, QStringLiteral("Texture"), r.hooks()), SearchEnd::Done);
    // The file list's order: names without regard to case.
    EXPECT_EQ(ListHelpPages(f.help),
              (QStringList{"cube.htm", "index.html", "Roof.htm", "tags.htm"}));
    // Four pages step by a quarter, 0 to 75, and the closing count takes the place of 100%.
    EXPECT_EQ(r.statuses, (QStringList{"0%", "25%", "50%", "75%", "Found: 2"}));
    // "Textures" inside a longer word and "TEXTURE" in capitals match; text in
    // tags does not.
    EXPECT_EQ(r.hits, (QStringList{"index.html|uvo help", "Roof.htm|roofs"}));
    // As clear also empties the recorded hits, the two hits above can only have come after this
    // one clear.
    EXPECT_EQ(r.clears, 1);

    Recorder none;
    // "href" occurs only inside the link tag of index.html, so a hit would mean that tags were
    // searched too.
    SearchHelpPages(f.help, QStringLiteral("href"), none.hooks());
    EXPECT_TRUE(none.hits.isEmpty());
    EXPECT_EQ(none.statuses.last(), QStringLiteral("Found: 0"));
}

TEST(HelpSearch, EmptyTextListsEveryPageWithText)
{
    HelpFolder f;
    FourPages(f);
    f.page("empty.htm", "");
    f.page("onlytags.htm", "<html><title>x</title></html>");
    Recorder r;
    SearchHelpPages(f.help, QString(), r.hooks());
    // empty.htm has no text at all; the other pages have at least the text of
    // their title, and a title in capitals shows as "?".
    EXPECT_EQ(r.hits, (QStringList{"cube.htm|cubes", "index.html|uvo help", "onlytags.htm|x",
                                   "Roof.htm|roofs", "tags.htm|?"}));
    // Six pages give six progress texts, empty.htm included though it is not listed, and the
    // closing count is the seventh.
    EXPECT_EQ(r.statuses.size(), 7);
    EXPECT_EQ(r.statuses.last(), QStringLiteral("Found: 5"));

    HelpFolder bare;
    // Without a title nothing visible remains once the tags are gone, so even the empty search
    // text does not list this page.
    bare.page("onlytags.htm", "<html><head></head><body><img src=\"a.png\"></body></html>");
    Recorder b;
    SearchHelpPages(bare.help, QString(), b.hooks());
    EXPECT_TRUE(b.hits.isEmpty());
}

TEST(HelpSearch, OnlyPagesInsideTheFolderAreListed)
{
    HelpFolder f;
    f.page("a.htm", "<title>a</title>texture");
    f.page("b.HTML", "<title>b</title>texture");
    f.page("x.htm.exe", "<title>x</title>texture");
    f.page("y.html5", "<title>y</title>texture");
    f.page("notes.txt", "texture");
    QFile outside(f.dir.path() + QStringLiteral("/outside.htm"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("<title>outside</title>texture");
    // Closing writes the buffered text out. With an empty target, a followed link would give no
    // hit and go unnoticed.
    outside.close();
    ASSERT_TRUE(QFile::link(outside.fileName(), f.help + QStringLiteral("link.htm")));
    ASSERT_TRUE(QDir().mkpath(f.help + QStringLiteral("folder.htm")));
    f.page(".hidden.htm", "<title>h</title>texture");

    Recorder r;
    SearchHelpPages(f.help, QStringLiteral("texture"), r.hooks());
    EXPECT_EQ(r.hits, (QStringList{"a.htm|a", "b.HTML|b"}));
    // A folder has no text to match, so only the steps show that folder.htm was left out: two
    // pages give 0 and 50.
    EXPECT_EQ(r.statuses, (QStringList{"0%", "50%", "Found: 2"}));
}

TEST(HelpSearch, PagesReadAsUtf8OrWindows1252)
{
    HelpFolder f;
    // The literal is split before "e" because a hex escape would take that letter as a further
    // digit.
    f.page("utf8.htm", "\xEF\xBB\xBF<title>Gr\xC3\xB6\xC3\x9F" "e</title>Stra\xC3\x9F" "e und H\xC3\xA4user");
    f.page("ansi.htm", "<title>Gr\xF6\xDF" "e</title>Stra\xDF" "e und H\xE4user \x80");
    Recorder r;
    SearchHelpPages(f.help, QString::fromUtf8("HÄUSER"), r.hooks());
    EXPECT_EQ(r.hits, (QStringList{QString::fromUtf8("ansi.htm|Größe"), QString::fromUtf8("utf8.htm|Größe")}));
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this tells
    // the two apart.
    EXPECT_EQ(ReadHelpPage(f.help + QStringLiteral("ansi.htm")).right(1), QString(QChar(0x20AC)));

    // A Windows-1252 page whose only letter beyond ASCII is its last one.
    HelpFolder g;
    // 0xE9 opens a three-byte sequence in UTF-8. At the very end it is merely cut short, which
    // must also count as not being UTF-8.
    g.page("menu.htm", "<title>Menu</title>Caf\xE9");
    Recorder e;
    SearchHelpPages(g.help, QString::fromUtf8("CAFÉ"), e.hooks());
    EXPECT_EQ(e.hits, QStringList{QStringLiteral("menu.htm|Menu")});
    EXPECT_EQ(ReadHelpPage(g.help + QStringLiteral("menu.htm")).right(4), QString::fromUtf8("Café"));
}

TEST(HelpSearch, LongPagesAndOddTitlesDoNotStopTheSearch)
{
    HelpFolder f;
    QByteArray big;
    while (big.size() < 100000) big += "<p>filler text</p>\n";
    // The filler is 5264 lines with two tags each, 10528 in all and beyond kMaxTagsRemoved, yet
    // the text after them must still be found.
    f.page("a_long.htm", "<title>long</title>" + big + "the needle at the end");
    f.page("b_open.htm", "<title>no end\n<p>needle</p>");
    f.page("c_unclosed.htm", "<title>c</title>needle <b unclosed");
    // The unclosed "<" drops the rest of the text, needle included; in c_unclosed.htm the needle
    // stands before it and is found.
    f.page("d_after.htm", "<title>d</title><b unclosed needle");
    Recorder r;
    SearchHelpPages(f.help, QStringLiteral("needle"), r.hooks());
    EXPECT_EQ(r.hits, (QStringList{"a_long.htm|long", "b_open.htm|no end", "c_unclosed.htm|c"}));
    EXPECT_EQ(r.statuses.last(), QStringLiteral("Found: 3"));
}

TEST(HelpSearch, AbandonedWhenThePumpSaysSo)
{
    HelpFolder f;
    FourPages(f);
    Recorder r;
    SearchHooks h = r.hooks();
    int pumps = 0;
    // The first call lets the search go on and the second stops it, after "25%" was shown; no
    // "Found" text follows.
    h.pump = [&] { return ++pumps < 2; };
    EXPECT_EQ(SearchHelpPages(f.help, QStringLiteral("e"), h), SearchEnd::Abandoned);
    EXPECT_EQ(r.statuses, (QStringList{"0%", "25%"}));
}

}  // namespace
