// Built as a file of the platform library, with its include path. The
// document lies above the platform services, so this file must not build:
// the check that keeps the services free of the document.
#include "model/appstate.h"
