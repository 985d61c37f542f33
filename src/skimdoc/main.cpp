// Skimdoc: finds text in the editor's help pages. It learns the editor's
// folder from the setting AppPath that the editor writes at every start.
#include "form1.h"
#include "model/settings.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skimdoc"));
    uvo::SettingsStore settings;
    uvo::skimdoc::Form1 w(settings);
    w.show();
    return app.exec();
}
