// The desktop's text editor: the default application for plain text
// (text/plain), found through the XDG rules for desktop entries and MIME
// associations, and started with an argument list, never through a shell.
// A macro is a text whatever its extension, so the editor of text/plain
// opens it, not the handler of ".obj" or ".api".
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace uvo {

struct ProgramContext;

// The keys of a desktop entry's [Desktop Entry] group that starting it needs.
struct DesktopEntry {
    QString file;       // the .desktop file
    QString name;       // Name
    QString exec;       // Exec, its general escapes undone
    QString tryExec;    // TryExec
    QString icon;       // Icon
    QString workingFolder;  // Path
    bool terminal = false;  // Terminal
    bool hidden = false;    // Hidden
};

// Reads a desktop entry; false when the file has no [Desktop Entry] group.
bool ReadDesktopEntry(const QString& file, DesktopEntry& entry);

// The arguments of an Exec line for one file: the quoting rules of desktop
// entries; %f and %F give the path, %u and %U its file URL, %i "--icon" and
// the icon, %c the name, %k the entry's file, %% a "%"; the deprecated codes
// are dropped. Without a file code the path is added at the end. Empty when
// the line is malformed (an open quote, a code inside quotes).
QStringList ExecArguments(const DesktopEntry& entry, const QString& file);

// Where the lookup searches; empty members take the XDG defaults of the
// environment (XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_DATA_HOME, XDG_DATA_DIRS,
// XDG_CURRENT_DESKTOP). Tests give their own.
struct TextEditorLookup {
    // The desktop's own answer for a MIME type, a desktop-entry id or "";
    // default: "xdg-mime query default <type>" when xdg-mime is installed.
    std::function<QString(const QString& mimeType)> queryDefault;
    QStringList mimeAppsLists;       // mimeapps.list files, highest precedence first
    QStringList applicationFolders;  // folders of desktop entries, highest first
};
// The folders and lists of the environment, as the lookup uses them.
TextEditorLookup DefaultTextEditorLookup();

// The desktop entry of an id ("org.gnome.gedit.desktop"; a "-" may stand for
// a subfolder, "kde-kate.desktop" in kde/kate.desktop); "" when none.
QString FindDesktopFile(const QString& id, const QStringList& applicationFolders);

// How the editor is started on a file.
struct EditorLaunch {
    QString name;           // the editor's name, for messages
    QString program;        // an absolute path
    QStringList arguments;
    QString workingFolder;  // "" none
};

// The launch of the default text editor for `file`: the desktop's answer
// first, then the defaults of the mimeapps.list files, their added
// associations, and last the entries that name text/plain, each only when
// it is installed (not hidden, its TryExec and program found). False when
// there is none; `why` then says so (English, for the log of a test).
bool FindTextEditor(const QString& file, EditorLaunch& launch, QString& why,
                    const TextEditorLookup& lookup = DefaultTextEditorLookup());

// Opens `file` in the text editor, without waiting. False when there is no
// editor or it could not be started; `message` is then the text to show the
// user, in the user's language.
bool OpenInTextEditor(const ProgramContext& st, const QString& file, QString& message,
                      const TextEditorLookup& lookup = DefaultTextEditorLookup());

}  // namespace uvo
