// The commands of the File menu and of the file toolbar: New, Open, the
// recent projects, Save, Save As, the three exports, the BGL preview, the view
// of the last macro and Exit. They work on the program state; dialogs,
// messages and the main window's services go through st.uiRef(). The main
// window wires its menu items and buttons to them.
#pragma once

#include "model/appstate.h"

#include <QString>

namespace uvo {

// A project is being read or a macro written: both let the message loop run,
// and a file command arriving meanwhile does nothing, as the text files share
// one stream.
bool FileCommandsBusy(const AppState& st);

// New: the save question, an empty project, the project settings on their
// Scale tab, the view scroll bars home.
void FileNew(AppState& st);
// Open: the save question, the open dialog in the project folder, the read
// (an old format is imported); the views follow the read project.
void FileOpen(AppState& st);
// A recent project (0..5); a file that is gone is taken off the list.
void FileOpenRecent(AppState& st, int index);
void FileSave(AppState& st);
// Save As: the save dialog always opens.
void FileSaveAs(AppState& st);

// The output file of an export: the folder setting of the kind, the
// project's base name and the kind's extension.
QString ExportPath(const AppState& st, MacroKind kind);
// Whether the folder setting of the kind names a folder (it is not empty),
// and the message when it does not: the file that cannot be written, the
// setting and its row in Project > Options... > Paths.
bool ExportFolderSet(const AppState& st, MacroKind kind);
QString ExportFolderNotSetText(const AppState& st, MacroKind kind);
// An export: refused with text 522 until the project has a file, and with
// ExportFolderNotSetText while its folder setting is empty; then the macro,
// the assistant's checks (also after the refused folder) and, when they
// found something, the flash of the assistant button.
void FileExport(AppState& st, MacroKind kind);
void FileBglPreview(AppState& st);

// The File menu's item for the last macro: its caption and whether it can be
// chosen, prepared whenever the menu opens.
struct LastMacroItem {
    QString caption;
    bool enabled = false;
};
LastMacroItem LastMacroMenuItem(const AppState& st);
// Opens the last macro in the desktop's text editor, when it exists; when
// there is no editor, its message.
void FileViewMacro(AppState& st);

// Exit: the exit with its save question.
void FileExit(AppState& st);

// A button of the file toolbar by its key: "new", "open" or "save" (any
// case); other keys do nothing.
void FileToolbarButton(AppState& st, const QString& key);

}  // namespace uvo
