// The shipped help pages: every page that a window, the catalogue or the
// code names exists in help/ and has a title, and the links between the
// pages lead somewhere.
#include "model/appstate.h"
#include "model/catalog_reader.h"
#include "platform/helppages.h"
#include "skimdoc/htmltext.h"
#include "skimdoc/search.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <gtest/gtest.h>

using namespace uvo;

namespace {

const QString kSource = QStringLiteral(UVO_SOURCE_DIR);
const QString kHelp = kSource + QStringLiteral("/help/");

// The pages that the help menu, the help popup of the property tabs and the
// help buttons of the dialogs open.
const QStringList kWindowPages = {
    "Index.html",      // Help > HTML-Help (F1)
    "pos.htm",         // help popup: position
    "options.htm",     // help popup: object options
    "texture.htm",     // help popup and the texture dialog
    "edit.htm",        // help popup: edit object
    "objcust.htm",     // help popup: points, and the shape editor
    "orientation.htm", // help popup: orientation of objects and textures
    "groups.htm",      // help popup: groups
    "prjsettings.htm", // project settings
    "konfigurieren.htm", // options dialog
    "objlist.htm",     // object order list
};

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The help pages named by the catalogue source, one "help" line per type.
QStringList CatalogueSourcePages()
{
    QStringList pages;
    const QString text = QString::fromUtf8(ReadBytes(kSource + QStringLiteral("/tools/catalog/uvoobj.txt")));
    static const QRegularExpression help(QStringLiteral("^\\s*help\\s+(\\S+)\\s*$"),
                                         QRegularExpression::MultilineOption);
    for (auto it = help.globalMatch(text); it.hasNext();) pages << it.next().captured(1);
    return pages;
}

// Page names written as text literals in the program's sources.
QStringList CodePages()
{
    QStringList pages;
    static const QRegularExpression literal(QStringLiteral("\"([A-Za-z0-9_.-]+\\.html?)\""));
    QDirIterator it(kSource + QStringLiteral("/src"), {"*.cpp", "*.h", "*.tsv"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Comment lines speak of pages without opening them.
        const QStringList lines = QString::fromUtf8(ReadBytes(it.next())).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            if (line.trimmed().startsWith(QLatin1String("//"))) continue;
            for (auto m = literal.globalMatch(line); m.hasNext();) pages << m.next().captured(1);
        }
    }
    return pages;
}

void ExpectPageWithTitle(const QString& name, const QString& namedBy)
{
    SCOPED_TRACE((namedBy + QStringLiteral(": ") + name).toStdString());
    const QString path = SafeHelpPagePath(kHelp, name);
    ASSERT_FALSE(path.isEmpty()) << "no help page " << name.toStdString();
    // Named exactly as it is asked for, so that it opens on any file system.
    EXPECT_TRUE(QFileInfo::exists(kHelp + name));
    const QString title = skimdoc::GetHTMLTitle(skimdoc::ReadHelpPage(path));
    EXPECT_FALSE(title.isEmpty());
    EXPECT_NE(title, QStringLiteral("?"));
}

TEST(ShippedHelp, EveryNamedPageExistsWithATitle)
{
    for (const QString& page : kWindowPages) ExpectPageWithTitle(page, QStringLiteral("window"));

    const QStringList catalogue = CatalogueSourcePages();
    ASSERT_GE(catalogue.size(), 13);  // one per type
    for (const QString& page : catalogue) ExpectPageWithTitle(page, QStringLiteral("catalogue source"));

    for (const QString& page : CodePages()) ExpectPageWithTitle(page, QStringLiteral("code"));
}

TEST(ShippedHelp, TheBuiltCatalogueNamesShippedPages)
{
    const QString program = QStringLiteral(UVO_PROGRAM_DIR);
    if (!QFileInfo::exists(program + QStringLiteral("/data/uvoobj.dat")))
        GTEST_SKIP() << "the catalogue data file is built with the program data";
    UiServices ui;
    AppState st;
    st.ui = &ui;
    st.AppPath = program;
    st.LanguageOffset = 1000;
    ASSERT_TRUE(OpenCatalog(st));
    ObjFileRead(st);
    ASSERT_GT(st.cat.ObjTypeCount, 0);
    for (int i = 0; i < st.cat.ObjTypeCount; ++i) {
        const QString page = st.cat.Catalog[i].HelpPage;
        ExpectPageWithTitle(page, st.cat.Catalog[i].TypeKey);
        // The build copies the pages into the program folder.
        EXPECT_FALSE(SafeHelpPagePath(HelpFolderOf(program), page).isEmpty()) << page.toStdString();
    }
}

TEST(ShippedHelp, TheHelpSaysThereIsNoUndoAndWhereThePaletteIsKept)
{
    const auto page = [](const char* name) { return skimdoc::ReadHelpPage(kHelp + QString::fromLatin1(name)); };
    EXPECT_TRUE(skimdoc::PageContains(page("Index.html"), QStringLiteral("UVO has no undo")));
    EXPECT_TRUE(skimdoc::PageContains(page("Index.html"), QStringLiteral("save often")));
    // The palette lives in the user's data folder, the shipped one only
    // until the user changes a cell.
    const QString edit = page("edit.htm");
    EXPECT_TRUE(skimdoc::PageContains(edit, QStringLiteral("~/.local/share/Tarnwick/UVO/uvopal.dat")));
    EXPECT_FALSE(skimdoc::PageContains(edit, QStringLiteral("uvopal.dat of the data folder")));
}

TEST(ShippedHelp, PagesAreUtf8WithLowerCaseTitlesAndWorkingLinks)
{
    const QStringList pages = skimdoc::ListHelpPages(kHelp);
    ASSERT_GE(pages.size(), 22);
    // A link to a page, to a place on a page, or ("#place") to a place on its own page.
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#:]*)(#[^\"]*)?\""));
    static const QRegularExpression anchor(QStringLiteral("id=\"([^\"]+)\""));
    QHash<QString, QSet<QString>> anchors;
    for (const QString& page : pages) {
        const QString text = QString::fromUtf8(ReadBytes(kHelp + page));
        for (auto m = anchor.globalMatch(text); m.hasNext();) anchors[page].insert(m.next().captured(1));
    }
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QByteArray bytes = ReadBytes(kHelp + page);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        EXPECT_FALSE(utf8.hasError());
        EXPECT_TRUE(text.contains(QStringLiteral("<title>")));
        EXPECT_FALSE(text.contains(QStringLiteral("<TITLE>")));
        EXPECT_EQ(text.count(QStringLiteral("<title>")), 1);
        for (auto m = link.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            const QString target = match.captured(1).isEmpty() ? page : match.captured(1);
            const QString fragment = match.captured(2).mid(1);
            EXPECT_FALSE(target == page && match.captured(1).isEmpty() && fragment.isEmpty()) << "an empty link";
            EXPECT_TRUE(QFileInfo::exists(QDir(kHelp).filePath(target))) << target.toStdString();
            if (!fragment.isEmpty()) {
                EXPECT_TRUE(anchors.value(target).contains(fragment))
                    << (target + QLatin1Char('#') + fragment).toStdString();
            }
        }
    }
}

}  // namespace
