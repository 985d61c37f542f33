// The editor's run: start-up, message loop, shut-down.
#pragma once

class QApplication;
class QWidget;

namespace uvo {

// Runs the editor: the main window is made, the start-up brings it up, the
// message loop runs until the exit. Returns the exit code.
int RunEditor(QApplication& app);

// The unload of the exit: the loaded dialogs in their fixed order, shown or
// hidden, except the palette and the assistant window; then any other window
// still shown; last the main window.
void UnloadWindows(QWidget* mainWindow);

}  // namespace uvo
