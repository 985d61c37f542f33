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

namespace {

// The canonical help folder, ending in "/"; "" when it does not exist.
QString CanonicalRoot(const QString& helpFolder)
{
    if (helpFolder.isEmpty()) return QString();
    const QString folder = ResolveNoCase(helpFolder);
    if (folder.isEmpty()) return QString();
    const QFileInfo info(folder);
    const QString root = info.canonicalFilePath();
    if (root.isEmpty() || !info.isDir()) return QString();
    return root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
}

// The rule for an existing file `found` of the folder `root`: its canonical
// path lies inside the folder, and it is a page by the name it is opened
// under as well as by the name of the file a link leads to.
QString PageInside(const QString& root, const QFileInfo& found)
{
    if (!IsHelpPageName(found.fileName())) return QString();
    const QString canonical = found.canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(root) || !IsHelpPageName(canonical))
        return QString();
    if (!QFileInfo(canonical).isFile()) return QString();
    return canonical;
}

}  // namespace

QString SafeHelpPagePath(const QString& helpFolder, const QString& page)
{
    const QString root = CanonicalRoot(helpFolder);
    if (root.isEmpty() || page.isEmpty()) return QString();
    const QString local = ToLocalSeparators(page);
    const QString joined = QDir::isAbsolutePath(local) ? local : QDir(root).filePath(local);
    const QString found = ResolveNoCase(joined);
    if (found.isEmpty()) return QString();
    return PageInside(root, QFileInfo(found));
}

QStringList SafeHelpPages(const QString& helpFolder)
{
    const QString root = CanonicalRoot(helpFolder);
    if (root.isEmpty()) return {};
    QStringList pages;
    const QFileInfoList entries =
        QDir(root).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& e : entries) {
        if (!IsHelpPageName(e.fileName())) continue;
        // A plain file listed in the folder lies inside it; only a link needs
        // the canonical path.
        if (!e.isSymLink() || !PageInside(root, e).isEmpty()) pages << e.fileName();
    }
    return pages;
}

QString DecodeHelpPage(const QByteArray& bytes)
{
    // Stateless: a sequence cut off by the end of the bytes is an error too,
    // instead of being held back for bytes that never come.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return Cp1252Decode(bytes);
}

}  // namespace uvo
