// Draws the pictures of the object types: a 16 x 16 toolbar icon and an
// information picture (which dimension is which) per type, and the built-in
// "NoPicture" and "Group" pictures.
//
//   uvo_draw_pictures <objects folder> <built-in images folder>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QVector3D>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Builds small wireframe solids in memory, flattens them with one oblique projection and writes
// them as PNG files. Shape functions return a Sketch of points and faces; main pairs one for the
// icon with one carrying numbered badges for the information picture, then hands each to SaveIcon
// or SaveInfo. Nothing sorts by depth, so the order of a sketch's faces decides what hides what.
// SaveInfo also measures the projected sketch and shifts or shrinks it to fit, whereas icons use
// their scale and origin as given. Lamp, line and the built-in pictures bypass sketches and are
// painted directly.
struct Label {
    QVector3D at;
    QString text;
};

// Faces hold indices into pts and are painted in list order, so a shape must list its far faces
// first and its near ones last. Points may be moved afterwards, as main does for the lying
// cylinder, as long as their order stays the same.
struct Sketch {
    std::vector<QVector3D> pts;
    std::vector<std::vector<int>> faces;  // outlines
    std::vector<Label> labels;
};

// Oblique view: east to the right, up to the top, north back and up.
QPointF Project(const QVector3D& p, double scale, QPointF origin)
{
    const double k = 0.45;
    return origin + QPointF((p.x() + k * p.y() * 0.866) * scale, -(p.z() + k * p.y() * 0.5) * scale);
}

// Each face is filled as well as outlined, and that fill is what covers the faces painted before
// it. The pen and brush stay set on the painter, so later drawing has to choose its own.
void DrawSketch(QPainter& g, const Sketch& s, double scale, QPointF origin, QColor fill, QColor pen,
                double penWidth)
{
    g.setPen(QPen(pen, penWidth));
    g.setBrush(fill);
    for (const auto& f : s.faces) {
        QPolygonF poly;
        for (int i : f) poly << Project(s.pts[i], scale, origin);
        g.drawPolygon(poly);
    }
}

// The rectangle of a badge around its number.
QRectF BadgeRect(const Label& l, double scale, QPointF origin)
{
    const QPointF c = Project(l.at, scale, origin);
    // The width grows with the text while the height stays at 14 pixels: "1" gives 13 and "3,4"
    // gives 25. These are pixels, not sketch units, so a badge keeps its size when the sketch is
    // scaled down.
    const double w = 7 + 6 * l.text.size();
    return QRectF(c.x() - w / 2, c.y() - 7, w, 14);
}

// What a sketch and its badges cover.
QRectF Bounds(const Sketch& s, double scale, QPointF origin)
{
    QRectF b;
    for (const QVector3D& p : s.pts) {
        const QPointF q = Project(p, scale, origin);
        // A rectangle without width and height is null to QRectF and would be ignored by the
        // union, so each point gets a tiny extent.
        b |= QRectF(q, QSizeF(0.01, 0.01));
    }
    for (const Label& l : s.labels) b |= BadgeRect(l, scale, origin);
    return b;
}

// Takes its rectangles from BadgeRect, as Bounds does, so what is drawn matches what was measured.
// It leaves the bold 11-pixel font on the painter.
void DrawLabels(QPainter& g, const Sketch& s, double scale, QPointF origin)
{
    QFont font = g.font();
    font.setPixelSize(11);
    font.setBold(true);
    g.setFont(font);
    for (const Label& l : s.labels) {
        const QRectF r = BadgeRect(l, scale, origin);
        g.setPen(QPen(QColor(160, 0, 0), 1));
        g.setBrush(QColor(255, 255, 200));
        g.drawRoundedRect(r, 4, 4);
        g.setPen(QColor(160, 0, 0));
        g.drawText(r, Qt::AlignCenter, l.text);
    }
}

// The base is centred on the origin at height 0. Points 0 to 3 run round the base from the
// south-west corner by way of the south-east, and 4 to 7 lie above them in the same order.
Sketch Box(double l, double w, double h)
{
    Sketch s;
    s.pts = {{float(-l / 2), float(-w / 2), 0}, {float(l / 2), float(-w / 2), 0},
             {float(l / 2), float(w / 2), 0},   {float(-l / 2), float(w / 2), 0},
             {float(-l / 2), float(-w / 2), float(h)}, {float(l / 2), float(-w / 2), float(h)},
             {float(l / 2), float(w / 2), float(h)},   {float(-l / 2), float(w / 2), float(h)}};
    // East side, top, then south side: the three faces this view shows. The others have no outline
    // at all.
    s.faces = {{1, 2, 6, 5}, {4, 5, 6, 7}, {0, 1, 5, 4}};
    return s;
}

// Numbers its corners like Box, so the same three faces apply. The base reaches a separate
// distance from the origin on each side, while the top is centred on it and may tilt, with hw as
// its height at the west edge and he at the east.
Sketch Frustum(double tl, double tw, double be, double bw, double bn, double bs, double hw, double he)
{
    Sketch s;
    s.pts = {{float(-bw), float(-bs), 0}, {float(be), float(-bs), 0}, {float(be), float(bn), 0},
             {float(-bw), float(bn), 0},  {float(-tl / 2), float(-tw / 2), float(hw)},
             {float(tl / 2), float(-tw / 2), float(he)}, {float(tl / 2), float(tw / 2), float(he)},
             {float(-tl / 2), float(tw / 2), float(hw)}};
    s.faces = {{1, 2, 6, 5}, {4, 5, 6, 7}, {0, 1, 5, 4}};
    return s;
}

// Points 0 to 3 are the eaves at height eh, and 4 and 5 the ends of the ridge at height rh,
// shifted north by rn. A ridge as long as the eaves gives an upright end; a shorter one makes the
// end slope, as with 40 and 20, where it starts 10 units further in.
Sketch Roof(double el, double rl, double n, double so, double rh, double eh, double rn)
{
    Sketch s;
    s.pts = {{float(-el / 2), float(-so), float(eh)}, {float(el / 2), float(-so), float(eh)},
             {float(el / 2), float(n), float(eh)},    {float(-el / 2), float(n), float(eh)},
             {float(-rl / 2), float(rn), float(rh)},  {float(rl / 2), float(rn), float(rh)}};
    // The north slope comes first so that the south slope, painted last, covers it.
    s.faces = {{2, 5, 4, 3}, {1, 5, 2}, {0, 4, 5, 1}};
    return s;
}

// Approximates the round outline with n corners, counted from the east through north. n should be
// even, because the second half of the indices is taken as the south side.
Sketch Cylinder(double d1, double d2, double h, int n, bool cone)
{
    Sketch s;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        s.pts.push_back({float(d1 / 2 * std::cos(a)), float(d2 / 2 * std::sin(a)), 0});
    }
    if (cone) {
        s.pts.push_back({0, 0, float(h)});
        // The apex has index n. The north facets come first here, so the south ones with the
        // higher indices paint over them.
        for (int i = 0; i < n; ++i) s.faces.push_back({i, n, (i + 1) % n});
    } else {
        for (int i = 0; i < n; ++i)
            s.pts.push_back({float(d1 / 2 * std::cos(2 * M_PI * i / n)),
                             float(d2 / 2 * std::sin(2 * M_PI * i / n)), float(h)});
        // Just the walls of the south half, where the sine is negative. The remainder closes the
        // ring: with n = 12 the last wall, i = 11, is {11, 0, 12, 23}.
        for (int i = n / 2; i < n; ++i) s.faces.push_back({i, (i + 1) % n, n + (i + 1) % n, n + i});
        std::vector<int> top;
        for (int i = 0; i < n; ++i) top.push_back(n + i);
        // The top outline goes last so that it lies over the upper edges of the walls.
        s.faces.push_back(top);
    }
    return s;
}

Sketch Prism()
{
    Sketch s;
    // The ring starts at the south side's west end and runs by way of west, north and east. The
    // walls built from it in this order therefore put west and north first and south last, which
    // hides the far ones without sorting. Coordinates are doubled below, so the prism spans 40
    // units each way.
    const double ring[8][2] = {{-6, -10}, {-10, -4}, {-10, 4}, {-6, 10}, {6, 10}, {10, 4}, {10, -4}, {6, -10}};
    for (auto& r : ring) s.pts.push_back({float(r[0] * 2), float(r[1] * 2), 0});
    for (auto& r : ring) s.pts.push_back({float(r[0] * 2), float(r[1] * 2), 20});
    for (int i = 0; i < 8; ++i) s.faces.push_back({i, (i + 1) % 8, 8 + (i + 1) % 8, 8 + i});
    s.faces.push_back({8, 9, 10, 11, 12, 13, 14, 15});
    return s;
}

Sketch Plane(double w, double h, bool crossed)
{
    Sketch s;
    s.pts = {{float(-w / 2), 0, 0}, {float(w / 2), 0, 0}, {float(w / 2), 0, float(h)}, {float(-w / 2), 0, float(h)}};
    s.faces = {{0, 1, 2, 3}};
    if (crossed) {
        s.pts.insert(s.pts.end(), {{0, float(-w / 2), 0}, {0, float(w / 2), 0}, {0, float(w / 2), float(h)},
                                   {0, float(-w / 2), float(h)}});
        // The new points are appended, which keeps indices 0 to 3 valid, but the new face goes to
        // the front of the list so that the east-west plane is painted over it.
        s.faces.insert(s.faces.begin(), {4, 5, 6, 7});
    }
    return s;
}

struct TypePicture {
    QString file;
    std::function<Sketch()> make;
    QColor fill;
};

// Does no fitting: scale and origin must already keep the sketch within 16 pixels. The cube at
// 0.22 and (7, 13) covers about 0.9 to 13.1 across and 3.2 to 14 down. Labels are not drawn.
void SaveIcon(const QString& path, const Sketch& s, QColor fill, double scale, QPointF origin)
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    DrawSketch(g, s, scale, origin, fill, QColor(40, 40, 40), 0.6);
    g.end();
    img.save(path);
}

// The information pictures are drawn at the size of the box that shows them
// (128 x 128, 1:1). The sketch and its numbered badges fill the top; the band
// below kInfoSketchHeight stays empty for the caption, which the editor writes
// in at run time in the language of its captions.
constexpr int kInfoSize = 128;
constexpr int kInfoSketchHeight = 88;
constexpr double kInfoShrink = 0.7;  // of the sketches' first drawing at 180 x 140
const QColor kInfoBackground(236, 240, 248);

// Converts an origin given for the larger first drawing: (80, 100) becomes (64, 76), the middle of
// the picture's width.
QPointF InfoOrigin(QPointF origin) { return QPointF(origin.x() * kInfoShrink + 8, origin.y() * kInfoShrink + 6); }

void SaveInfo(const QString& path, const Sketch& s, QColor fill, double scale, QPointF origin)
{
    QImage img(kInfoSize, kInfoSize, QImage::Format_RGB32);
    img.fill(kInfoBackground);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    scale *= kInfoShrink;
    origin = InfoOrigin(origin);
    // The sketch and its badges stay inside the top, clear of the caption's
    // band: moved where they reach past it, made smaller where moving is not
    // enough.
    const QRectF room(2, 2, kInfoSize - 4, kInfoSketchHeight - 4);
    // Each pass measures, shifts and, if the result still does not fit, shrinks by 3 percent.
    // Measuring again is necessary because badges do not shrink with the sketch. For the cube the
    // lowest badge ends at 94.9, past the limit of 86, so the origin moves up by 8.9. Forty passes
    // bound the loop, at a scale of about 0.3 of the start.
    for (int i = 0; i < 40; ++i) {
        const QRectF b = Bounds(s, scale, origin);
        QPointF d;
        if (b.bottom() > room.bottom()) d.setY(room.bottom() - b.bottom());
        // Tested with the upward shift included, and it replaces that shift: a sketch too tall for
        // the room is aligned to the top and then shrunk. Left and right work the same way.
        if (b.top() + d.y() < room.top()) d.setY(room.top() - b.top());
        if (b.right() > room.right()) d.setX(room.right() - b.right());
        if (b.left() + d.x() < room.left()) d.setX(room.left() - b.left());
        origin += d;
        if (room.contains(b.translated(d))) break;
        scale *= 0.97;
    }
    // the position of the object: a small cross
    const QPointF o = Project({0, 0, 0}, scale, origin);
    // The order matters from here: the cross goes over the filled faces, which would otherwise
    // hide it, and the badges go over both.
    DrawSketch(g, s, scale, origin, fill, QColor(20, 20, 60), 1.2);
    g.setPen(QPen(QColor(0, 120, 0), 2));
    g.drawLine(o + QPointF(-4, 0), o + QPointF(4, 0));
    g.drawLine(o + QPointF(0, -4), o + QPointF(0, 4));
    DrawLabels(g, s, scale, origin);
    QFont font = g.font();
    // DrawLabels left its bold font on the painter, so size and weight are set again.
    font.setPixelSize(10);
    font.setBold(false);
    g.setFont(font);
    g.setPen(QColor(40, 40, 40));
    // The arrow points up and to the right, the direction in which Project draws north.
    g.drawText(QRectF(kInfoSize - 40, 2, 38, 12), Qt::AlignRight, QStringLiteral("N \u2197"));
    // the caption's band
    g.setPen(QColor(200, 204, 216));
    // The half pixel centres the one-pixel line on a pixel row; on a whole coordinate antialiasing
    // would spread it over two.
    g.drawLine(QPointF(4, kInfoSketchHeight + 0.5), QPointF(kInfoSize - 4, kInfoSketchHeight + 0.5));
    g.end();
    img.save(path);
}

}  // namespace

// Both folders must exist already, because QImage::save does not create them.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // QGuiApplication has already removed Qt's own options, such as -platform offscreen, from
    // argc, so this counts the program name and the two folders.
    if (argc != 3) return 2;
    const QString objects = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const QString images = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');

    const QColor wallFill(220, 200, 170), roofFill(200, 90, 70), green(90, 170, 80), metal(170, 190, 215);

    // Works on its own copy of the sketch and returns it with the badges, whose positions are in
    // the sketch's units.
    auto label = [](Sketch s, std::vector<Label> l) { s.labels = std::move(l); return s; };

    // Icon and information picture have separate sketches, so their proportions and number of
    // corners may differ. infoScale and infoOrigin are the values before SaveInfo applies
    // kInfoShrink and its fitting.
    struct Entry {
        QString name;
        Sketch icon;
        double iconScale;
        QPointF iconOrigin;
        Sketch info;
        double infoScale;
        QPointF infoOrigin;
        QColor fill;
    };
    std::vector<Entry> entries;
    entries.push_back({"cube", Box(40, 40, 40), 0.22, {7, 13}, label(Box(40, 40, 40), {{{0, -20, -4}, "1"}, {{24, 0, -2}, "2"}, {{-24, -20, 20}, "3"}}),
                       2.0, {80, 100}, wallFill});
    entries.push_back({"ecube", Frustum(24, 24, 20, 20, 20, 20, 40, 40), 0.22, {7, 13},
                       label(Frustum(30, 30, 20, 20, 20, 20, 40, 40),
                             {{{0, -15, 44}, "1"}, {{18, 0, 44}, "2"}, {{10, -22, -4}, "3"}, {{-10, -22, -4}, "4"},
                              {{24, 14, 4}, "5"}, {{24, -10, 0}, "6"}, {{-24, 0, 40}, "7"}, {{26, 0, 32}, "8"}, {{-26, -20, 0}, "9"}}),
                       2.0, {80, 100}, wallFill});
    entries.push_back({"roof1", Roof(40, 40, 15, 15, 35, 15, 0), 0.24, {6, 14},
                       label(Roof(40, 40, 15, 15, 35, 20, 0), {{{0, -19, 18}, "1"}, {{24, 0, 18}, "2"}, {{0, 0, 41}, "3"}, {{-25, -15, 20}, "4"}}),
                       2.0, {80, 108}, roofFill});
    entries.push_back({"roof3", Roof(40, 16, 15, 15, 35, 15, 0), 0.24, {6, 14},
                       label(Roof(40, 20, 15, 15, 35, 20, 0), {{{0, -19, 16}, "1"}, {{0, 0, 41}, "2"}, {{24, 10, 27}, "3"}, {{27, -8, 12}, "4"},
                                                             {{-12, 0, 36}, "5"}, {{-24, 15, 20}, "6"}, {{-24, -15, 20}, "7"}, {{13, 4, 35}, "8"}}),
                       2.0, {80, 108}, roofFill});
    entries.push_back({"wall", Plane(40, 30, false), 0.3, {8, 13},
                       label(Plane(40, 30, false), {{{0, 0, -4}, "1"}, {{24, 0, 15}, "2"}}),
                       2.5, {80, 100}, wallFill});
    entries.push_back({"tree", Plane(30, 40, true), 0.3, {8, 14},
                       label(Plane(20, 30, true), {{{0, -12, -3}, "1"}, {{14, 0, 15}, "2"}}),
                       2.8, {80, 100}, green});
    entries.push_back({"cyl", Cylinder(20, 20, 30, 12, false), 0.36, {7, 13},
                       label(Cylinder(20, 20, 30, 16, false), {{{0, -11, -3}, "1"}, {{13, 0, -2}, "2"}, {{0, -11, 33}, "3"}, {{13, 0, 31}, "4"}, {{-14, 0, 15}, "5"}}),
                       2.4, {80, 100}, metal});
    {
        // a cylinder on its side: its axis runs east-west
        Sketch s = Cylinder(20, 20, 40, 12, false);
        // Swaps height and east-west: the old height 0 to 40 becomes x from -20 to 20, and the old
        // x of -10 to 10 becomes a height of 0 to 20. North-south is untouched, so the walls
        // listed are still the southern ones, and the old top becomes the east end, painted last.
        for (auto& p : s.pts) p = QVector3D(p.z() - 20, p.y(), p.x() + 10);
        Sketch i = Cylinder(20, 20, 40, 16, false);
        for (auto& p : i.pts) p = QVector3D(p.z() - 20, p.y(), p.x() + 10);
        entries.push_back({"hcyl", s, 0.3, {8, 12}, label(i, {{{-24, 0, 10}, "1,2"}, {{24, 0, 10}, "3,4"}, {{0, -12, 22}, "5"}}),
                           2.2, {80, 90}, metal});
    }
    entries.push_back({"cone", Cylinder(22, 22, 30, 6, true), 0.36, {7, 13},
                       label(Cylinder(20, 20, 30, 16, true), {{{0, -11, -3}, "1"}, {{13, 0, -2}, "2"}, {{4, 0, 33}, "3,4"}, {{-14, 0, 15}, "5"}}),
                       2.4, {80, 100}, metal});
    // Has no labels, so its bounds come from the points alone and no badges are drawn.
    entries.push_back({"custom", Prism(), 0.3, {8, 13}, Prism(), 2.2, {80, 95}, wallFill});
    entries.push_back({"lbase", Box(60, 60, 4), 0.2, {7, 11},
                       label(Box(60, 60, 6), {{{0, -30, -5}, "1"}, {{34, 0, 0}, "2"}, {{-34, -30, 3}, "3"}}),
                       1.6, {80, 80}, QColor(120, 120, 120)});

    for (const Entry& e : entries) {
        SaveIcon(objects + e.name + ".png", e.icon, e.fill, e.iconScale, e.iconOrigin);
        SaveInfo(objects + e.name + "_i.png", e.info, e.fill, e.infoScale, e.infoOrigin);
    }

    // Lamp and line: drawn by hand.
    {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter g(&img);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(200, 150, 0), 1));
        // Eight rays, 45 degrees apart, from radius 4 to 7. The disc of radius 3.5 fits inside
        // them.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            g.drawLine(QPointF(8 + 4 * std::cos(a), 8 + 4 * std::sin(a)), QPointF(8 + 7 * std::cos(a), 8 + 7 * std::sin(a)));
        }
        g.setBrush(QColor(255, 240, 60));
        g.setPen(QColor(120, 90, 0));
        g.drawEllipse(QPointF(8, 8), 3.5, 3.5);
        g.end();
        img.save(objects + "lamp.png");

        QImage info(kInfoSize, kInfoSize, QImage::Format_RGB32);
        info.fill(QColor(20, 24, 48));
        QPainter p(&info);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 150, 0), 2));
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            // The centre (64, 44) is the middle of the area above the caption's band, half of
            // kInfoSketchHeight down.
            p.drawLine(QPointF(64 + 16 * std::cos(a), 44 + 16 * std::sin(a)), QPointF(64 + 26 * std::cos(a), 44 + 26 * std::sin(a)));
        }
        p.setBrush(QColor(255, 240, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(64, 44), 11, 11);
        p.setPen(QColor(90, 96, 130));
        p.drawLine(QPointF(4, kInfoSketchHeight + 0.5), QPointF(kInfoSize - 4, kInfoSketchHeight + 0.5));
        p.end();
        info.save(objects + "lamp_i.png");
    }
    {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter g(&img);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(30, 30, 200), 2));
        g.drawLine(QPointF(2, 13), QPointF(14, 3));
        g.setBrush(QColor(30, 30, 200));
        g.drawEllipse(QPointF(2.5, 12.5), 1.5, 1.5);
        g.end();
        img.save(objects + "line.png");

        QImage info(kInfoSize, kInfoSize, QImage::Format_RGB32);
        info.fill(kInfoBackground);
        QPainter p(&info);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(30, 30, 200), 3));
        p.drawLine(QPointF(22, 70), QPointF(104, 26));
        p.setPen(QPen(QColor(0, 120, 0), 2));
        // A cross at (22, 70), where the line starts, with the same 4-pixel arms and green pen as
        // in SaveInfo.
        p.drawLine(QPointF(18, 70), QPointF(26, 70));
        p.drawLine(QPointF(22, 66), QPointF(22, 74));
        QFont f = p.font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        // Painted in the colours of DrawLabels, but at a fixed place and size instead of through
        // BadgeRect.
        const QRectF badge(78, 6, 36, 14);
        p.setPen(QPen(QColor(160, 0, 0), 1));
        p.setBrush(QColor(255, 255, 200));
        p.drawRoundedRect(badge, 4, 4);
        p.drawText(badge, Qt::AlignCenter, QStringLiteral("1,2,3"));
        p.setPen(QColor(200, 204, 216));
        p.drawLine(QPointF(4, kInfoSketchHeight + 0.5), QPointF(kInfoSize - 4, kInfoSketchHeight + 0.5));
        p.end();
        info.save(objects + "line_i.png");
    }

    // Built-in pictures.
    {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter g(&img);
        g.setPen(QColor(90, 90, 90));
        g.setBrush(QColor(235, 235, 235));
        // Without antialiasing, whole coordinates give sharp edges: the outline runs from pixel 1
        // to pixel 14 both ways.
        g.drawRect(1, 1, 13, 13);
        g.setPen(QPen(QColor(200, 30, 30), 2));
        g.drawLine(4, 4, 11, 11);
        g.drawLine(11, 4, 4, 11);
        g.end();
        img.save(images + "NoPicture.png");
    }
    {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter g(&img);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QColor(20, 60, 20));
        g.setBrush(QColor(120, 200, 120));
        g.drawRect(QRectF(1.5, 5.5, 7, 7));
        g.setBrush(QColor(80, 170, 80));
        // Overlaps the first square and is painted later, so it appears in front.
        g.drawRect(QRectF(7.5, 2.5, 7, 7));
        g.setPen(QPen(QColor(20, 60, 20), 1, Qt::DashLine));
        // The frame surrounds both squares; with the brush still set it would paint over them.
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRectF(0.5, 0.5, 15, 15));
        g.end();
        img.save(images + "Group.png");
    }
    return 0;
}
