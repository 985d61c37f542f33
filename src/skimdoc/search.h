// The search of the help finder: the help folder named by the editor's
// setting AppPath, the pages in it, and the search of their visible text.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace uvo::skimdoc {

// AppPath when the editor never ran on this account.
inline constexpr const char* kNotInstalled = "UVO is not installed";

// The folder searched: AppPath (or kNotInstalled when it is empty) followed
// by "/help/".
QString HelpSearchFolder(const QString& appPath);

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

// What a search tells its window.
struct SearchHooks {
    std::function<void()> clear;                  // the result list is emptied
    std::function<void(const SearchHit&)> hit;    // one hit, in page order
    std::function<void(const QString&)> status;   // the status label's text
    // Pending window events run after each page; false abandons the search.
    std::function<bool()> pump;
};

enum class SearchEnd { Done, Abandoned };

// Searches every page of `folder` (an existing folder) for `text`: clears the
// list, reports each hit, after each page i of n the status "<i*100/n>%"
// (so never "100%"), and at the end "Found: <hits>".
SearchEnd SearchHelpPages(const QString& folder, const QString& text, const SearchHooks& hooks);

}  // namespace uvo::skimdoc
