// The search of the help finder: the help folder named by the editor's
// setting AppPath (or the one beside the help finder before the editor ever
// ran), the pages in it, and the search of their visible text.
#pragma once

#include <QString>
#include <QList>
#include <QStringList>
#include <functional>

namespace uvo::skimdoc {

// AppPath when the editor never ran on this account.
inline constexpr const char* kNotInstalled = "UVO is not installed";

// The folder searched: the help folder below AppPath. Before the editor
// first ran (AppPath empty) the help folder beside the help finder, the one
// below `ownFolder`, when it exists; else kNotInstalled followed by "/help/",
// which does not exist and is reported.
QString HelpSearchFolder(const QString& appPath, const QString& ownFolder = QString());

// The message when that folder does not exist.
QString FolderMissingText(const QString& folder);

// The pages of a help folder in the order of the file list (names compared
// without regard to case): file names without folder, only files that
// SafeHelpPagePath lets open, so "x.htm.exe" and links leading out of the
// folder are not listed.
QStringList ListHelpPages(const QString& folder);

// A page's file read whole as text (UTF-8 or Windows-1252); "" when it cannot
// be read.
QString ReadHelpPage(const QString& path);

// True when the page's visible text contains `needle` without regard to case
// (also inside a longer word). An empty needle matches every page that has
// some text outside its tags.
bool PageContains(const QString& page, const QString& needle);

struct SearchHit {
    QString file;   // file name without folder: the item's key and text
    QString title;  // the "Title" column
};

// What a search tells its window. The hits and the progress are reported
// together, after a page whenever `due` says so (after every page when it is
// empty), and always at the end, so that a window can fill its list in
// batches instead of after every page.
struct SearchHooks {
    std::function<void()> clear;                            // the result list is emptied
    std::function<void(const QList<SearchHit>&)> hits;      // the hits since the last report, in page order
    std::function<void(const QString&)> status;             // the status label's text
    std::function<bool()> due;                              // true: report now
    // Pending window events run after each page; false abandons the search.
    std::function<bool()> pump;
};

enum class SearchEnd { Done, Abandoned };

// Searches every page of `folder` (an existing folder) for `text`: clears the
// list; after each page i of n, when a report is due, hands on the hits not
// yet reported and the status "<i*100/n>%" (so never "100%"); at the end the
// hits left and "Found: <hits>". An abandoned search reports nothing more.
SearchEnd SearchHelpPages(const QString& folder, const QString& text, const SearchHooks& hooks);

}  // namespace uvo::skimdoc
