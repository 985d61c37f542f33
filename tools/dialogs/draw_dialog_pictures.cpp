// Draws the pictures of the editor's dialogs:
//   move_left.png .. move_down.png  the arrows of the shape editor's four
//                          "Move all points" buttons (16 x 16)
//   scale_strip.png        the strip above the project settings' scale slider:
//                          detailed objects on the left, large ones on the right (241 x 13)
//   scale_illustration.png the illustration of the fixed scale on the Scale tab:
//                          one metre of a house measured in units (200 x 143)
//   special_options.png    the warning sign of the special options (32 x 32)
//   about.png              the product picture of the about box, light enough for
//                          black writing over it (320 x 240)
//
//   uvo_draw_dialog_pictures <output folder>
#include "picture_output.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>

namespace {

QString g_folder;

void Save(const QImage& img, const QString& name) { uvo::tools::SavePicture(img, g_folder, name); }

// A filled arrow pointing right, turned by `quarterTurns` x 90 degrees clockwise.
QImage Arrow(int quarterTurns)
{
    QImage img = uvo::tools::TransparentCanvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(8, 8);
    p.rotate(90.0 * quarterTurns);
    const QPolygonF arrow({{-6, -2}, {1, -2}, {1, -6}, {7, 0}, {1, 6}, {1, 2}, {-6, 2}});
    p.setPen(QPen(QColor(20, 40, 110), 1));
    p.setBrush(QColor(60, 110, 210));
    p.drawPolygon(arrow);
    return img;
}

// A little house outline standing on `ground`, `h` high, its left at x.
void House(QPainter& p, double x, double ground, double h)
{
    const double w = h * 0.9;
    QPolygonF outline({{x, ground}, {x, ground - h * 0.6}, {x + w / 2, ground - h}, {x + w, ground - h * 0.6},
                       {x + w, ground}});
    p.drawPolygon(outline);
}

QImage ScaleStrip()
{
    QImage img(241, 13, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 241, 0);
    g.setColorAt(0, QColor(205, 225, 250));
    g.setColorAt(1, QColor(250, 235, 200));
    p.fillRect(img.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 90), 1));
    p.setBrush(QColor(255, 255, 255, 160));
    // Eight houses, one per slider position, growing from left to right.
    for (int i = 0; i < 8; ++i) {
        const double h = 3 + i * 1.2;
        const double centre = 12 + i * (217.0 / 7);
        House(p, centre - h * 0.45, 12.5, h);
    }
    return img;
}

QImage ScaleIllustration()
{
    QImage img(200, 143, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, 143);
    sky.setColorAt(0, QColor(226, 238, 252));
    sky.setColorAt(1, QColor(250, 250, 245));
    p.fillRect(img.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    // The ground and a grid of units.
    const double ground = 118;
    p.fillRect(QRectF(0, ground, 200, 143 - ground), QColor(205, 220, 190));
    p.setPen(QPen(QColor(180, 190, 220), 1));
    for (int x = 20; x <= 180; x += 10) p.drawLine(QPointF(x, 20), QPointF(x, ground));
    for (int y = 28; y <= 118; y += 10) p.drawLine(QPointF(20, y), QPointF(180, y));
    // A house drawn over the grid.
    p.setPen(QPen(QColor(40, 40, 60), 1.5));
    p.setBrush(QColor(245, 220, 190));
    House(p, 60, ground, 80);
    p.setBrush(QColor(120, 150, 200));
    p.drawRect(QRectF(80, ground - 30, 16, 30));
    // A one-metre ruler beside it, in units.
    p.setPen(QPen(QColor(170, 40, 40), 2));
    p.drawLine(QPointF(150, ground), QPointF(150, ground - 40));
    p.drawLine(QPointF(145, ground), QPointF(155, ground));
    p.drawLine(QPointF(145, ground - 40), QPointF(155, ground - 40));
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(158, ground - 28, 40, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1 m"));
    return img;
}

QImage SpecialOptions()
{
    QImage img = uvo::tools::TransparentCanvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF sign({{16, 2}, {30.5, 28.5}, {1.5, 28.5}});
    p.setPen(QPen(QColor(120, 70, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 205, 40));
    p.drawPolygon(sign);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 10));
    p.drawRoundedRect(QRectF(14.5, 10, 3, 11), 1.5, 1.5);
    p.drawEllipse(QPointF(16, 24.5), 1.8, 1.8);
    return img;
}

// The about box's picture: a pale evening sky over an airfield, the hangar
// and tower drawn as the editor's views draw outlines, fading to white where
// the texts lie.
QImage About()
{
    QImage img(320, 240, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(200, 150), 190);
    glow.setColorAt(0, QColor(214, 226, 248));
    glow.setColorAt(0.55, QColor(236, 242, 252));
    glow.setColorAt(1, Qt::white);
    p.fillRect(img.rect(), glow);
    const double ground = 168;
    QLinearGradient field(0, ground, 0, 240);
    field.setColorAt(0, QColor(222, 234, 214));
    field.setColorAt(1, Qt::white);
    p.fillRect(QRectF(0, ground, 320, 240 - ground), field);
    // A runway in perspective.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 208, 214));
    p.drawPolygon(QPolygonF({{150, ground}, {182, ground}, {300, 240}, {40, 240}}));
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.drawLine(QPointF(166, ground + 2), QPointF(170, 238));
    // The hangar with its curved roof, as an outline with a light fill.
    QPainterPath hangar;
    hangar.moveTo(40, ground);
    hangar.lineTo(40, ground - 34);
    hangar.quadTo(95, ground - 86, 150, ground - 34);
    hangar.lineTo(150, ground);
    hangar.closeSubpath();
    p.setPen(QPen(QColor(60, 80, 150), 1.5));
    p.setBrush(QColor(238, 242, 250));
    p.drawPath(hangar);
    p.drawRect(QRectF(70, ground - 30, 50, 30));
    // The tower.
    p.setBrush(QColor(246, 240, 228));
    p.drawRect(QRectF(250, ground - 62, 16, 62));
    p.setBrush(QColor(200, 226, 244));
    p.drawPolygon(QPolygonF({{242, ground - 62}, {274, ground - 62}, {270, ground - 78}, {246, ground - 78}}));
    p.setPen(QPen(QColor(220, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(QPointF(258, ground - 84));
    // A custom prism standing on the field, left of the version, base and top
    // ring as the shape editor shows them.
    const QPolygonF base({{178, ground + 4}, {202, ground - 4}, {220, ground + 6}, {210, ground + 20},
                          {184, ground + 18}});
    QPolygonF top = base;
    for (QPointF& c : top) c += QPointF(0, -26);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(base);
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    p.drawPolygon(top);
    for (int i = 0; i < base.size(); ++i) p.drawLine(base[i], top[i]);
    // The field fades to white above the acknowledgements, which begin 196
    // pixels down the picture.
    QLinearGradient fade(0, ground + 20, 0, ground + 28);
    fade.setColorAt(0, QColor(255, 255, 255, 0));
    fade.setColorAt(1, Qt::white);
    p.fillRect(QRectF(0, ground + 20, 320, 240 - ground - 20), fade);
    return img;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: uvo_draw_dialog_pictures <output folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts for the illustration's writing
    g_folder = QString::fromLocal8Bit(argv[1]);
    const char* const arrows[4] = {"move_right.png", "move_down.png", "move_left.png", "move_up.png"};
    for (int i = 0; i < 4; ++i) Save(Arrow(i), QString::fromLatin1(arrows[i]));
    Save(ScaleStrip(), QStringLiteral("scale_strip.png"));
    Save(ScaleIllustration(), QStringLiteral("scale_illustration.png"));
    Save(SpecialOptions(), QStringLiteral("special_options.png"));
    Save(About(), QStringLiteral("about.png"));
    return 0;
}
