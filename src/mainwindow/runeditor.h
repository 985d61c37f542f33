// The editor's run: start-up, message loop, shut-down.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QApplication;
class QWidget;

namespace uvo {

// Where a run of the editor starts from. The program's main gives none of
// these: the user's settings, the folder of the executable, its command line
// and the system's clock.
struct EditorRunOptions {
    QString settingsFile;                  // the settings store's INI file
    QString programFolder;                 // AppPath
    std::optional<QStringList> arguments;  // the command line after the program's name
    std::function<double()> timeOfDay;     // seconds since midnight
};

// Runs the editor: the main window is made, the start-up brings it up, the
// message loop runs until the exit. Returns the exit code.
int RunEditor(QApplication& app, const EditorRunOptions& options = {});

// The unload of the exit: the loaded dialogs in their fixed order, shown or
// hidden, except the palette and the assistant window; then any other window
// still shown; last the main window.
void UnloadWindows(QWidget* mainWindow);

}  // namespace uvo
