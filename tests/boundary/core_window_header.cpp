// Built as a file of the core library, with the core's include path. The
// windows' headers are not on it, so this file must not build: the check
// that keeps the core free of windows.
#include "mainwindow/editor.h"
