// The project file (*.uvo): the new project, the reader of the current
// formats, the import of the older formats and the writer.
#pragma once

#include "appstate.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace uvo {

// The format number this program writes.
constexpr int kProjectFormat = 17;

// New project: empties the scene (InUse and Visibility of every slot), gives
// the header its defaults; the document has no file and is unmodified (the
// window shows it). Does nothing while a project file is being read.
void ResetProject(AppState& st);
// The same as File > New makes it: the views then scroll home too.
void NewProject(AppState& st);

// What OpenProjectFile did.
enum class OpenResult {
    Read,    // the scene, groups and header were replaced by the file's
    Import,  // an older format: nothing changed, ImportProjectFile reads it
    Error,   // not read: a file refused before its body (no project file, a
             // format not taken) leaves the project as it was; a damaged
             // file leaves the empty project of New
};

// Reads a project file of format 14 to 17; a file read becomes the current
// file of an unmodified document.
OpenResult OpenProjectFile(AppState& st, const QString& fileName);

// Reads a project file of format 1 to 13 (after OpenProjectFile said Import).
// Returns true when the file was read completely; otherwise as OpenProjectFile's Error.
bool ImportProjectFile(AppState& st, const QString& fileName);

// Saves the project. When no file named fileName exists, the save dialog asks
// for a name (proposing this project's file name, else the dialog's last
// one; a name without extension gets ".uvo"), and the overwrite question
// follows for an existing file; fileName receives the chosen name ("" after
// Cancel). An existing file that changed on disk since this editor read or
// wrote it is replaced only after a question (No keeps it). The file is
// written atomically: on any failure the previous file stays as it was.
// Once written, it is the document's file and the document is unmodified.
// Returns whether the file was written.
bool SaveProjectFile(AppState& st, QString& fileName);

// The project file as this editor read or wrote it, which the document
// keeps beside its file: `path` as found on disk, with `stamp` (the stamp of
// the file as it was read) or else its stamp now. ChangedOnDisk: the file at
// `path` is the document's file as noted, and its size, time or place in the
// file system differ from what was noted (another program or editor wrote it
// since).
FileOnDisk ProjectFileOnDisk(const QString& path, const FileStamp* stamp = nullptr);
bool ChangedOnDisk(const Document& doc, const QString& path);

// The text of format 17 for the current project, every line ended by CR LF
// (what SaveProjectFile writes, before its encoding), without touching the
// disk. Sets ProjectDate to today when it is not set. Throws RuntimeFailure
// for an object whose type names no catalogue entry or a value that does not
// fit its fixed column.
QString ProjectFileText(AppState& st);
// The same text as lines.
QStringList ProjectFileLines(AppState& st);

// Texts of dates and scales as the project file holds them.
QString ProjectDateText(const QDate& d);           // the user's short date, four-digit year
QDate ParseProjectDate(const QString& text);        // the common short forms; invalid if none
bool ParseProjectNumber(QStringView text, double& value);  // "." or "," as decimal separator

// A texture file name from a project reduced to a bare file name.
QString BareTextureName(const QString& name);

// The main window's caption for the document: the program's name and the
// file's name in brackets, or the program's name and version for a project
// never saved.
QString WindowCaption(const Document& doc);

// True while a project file is read: no other command may run then.
inline bool ProjectBusy(const AppState& st) { return st.ProjectReadBusy; }

}  // namespace uvo
