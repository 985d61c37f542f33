// The macro export: the SCASM source of the scene as an API macro, an
// ASD-compatible macro or a CityBuilder object.
#pragma once

#include "model/exportstate.h"

#include <QDateTime>
#include <QString>

namespace uvo {

struct AppState;

// What the header writes besides the project: the web-address comment, the
// program version and the moment of the export. Empty / invalid values stand
// for the defaults (the product's site, the built version, the current time);
// tests fill them so that the text stays the same from run to run.
struct MacroStamp {
    QString webComment;     // a whole comment line beginning with ";"
    QString version;        // "major.minor.revision"
    QDateTime now;          // the "Update" date, the ASD date and time
};

// The default web-address comment line.
QString DefaultWebComment();

// Builds the macro of the scene in `st` and writes it to `fileName`.
// Returns whether the file was written. All messages, the status line, the
// progress bar and the hint box go through st.uiRef().
bool SaveMacro(AppState& st, const QString& fileName, MacroKind kind);
bool SaveMacro(AppState& st, const QString& fileName, MacroKind kind, const MacroStamp& stamp);

// The whole macro text as SaveMacro would write it (without the final extra
// CR LF); empty when SaveMacro would refuse. Used by the tests and the benchmark.
QString BuildMacroText(AppState& st, const QString& fileName, MacroKind kind, const MacroStamp& stamp);

}  // namespace uvo
