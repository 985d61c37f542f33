// Writes the help finder's icon as a 48 x 48 PNG for its desktop entry.
//
//   skimdoc_icon <file.png>
#include "form1.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return uvo::skimdoc::SkimdocIcon(48).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
