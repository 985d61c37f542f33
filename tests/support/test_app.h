// One Qt application object per test program, made at its first use and
// drawing offscreen unless the environment names another platform.
#pragma once

#include <QCoreApplication>
#include <QtGlobal>

namespace uvo::test {

template <typename App>
App& EnsureApp()
{
    if (auto* app = qobject_cast<App*>(QCoreApplication::instance())) return *app;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "uvo_test";
    static char* argv[] = {name, nullptr};
    return *new App(argc, argv);
}

}  // namespace uvo::test
