// A small object catalogue written as a real catalogue data file and texts
// file, and a scene that uses every kind of object the macro export knows.
// Header only, so that the benchmark can use it without GoogleTest.
#pragma once

#include "doc_setup.h"
#include "model/appstate.h"
#include "model/catalog_reader.h"
#include "platform/fileio.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace uvo::exportfixture {

// Records of the catalogue data file: 8-character key, 12-character value.
class RecordWriter {
public:
    // Pads or cuts both parts so that a record is exactly 20 bytes, with no separator or line end
    // between records. The third argument of leftJustified does the cutting: the value
    // "cylinder_i.png" has 14 characters and is stored as "cylinder_i.p", while "cylinder.png"
    // just fits.
    void add(const QString& key, const QString& value)
    {
        data_ += key.leftJustified(8, QLatin1Char(' '), true).toLatin1();
        data_ += value.leftJustified(12, QLatin1Char(' '), true).toLatin1();
    }
    void add(const QString& key, int value) { add(key, QString::number(value)); }
    // A point formula: sign, dimension index (0-based), percentage.
    void formula(bool negative, int dim, int percent)
    {
        // The index is padded to two digits and the percentage to three, so the fields keep their
        // columns: formula(true, 0, 50) gives "- 00 050", which is 8 of the 12 characters.
        add(QStringLiteral("f"), QStringLiteral("%1 %2 %3")
                                     .arg(negative ? QStringLiteral("-") : QStringLiteral("+"))
                                     .arg(dim, 2, 10, QLatin1Char('0'))
                                     .arg(percent, 3, 10, QLatin1Char('0')));
    }
    const QByteArray& data() const { return data_; }

private:
    // Records in the order of the add calls. That order is the file's structure, since a count
    // record is followed by the items it counts.
    QByteArray data_;
};

// One object type of the fixture, the common source for the data file (CatalogData) and the texts
// file (CatalogTexts). Both walk the same list, so the two files describe the same types in the
// same order.
struct FixtureType {
    QString key;
    QList<int> defaults;                 // dimension defaults
    // Written as it stands and not derived from sideNames: the cylinder has 2 here but 18 side
    // names.
    int textures = 0;
    // points: per point three (negative, dim, percent) formulas
    QList<std::array<std::array<int, 3>, 3>> points;
    // One polygon of the type. Its pts are 0-based indices into points, written after their count.
    // The aggregate initialisers in FixtureTypes depend on the order of these fields.
    struct Poly {
        int side;
        QString corner;
        bool orientation;
        QList<int> pts;
        int display;
        int order;
    };
    QList<Poly> polys;
    QStringList sideNames;
};

// Builds one point from its x, y and z formulas. The first number of each triple is a flag, not a
// sign: 1 means negative, 0 positive.
inline std::array<std::array<int, 3>, 3> P(int nx, int dx, int px, int ny, int dy, int py, int nz, int dz, int pz)
{
    return {{{nx, dx, px}, {ny, dy, py}, {nz, dz, pz}}};
}

// The order of the list gives the order of the types in both files. Scene code finds a type by its
// key, so a new type may go anywhere, but the key must stay unique.
inline QList<FixtureType> FixtureTypes()
{
    QList<FixtureType> t;
    FixtureType cube;
    cube.key = QStringLiteral("cube");
    cube.defaults = {40, 40, 40};
    cube.textures = 6;
    // Points 0 to 3 are the bottom corners and 4 to 7 the top ones above them, differing only in
    // the height percentage, 0 or 100. With the defaults of 40 the first point is at (-20, -20, 0)
    // and point 4 at (-20, -20, 40).
    cube.points = {P(1, 0, 50, 1, 1, 50, 0, 2, 0), P(0, 0, 50, 1, 1, 50, 0, 2, 0), P(0, 0, 50, 0, 1, 50, 0, 2, 0),
                   P(1, 0, 50, 0, 1, 50, 0, 2, 0), P(1, 0, 50, 1, 1, 50, 0, 2, 100),
                   P(0, 0, 50, 1, 1, 50, 0, 2, 100), P(0, 0, 50, 0, 1, 50, 0, 2, 100),
                   P(1, 0, 50, 0, 1, 50, 0, 2, 100)};
    // Sides follow the order of sideNames. The bottom, side 5, is the one polygon with display 0,
    // and the last two order values are swapped: the top has 5 and the bottom 4.
    cube.polys = {{0, "a/xnzn", true, {0, 4, 5, 1}, 1, 0}, {1, "a/ynzn", true, {1, 5, 6, 2}, 1, 1},
                  {2, "a/xszn", true, {2, 6, 7, 3}, 1, 2}, {3, "a/yszn", true, {3, 7, 4, 0}, 1, 3},
                  {4, "a/xnys", true, {4, 7, 6, 5}, 1, 5}, {5, "a/xnyn", true, {0, 1, 2, 3}, 0, 4}};
    cube.sideNames = {"South", "East", "North", "West", "Top", "Bottom"};
    t << cube;

    FixtureType cyl;
    cyl.key = QStringLiteral("cylinder");
    cyl.defaults = {20, 20, 20, 20, 40, 8};
    cyl.textures = 2;
    cyl.polys = {{0, "a/xnyn", true, {0, 1, 2}, 1, 0}, {1, "a/xnyn", true, {0, 1, 2}, 1, 1}};
    // Two caps and 16 walls: k = 2 gives "Side 1" and k = 17 gives "Side 16". The cone has one
    // cap, so there the wall number is k itself.
    for (int k = 0; k < 18; ++k) cyl.sideNames << (k == 0 ? QStringLiteral("Top") : k == 1 ? QStringLiteral("Bottom") : QStringLiteral("Side %1").arg(k - 1));
    t << cyl;

    FixtureType cone;
    cone.key = QStringLiteral("cone");
    cone.defaults = {20, 20, 0, 0, 40, 8};
    cone.textures = 1;
    cone.polys = {{0, "a/xnyn", true, {0, 1, 2}, 1, 0}};
    for (int k = 0; k < 17; ++k) cone.sideNames << (k == 0 ? QStringLiteral("Base") : QStringLiteral("Side %1").arg(k));
    t << cone;

    FixtureType custom;
    custom.key = QStringLiteral("custom");
    custom.textures = 2;
    custom.polys = {{0, "a/xnyn", true, {0, 1, 2}, 1, 0}, {1, "a/xnyn", true, {0, 1, 2}, 1, 1}};
    // Two caps and ten walls, "Wall 1" to "Wall 10".
    for (int k = 0; k < 12; ++k) custom.sideNames << (k == 0 ? QStringLiteral("Top") : k == 1 ? QStringLiteral("Bottom") : QStringLiteral("Wall %1").arg(k - 1));
    t << custom;

    // The lamp and the line have values only. Their texture, point and polygon counts are still
    // written, as 0.
    FixtureType lamp;
    lamp.key = QStringLiteral("lamp");
    lamp.defaults = {255, 255, 255, 0, 0, 0};
    t << lamp;

    FixtureType line;
    line.key = QStringLiteral("line");
    line.defaults = {0, 0, 20, 255, 255, 255};
    t << line;

    FixtureType lbase;
    lbase.key = QStringLiteral("lbase");
    lbase.defaults = {40, 40};
    lbase.textures = 1;
    // The type has just two dimensions, so the height formula borrows dimension 0 at 0 percent,
    // which keeps the surface at height 0.
    lbase.points = {P(1, 0, 50, 1, 1, 50, 0, 0, 0), P(0, 0, 50, 1, 1, 50, 0, 0, 0), P(0, 0, 50, 0, 1, 50, 0, 0, 0),
                    P(1, 0, 50, 0, 1, 50, 0, 0, 0)};
    lbase.polys = {{0, "a/xnys", true, {3, 2, 1, 0}, 1, 0}};
    lbase.sideNames = {"Surface"};
    t << lbase;
    return t;
}

// Turns the types into the bytes of the data file. Each count must match the number of items after
// it, so the counts are taken from the lists themselves.
inline QByteArray CatalogData(const QList<FixtureType>& types)
{
    RecordWriter w;
    w.add(QStringLiteral("version"), 3);
    for (const FixtureType& t : types) {
        w.add(QStringLiteral("object"), t.key);
        w.add(QStringLiteral("name"), t.key);
        w.add(QStringLiteral("tip"), t.key);
        w.add(QStringLiteral("icon"), t.key + QStringLiteral(".png"));
        w.add(QStringLiteral("help"), t.key + QStringLiteral(".htm"));
        w.add(QStringLiteral("info"), t.key + QStringLiteral("_i.png"));
        w.add(QStringLiteral("values"), int(t.defaults.size()));
        for (int d : t.defaults) {
            // The label stays blank here; the texts file supplies "Value 1", "Value 2" and so on.
            w.add(QStringLiteral("label"), QString());
            w.add(QStringLiteral("default"), d);
        }
        w.add(QStringLiteral("textures"), t.textures);
        w.add(QStringLiteral("points"), int(t.points.size()));
        // Three formula records for each point, x then y then z, although the count above is of
        // points: the cube announces 8 and writes 24.
        for (const auto& p : t.points)
            for (const auto& f : p) w.formula(f[0] != 0, f[1], f[2]);
        w.add(QStringLiteral("polygon"), int(t.polys.size()));
        for (const auto& p : t.polys) {
            w.add(QStringLiteral("texture"), p.side);
            w.add(QStringLiteral("corner"), p.corner);
            w.add(QStringLiteral("orient"), p.orientation ? QStringLiteral("True") : QStringLiteral("False"));
            w.add(QStringLiteral("count"), int(p.pts.size()));
            for (int v : p.pts) w.add(QStringLiteral("pt"), v);
            w.add(QStringLiteral("display"), p.display);
            w.add(QStringLiteral("order"), p.order);
        }
        // Closes each type, also one that has no polygons.
        w.add(QStringLiteral("end"), QStringLiteral("polyend"));
    }
    w.add(QStringLiteral("end"), QStringLiteral("EOF"));
    return w.data();
}

// Builds one block per type, opened by its key in brackets. Nothing closes the <textures> list:
// the next block or the end of the file follows the last side name.
inline QStringList CatalogTexts(const QList<FixtureType>& types)
{
    QStringList l;
    for (const FixtureType& t : types) {
        l << QStringLiteral("[") + t.key + QStringLiteral("]") << QStringLiteral("<data>") << t.key
          << QStringLiteral("New ") + t.key << QStringLiteral("<values>");
        for (int k = 0; k < t.defaults.size(); ++k) l << QStringLiteral("Value %1").arg(k + 1);
        l << QStringLiteral("<hints>") << QStringLiteral("hint") << QStringLiteral("</hints>")
          << QStringLiteral("<textures>");
        l << t.sideNames;
    }
    return l;
}

// Writes data/uvoobj.dat and data/uvoobjstrings.e.dat into `programDir`,
// opens and reads them into st (English texts).
inline bool LoadFixtureCatalog(AppState& st, const QString& programDir)
{
    QDir().mkpath(programDir + QStringLiteral("/data"));
    const QList<FixtureType> types = FixtureTypes();
    QFile f(programDir + QStringLiteral("/data/uvoobj.dat"));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(CatalogData(types));
    // Closed before the catalogue is opened below, so that buffered bytes have reached the file.
    f.close();
    if (!WriteFileAtomic(programDir + QStringLiteral("/data/uvoobjstrings.e.dat"), JoinCrLf(CatalogTexts(types)).value()))
        return false;
    // The folder and language must be set before OpenCatalog, which is given nothing but the
    // state.
    st.AppPath = programDir;
    st.LanguageOffset = 1000;
    if (!OpenCatalog(st)) return false;
    ObjFileRead(st);
    // Also reports failure when the reader found a different number of types than were written.
    return st.cat.ObjTypeCount == types.size();
}

inline QString TypeNo(const AppState& st, const char* key)
{
    // Looks the key up in the loaded catalogue, so LoadFixtureCatalog has to run before objects
    // are added.
    return QString::number(FindTypeNumber(st.cat, QString::fromLatin1(key)));
}

// Lays out one object in the given slot and returns the document's own record, so the caller can
// go on setting sides and flags in place.
inline ObjectRecord& Add(AppState& st, int slot, const char* key, const QString& name, int x, int y, int z,
                         QList<int> dims)
{
    // The edit scope ends with this statement, while the reference stays bound to the record in
    // the scene.
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[slot];
    // Clears whatever the slot held, so that flags and sides not set afterwards have their
    // defaults.
    o = ObjectRecord{};
    o.TypeNo = TypeNo(st, key);
    o.ObjectName = name;
    o.InUse = true;
    o.PointsDirty = true;
    o.X = Int16(x);
    o.Y = Int16(y);
    o.Z = Int16(z);
    o.DimCount = Int16(dims.size());
    // Dims is used from index 1, whereas formulas count dimensions from 0: {40, 30, 20} fills
    // Dims[1] to Dims[3], and formula index 0 means Dims[1].
    for (int k = 0; k < dims.size(); ++k) o.Dims[k + 1] = Int16(dims[k]);
    return o;
}

// Makes a side plain coloured: "*" stands in place of a file name. Components are expected in 0 to
// 255.
inline void Colour(SideRecord& s, int r, int g, int b)
{
    s.TextureFile = QStringLiteral("*");
    s.Red = Byte(r);
    s.Green = Byte(g);
    s.Blue = Byte(b);
}

// Sets the picture and its rectangle only. Flip, winter, night and transparency flags are left as
// they are.
inline void Texture(SideRecord& s, const QString& file, int x1, int y1, int x2, int y2)
{
    s.TextureFile = file;
    s.X1 = Int16(x1);
    s.Y1 = Int16(y1);
    s.X2 = Int16(x2);
    s.Y2 = Int16(y2);
}

// The scene of the golden files. Texture folder 0 holds wall_WI.bmp (and
// no night map), so LoadBitmap keeps the winter flag and clears the night flag.
inline void BuildScene(AppState& st)
{
    ProjectHeader& pr = uvo::test::Setup(st).project();
    pr.MacroDescription.clear();
    // A fixed date, so that the header does not change with the day of the run.
    pr.CreationDate = QDate(2001, 3, 5);
    pr.ProjectName = QStringLiteral("Harbour");
    pr.DesignerName = QStringLiteral("Ann Designer");
    pr.FixedScale = true;
    pr.ScaleExponent = 14;
    pr.MetresPerUnit = 0.25f;
    pr.DefScale = 0.5f;
    pr.ScmType = QStringLiteral("Building");
    pr.CityBuilderColor = RGBBytes{10, 20, 30, 0};

    ObjectRecord& box = Add(st, 0, "cube", QStringLiteral("Red box"), 0, 0, 0, {40, 30, 20});
    box.Crash = true;
    box.ZBias = 2;
    // Green differs from side to side, 0 to 40, so an exchange of sides would show. Side 5, the
    // bottom, stays unset.
    for (int s = 0; s < 5; ++s) Colour(box.Sides[s], 200, 10 * s, 10);

    ObjectRecord& house = Add(st, 1, "cube", QStringLiteral("House"), 50, -30, 0, {30, 20, 25});
    house.RZ = 90;
    house.Shading = 1;
    for (int s = 0; s < 4; ++s) Texture(house.Sides[s], QStringLiteral("wall.bmp"), 0, 0, 127, 255);
    house.Sides[0].WinterTex = true;
    house.Sides[0].NightTex = true;
    house.Sides[2].Transparent = true;
    house.Sides[2].WinterTex = true;
    house.Sides[2].NightTex = true;
    Texture(house.Sides[4], QStringLiteral("roof.bmp"), 10, 20, 200, 100);
    house.Sides[4].FlipH = true;
    house.Sides[4].FlipV = true;

    ObjectRecord& tank = Add(st, 2, "cylinder", QStringLiteral("Tank"), -60, 40, 0, {20, 20, 16, 16, 30, 8});
    Colour(tank.Sides[0], 90, 90, 90);
    // The last dimension gives 8 segments, so the walls are sides 2 to 9, after the two caps.
    for (int s = 2; s < 10; ++s) Texture(tank.Sides[s], QStringLiteral("tank.bmp"), 0, 0, 255, 255);
    tank.Sides[3].FlipV = true;

    ObjectRecord& spire = Add(st, 3, "cone", QStringLiteral("Spire"), 0, 0, 20, {10, 10, 0, 0, 30, 6});
    spire.Shading = 1;
    spire.ZBias = 1;
    // One base and six walls, from the last dimension of 6.
    for (int s = 0; s < 7; ++s) Colour(spire.Sides[s], 0, 100, 0);

    ObjectRecord& prism = Add(st, 4, "custom", QStringLiteral("Prism"), 20, 20, 5, {});
    // The outline is kept apart from the object, under the same slot number, so this index must
    // follow the one passed to Add.
    CustomShape& cs = uvo::test::Setup(st).scene().CustomShapes[4];
    cs.PointCount = 3;
    cs.ShapeHeight = 10;
    cs.Pt[0] = {-10, -10};
    cs.Pt[1] = {10, -10};
    cs.Pt[2] = {0, 10};
    // The top ring starts at index 10, however few corners are used. It is half the size of the
    // base, so the walls slope inwards.
    cs.Pt[10] = {-5, -5};
    cs.Pt[11] = {5, -5};
    cs.Pt[12] = {0, 5};
    // Two caps and three walls, one for each corner.
    for (int s = 0; s < 5; ++s) Texture(prism.Sides[s], QStringLiteral("stone.bmp"), 0, 0, 63, 63);

    Add(st, 5, "lamp", QStringLiteral("Beacon"), 10, 10, 30, {255, 0, 0, 1, 2, 0});
    Add(st, 6, "line", QStringLiteral("Antenna"), 0, 0, 20, {0, 0, 15, 255, 255, 255});
    ObjectRecord& pad = Add(st, 7, "lbase", QStringLiteral("Pad"), 100, -80, 0, {40, 40});
    Texture(pad.Sides[0], QStringLiteral("pad.bmp"), 0, 0, 255, 255);

    // The same house once more somewhere else: shares the first one's module.
    ObjectRecord& copy = uvo::test::Setup(st).scene().Objects[8];
    // Copied only once the house is complete, so that just the name and position differ. The house
    // reference must still be valid after the later Add calls.
    copy = house;
    copy.ObjectName = QStringLiteral("House 2");
    copy.X = -50;
    copy.Y = 30;

    ObjectRecord& sign = Add(st, 9, "cube", QStringLiteral("Sign"), 30, 60, 0, {10, 2, 8});
    sign.RotateToAircraft = true;
    sign.RZ = 300;
    Texture(sign.Sides[0], QStringLiteral("sign.bmp"), 0, 0, 255, 127);

    // Lies far out at X 1200; the other objects stay within 100 of the origin in X.
    ObjectRecord& wheel = Add(st, 10, "cube", QStringLiteral("Wheel"), 1200, 5, 0, {6, 6, 6});
    wheel.Spin = true;
    Colour(wheel.Sides[4], 1, 2, 3);

    // Side counts and names as the project reader and the texture dialog leave them.
    for (int i = 0; i < ObjectCount(st.doc.scene()); ++i) LoadSideNames(st, i);
}

}  // namespace uvo::exportfixture
