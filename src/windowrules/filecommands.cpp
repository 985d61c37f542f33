#include "filecommands.h"

#include "startup.h"

#include "export/assistant.h"
#include "export/bglpreview.h"
#include "export/macro.h"
#include "model/projectfile.h"
#include "model/recent.h"
#include "platform/fileio.h"
#include "platform/texts.h"
#include "platform/userfiles.h"

namespace uvo {

namespace {

struct ExportKind {
    const char* setting;
    const char* extension;
    int folderLabel;  // the setting's row in the options dialog's Paths
};
constexpr ExportKind kExports[3] = {
    {"API", ".api", 629},
    {"SCM", ".scm", 613},
    {"CityBuilderOBJ", ".obj", 614},
};
constexpr int kTextFolderNotSet = 2913;

const QString kProjectFilter = QStringLiteral("UVO files|*.uvo|All files|*.*");

QString FolderSetting(const AppState& st, const char* key)
{
    return st.settings ? ToLocalSeparators(st.settings->read(QString::fromLatin1(key))) : QString();
}

// Reads a project or imports an older one. A file read becomes the current
// file of an unmodified document; a file refused leaves the project as it
// was, and a damaged one the empty project of New.
void ReadProject(AppState& st, const QString& path)
{
    if (OpenProjectFile(st, path) == OpenResult::Import) ImportProjectFile(st, path);
}

}  // namespace

bool FileCommandsBusy(const AppState& st) { return st.ProjectReadBusy || st.exp.Busy; }

// ---- projects ------------------------------------------------------------------

void FileNew(AppState& st)
{
    if (FileCommandsBusy(st)) return;
    if (!AskSaveChanges(st)) return;
    NewProject(st);
    st.uiRef().showFileProperties(1);
}

void FileOpen(AppState& st)
{
    if (FileCommandsBusy(st)) return;
    if (!AskSaveChanges(st)) return;
    const QString name = st.uiRef().openFileDialog(FileDialogKind::Project, kProjectFilter, ProjectFolderSetting(st));
    // Nothing is read after a cancelled dialog or a missing file: the
    // project keeps its changes and its save question.
    if (name.isEmpty()) return;
    if (Fso::FileExists(name)) ReadProject(st, ResolveNoCase(name));
    else st.uiRef().messageBox(st.text(568), MsgButtons::Ok, MsgIcon::Warning);
}

void FileOpenRecent(AppState& st, int index)
{
    if (FileCommandsBusy(st) || index < 0 || index >= int(st.RecentFileTags.size())) return;
    if (!AskSaveChanges(st)) return;
    const QString path = st.RecentFileTags[size_t(index)];
    if (path.isEmpty()) return;
    if (Fso::FileExists(path)) {
        ReadProject(st, ResolveNoCase(path));
    } else {
        st.uiRef().messageBox(st.text(568), MsgButtons::Ok, MsgIcon::Warning);
        RecentFiles(st, QStringLiteral("del"), path);
    }
}

void FileSave(AppState& st)
{
    if (FileCommandsBusy(st)) return;
    QString name = st.doc.currentFile();
    SaveProjectFile(st, name);
}

void FileSaveAs(AppState& st)
{
    if (FileCommandsBusy(st)) return;
    QString name;
    SaveProjectFile(st, name);
}

// ---- exports ---------------------------------------------------------------------

QString ExportPath(const AppState& st, MacroKind kind)
{
    const ExportKind& k = kExports[int(kind)];
    return FolderSetting(st, k.setting) + Fso::GetBaseName(st.doc.currentFile()) + QString::fromLatin1(k.extension);
}

bool ExportFolderSet(const AppState& st, MacroKind kind)
{
    return !FolderSetting(st, kExports[int(kind)].setting).trimmed().isEmpty();
}

QString ExportFolderNotSetText(const AppState& st, MacroKind kind)
{
    const ExportKind& k = kExports[int(kind)];
    const QString file = Fso::GetBaseName(st.doc.currentFile()) + QString::fromLatin1(k.extension);
    return st.text(kTextFolderNotSet).arg(file, QString::fromLatin1(k.setting), st.text(k.folderLabel));
}

void FileExport(AppState& st, MacroKind kind)
{
    if (FileCommandsBusy(st)) return;
    // The macro is named after the project file, so the project must have one.
    if (!Fso::FileExists(st.doc.currentFile())) {
        st.uiRef().messageBox(st.text(522), MsgButtons::Ok, MsgIcon::None);
        return;
    }
    // A folder setting never set names no folder: the message says which
    // setting and where it is set, instead of a path that is not found.
    if (ExportFolderSet(st, kind))
        SaveMacro(st, ExportPath(st, kind), kind);
    else
        st.uiRef().messageBox(ExportFolderNotSetText(st, kind), MsgButtons::Ok, MsgIcon::Critical);
    // The checks run also when the folder was refused. A
    // CityBuilder export checks for its own version without replacing the
    // designer's chosen one.
    AssistantAfterExport(st, kind);
}

void FileBglPreview(AppState& st)
{
    if (FileCommandsBusy(st)) return;
    BglPreview(st);
}

// ---- the last macro --------------------------------------------------------------------

LastMacroItem LastMacroMenuItem(const AppState& st)
{
    const QString file = st.exp.LastMacroFile;
    if (file.isEmpty() || !Fso::FileExists(file)) return {QStringLiteral(" "), false};
    return {st.text(112).replace(QLatin1String("%1"), MenuCaptionText(Fso::GetFileName(file))), true};
}

void FileViewMacro(AppState& st)
{
    const QString path = ResolveNoCase(st.exp.LastMacroFile);
    if (st.exp.LastMacroFile.isEmpty() || !Fso::FileExists(path)) return;
    // The desktop's text editor, whatever the macro's extension; no shell.
    QString message;
    if (!st.uiRef().openTextEditor(path, message))
        st.uiRef().messageBox(message, MsgButtons::Ok, MsgIcon::Warning);
}

// ---- exit and the toolbar ---------------------------------------------------------------

void FileExit(AppState& st) { ExitProgram(st, true); }

void FileToolbarButton(AppState& st, const QString& key)
{
    const QString k = key.toLower();
    if (k == QLatin1String("new")) FileNew(st);
    else if (k == QLatin1String("open")) FileOpen(st);
    else if (k == QLatin1String("save")) FileSave(st);
}

}  // namespace uvo
