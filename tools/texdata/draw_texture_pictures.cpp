// Draws the pictures of the texture editor and the palette dialog:
//   PALA.png .. PALH.png   the eight 64 x 64 8-bit tiles of the 256 x 128 colour palette
//   TRANSPARENT.png        the 32 x 32 8-bit thumbnail of a side without texture or colour
//   dragcopy.png, dragno.png  the drag cursors (a drop is possible / not possible);
//                          their hot spot is stored in the texts "HotSpotX" and "HotSpotY"
//   fliph.png, flipv.png   the pictures of the two flip buttons
//   finetune0.png .. finetune7.png  the arrows of the eight fine-tuning buttons
//
//   uvo_draw_texture_pictures <output folder>
#include "picture_output.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QVector>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

QString g_folder;

void Save(const QImage& img, const QString& name) { uvo::tools::SavePicture(img, g_folder, name); }

QColor Mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A colour at 0..1 along the stops, evenly spaced.
QColor Ramp(const QVector<QColor>& stops, double t)
{
    const double pos = t * (stops.size() - 1);
    const int i = std::min(int(pos), int(stops.size()) - 2);
    return Mix(stops[i], stops[i + 1], pos - i);
}

// 0..1 around the centre of a 64 x 64 tile, starting on the left.
double Sweep(int x, int y)
{
    const double a = std::atan2(y + 0.5 - 32, x + 0.5 - 32);
    return (a + M_PI) / (2 * M_PI);
}

// An 8-bit tile whose colour runs around its centre through the stops in 65
// shades (an odd number, so that the middle stop is one of them).
QImage SweepTile(const QVector<QColor>& stops)
{
    constexpr int kShades = 65;
    QImage img(64, 64, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (int k = 0; k < kShades; ++k) table << Ramp(stops, double(k) / (kShades - 1)).rgb();
    img.setColorTable(table);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img.setPixel(x, y, std::min(kShades - 1, int(Sweep(x, y) * kShades)));
    return img;
}

// A hue circle: the hue runs around the centre, the colour grows paler
// towards it (32 hues x 8 saturations, 256 colours).
QImage HueTile()
{
    QImage img(64, 64, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (int h = 0; h < 32; ++h)
        for (int s = 0; s < 8; ++s) table << QColor::fromHsvF(float(h / 32.0), float((s + 1) / 8.0), 1.0f).rgb();
    img.setColorTable(table);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int h = std::min(31, int(Sweep(x, y) * 32));
            const double r = std::hypot(x + 0.5 - 32, y + 0.5 - 32) / 32;
            const int s = std::min(7, int(r * 8));
            img.setPixel(x, y, h * 8 + s);
        }
    return img;
}

// An 8 x 8 grid of colour blocks: the 64 colours of a 4 x 4 x 4 colour cube.
QImage GridTile()
{
    const int levels[4] = {0, 85, 170, 255};
    QImage img(64, 64, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (int i = 0; i < 64; ++i) table << qRgb(levels[i / 16], levels[(i / 4) % 4], levels[i % 4]);
    img.setColorTable(table);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) img.setPixel(x, y, (y / 8) * 8 + x / 8);
    return img;
}

QImage TransparentIcon()
{
    QImage img(32, 32, QImage::Format_Indexed8);
    img.setColorTable({qRgb(128, 128, 128), qRgb(255, 255, 255), qRgb(204, 204, 204)});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool border = x == 0 || y == 0 || x == 31 || y == 31;
            img.setPixel(x, y, border ? 0 : (((x / 4) + (y / 4)) % 2 ? 2 : 1));
        }
    return img;
}

QImage Canvas(int w, int h) { return uvo::tools::TransparentCanvas(w, h); }

void Arrow(QPainter& g)
{
    const QPolygonF arrow{{0.5, 0.5}, {0.5, 17.5}, {4.5, 13.5}, {7.5, 20.5},
                          {10.5, 19.5}, {7.5, 12.5}, {12.5, 12.5}};
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::white);
    g.drawPolygon(arrow);
}

QImage Cursor(bool copy)
{
    QImage img = Canvas(32, 32);
    {
        QPainter g(&img);
        g.setRenderHint(QPainter::Antialiasing);
        Arrow(g);
        // The dragged thumbnail.
        g.setPen(QPen(QColor(60, 60, 60), 1));
        g.setBrush(QColor(200, 210, 240));
        g.drawRect(QRectF(12.5, 15.5, 11, 9));
        if (copy) {
            g.setBrush(Qt::white);
            g.setPen(QPen(Qt::black, 1));
            g.drawRect(QRectF(19.5, 21.5, 10, 10));
            g.setPen(QPen(Qt::black, 2));
            g.drawLine(QPointF(24.5, 23.5), QPointF(24.5, 29.5));
            g.drawLine(QPointF(21.5, 26.5), QPointF(27.5, 26.5));
        } else {
            g.setPen(QPen(QColor(210, 0, 0), 2.5));
            g.setBrush(Qt::NoBrush);
            g.drawEllipse(QPointF(24, 25), 6, 6);
            g.drawLine(QPointF(19.8, 29.2), QPointF(28.2, 20.8));
        }
    }
    img.setText(QStringLiteral("HotSpotX"), QStringLiteral("0"));
    img.setText(QStringLiteral("HotSpotY"), QStringLiteral("0"));
    return img;
}

// A triangle and its mirror image across the dashed axis; `vertical` mirrors top to bottom.
QImage Flip(bool vertical)
{
    QImage img = Canvas(24, 24);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    if (vertical) {
        g.translate(12, 12);
        g.rotate(90);
        g.translate(-12, -12);
    }
    g.setPen(QPen(QColor(0, 0, 128), 1));
    g.setBrush(QColor(40, 70, 200));
    g.drawPolygon(QPolygonF{{10.5, 3.5}, {10.5, 20.5}, {2.5, 20.5}});
    g.setBrush(Qt::NoBrush);
    g.drawPolygon(QPolygonF{{13.5, 3.5}, {13.5, 20.5}, {21.5, 20.5}});
    g.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    g.drawLine(QPointF(12, 0), QPointF(12, 24));
    return img;
}

// A yellow arrow triangle; direction 0 left, 1 up, 2 right, 3 down.
QImage FineTuneArrow(int direction)
{
    QImage img = Canvas(17, 17);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.translate(8.5, 8.5);
    g.rotate(90.0 * direction);
    g.setPen(QPen(QColor(120, 85, 0), 1));
    g.setBrush(QColor(255, 215, 0));
    g.drawPolygon(QPolygonF{{-5.5, 0}, {4.5, -6}, {4.5, 6}});
    return img;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: uvo_draw_texture_pictures <output folder>\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);

    const QColor white(255, 255, 255);
    Save(SweepTile({white, QColor(40, 40, 40)}), QStringLiteral("PALA.png"));
    Save(SweepTile({white, QColor(255, 0, 0), QColor(80, 0, 0)}), QStringLiteral("PALB.png"));
    Save(SweepTile({white, QColor(0, 255, 0), QColor(0, 70, 0)}), QStringLiteral("PALC.png"));
    Save(SweepTile({white, QColor(0, 0, 255), QColor(0, 0, 80)}), QStringLiteral("PALD.png"));
    Save(HueTile(), QStringLiteral("PALE.png"));
    Save(GridTile(), QStringLiteral("PALF.png"));
    Save(SweepTile({QColor(255, 255, 210), QColor(255, 255, 0), QColor(255, 0, 0)}), QStringLiteral("PALG.png"));
    Save(SweepTile({QColor(70, 58, 45), QColor(225, 225, 225)}), QStringLiteral("PALH.png"));

    Save(TransparentIcon(), QStringLiteral("TRANSPARENT.png"));
    Save(Cursor(true), QStringLiteral("dragcopy.png"));
    Save(Cursor(false), QStringLiteral("dragno.png"));
    Save(Flip(false), QStringLiteral("fliph.png"));
    Save(Flip(true), QStringLiteral("flipv.png"));

    // Buttons 0..3 move the top-left corner, 4..7 the bottom-right one:
    // left, up, right, down each.
    for (int i = 0; i < 8; ++i) Save(FineTuneArrow(i % 4), QStringLiteral("finetune%1.png").arg(i));
    return 0;
}
