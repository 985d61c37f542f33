// Every type of the shipped catalogue exported once: each module has the
// points and polygons its type should have, and every polygon vertex names
// one of the module's own points.
#include "export_test_base.h"

#include "geometry/round.h"
#include "model/catalog_reader.h"
#include "platform/convert.h"
#include "support/recording_ui.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace uvo {
namespace {

// Puts one object of each catalogue type into the scene, exports them all as one API macro and
// parses the text again. Object i has type i + 1 and becomes module i, so the same index leads to
// the catalogue entry, the object and the module text. For each module the points and polygons are
// counted and compared with numbers worked out from the catalogue or, for round types, from the
// segment count. The default dimensions and the custom shapes must be filled in before the export.
TEST(ShippedCatalog, EveryTypeExportsItsPointsAndPolygons)
{
    const QString program = QStringLiteral(UVO_PROGRAM_DIR);
    if (!QFileInfo::exists(program + QStringLiteral("/data/uvoobj.dat")))
        GTEST_SKIP() << "the catalogue data file is built with the program data";
    QLocale::setDefault(QLocale::c());
    test::RecordingUi ui;
    AppState st;
    st.ui = &ui;
    ui.watch(st.doc);
    st.AppPath = program;
    ASSERT_TRUE(OpenCatalog(st));
    ObjFileRead(st);
    const int types = st.cat.ObjTypeCount;
    ASSERT_GT(types, 0);
    // The loops below use the type number as an index into the scene's objects, so the catalogue
    // may not hold more types than there are slots.
    ASSERT_LE(types, kMaxObjects);
    st.opts.MinimizeMacroCode = false;
    uvo::test::Setup(st).project().NoVectorJump = true;
    for (int i = 0; i < types; ++i) {
        ObjectRecord& o = uvo::test::Setup(st).scene().Objects[i];
        o = ObjectRecord{};
        o.InUse = true;
        // TypeNo is a text that counts from 1, while i counts from 0.
        o.TypeNo = QString::number(i + 1);
        o.ObjectName = QStringLiteral("T%1").arg(i);
        o.DimCount = Int16(ReadDimensionDefaults(st, i, o.Dims));
        for (SideRecord& s : o.Sides) {
            s.TextureFile = QStringLiteral("*");
            s.Red = 100;
        }
        CustomShape& cs = uvo::test::Setup(st).scene().CustomShapes[i];
        cs.PointCount = 4;
        cs.ShapeHeight = 20;
        const Point2D ring[4] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
        // The shape has two rings, which start at index 0 and at index 10. Both get the same
        // square, so a custom object becomes a straight block with 2 * 4 = 8 points.
        for (int k = 0; k < 4; ++k) cs.Pt[k] = cs.Pt[10 + k] = ring[k];
    }
    QTemporaryDir tmp;
    const QString text = BuildMacroText(st, tmp.path() + QStringLiteral("/all.api"), MacroKind::Api, TestStamp());
    ASSERT_FALSE(text.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();

    for (int i = 0; i < types; ++i) {
        const CatalogEntry& e = st.cat.Catalog[i];
        const QString key = e.TypeKey.toLower();
        // The line breaks on both sides make the label match a whole line only, so ":Module10" is
        // not found inside a longer number such as ":Module100".
        const QString label = QStringLiteral("\r\n:Module") + FormatZeros(i, 2) + kCrLf;
        const qsizetype at = text.indexOf(label);
        // Lamps and lines get no module of their own, so their label must be missing.
        if (key == QLatin1String("lamp") || key == QLatin1String("line")) {
            EXPECT_LT(at, 0) << key.toStdString();
            continue;
        }
        ASSERT_GE(at, 0) << key.toStdString();
        const qsizetype end = text.indexOf(QStringLiteral("\r\nReturn\r\n"), at);
        const QStringList lines = text.mid(at, end - at).split(kCrLf);
        int start = -1, points = 0, polys = 0;
        bool inPoints = false;
        for (const QString& l : lines) {
            if (l.startsWith(QStringLiteral("Points( ")) || l.startsWith(QStringLiteral("VecPoints( a "))) {
                // The last word of the header is the number of the module's first point, as the 0
                // in "VecPoints( a 0".
                start = l.section(QLatin1Char(' '), -1).toInt();
                inPoints = true;
            } else if (inPoints && l == QLatin1String(")")) {
                inPoints = false;
            } else if (inPoints) {
                // Each line between the header and the closing bracket is one point.
                ++points;
            } else if (l.contains(QStringLiteral("Poly( "))) {
                ++polys;
                const QString body = l.mid(l.indexOf(QStringLiteral("Poly( ")) + 6);
                const QString verts = body.left(body.indexOf(QStringLiteral(" )")));
                const QStringList parts = verts.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                // The vertices are the numbers at the end; a round type's
                // shade code and four area numbers come first.
                const int prefix = !IsRoundTypeKey(key) ? 1 : key == QLatin1String("hcylinder") ? 6 : 5;
                // The first words are skipped because they are not vertices: "abL" and four area
                // numbers make 5, the second "L" of the half cylinder makes 6, and other types
                // have one word only.
                for (int k = prefix; k < parts.size(); ++k) {
                    bool ok = false;
                    const int v = parts[k].toInt(&ok);
                    EXPECT_TRUE(ok) << key.toStdString() << ": " << l.toStdString();
                    EXPECT_GE(v, start) << key.toStdString() << ": " << l.toStdString();
                    // The point list comes before the polygons, so points is already complete
                    // here. With start 10 and 8 points, the vertices 10 to 17 are valid.
                    EXPECT_LT(v, start + points) << key.toStdString() << ": " << l.toStdString();
                }
            }
        }
        int wantPoints = e.NumPoints, wantPolys = 0;
        if (IsRoundTypeKey(key)) {
            const ObjectRecord& o = st.doc.scene().Objects[i];
            // A custom shape takes its segment count from the four corners set above, other round
            // types from their sixth dimension.
            const int g = key == QLatin1String("custom") ? 4 : o.Dims[6];
            wantPoints = key == QLatin1String("cone") ? g + 1 : 2 * g;
            // Each face counts twice, outside and inside. A cone of 8 segments has 9 points and 2
            // * 9 = 18 polygons, a cylinder of 16 has 32 points and 2 * 18 = 36.
            wantPolys = 2 * (key == QLatin1String("cone") ? g + 1 : g + 2);
        } else {
            ObjFileRecord rec;
            // The record number counts from 1 and read() from 0. The record holds the number of
            // polygons as text.
            ASSERT_TRUE(st.cat.ObjFile.read(e.PolygonRecordNo - 1, rec));
            const int n = rec.value().toInt();
            // Counts the drawing positions 0 to n - 1 that at least one of the first n polygons
            // occupies. The break makes two polygons with the same Order count once, and an Order
            // outside the range is not counted: with n = 3 and orders 0, 0, 2 the result is 2.
            for (int k = 0; k < n; ++k)
                for (int j = 0; j < n; ++j)
                    if (e.Polygons[j].Order == k) {
                        ++wantPolys;
                        break;
                    }
        }
        EXPECT_EQ(points, wantPoints) << key.toStdString();
        EXPECT_EQ(polys, wantPolys) << key.toStdString();
        // Without this check a type with no polygons in both the catalogue and the text would
        // pass.
        EXPECT_GT(polys, 0) << key.toStdString();
    }
}

}  // namespace
}  // namespace uvo
