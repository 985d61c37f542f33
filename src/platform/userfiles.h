// Where the files the program writes while it runs go, and the rule for file
// names that come from a project or from the settings.
//
// The program folder may be read-only once installed, so nothing written at
// run time goes there: converted bitmaps, texture.bmp and the compiler's work
// files go to the user's cache folder, the colour palette to the user's data
// folder.
#pragma once

#include <QString>

namespace uvo {

struct ProgramContext;

// The user's cache folder of the program ($XDG_CACHE_HOME/Tarnwick/UVO/), ending in "/".
QString UserCacheFolder();
// The user's data folder of the program ($XDG_DATA_HOME/Tarnwick/UVO/), ending in "/".
QString UserDataFolder();

// A bare file name: not empty, no folder part ("/" or "\"), not "." or "..".
// Names of textures and converted copies read from a project or the settings
// must be bare before they are joined to a folder.
bool IsBareFileName(const QString& name);

// A folder setting as the program uses it: the stored folder with its final
// "/" when it is an absolute path to an existing folder (Fso::UsableFolder),
// else "" (unset, or a folder the program does not use).
QString UsableFolderSetting(const ProgramContext& st, const QString& key);

// The project folder (the setting UVO), where the project and picture
// dialogs start: UsableFolderSetting.
QString ProjectFolderSetting(const ProgramContext& st);

}  // namespace uvo
