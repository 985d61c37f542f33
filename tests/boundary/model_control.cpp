// Built with the model library's include path, as the probe beside it: the
// document's headers and the platform's below them are found, so the probe
// fails for the export header alone.
#include "model/appstate.h"
#include "platform/fileio.h"
