// Import of the older project formats: fixtures of the formats 1, 5, 9 and 13,
// and every format from 1 to 13 written line by line.
#include "model/projectfile.h"
#include "platform/texts.h"
#include "support/project_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::fixture;

namespace {

// gtest builds a new fixture for each test, so every test starts from its own AppState and TestUi.
// The tests open a file through Open and then compare the document in st and the messages ui
// collected.
class ImportTest : public ::testing::Test {
protected:
    // Objects of a file are looked up in st.cat, so the catalogue must be filled before a test
    // opens anything; tests that need a gap in it spoil an entry afterwards.
    void SetUp() override
    {
        st.ui = &ui;
        ui.watch(st.doc);
        FillCatalog(st.cat);
    }
    QString Fixture(const char* name) const { return ProjectGoldenDir() + QLatin1Char('/') + QLatin1String(name); }
    // OpenProjectFile then, on "import", ImportProjectFile, as the open commands do.
    QString Open(const char* name)
    {
        const QString f = Fixture(name);
        const OpenResult r = OpenProjectFile(st, f);
        // OpenProjectFile recognises an older format and answers Import; the content is taken in
        // by a second call on the same path.
        if (r == OpenResult::Import) {
            EXPECT_TRUE(ImportProjectFile(st, f));
        }
        // The name is that of the first call, so "import" is returned even if the import failed;
        // that failure shows through the EXPECT_TRUE above.
        return uvo::test::ResultName(r);
    }
    AppState st;
    TestUi ui;
};

}  // namespace

TEST_F(ImportTest, Format1)
{
    // Both background settings are changed beforehand to tell what the import touches: BgVisible
    // falls back to false, while BgViewIndex keeps its 1.
    uvo::test::Setup(st).project().BgViewIndex = 1;
    uvo::test::Setup(st).project().BgVisible = true;
    ASSERT_EQ(Open("format01.uvo"), QStringLiteral("import"));
    // 526 once from the reader, once from the import.
    EXPECT_EQ(ui.messages, QStringList({st.text(526), st.text(526)}));
    EXPECT_EQ(ObjectCount(st.doc.scene()), 1);
    const ObjectRecord& o = st.doc.scene().Objects[0];
    EXPECT_EQ(o.TypeNo, TypeNo("cube"));
    EXPECT_EQ(o.SideCount, 2);
    const SideRecord& s = o.Sides[0];
    EXPECT_EQ(s.X1, 0); EXPECT_EQ(s.Y1, 0); EXPECT_EQ(s.X2, 255); EXPECT_EQ(s.Y2, 255);
    EXPECT_TRUE(s.FlipV);
    EXPECT_FALSE(s.Transparent);
    EXPECT_FALSE(s.FlipH);
    EXPECT_EQ(s.TextureFile, QStringLiteral("wall.bmp"));
    EXPECT_EQ(o.Sides[1].TextureFile, QStringLiteral("roof.bmp"));
    EXPECT_TRUE(o.Sides[1].Transparent);
    EXPECT_FALSE(o.RotateToAircraft);
    EXPECT_EQ(o.RX, 0);
    EXPECT_FALSE(st.doc.project().BgVisible);
    EXPECT_EQ(st.doc.project().BgViewIndex, 1);
    EXPECT_FALSE(st.doc.project().FixedScale);
    EXPECT_EQ(st.doc.project().ScaleExponent, 16);
    EXPECT_EQ(st.doc.project().MetresPerUnit, 1.0f);
    EXPECT_TRUE(st.doc.project().ProjectName.isEmpty());
    EXPECT_EQ(st.doc.project().CreationDate.isValid(), true);
    EXPECT_EQ(st.view.ZoomFactor, 1.25);
    EXPECT_EQ(ui.lastCaption, ProductName() + QStringLiteral(" [format01.uvo]"));
    EXPECT_EQ(st.RecentFileTags[0], Fixture("format01.uvo"));
}

TEST_F(ImportTest, Format5)
{
    // Starting from 0 proves that the 2 expected below was set by the import.
    uvo::test::Setup(st).project().BgViewIndex = 0;
    ASSERT_EQ(Open("format05.uvo"), QStringLiteral("import"));
    EXPECT_EQ(ui.messages, QStringList({st.text(526)}));
    ASSERT_EQ(ObjectCount(st.doc.scene()), 2);
    EXPECT_EQ(st.doc.project().BgViewIndex, 2);
    EXPECT_EQ(st.doc.project().BgX, -50);
    const ObjectRecord& cube = st.doc.scene().Objects[0];
    EXPECT_EQ(cube.TypeNo, TypeNo("cube"));
    EXPECT_TRUE(cube.RotateToAircraft);
    EXPECT_TRUE(cube.Crash);
    EXPECT_EQ(cube.Shading, 0);
    const SideRecord& s = cube.Sides[0];
    EXPECT_TRUE(s.FlipV);
    EXPECT_TRUE(s.NightTex);
    EXPECT_EQ(s.Red, 10); EXPECT_EQ(s.Green, 20); EXPECT_EQ(s.Blue, 30); EXPECT_EQ(s.Alpha, 40);
    EXPECT_EQ(s.TextureFile, QStringLiteral("wall.bmp"));
    // A cylinder at Z 100 of height 31: the middle is kept at Z.
    const ObjectRecord& cyl = st.doc.scene().Objects[1];
    EXPECT_EQ(cyl.TypeNo, TypeNo("cylinder"));
    // Half the height is added in whole numbers: 31 / 2 gives 15, and 100 + 15 is 115.
    EXPECT_EQ(cyl.Z, 115);
}

// The oldest formats store the type's number: a type the catalogue refused
// keeps its number, so the later types still read as themselves.
TEST_F(ImportTest, Format5WithARefusedTypeLeavesOnlyItsObjectsOut)
{
    const int cube = TypeNo("cube").toInt();
    // The refused type must come before cylinder. With cube as 1 and cylinder as 5, closing the
    // gap would make the stored 5 mean another type; were cube the later one, the test would prove
    // nothing.
    ASSERT_LT(cube, TypeNo("cylinder").toInt());
    // Type numbers count from 1 and the catalogue's entries from 0, hence the minus one.
    st.cat.Catalog[size_t(cube - 1)].Usable = false;
    ASSERT_EQ(Open("format05.uvo"), QStringLiteral("import"));
    EXPECT_TRUE(ui.messages.contains(QStringLiteral("Object >1 not found!")));
    ASSERT_EQ(ObjectCount(st.doc.scene()), 1);
    EXPECT_EQ(st.doc.scene().Objects[0].TypeNo, TypeNo("cylinder"));
    EXPECT_EQ(st.doc.scene().Objects[0].ObjectName, QStringLiteral("Tank"));
}

TEST_F(ImportTest, Format9)
{
    ASSERT_EQ(Open("format09.uvo"), QStringLiteral("import"));
    ASSERT_EQ(ObjectCount(st.doc.scene()), 3);
    EXPECT_TRUE(st.doc.project().FixedScale);
    EXPECT_EQ(st.doc.project().ScaleExponent, 14);
    EXPECT_FALSE(st.doc.project().NoShadows);
    const ObjectRecord& custom = st.doc.scene().Objects[0];
    EXPECT_EQ(custom.TypeNo, TypeNo("custom"));
    EXPECT_EQ(custom.Z, 5);
    EXPECT_EQ(st.doc.scene().CustomShapes[0].PointCount, 3);
    EXPECT_EQ(st.doc.scene().CustomShapes[0].Pt[12], (Point2D{-6, 7}));
    const ObjectRecord& half = st.doc.scene().Objects[1];
    // The file calls this object hcylinder. The import makes it an ordinary cylinder turned by RX
    // 270, so it needs the cylinder type in the catalogue, as
    // HalfCylinderWithoutCylinderTypeIsLeftOut shows.
    EXPECT_EQ(half.TypeNo, TypeNo("cylinder"));
    EXPECT_EQ(half.RX, 270);
    EXPECT_EQ(half.Z, 100);
    EXPECT_EQ(half.Shading, 1);
    EXPECT_TRUE(half.Spin);
    EXPECT_EQ(half.ZBias, 0);
    const ObjectRecord& cube = st.doc.scene().Objects[2];
    EXPECT_EQ(cube.Sides[0].TextureFile, QStringLiteral("*"));
    EXPECT_EQ(cube.Sides[0].Red, 255);
}

TEST_F(ImportTest, Format13)
{
    ASSERT_EQ(Open("format13.uvo"), QStringLiteral("import"));
    ASSERT_EQ(ObjectCount(st.doc.scene()), 2);
    EXPECT_EQ(st.doc.project().BgViewIndex, 1);
    EXPECT_TRUE(st.doc.project().NoShadows);
    EXPECT_EQ(st.doc.scene().Groups[0].GroupName, QStringLiteral("Old group"));
    EXPECT_TRUE(st.doc.scene().Groups[0].GroupUsed);
    const ObjectRecord& cone = st.doc.scene().Objects[0];
    EXPECT_EQ(cone.TypeNo, TypeNo("cone"));
    EXPECT_EQ(cone.Z, 10 + 25);
    EXPECT_EQ(cone.ZBias, 4);
    EXPECT_EQ(cone.Group, 0);
    EXPECT_EQ(st.doc.scene().Objects[1].ObjectName, QStringLiteral("Lamp"));
}

TEST_F(ImportTest, HalfCylinderWithoutCylinderTypeIsLeftOut)
{
    st.cat.Catalog[4].TypeKey = QStringLiteral("tube");  // no "cylinder" any more
    ASSERT_EQ(Open("format09.uvo"), QStringLiteral("import"));
    // Of the three objects in the file just the half cylinder goes; the import itself still
    // returns true, or Open would report it.
    EXPECT_EQ(ObjectCount(st.doc.scene()), 2);
    EXPECT_TRUE(ui.messages.contains(QStringLiteral("Object >hcylinder not found!")));
}

TEST_F(ImportTest, DamagedOldFileLeavesAnEmptySceneAndNoFileName)
{
    QTemporaryDir tmp;
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(Fixture("format05.uvo"), lines));
    // Six lines go from the end. The start stays whole, so OpenProjectFile still answers import
    // and the damage is met in ImportProjectFile.
    lines = lines.mid(0, lines.size() - 6);
    const QString f = tmp.filePath(QStringLiteral("cut.uvo"));
    ASSERT_TRUE(WriteProject(f, lines));
    ASSERT_EQ(uvo::test::ResultName(OpenProjectFile(st, f)), QStringLiteral("import"));
    // A file name is set by hand so that the failing import has one to clear; otherwise the check
    // for an empty name would pass without proving anything.
    uvo::test::SetFile(st, f);
    EXPECT_FALSE(ImportProjectFile(st, f));
    EXPECT_EQ(ObjectCount(st.doc.scene()), 0);
    EXPECT_TRUE(st.doc.currentFile().isEmpty());
    // Format1 shows a successful import entering the path here; a failed one must not.
    EXPECT_TRUE(st.RecentFileTags[0].isEmpty());
}

namespace {

// A file of an older format written line by line from what that format
// carries: a grouped cube with every flag set and a cylinder standing on Z 100.
QStringList OlderFormatFile(int format)
{
    // Formats from 2 on give their number as three digits after a space, so 5 becomes 005; format
    // 1 has a word in that place.
    QStringList l{QStringLiteral("UV"), QStringLiteral("[Header]"), QStringLiteral("V001000000"),
                  format == 1 ? QStringLiteral(" Kestrova") : QStringLiteral(" %1").arg(format, 3, 10, QLatin1Char('0')),
                  QStringLiteral("S1000"), QStringLiteral("Cold credits"), QStringLiteral("DOld scene")};
    if (format >= 5)
        l << QStringLiteral("Background Image0") << QStringLiteral("BGF") << QStringLiteral("BGX0")
          << QStringLiteral("BGY0") << QStringLiteral("BGW0");
    if (format >= 13) l << QStringLiteral("BGvIndex1");
    if (format >= 8) l << QStringLiteral("FixedScale1") << QStringLiteral(" scale14");
    if (format >= 11) l << QStringLiteral("NoShadows1");
    if (format >= 12) {
        // Groups80 is followed by 81 names: one for slot 0, which the test reads back, and 80
        // blank ones.
        l << QStringLiteral("Groups80") << QStringLiteral("Groupname:Old group");
        for (int g = 1; g <= 80; ++g) l << QStringLiteral("Groupname:");
        l << QStringLiteral("GroupEND");
    }
    // The count must match the number of object calls below.
    l << QStringLiteral("O2") << QStringLiteral("[Objects]");
    const auto object = [&](const char* key, int z, const QString& name, int group, const QStringList& dims) {
        // Up to format 5 the type is written as its number, later as its key, so the cube gives >1
        // or >cube.
        l << QLatin1Char('>') + (format <= 5 ? TypeNo(key) : QString::fromLatin1(key)) << QStringLiteral("X10")
          << QStringLiteral("Y20") << QStringLiteral("Z%1").arg(z) << QLatin1Char('N') + name
          << QStringLiteral("G%1").arg(group) << QStringLiteral("RZ30");
        // Switches are written as -1 when on, and Shaded-1 is read back as Shading 1; ZBias3
        // carries a plain number instead.
        if (format >= 3) l << QStringLiteral("A-1");
        if (format >= 4) l << QStringLiteral("Crash-1");
        if (format >= 7) l << QStringLiteral("Shaded-1");
        if (format >= 9) l << QStringLiteral("Spin-1");
        if (format >= 10) l << QStringLiteral("ZBias3");
        l << QStringLiteral("VC%1").arg(dims.size());
        // The dimensions count from 1 once read: the cube's third value, 50, ends up in Dims[3].
        for (const QString& d : dims) l << QLatin1Char('V') + d;
        l << QStringLiteral("TC1");
        if (format == 1) {
            // Format 1 puts the four corner values, two flags and the file name on one line and
            // has no colours.
            l << QStringLiteral("T00000025525510side.bmp");
        } else {
            // Three digits each for the corner values 0, 0, 255, 255, then the six flags 100101,
            // then 100, 050, 025 and 000 for red, green, blue and alpha; the file name has its own
            // line.
            l << QStringLiteral("T000000255255100101100050025000");
            l << QStringLiteral("Fileside.bmp");
        }
    };
    object("cube", 0, QStringLiteral("House"), 0, {QStringLiteral("100"), QStringLiteral("80"), QStringLiteral("50")});
    object("cylinder", 100, QStringLiteral("Tank"), -1,
           {QStringLiteral("40"), QStringLiteral("40"), QStringLiteral("40"), QStringLiteral("40"),
            QStringLiteral("31"), QStringLiteral("8")});
    l << QStringLiteral("[FileEnd]");
    return l;
}

}  // namespace

// Each older format reads exactly the lines it carries; what it lacks gets
// its default, and the round objects are lifted to their middle.
TEST_F(ImportTest, EveryOlderFormatReadsWhatItCarries)
{
    QTemporaryDir tmp;
    for (int format = 1; format <= 13; ++format) {
        SCOPED_TRACE(format);
        // st lives through all thirteen rounds, so these two values are set anew each time;
        // otherwise a format without such lines would show what the previous round left behind.
        uvo::test::Setup(st).project().BgViewIndex = 0;
        uvo::test::Setup(st).scene().Groups[0].GroupName = QStringLiteral("Kept");
        const QString f = tmp.filePath(QStringLiteral("f%1.uvo").arg(format));
        ASSERT_TRUE(WriteProject(f, OlderFormatFile(format)));
        ASSERT_EQ(uvo::test::ResultName(OpenProjectFile(st, f)), QStringLiteral("import"));
        ASSERT_TRUE(ImportProjectFile(st, f));
        ASSERT_EQ(ObjectCount(st.doc.scene()), 2);

        EXPECT_EQ(st.doc.project().MacroDescription, QStringLiteral("Old scene"));
        // Format 13 reads its own 1, formats 5 to 12 get 2, and older ones keep the 0 set above.
        EXPECT_EQ(st.doc.project().BgViewIndex, format >= 13 ? 1 : format >= 5 ? 2 : 0);
        EXPECT_EQ(st.doc.project().FixedScale, format >= 8);
        EXPECT_EQ(st.doc.project().ScaleExponent, format >= 8 ? 14 : 16);
        EXPECT_EQ(st.doc.project().NoShadows, format >= 11);
        // Group names are kept rather than reset when the file has none, so below format 12 the
        // old name survives.
        EXPECT_EQ(st.doc.scene().Groups[0].GroupName, format >= 12 ? QStringLiteral("Old group") : QStringLiteral("Kept"));

        const ObjectRecord& cube = st.doc.scene().Objects[0];
        EXPECT_EQ(cube.TypeNo, TypeNo("cube"));
        EXPECT_EQ(cube.ObjectName, QStringLiteral("House"));
        EXPECT_EQ(cube.Group, 0);
        EXPECT_EQ(cube.RZ, 30);
        EXPECT_EQ(cube.RX, 0);
        EXPECT_EQ(cube.RotateToAircraft, format >= 3);
        EXPECT_EQ(cube.Crash, format >= 4);
        EXPECT_EQ(cube.Shading, format >= 7 ? 1 : 0);
        EXPECT_EQ(cube.Spin, format >= 9);
        EXPECT_EQ(cube.ZBias, format >= 10 ? 3 : 0);
        EXPECT_EQ(cube.DimCount, 3);
        EXPECT_EQ(cube.Dims[3], 50);

        const SideRecord& s = cube.Sides[0];
        EXPECT_EQ(s.X2, 255);
        EXPECT_FALSE(s.FlipH);
        EXPECT_TRUE(s.FlipV);
        EXPECT_FALSE(s.Transparent);
        EXPECT_EQ(s.TextureFile, QStringLiteral("side.bmp"));
        // Format 1 has just two flags and no colours, so its season and night switches stay off
        // and its colours read as 0.
        EXPECT_EQ(s.SpringTex, format >= 2);
        EXPECT_EQ(s.NightTex, format >= 2);
        EXPECT_FALSE(s.WinterTex);
        EXPECT_EQ(s.Red, format >= 2 ? 100 : 0);
        EXPECT_EQ(s.Blue, format >= 2 ? 25 : 0);

        const ObjectRecord& tank = st.doc.scene().Objects[1];
        EXPECT_EQ(tank.TypeNo, TypeNo("cylinder"));
        EXPECT_EQ(tank.Z, 100 + 15);
        EXPECT_EQ(tank.Group, -1);
    }
}
