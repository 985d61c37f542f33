// Built as a file of the model library, with its include path. The export
// reads the document and lies above it, so this file must not build: the
// check that keeps the document free of its exporters.
#include "export/macro.h"
