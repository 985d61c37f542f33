/*
 * Works out the per-user folders and decides which folder settings and file names are usable. The
 * functions return path strings or a verdict and create no folder, so a caller that writes must
 * make sure the folder exists.
 */
#include "userfiles.h"

#include "fileio.h"
#include "programcontext.h"
#include "settings.h"

#include <QDir>
#include <QStandardPaths>

namespace uvo {

namespace {

QString ProgramFolderIn(QStandardPaths::StandardLocation generic, const char* fallback)
{
    // The generic locations carry no application name, so organisation and application are
    // appended here. The fallback below the home folder applies only when Qt knows no location.
    QString base = QStandardPaths::writableLocation(generic);
    if (base.isEmpty()) base = QDir::homePath() + QLatin1String(fallback);
    return WithTrailingSlash(base) + QLatin1String(SettingsStore::kOrganisation) + QLatin1Char('/')
           + QLatin1String(SettingsStore::kApplication) + QLatin1Char('/');
}

}  // namespace

QString UserCacheFolder()
{
    return ProgramFolderIn(QStandardPaths::GenericCacheLocation, "/.cache");
}

QString UserDataFolder()
{
    return ProgramFolderIn(QStandardPaths::GenericDataLocation, "/.local/share");
}

bool IsBareFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString UsableFolderSetting(const ProgramContext& st, const QString& key)
{
    // The slash is added before the check, so the string tested is exactly the one returned.
    const QString folder = WithTrailingSlash(st.setting(key));
    return Fso::UsableFolder(folder) ? folder : QString();
}

QString ProjectFolderSetting(const ProgramContext& st) { return UsableFolderSetting(st, QStringLiteral("UVO")); }

}  // namespace uvo
