// Built with the widgets library's include path, as the probe beside it: the
// platform layer's headers and the whole core's are found, so the probe
// fails for the window header alone.
#include "widgets/twips.h"
#include "windowrules/startup.h"
