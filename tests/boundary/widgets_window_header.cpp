// Built as a file of the widgets library, with its include path. The windows
// are built on the widgets, so this file must not build; the texture dialog is
// the lowest window, and no window above it is found either.
#include "texture/frmtexture.h"
