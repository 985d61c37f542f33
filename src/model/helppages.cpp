/*
 * Finds help pages below the program folder and turns their bytes into text. SafeHelpPagePath
 * yields a canonical path or "", and DecodeHelpPage takes the bytes of a page.
 */
#include "helppages.h"

#include "fileio.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace uvo {

QString HelpFolderOf(const QString& programFolder)
{
    return WithTrailingSlash(programFolder) + QStringLiteral("help/");
}

bool IsHelpPageName(const QString& name)
{
    const QString ext = Fso::GetExtensionName(name);
    return ext.compare(QLatin1String("htm"), Qt::CaseInsensitive) == 0 ||
           ext.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
}

QString SafeHelpPagePath(const QString& helpFolder, const QString& page)
{
    if (helpFolder.isEmpty() || page.isEmpty()) return QString();
    const QString folder = ResolveNoCase(helpFolder);
    if (folder.isEmpty()) return QString();
    // Root and page are both compared in canonical form, with links and ".." resolved, so
    // "sub/../../x.htm" is judged by where it ends up.
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty() || !QFileInfo(root).isDir()) return QString();

    const QString local = ToLocalSeparators(page);
    const QString joined = QDir::isAbsolutePath(local) ? local : QDir(folder).filePath(local);
    const QString found = ResolveNoCase(joined);
    if (found.isEmpty()) return QString();
    const QFileInfo info(found);
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile()) return QString();
    // Inside the folder, and a page by the name it is opened under as well
    // as by the name of the file a link leads to.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    // The slash in the prefix matters: without it "/app/helpers/a.htm" would pass for a page of
    // "/app/help".
    if (!canonical.startsWith(prefix)) return QString();
    if (!IsHelpPageName(info.fileName()) || !IsHelpPageName(canonical)) return QString();
    return canonical;
}

QString DecodeHelpPage(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // One invalid sequence sends the whole page through Windows-1252, for example a lone 0xE9
    // before a space. ASCII text reads the same either way.
    if (!utf8.hasError()) return text;
    return Cp1252Decode(bytes);
}

}  // namespace uvo
