// The report window's file: a text report (such as the list of the textures
// a project uses), saved as a text file in the project folder, optionally
// headed by the project's details. The window (dialogs/frmreport.h) shows
// the text and hands it back as the user left it.
#pragma once

#include "model/appstate.h"

#include <QByteArray>
#include <QString>

namespace uvo {

// The bytes of the report file: with `withInfo` seven header lines
// ("Kestrova", twenty hyphens, the project file's name, "Description:   ",
// "Designer name: " and "Project name:  " with their values, an empty line),
// then the report's lines; each line ends in CR LF, in Windows-1252. The
// text before its encoding; the bytes are empty when the text holds a
// character that Windows-1252 cannot hold (the save then refuses it).
QString ReportFileText(const AppState& st, const QString& report, bool withInfo);
QByteArray ReportFileBytes(const AppState& st, const QString& report, bool withInfo);

// Saves the report: refused (text 533) for a project never saved; asks for
// the file name (its project's base name and ".txt" offered), which goes
// directly after the project folder setting; asks before replacing a file;
// writes it whole and says so (text 537). A failure is shown with its reason.
// True when the file was written.
bool SaveReport(AppState& st, const QString& report, bool withInfo);

}  // namespace uvo
