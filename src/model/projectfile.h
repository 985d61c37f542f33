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
// the header its defaults, redraws, refills the object list and sets the
// caption. Does nothing while a project file is being read.
void ResetProject(AppState& st);

// Reads a project file of format 14 to 17. Results:
//  "ok"     the scene, groups and header were replaced by the file's;
//  "import" an older format: the scene was emptied, ImportProjectFile reads it;
//  "error"  not read. No project file at all: the scene is unchanged; any other
//           fault: the scene is empty as after New. CurrentFile is "" afterwards.
QString OpenProjectFile(AppState& st, const QString& fileName);

// Reads a project file of format 1 to 13 (after OpenProjectFile said "import").
// Returns true when the file was read completely; on false the scene is empty
// (or unchanged when the file is no project file), and the file must not
// become CurrentFile.
bool ImportProjectFile(AppState& st, const QString& fileName);

// Saves the project. When no file named fileName exists, the save dialog asks
// for a name (proposing this project's file name, else the dialog's last
// one; a name without extension gets ".uvo"), and the overwrite question
// follows for an existing file; fileName receives the chosen name ("" after
// Cancel). An existing file that changed on disk since this editor read or
// wrote it is replaced only after a question (No keeps it). The file is
// written atomically: on any failure the previous file stays as it was.
// Returns whether the file was written.
bool SaveProjectFile(AppState& st, QString& fileName);

// The project file as this editor read or wrote it (ProjectOnDisk): noted
// when a read or a save of `path` succeeds. ChangedOnDisk: the file at
// `path` is the one noted, and its size, time or place in the file system
// differ from what was noted (another program or editor wrote it since).
void NoteProjectOnDisk(AppState& st, const QString& path);
bool ChangedOnDisk(const AppState& st, const QString& path);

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

// True while a project file is read: no other command may run then.
inline bool ProjectBusy(const AppState& st) { return st.ProjectReadBusy; }

}  // namespace uvo
