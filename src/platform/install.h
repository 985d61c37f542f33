// Putting the files of an installation or update where the program reads
// them: type pictures into objects/, data files into data/.
#pragma once

#include <QString>

namespace uvo {

struct ProgramContext;

// Moves the files named in <AppPath>/SetupInfo.dat into <AppPath>/objects/.
void InstallObjectPictures(ProgramContext& st);

// Moves the known data files from the program folder into <AppPath>/data/,
// asking before a copy there is replaced.
void MoveDataFiles(ProgramContext& st);
void MoveDataFile(ProgramContext& st, const QString& name);

}  // namespace uvo
