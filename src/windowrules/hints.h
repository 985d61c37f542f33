// The text of the hint box: data/Hints.dat at start, and what the commands
// show there later.
#pragma once

#include <QString>

namespace uvo {

struct AppState;

constexpr int kHintLineLimit = 1000;    // characters of one line shown
constexpr int kHintTextLimit = 100000;  // characters shown in all

// data/Hints.dat under the program folder, whole (Windows-1252); "" when
// it is missing or cannot be read. A German session reads the German hints
// of data/Hints.de.dat where that file is shipped.
QString ReadHintsFile(const AppState& st);

// What the hint box lays out of a text: each line cut after kHintLineLimit
// characters and the whole after kHintTextLimit, each cut marked with "…".
// The box is a few lines high; laying out a line of a million characters
// would hold the window for a minute.
QString HintBoxText(const QString& text);

}  // namespace uvo
