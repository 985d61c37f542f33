// Built with the same include path as the probe beside it: the core's own
// headers are found, so the probe fails for the window header alone.
#include "export/macro.h"
#include "geometry/views.h"
#include "model/appstate.h"
#include "platform/fileio.h"
#include "windowrules/startup.h"
