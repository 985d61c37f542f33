// The system's standard dialogs as the editor uses them: the message box and
// the input box (a missing title shows the program's title, "UVO"), and the
// file dialogs with filters written as "Description|*.ext|...".
#pragma once

#include "platform/services.h"

#include <QString>
#include <array>
#include <optional>

class QWidget;

namespace uvo {

// `defaultButton`: the button Enter presses (the style's choice when unset).
// `inFront`: the box is kept in front of the windows that are kept in front
// (the splash while the program starts).
MsgResult ShowMessageBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                         const QString& title, std::optional<MsgResult> defaultButton = std::nullopt,
                         bool inFront = false);
// The answer, or "" when the box was cancelled.
QString ShowInputBox(QWidget* parent, const QString& prompt, const QString& title, const QString& def);

// "Description|*.ext|..." as a Qt file filter ("Description (*.ext);;...").
QString QtFileFilter(const QString& filter);

// The open and save dialogs; "" when cancelled. The save dialog asks no
// overwrite question (the caller asks its own) and gives a name typed without
// extension the one of the filter's first file type. `seed` is the name the
// dialog's name box starts with.
QString ShowOpenFileDialog(QWidget* parent, const QString& filter, const QString& initDir);
// The folder chooser; the chosen folder, or "" when cancelled.
QString ShowFolderDialog(QWidget* parent, const QString& title);
QString ShowSaveFileDialog(QWidget* parent, const QString& filter, const QString& initDir,
                           const QString& seed);

// What each kind of file dialog was left with: the folder it was left in and
// the file chosen in it last. No kind of dialog sees what another was given.
class FileDialogMemory {
public:
    struct Start {
        QString folder;  // where the dialog opens
        QString name;    // the name a save dialog proposes ("" none)
    };
    // Where a dialog of `kind` starts: its own last folder, else `initDir`.
    // A save dialog proposes `proposal` (a path: in its own folder), else the
    // name this kind of dialog was given last.
    Start start(FileDialogKind kind, const QString& initDir, const QString& proposal = QString()) const;
    // A file was chosen in a dialog of `kind` ("" after Cancel changes nothing).
    void chosen(FileDialogKind kind, const QString& path);

private:
    struct Last {
        QString folder, name;
    };
    std::array<Last, 2> last_;
};

}  // namespace uvo
