#pragma once

class QApplication;

namespace uvo {
// Runs the editor: start-up, message loop, shut-down. Returns the exit code.
int RunEditor(QApplication& app);
}  // namespace uvo
