/*
 * Picks the help folder, reads its pages one by one and passes matches and progress to the
 * caller's hooks. The text is looked for in a page without its tags, while the title comes from
 * the raw page. Hits are collected until a report is due, and the last report sends what is left.
 */
#include "search.h"

#include "htmltext.h"

#include "platform/fileio.h"
#include "platform/helppages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace uvo::skimdoc {

QString HelpSearchFolder(const QString& appPath, const QString& ownFolder)
{
    // A set AppPath wins unchecked, even if its help folder is missing; the window checks the
    // result.
    if (!appPath.isEmpty()) return HelpFolderOf(appPath);
    if (!ownFolder.isEmpty()) {
        const QString beside = HelpFolderOf(ownFolder);
        const QString real = ResolveNoCase(beside);
        if (!real.isEmpty() && QFileInfo(real).isDir()) return beside;
    }
    return HelpFolderOf(QString::fromLatin1(kNotInstalled));
}

QString FolderMissingText(const QString& folder)
{
    return QStringLiteral("Sorry! I couldn't find the path <") + folder + QStringLiteral("> :-(");
}

QStringList ListHelpPages(const QString& folder) { return SafeHelpPages(folder); }

QString ReadHelpPage(const QString& path)
{
    QByteArray bytes;
    if (!ReadRegularFile(path, bytes)) return QString();
    return DecodeHelpPage(bytes);
}

bool PageContains(const QString& page, const QString& needle)
{
    const QString body = VernichteHTMLTags(page);
    // Every string contains the empty one, so this case is decided apart: a page holding only
    // "<br>" does not match.
    if (needle.isEmpty()) return !body.isEmpty();
    return body.contains(needle, Qt::CaseInsensitive);
}

SearchEnd SearchHelpPages(const QString& folder, const QString& text, const SearchHooks& hooks)
{
    const QString real = ResolveNoCase(folder);
    const QStringList pages = ListHelpPages(folder);
    if (hooks.clear) hooks.clear();
    QList<SearchHit> unreported;
    const auto report = [&](const QString& status) {
        if (!unreported.isEmpty() && hooks.hits) hooks.hits(unreported);
        unreported.clear();
        if (hooks.status) hooks.status(status);
    };
    qsizetype found = 0;
    const qsizetype count = pages.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QString page = ReadHelpPage(QDir(real).filePath(pages[i]));
        if (PageContains(page, text)) {
            ++found;
            unreported.append({pages[i], GetHTMLTitle(page)});
        }
        // i starts at 0, so four pages give 0%, 25%, 50% and 75%.
        if (!hooks.due || hooks.due()) report(QString::number(i * 100 / count) + QLatin1Char('%'));
        if (hooks.pump && !hooks.pump()) return SearchEnd::Abandoned;
    }
    report(QStringLiteral("Found: ") + QString::number(found));
    return SearchEnd::Done;
}

}  // namespace uvo::skimdoc
