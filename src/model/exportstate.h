// State of the macro export that outlives one export.
#pragma once

#include <QString>

namespace uvo {

struct ExportState {
    int MacroKind = 0;            // 0 API, 1 ASD (SCM), 2 CityBuilder
    QString LastMacroFile;        // "" before the first macro of the run
    QString CompilerLog;
    bool Busy = false;            // an export is running
};

}  // namespace uvo
