// The project fixtures are header-only (the benchmarks and the fuzz target use
// them without this library); this unit checks that the header compiles alone.
#include "support/project_fixture.h"
