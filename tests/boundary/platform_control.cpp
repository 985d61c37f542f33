// Built with the platform library's include path, as the probe beside it: the
// platform's own headers are found, so the probe fails for the document's
// header alone.
#include "platform/fileio.h"
#include "platform/programcontext.h"
