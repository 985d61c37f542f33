// Built with the dialogs library's include path, as the probe beside it: the
// dialogs' headers and the texture dialog's below them are found, so the
// probe fails for the main window's header alone.
#include "dialogs/frmabout.h"
#include "texture/frmtexture.h"
