// Skimdoc: finds text in the editor's help pages. It learns the editor's
// folder from the setting AppPath that the editor writes at every start, and
// until then searches the help folder beside itself.
#include "form1.h"

#include "platform/settings.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skimdoc"));
    uvo::SettingsStore settings;
    // Started before the editor ever ran, it finds the help beside itself.
    uvo::skimdoc::Form1 w(settings, QCoreApplication::applicationDirPath());
    w.show();
    return app.exec();
}
