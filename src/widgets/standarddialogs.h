// The system's standard dialogs as the editor uses them: the message box and
// the input box (a missing title shows the program's title, "UVO"), and the
// file dialogs with filters written as "Description|*.ext|...".
#pragma once

#include "model/services.h"

#include <QString>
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

}  // namespace uvo
