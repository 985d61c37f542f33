#include "support/project_fixture.h"

namespace uvo::fixture {

// The folder of the project file test data in the source tree.
QString ProjectGoldenDir() { return QStringLiteral(UVO_SOURCE_DIR "/tests/model/golden"); }

}  // namespace uvo::fixture
