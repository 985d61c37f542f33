// The document: the scene, the project header, the file it was read from or
// saved to (with that file's stamp as it was then), whether it differs from
// that file, and the selection.
//
// Everything reads it through the const accessors. Every change passes
// through one write path, an edit scope: `auto e = st.doc.edit(Change::Geometry);
// e.scene().Objects[i].X = x;`. Scopes nest; when the outermost ends, the
// document sets its modified mark (for a change of what the project file
// stores) and tells its listener, the main window, once what changed, so that
// the window redraws the views, refills the object list, rearranges the tabs,
// reloads the selection's controls and sets its caption. A change of the
// selection alone, or of the file, notifies without marking.
#pragma once

#include "listeners.h"
#include "project.h"
#include "records.h"

#include "platform/fileio.h"

#include <QFlags>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace uvo {

struct Selection {
    Int16 SelectedObject = 0;     // slot of the selected object (0 also when none)
    bool GroupMode = false;       // the selection is the selected object's whole group
    bool SelectWholeGroup = false;
};

// What an edit changed.
enum class Change : unsigned {
    None = 0,
    Geometry = 1u << 0,    // what the views show of the objects: they are drawn again
    Values = 1u << 1,      // stored values of objects the views do not show (options, lamp settings)
    ObjectList = 1u << 2,  // objects added, removed, renamed, reordered or grouped: the list is filled again
    Tabs = 1u << 3,        // the selected object's type: the tabs that fit it are arranged anew
    Selection = 1u << 4,   // the selected object, group mode or what the selection's controls show
    Project = 1u << 5,     // the project header
    File = 1u << 6,        // the current file or the modified mark: the window's caption
    Replaced = 1u << 7,    // a project was read (the views take its zoom) or made new: the views scroll home
    Visibility = 1u << 8,  // how objects are shown (hidden, greyed; not stored): the views are drawn again
};
Q_DECLARE_FLAGS(Changes, Change)
Q_DECLARE_OPERATORS_FOR_FLAGS(Changes)

// The kinds of change that alter what the project file stores.
inline constexpr Changes kStoredChanges =
    Changes(Change::Geometry) | Change::Values | Change::ObjectList | Change::Project;

// The project file as this editor last read or wrote it: its path as found
// on disk and its stamp then. A save that would replace it unasked asks
// first when it has changed since.
struct FileOnDisk {
    QString path;
    FileStamp stamp;
};

class Document {
public:
    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const Scene& scene() const { return scene_; }
    const ProjectHeader& project() const { return project_; }
    const Selection& selection() const { return selection_; }
    // The project file ("" never saved or read).
    const QString& currentFile() const { return currentFile_; }
    // The current file as it was on disk when it was read or saved (no path
    // when the document has no file, or its file was never on disk).
    const FileOnDisk& fileOnDisk() const { return fileOnDisk_; }
    // The document differs from its file: Exit, New and Open ask first.
    bool modified() const { return modified_; }

    // The one write path. While a scope is open, its scene, project and
    // selection may be changed; what changed is named when it is opened or
    // added later (add). Nested scopes merge into the outermost.
    class Edit {
    public:
        Edit(const Edit&) = delete;
        Edit& operator=(const Edit&) = delete;
        ~Edit();

        Scene& scene() { return doc_.scene_; }
        ProjectHeader& project() { return doc_.project_; }
        Selection& selection() { return doc_.selection_; }
        // Names more of what this scope changes.
        void add(Changes what);
        // The file operations. The document is now the file `file` ("" none),
        // which was on disk as `onDisk` (just read or written; none for a
        // file forgotten or not yet there); saved, opened or made new, it
        // equals that file: the mark is cleared when the outermost scope
        // ends, unless a stored change follows in it.
        void setFile(const QString& file, FileOnDisk onDisk = {});
        void setUnmodified();

    private:
        friend class Document;
        Edit(Document& doc, Changes what);
        Document& doc_;
    };
    [[nodiscard]] Edit edit(Changes what = Change::None) { return Edit(*this, what); }

    // The listeners (the main window; a test's recorder), each told once at
    // the end of every outermost edit scope that changed something. add
    // returns the key that remove takes.
    using Listener = Listeners<Changes>::Listener;
    int addListener(Listener listener) { return listeners_.addListener(std::move(listener)); }
    void removeListener(int key) { listeners_.removeListener(key); }
    // An edit scope is open.
    bool editing() const { return depth_ > 0; }

private:
    void begin(Changes what);
    void end();
    void note(Changes what);

    Scene scene_;
    ProjectHeader project_;
    Selection selection_;
    QString currentFile_;
    FileOnDisk fileOnDisk_;
    bool modified_ = false;

    int depth_ = 0;
    Changes pending_;
    bool mark_ = false;   // a stored change since the scope opened (or since setUnmodified)
    bool clean_ = false;  // setUnmodified with no stored change after it
    Listeners<Changes> listeners_;
};

}  // namespace uvo
