// Finding a control of a window by its accessible name, as a screen reader
// finds it: FindNamed and FindByName of support/accessibility.h.
#pragma once

#include "support/accessibility.h"
