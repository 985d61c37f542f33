// Built as a file of the dialogs library, with its include path. The main
// window opens the dialogs and lies above them, so this file must not build.
#include "mainwindow/editor.h"
