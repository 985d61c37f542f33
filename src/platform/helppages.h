// The help pages: the folder "help" below the program folder, the rule which
// files of it may be handed to the desktop's viewer, and how a page's bytes
// become text. The editor's help commands and the help finder share them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace uvo {

// The help folder below a program folder, ending in "/": "<folder>/help/".
QString HelpFolderOf(const QString& programFolder);

// True when the name's last extension is "htm" or "html" (any case), so
// "index.htm" is a page name and "x.htm.exe" is not.
bool IsHelpPageName(const QString& name);

// The canonical path of a help page that may be opened: `page` (a name
// relative to `helpFolder`, or a full path) names an existing regular file,
// matched without regard to case, whose canonical path lies inside the
// canonical help folder and whose last extension is .htm or .html. "" for
// anything else: a missing file, a link or "../" leading out of the folder,
// a folder, "x.htm.exe".
QString SafeHelpPagePath(const QString& helpFolder, const QString& page);

// The pages of a help folder that SafeHelpPagePath lets open, as file names
// without folder, sorted by name without regard to case; empty when the
// folder does not exist.
QStringList SafeHelpPages(const QString& helpFolder);

// A page's text: UTF-8 when the bytes are valid UTF-8 (a leading byte-order
// mark is dropped), otherwise Windows-1252.
QString DecodeHelpPage(const QByteArray& bytes);

}  // namespace uvo
