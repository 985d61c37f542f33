/*
 * Opens help pages and links through the UiServices object that ProgramContext hands out, and
 * checks typed numbers against limits. A help page becomes a full path and then takes the same
 * road as a link: OpenLink turns it into a QUrl with LinkUrl, and an invalid QUrl means refusal.
 */
#include "shellhelpers.h"

#include "convert.h"
#include "helppages.h"
#include "programcontext.h"

#include <QDir>
#include <QUrl>

namespace uvo {

QString LinkFailureText()
{
    return QStringLiteral("Beim aufrufen des Links ist ein unbekannter Fehler aufgetreten. :-(");
}

void ShowHelpPage(ProgramContext& st, const QString& page)
{
    const QString folder = HelpFolderOf(st.AppPath);
    const QString path = SafeHelpPagePath(folder, page);
    if (!path.isEmpty()) {
        OpenLink(st, path);
        return;
    }
    // The message shows the folder and the page name as passed in, because path is empty on this
    // branch.
    st.uiRef().messageBox(st.text(519) + QStringLiteral("\r\n") + st.text(538) + folder + page + st.text(539),
                          MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("UVO"));
}

namespace {

QUrl LinkUrl(const QString& target)
{
    if (target.isEmpty()) return QUrl();
    // Paths are handled before URL parsing, so "/tmp/a#b.htm" keeps its "#b" as part of the file
    // name instead of losing it to a fragment.
    if (QDir::isAbsolutePath(target)) return QUrl::fromLocalFile(target);
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid()) return QUrl();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        return url;
    if (scheme == QLatin1String("file") && url.isLocalFile()) return url;
    return QUrl();
}

}  // namespace

void OpenLink(ProgramContext& st, const QString& fileOrAddress)
{
    const QUrl url = LinkUrl(fileOrAddress);
    // The order of the test matters: a refused target has an invalid url and never reaches
    // openUrl, yet ends in the same message as a failed opening.
    if (url.isValid() && st.uiRef().openUrl(url)) return;
    st.uiRef().messageBox(LinkFailureText(), MsgButtons::Ok, MsgIcon::None, QStringLiteral("UVO"));
}

QString BrowseForFolder(ProgramContext& st, const QString& title)
{
    QString folder = st.uiRef().chooseFolder(title);
    if (folder.isEmpty()) return QString();
    folder = QDir::cleanPath(folder);
    return folder;  // cleanPath keeps "/" for the root and drops any other trailing "/"
}

QString RangeMessage(const ProgramContext& st, const QString& value, float minimum, float maximum,
                     const QString& name)
{
    const Checked<double> v = TextToNumber(value);
    // Both limits are inclusive, and text that is no number gets the same message as a number out
    // of range.
    if (v.ok() && minimum <= v.value && v.value <= maximum) return QString();
    return st.text(587)
        .replace(QLatin1String("%1"), name)
        .replace(QLatin1String("%2"), PlainNumber(minimum))
        .replace(QLatin1String("%3"), PlainNumber(maximum));
}

}  // namespace uvo
