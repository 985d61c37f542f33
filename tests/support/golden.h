// Golden files: the exact bytes the program writes (CR LF, Windows-1252), kept
// under tests/*/golden/ and marked binary for git. Running the tests with the
// environment variable UVO_UPDATE_GOLDEN set writes the bytes made now into
// the golden files instead of comparing them (then review the change with git).
#pragma once

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace uvo::test {

// The bytes compared with the golden file `path`; a difference names the
// first line (counted by LF) that differs and shows both forms of it.
::testing::AssertionResult MatchesGolden(const QString& path, const QByteArray& bytes);

}  // namespace uvo::test
