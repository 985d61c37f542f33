#include "mainwindow/startup_host.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return uvo::RunEditor(app);
}
