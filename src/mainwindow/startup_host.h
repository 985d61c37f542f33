#pragma once

class QApplication;
class QWidget;

namespace uvo {
// Runs the editor: start-up, message loop, shut-down. Returns the exit code.
int RunEditor(QApplication& app);
// The unload of the exit: the loaded dialogs in their fixed order, shown or
// hidden, except the palette and the assistant window; then the main window.
void UnloadWindows(QWidget* mainWindow);
}  // namespace uvo
