/*
 * Counts the open edit scopes and gathers the changes named in them, so that the end of the
 * outermost one settles the modified mark and hands the whole set to the listeners.
 */
#include "document.h"

namespace uvo {

Document::Edit::Edit(Document& doc, Changes what) : doc_(doc) { doc_.begin(what); }

Document::Edit::~Edit() { doc_.end(); }

void Document::Edit::add(Changes what) { doc_.note(what); }

void Document::Edit::setFile(const QString& file, FileOnDisk onDisk)
{
    doc_.currentFile_ = file;
    doc_.fileOnDisk_ = std::move(onDisk);
    doc_.note(Change::File);
}

void Document::Edit::setUnmodified()
{
    doc_.mark_ = false;
    doc_.clean_ = true;
    doc_.note(Change::File);
}

void Document::begin(Changes what)
{
    if (depth_++ == 0) {
        pending_ = {};
        mark_ = clean_ = false;
    }
    note(what);
}

void Document::note(Changes what)
{
    pending_ |= what;
    // The later call wins: a stored change after setUnmodified marks the document again.
    if (what & kStoredChanges) {
        mark_ = true;
        clean_ = false;
    }
}

void Document::end()
{
    if (--depth_ > 0) return;
    const bool before = modified_;
    if (mark_) modified_ = true;
    else if (clean_) modified_ = false;
    // Kept in a local, since a listener that edits resets pending_ during the notification.
    Changes what = pending_;
    if (modified_ != before) what |= Change::File;
    pending_ = {};
    // A listener may edit in turn: a new outermost scope.
    listeners_.notify(what);
}

}  // namespace uvo
