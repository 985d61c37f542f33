// One Qt application object per test program, made at its first use and
// drawing offscreen unless the environment names another platform. The
// program's user folders (settings, cache, data) lie in a folder of the test
// process's own, so that tests running side by side never share them and no
// test writes into the folders of the user who runs it.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace uvo::test {

inline void UseOwnUserFolders()
{
    static QTemporaryDir folder;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(name, QFile::encodeName(folder.filePath(QString::fromLatin1(name))));
}

template <typename App>
App& EnsureApp()
{
    if (auto* app = qobject_cast<App*>(QCoreApplication::instance())) return *app;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    UseOwnUserFolders();
    static int argc = 1;
    static char name[] = "uvo_test";
    static char* argv[] = {name, nullptr};
    return *new App(argc, argv);
}

}  // namespace uvo::test
