// Draws the pictures of the main window's tool bars:
//   new.png, open.png, save.png       the file tool bar (16 x 16): a blank sheet,
//                                     an open folder, a diskette
//   prev.png, next.png, delete.png, duplicate.png  the object buttons beside the
//                                     object list (16 x 16): two arrows, a waste
//                                     bin, two sheets
//   zoomin.png, zoomOut.png, zoom1-1.png  the zoom tool bar (20 x 20): a magnifying
//                                     glass with "+", "-" or "1:1"
//   center.png                        the home position: a cross with a ring
//
//   uvo_draw_toolbar_pictures <output folder>
#include "picture_output.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

QString g_folder;

void Save(const QImage& img, const QString& name) { uvo::tools::SavePicture(img, g_folder, name); }

QImage Blank(int size) { return uvo::tools::TransparentCanvas(size, size); }

QImage NewSheet()
{
    QImage img = Blank(16);
    QPainter p(&img);
    QPainterPath sheet;
    sheet.moveTo(3.5, 1.5);
    sheet.lineTo(9.5, 1.5);
    sheet.lineTo(12.5, 4.5);
    sheet.lineTo(12.5, 14.5);
    sheet.lineTo(3.5, 14.5);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(QColor(210, 210, 210));
    p.drawPolygon(QPolygonF({QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)}));
    return img;
}

QImage OpenFolder()
{
    QImage img = Blank(16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(140, 100, 20), 1));
    p.setBrush(QColor(230, 190, 80));
    p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(5.5, 3.5), QPointF(6.5, 4.5), QPointF(12.5, 4.5),
                             QPointF(12.5, 13.5), QPointF(1.5, 13.5)}));
    p.setBrush(QColor(250, 215, 110));
    p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(12.5, 13.5), QPointF(1.5, 13.5)}));
    return img;
}

QImage Diskette()
{
    QImage img = Blank(16);
    QPainter p(&img);
    p.setPen(QPen(QColor(20, 30, 90), 1));
    p.setBrush(QColor(50, 80, 170));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(4, 2, 8, 5));     // the shutter
    p.setBrush(QColor(50, 80, 170));
    p.drawRect(QRectF(9, 3, 2, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 9, 10, 5));    // the label
    return img;
}

// A green arrow pointing left or right: the previous or next object.
QImage Arrow(bool right)
{
    QImage img = Blank(16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF arrow({QPointF(2, 8), QPointF(8, 2), QPointF(8, 5.5), QPointF(14, 5.5), QPointF(14, 10.5),
                     QPointF(8, 10.5), QPointF(8, 14)});
    if (right)
        for (QPointF& pt : arrow) pt.setX(16 - pt.x());
    p.setPen(QPen(QColor(20, 90, 30), 1));
    p.setBrush(QColor(70, 170, 80));
    p.drawPolygon(arrow);
    return img;
}

// A waste bin: delete the object.
QImage WasteBin()
{
    QImage img = Blank(16);
    QPainter p(&img);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(3.5, 4.5, 9, 10));   // the bin
    p.drawRect(QRectF(2.5, 2.5, 11, 2));   // the lid
    p.drawRect(QRectF(6.5, 1.5, 3, 1));    // the handle
    for (double x : {6.5, 9.5}) p.drawLine(QPointF(x, 6.5), QPointF(x, 12.5));
    return img;
}

// Two sheets, one over the other: duplicate the object.
QImage TwoSheets()
{
    QImage img = Blank(16);
    QPainter p(&img);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(215, 225, 240));
    p.drawRect(QRectF(1.5, 1.5, 8, 10));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 4.5, 8, 10));
    return img;
}

// A magnifying glass with "+", "-" or "1:1", and a cross for the home position.
QImage ZoomPicture(const QString& key)
{
    QImage img = Blank(20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (key == QLatin1String("center")) {
        p.setPen(QPen(QColor(0, 0, 160), 2));
        p.drawLine(10, 2, 10, 18);
        p.drawLine(2, 10, 18, 10);
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawEllipse(QPointF(10, 10), 3, 3);
        return img;
    }
    p.setPen(QPen(QColor(90, 60, 20), 3));
    p.drawLine(12, 12, 18, 18);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(220, 240, 255));
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setPen(QPen(Qt::black, 1.6));
    if (key == QLatin1String("zoomin")) {
        p.drawLine(5, 8, 11, 8);
        p.drawLine(8, 5, 8, 11);
    } else if (key == QLatin1String("zoomOut")) {
        p.drawLine(5, 8, 11, 8);
    } else {
        QFont f;
        f.setPixelSize(6);
        p.setFont(f);
        p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("1:1"));
    }
    return img;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: uvo_draw_toolbar_pictures <output folder>\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // the "1:1" text needs the fonts
    Save(NewSheet(), QStringLiteral("new.png"));
    Save(OpenFolder(), QStringLiteral("open.png"));
    Save(Diskette(), QStringLiteral("save.png"));
    Save(Arrow(false), QStringLiteral("prev.png"));
    Save(Arrow(true), QStringLiteral("next.png"));
    Save(WasteBin(), QStringLiteral("delete.png"));
    Save(TwoSheets(), QStringLiteral("duplicate.png"));
    for (const char* key : {"zoomin", "zoomOut", "zoom1-1", "center"})
        Save(ZoomPicture(QString::fromLatin1(key)), QString::fromLatin1(key) + QStringLiteral(".png"));
    return 0;
}
