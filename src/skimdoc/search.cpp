#include "search.h"

#include "htmltext.h"
#include "model/fileio.h"
#include "model/helppages.h"

#include <QDir>
#include <QFile>

namespace uvo::skimdoc {

QString HelpSearchFolder(const QString& appPath)
{
    return HelpFolderOf(appPath.isEmpty() ? QString::fromLatin1(kNotInstalled) : appPath);
}

QString FolderMissingText(const QString& folder)
{
    return QStringLiteral("Sorry! I couldn't find the path <") + folder + QStringLiteral("> :-(");
}

QStringList ListHelpPages(const QString& folder)
{
    const QString real = ResolveNoCase(folder);
    if (real.isEmpty()) return {};
    QDir dir(real);
    QStringList pages;
    const QStringList names = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        if (IsHelpPageName(name) && !SafeHelpPagePath(real, name).isEmpty()) pages << name;
    return pages;
}

QString ReadHelpPage(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return DecodeHelpPage(f.readAll());
}

bool PageContains(const QString& page, const QString& lowerNeedle)
{
    const QString body = VernichteHTMLTags(page).toLower();
    if (lowerNeedle.isEmpty()) return !body.isEmpty();
    return body.contains(lowerNeedle);
}

SearchEnd SearchHelpPages(const QString& folder, const QString& text, const SearchHooks& hooks)
{
    const QString real = ResolveNoCase(folder);
    const QStringList pages = ListHelpPages(folder);
    const QString needle = text.toLower();
    if (hooks.clear) hooks.clear();
    qsizetype found = 0;
    const qsizetype count = pages.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QString page = ReadHelpPage(QDir(real).filePath(pages[i]));
        if (PageContains(page, needle)) {
            ++found;
            if (hooks.hit) hooks.hit({pages[i], GetHTMLTitle(page)});
        }
        if (hooks.status) hooks.status(QString::number(i * 100 / count) + QLatin1Char('%'));
        if (hooks.pump && !hooks.pump()) return SearchEnd::Abandoned;
    }
    if (hooks.status) hooks.status(QStringLiteral("Found: ") + QString::number(found));
    return SearchEnd::Done;
}

}  // namespace uvo::skimdoc
