// Putting the files of an installation or update where the program reads
// them: type pictures into objects/, data files into data/.
#pragma once

#include "appstate.h"

#include <QString>

namespace uvo {

// Moves the files named in <AppPath>/SetupInfo.dat into <AppPath>/objects/.
void InstallObjectPictures(AppState& st);

// Moves the known data files from the program folder into <AppPath>/data/,
// asking before a copy there is replaced.
void MoveDataFiles(AppState& st);
void MoveDataFile(AppState& st, const QString& name);

}  // namespace uvo
