// Edge cases of the macro writer and its generators.
#include "export_test_base.h"

#include "model/texvariants.h"
#include "support/recording_ui.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <set>

namespace uvo {
namespace {

// Takes the macro export through its edge cases, starting from the scene of ExportTest.
// BuildMacroText returns the text and SaveMacro also writes the file and reports to the window,
// while the later tests call single generators such as ScasmCallLine or ScasmTexPoly on a
// MacroContext. The context holds its own copies of the objects, so a test that changes an object
// after creating it goes through c.obj. Project settings still act when they are changed later
// through Setup. An export can also change the document, which is why several tests set a value
// again between two builds.
class EdgeTest : public ExportTest {
protected:
    // The file name is x.api for every kind; the kind argument picks the layout. Nothing is
    // written to disk here, but the document may be corrected and may get a default description
    // from the file name.
    QString build(MacroKind kind = MacroKind::Api) { return BuildMacroText(st, out(QStringLiteral("x.api")), kind, TestStamp()); }
    void clearScene()
    {
        // Slots are marked free and the list keeps its length, so tests can fill any slot by its
        // number afterwards.
        for (auto& o : uvo::test::Setup(st).scene().Objects) o.InUse = false;
    }
};

// The export corrects the document in one step before it writes (a season
// or night bitmap whose file is missing is switched off), so an unchanged
// scene gives the same text at every export of every kind, the minimising
// sees the sides the modules write, and the ";textures" header names exactly
// the bitmaps that the same export loads.
TEST_F(EdgeTest, AnUnchangedSceneGivesTheSameTextAtEveryExportAndTexturesNamesWhatItLoads)
{
    uvo::test::Setup(st).project().UseLoadBitmap = true;
    st.opts.MinimizeMacroCode = true;
    // The kinds alternate so that a correction made by one export would show up as a difference in
    // the next one, also across kinds.
    const QString api = build(MacroKind::Api);
    const QString asd = build(MacroKind::Asd);
    EXPECT_EQ(build(MacroKind::Api), api);
    EXPECT_EQ(build(MacroKind::Asd), asd);
    EXPECT_EQ(build(MacroKind::Api), api);

    const QStringList lines = api.split(QStringLiteral("\r\n"));
    QString header;
    // 10 is the length of ";textures " with its space, so header holds the bare list of names.
    for (const QString& l : lines)
        if (l.startsWith(QStringLiteral(";textures "))) header = l.mid(10);
    ASSERT_FALSE(header.isEmpty());
    // What the LoadBitmap lines load: the file and the variants of its letters.
    QStringList loaded;
    // Group 1 takes the variant letters and group 2 the file. "LoadBitmap( 0 L6 EF 0 0 0 wall.bmp
    // )" gives "L" and "wall.bmp", which stand for wall.bmp and wall_lm.bmp in the loaded list.
    const QRegularExpression load(QStringLiteral("^LoadBitmap\\( 0 ([WFSL]*)6 EF 0 0 0 (\\S+) \\)$"));
    for (const QString& l : lines) {
        const QRegularExpressionMatch m = load.match(l);
        if (!m.hasMatch()) continue;
        const QString file = m.captured(2), base = file.left(file.lastIndexOf(QLatin1Char('.')));
        const QString ext = file.mid(base.size());
        loaded << file.toLower();
        const QString letters = m.captured(1);
        if (letters.contains(QLatin1Char('W'))) loaded << (base + QStringLiteral("_WI") + ext).toLower();
        if (letters.contains(QLatin1Char('F'))) loaded << (base + QStringLiteral("_FA") + ext).toLower();
        if (letters.contains(QLatin1Char('S'))) loaded << (base + QStringLiteral("_SP") + ext).toLower();
        if (letters.contains(QLatin1Char('L'))) loaded << (base + QStringLiteral("_LM") + ext).toLower();
    }
    // Empty parts are dropped because a comma may follow the last name too.
    const QStringList named = header.split(QLatin1Char(','), Qt::SkipEmptyParts);
    ASSERT_FALSE(named.isEmpty());
    // Both directions are needed: this loop finds names that no line loads, the next one finds
    // loaded files that the header leaves out.
    for (const QString& f : named) EXPECT_TRUE(loaded.contains(f.toLower())) << f.toStdString();
    for (const QString& f : loaded) EXPECT_TRUE(named.contains(f, Qt::CaseInsensitive)) << f.toStdString();
}

TEST_F(EdgeTest, EmptySceneOnlyReportsNothingToSave)
{
    clearScene();
    // A known old value shows that a refused export leaves LastMacroFile as it was.
    st.exp.LastMacroFile = QStringLiteral("old.api");
    EXPECT_FALSE(SaveMacro(st, out(QStringLiteral("e.api")), MacroKind::Api, TestStamp()));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], QStringLiteral("Nothing to save :-("));
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("e.api"))));
    EXPECT_EQ(st.exp.LastMacroFile, QStringLiteral("old.api"));
}

TEST_F(EdgeTest, MissingFolderIsReportedFirst)
{
    // The scene is empty as well, so two reasons to refuse are present. The single message about
    // the path shows that the folder is checked before the scene.
    clearScene();
    const QString f = root + QStringLiteral("/nowhere/e.api");
    EXPECT_FALSE(SaveMacro(st, f, MacroKind::Api, TestStamp()));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], QStringLiteral("Path ") + f + QStringLiteral(" not found"));
    // A bare file name (empty folder setting) has no folder either.
    ui.messages.clear();
    EXPECT_FALSE(SaveMacro(st, QStringLiteral("bare.api"), MacroKind::Api, TestStamp()));
    EXPECT_EQ(ui.messages.value(0), QStringLiteral("Path bare.api not found"));
}

TEST_F(EdgeTest, EmptyDescriptionBecomesBaseNameInEveryKind)
{
    const struct { MacroKind kind; const char* line; } cases[] = {
        {MacroKind::Api, ";macrodesc harbour (UVO)"},
        {MacroKind::Asd, ";Name=harbour (UVO), Type="},
        {MacroKind::CityBuilder, "ObjName = harbour (UVO)"}};
    for (const auto& c : cases) {
        // Cleared in each round, since an export stores the description it derives and the next
        // kind would otherwise find it filled.
        uvo::test::Setup(st).project().MacroDescription.clear();
        const QString t = BuildMacroText(st, out(QStringLiteral("harbour.api")), c.kind, TestStamp());
        EXPECT_TRUE(t.contains(QString::fromLatin1(c.line))) << int(c.kind);
        EXPECT_EQ(st.doc.project().MacroDescription, QStringLiteral("harbour (UVO)"));
    }
}

TEST_F(EdgeTest, FixedScaleSetsDefaultScaleToOne)
{
    // The fixture scene starts with a fixed scale, under which the 0.5 is replaced by 1 in the
    // text and in the document.
    uvo::test::Setup(st).project().DefScale = 0.5f;
    const QString t = build();
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n;defaultscale  1\r\n")));
    EXPECT_EQ(st.doc.project().DefScale, 1.0f);
    uvo::test::Setup(st).project().FixedScale = false;
    // Set again because the build above has overwritten it with 1. Without a fixed scale the value
    // is kept and written without a leading zero.
    uvo::test::Setup(st).project().DefScale = 0.5f;
    EXPECT_TRUE(build().contains(QStringLiteral(";defaultscale  .5\r\n")));
}

TEST_F(EdgeTest, RotateToAircraftHeadingIsRestored)
{
    ObjectRecord& sign = uvo::test::Setup(st).scene().Objects[9];
    ASSERT_EQ(sign.RZ, 300);
    const QString t = build();
    EXPECT_EQ(sign.RZ, 300);
    // 300 + 180 is 480 and is not brought back below 360. RZ itself has its old value again, while
    // the points keep the turned angle and are flagged dirty.
    EXPECT_EQ(sign.PointsRotation, 480);  // the module's points were turned by RZ + 180
    EXPECT_TRUE(sign.PointsDirty);
    // The call carries neither 300 nor 480, as the turn already lies in the points of the module.
    EXPECT_TRUE(t.contains(QStringLiteral("  RotateToAircraft( :Module09   30    0   60 0 0 1 0 0 0 ) ;")));
}

TEST_F(EdgeTest, AsdLandingBaseUsesAsdParameters)
{
    const QString api = build(MacroKind::Api);
    const QString asd = build(MacroKind::Asd);
    // Comparing from EndA onwards leaves out the parameters used earlier in the text, so the
    // checks for missing %10 and %11 concern the closing part alone.
    const QString apiTail = api.mid(api.indexOf(QStringLiteral("\r\nEndA\r\n")));
    const QString asdTail = asd.mid(asd.indexOf(QStringLiteral("\r\nEndA\r\n")));
    EXPECT_TRUE(apiTail.contains(QStringLiteral("  RefPoint(  2  :  %4 %1 %2 v1=  %10 E=  %11 )")));
    // The same line takes its two values from %6 and %8 in an Asd macro, where an Api macro uses
    // %10 and %11.
    EXPECT_TRUE(asdTail.contains(QStringLiteral("  RefPoint(  2  :  %4 %1 %2 v1=  %6 E=  %8 )")));
    EXPECT_TRUE(asdTail.contains(QStringLiteral("SetElevation( [%8+0] )")));
    EXPECT_FALSE(asdTail.contains(QStringLiteral("%11")));
    EXPECT_FALSE(asdTail.contains(QStringLiteral("%10")));
    EXPECT_TRUE(st.exp.UsedLandingBase);
    // CityBuilder objects carry no landing base and no crash boxes.
    const QString cb = build(MacroKind::CityBuilder);
    EXPECT_FALSE(cb.contains(QStringLiteral("Area16")));
    EXPECT_FALSE(cb.contains(QStringLiteral("MonitorTr")));
    // The flags describe the latest export: an Api export of the fixture scene sets this one, and
    // the CityBuilder export leaves it false.
    EXPECT_FALSE(st.exp.UsedCrashControl);
}

TEST_F(EdgeTest, WrittenFileEndsWithAnExtraLineEndAndSetsTheExportState)
{
    const QString f = out(QStringLiteral("harbour.api"));
    ASSERT_TRUE(SaveMacro(st, f, MacroKind::Api, TestStamp()));
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    // Three of the four line ends belong to the built text and the last is added on writing; the
    // comparison in the test of the second export relies on the same extra line end.
    EXPECT_TRUE(raw.endsWith("End16\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(st.exp.LastMacroFile, f);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("..."));
    EXPECT_EQ(ui.lastHint, QStringLiteral("Object file created\n") + f);
    EXPECT_TRUE(st.exp.UsedCrashControl);
    EXPECT_TRUE(st.exp.UsedColorPolygon);
    EXPECT_TRUE(st.exp.UsedTransparency);
    // The export gave the project its default description: a stored change.
    EXPECT_EQ(st.doc.project().MacroDescription, QStringLiteral("harbour (UVO)"));
    EXPECT_TRUE(st.doc.modified());
}

TEST_F(EdgeTest, UnwritableFileIsReportedAndLastMacroFileKept)
{
    st.exp.LastMacroFile = QStringLiteral("old.api");
    const QString f = out(QStringLiteral("taken.api"));
    QDir().mkpath(f);  // a folder of that name: the file cannot be created
    EXPECT_FALSE(SaveMacro(st, f, MacroKind::Api, TestStamp()));
    // The last message is the one looked at, since others may come before it.
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.messages.last().startsWith(QStringLiteral("The file ") + f + QStringLiteral(" could not be written: ")));
    // A message longer than its fixed part shows that a reason follows the colon.
    EXPECT_GT(ui.messages.last().size(), (QStringLiteral("The file ") + f + QStringLiteral(" could not be written: ")).size());
    EXPECT_EQ(st.exp.LastMacroFile, QStringLiteral("old.api"));
    // Busy has to be released on the failing path too, not just after a written file.
    EXPECT_FALSE(st.exp.Busy);
}

// A window whose message loop starts a second export while the first runs.
class ReentrantUi : public test::RecordingUi {
public:
    // Must be set, like file, before an export starts, because processEvents uses both without a
    // check.
    AppState* st = nullptr;
    QString file;
    int beeps = 0;
    int inner = 0;
    // Starts as true so that a refusal is the one way to turn it false; if processEvents were not
    // called during the export, the test would fail.
    bool innerResult = true;
    void beep() override { ++beeps; }
    void processEvents() override
    {
        // The counter goes up before the inner call starts, so a processEvents from within that
        // call cannot begin a third export.
        if (inner++ == 0) innerResult = SaveMacro(*st, file, MacroKind::Asd, TestStamp());
    }
};

TEST_F(EdgeTest, SecondExportDuringAnExportIsRefusedWithABeep)
{
    ReentrantUi r;
    r.st = &st;
    r.file = out(QStringLiteral("second.scm"));
    st.ui = &r;
    uvo::test::Setup(st).project().NoVectorJump = true;
    const QString f = out(QStringLiteral("harbour.api"));
    ASSERT_TRUE(SaveMacro(st, f, MacroKind::Api, TestStamp()));
    EXPECT_FALSE(r.innerResult);
    EXPECT_EQ(r.beeps, 1);
    EXPECT_FALSE(QFileInfo::exists(r.file));
    // The first export's text is whole: the same as without the interruption.
    st.ui = &ui;
    ui.watch(st.doc);
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds Windows-1252 bytes, so it is decoded before it is compared with the built
    // text.
    const QString written = Cp1252Decode(file.readAll());
    // The first export may have changed the document, for instance its description. The scene is
    // built again so that both texts start from the same state.
    exportfixture::BuildScene(st);
    EXPECT_EQ(written, BuildMacroText(st, f, MacroKind::Api, TestStamp()) + kCrLf);
}

TEST_F(EdgeTest, UnknownTypeRefusesTheExport)
{
    // A type number that the export cannot resolve. The message must mention the object and no
    // file may be left behind.
    uvo::test::Setup(st).scene().Objects[3].TypeNo = QStringLiteral("0");
    EXPECT_FALSE(SaveMacro(st, out(QStringLiteral("u.api")), MacroKind::Api, TestStamp()));
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.messages.last().contains(QStringLiteral("Spire")));
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("u.api"))));
}

TEST_F(EdgeTest, ObjectTurnedToAircraftDoesNotShareAModuleWithOneThatIsNot)
{
    MacroContext c(st);
    ObjectRecord& b = c.obj(8);  // the export's own copy
    EXPECT_TRUE(ObjectsIdentical(c, 1, 8));
    b.RotateToAircraft = true;
    EXPECT_FALSE(ObjectsIdentical(c, 1, 8));
    b.RotateToAircraft = false;
    // With shadow correction the call line leaves the height out, as CallLineForms shows, so
    // objects at different heights cannot share a module. With NoShadowCorrection the height goes
    // into the call, and the difference no longer matters.
    b.Z = 10;
    EXPECT_FALSE(ObjectsIdentical(c, 1, 8));
    uvo::test::Setup(st).project().NoShadowCorrection = true;
    EXPECT_TRUE(ObjectsIdentical(c, 1, 8));
}

TEST_F(EdgeTest, ThreeIdenticalObjectsShareTheLowestModule)
{
    clearScene();
    for (int i = 0; i < 8; ++i) {
        // Positions and third dimensions differ from slot to slot, so at first no two cubes are
        // alike in size.
        ObjectRecord& o = exportfixture::Add(st, i, "cube", QStringLiteral("c%1").arg(i), i * 10, 0, 0, {10, 10, i});
        o.SideCount = 6;
    }
    // Dims counts from 1, so this replaces the third dimension and makes three cubes of 10, 10,
    // 50. Their positions still differ, which does not prevent sharing.
    for (int i : {2, 5, 7}) uvo::test::Setup(st).scene().Objects[i].Dims[3] = 50;
    MacroContext c(st);
    FindIdenticalObjects(c);
    // -1 means the object keeps its own module. Slots 5 and 7 both point straight to slot 2; there
    // is no chain from 7 over 5 to 2.
    EXPECT_EQ(c.SameAs[2], -1);
    EXPECT_EQ(c.SameAs[5], 2);
    EXPECT_EQ(c.SameAs[7], 2);
    EXPECT_EQ(c.SameAs[3], -1);
}

TEST_F(EdgeTest, VectorJumpCallsEveryObjectOnceWhateverItsPosition)
{
    clearScene();
    // Keys that leave 16 bits or hit the old "taken" mark 9999.
    const int pos[][2] = {{30000, 30000}, {5000, 4999}, {-30000, -30000}, {0, 0}, {5000, 4999}, {-20000, 25000}};
    // The sums of x and y show the edges: 30000 + 30000 is 60000, beyond a signed 16-bit number,
    // and 5000 + 4999 is 9999. Slots 1 and 4 share one position, which gives the equal keys
    // checked at the end.
    for (int i = 0; i < 6; ++i)
        exportfixture::Add(st, i, "cube", QStringLiteral("c%1").arg(i), pos[i][0], pos[i][1], 0, {10, 10, 10});
    MacroContext c(st);
    const QString t = ScasmVectorJump(c, 6);
    const QStringList blocks = t.split(QStringLiteral("  Return"));
    // Each of the four directions ends in a Return, so the split gives four blocks and a rest.
    ASSERT_EQ(blocks.size(), 5);
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(blocks[b].count(QStringLiteral(":Module%1 ").arg(i, 2, 10, QLatin1Char('0'))), 1)
                << "block " << b << " object " << i;
    // Equal keys: the lower slot first in ":SouthWest", last in ":NorthEast".
    const QString sw = blocks[3];
    EXPECT_LT(sw.indexOf(QStringLiteral(":Module01")), sw.indexOf(QStringLiteral(":Module04")));
    const QString ne = blocks[0];
    EXPECT_GT(ne.indexOf(QStringLiteral(":Module01")), ne.indexOf(QStringLiteral(":Module04")));
}

TEST_F(EdgeTest, CallLineForms)
{
    clearScene();
    exportfixture::Add(st, 3, "cube", QStringLiteral("c"), 0, 0, 20, {10, 10, 10});
    for (int i = 0; i < 3; ++i) exportfixture::Add(st, i, "cube", QStringLiteral("p"), 0, 0, 0, {1, 1, 1});
    MacroContext c(st);
    ObjectRecord& e = c.obj(3);  // the export's own copy
    // x and y are 0 and the height of 20 is not part of the call, so the short form is enough.
    EXPECT_EQ(ScasmCallLine(c, 3), QStringLiteral("  Call( :Module03 ) ;"));
    e.X = 5;
    EXPECT_EQ(ScasmCallLine(c, 3), QStringLiteral("  TransformCall( :Module03    5    0    0 0 0 0 0 0 0 ) ;"));
    // The height now shows up as the second of the three coordinates: the order in the text is x,
    // height, y.
    uvo::test::Setup(st).project().NoShadowCorrection = true;
    EXPECT_EQ(ScasmCallLine(c, 3), QStringLiteral("  TransformCall( :Module03    5   20    0 0 0 0 0 0 0 ) ;"));
    e.X = 1200;
    // Spin replaces the last 0 of the line by 30A.
    e.Spin = true;
    EXPECT_EQ(ScasmCallLine(c, 3).toStdString(), "  TransformCall( :Module03 1200   20    0 0 0 0 0 0 30A ) ;");
    // An object that shares a module calls the lowest one, here 00, but still with a transform of
    // its own.
    c.SameAs[3] = 0;
    EXPECT_TRUE(ScasmCallLine(c, 3).startsWith(QStringLiteral("  TransformCall( :Module00 ")));
}

TEST_F(EdgeTest, CrashBoxInFixedScale)
{
    clearScene();
    // The expected text has position 8, -4 as 2 and -1, a quarter of each, with the height 0
    // between them. The angle of 45 is not scaled. The slot number in :notcrashed0 ties the jump
    // to its own label.
    ObjectRecord& o = exportfixture::Add(st, 0, "cube", QStringLiteral("Box"), 8, -4, 0, {10, 6, 12});
    o.Crash = true;
    o.RZ = 45;
    MacroContext c(st);
    EXPECT_EQ(ScasmCrashControl(c), QStringLiteral("MonitorTr( :notcrashed0 \r\n"
                                                   "    2  0 -1  ;Crash control - Box\r\n"
                                                   "    4  3  3 \r\n"
                                                   "    0 0  45  )\r\n"
                                                   "Setvar( 284 14 ) ;Crash :-(\r\n"
                                                   ":notcrashed0\r\n"));
}

TEST_F(EdgeTest, SymbolExamples)
{
    MacroContext c(st);
    uvo::test::Setup(st).project().MetresPerUnit = 0.25f;
    st.opts.MacroSymbolType = 0;
    EXPECT_EQ(ScasmSymbol(c, MacroKind::Api), QStringLiteral("-1,-1,-1,0,0,0,0,-1"));
    EXPECT_EQ(ScasmSymbol(c, MacroKind::Asd), QStringLiteral("FixedLength=0, FixedWidth=0"));
    // At 0.25 metres per unit the sides of 15 and 16 units are 3.75 and 4 metres; the expected 3
    // and 4 show that lengths are cut, not rounded.
    c.box = SymbolBox{-5, -8, 10, 8};
    EXPECT_EQ(ScasmSymbol(c, MacroKind::CityBuilder), QStringLiteral("Len=3\r\nWid=4"));
    st.opts.MacroSymbolType = 1;
    const QString scc = ScasmSymbol(c, MacroKind::Api);
    // Corners are rounded outwards instead: -5 units are -1.25 metres and become -2, and 10 units
    // are 2.5 metres and become 3. The symbol therefore covers the whole box.
    EXPECT_TRUE(scc.contains(QStringLiteral("\r\n   -2  0  -2\r\n   -2  0  2\r\n   3  0  2\r\n   3  0  -2\r\n")));
    EXPECT_TRUE(scc.endsWith(QStringLiteral("mifend \r\n")));
    // Only points at height 0 count unless every point does.
    st.opts.MacroSymbolAllPoints = false;
    MacroContext d(st);
    SymbolBoxAddPoint(d, Point3D{100, 100, 5});
    // -9999 is the value MaxX has before a point counts, so the point at height 5 left the box
    // untouched.
    EXPECT_EQ(d.box.MaxX, -9999);
}

TEST_F(EdgeTest, LampsSection)
{
    clearScene();
    for (int i = 0; i < 4; ++i) exportfixture::Add(st, i, "cube", QStringLiteral("c"), 0, 0, 0, {1, 1, 1});
    // The first three values are the colour. Position 1, 2, 3 is written as 1 3 2, because the
    // text puts the height in the middle.
    exportfixture::Add(st, 4, "lamp", QStringLiteral("L"), 1, 2, 3, {255, 0, 0, 0, 9, 1});
    // The first three values are the offset to the far end and the last three the colour. From 1,
    // 2, 3 the line runs to 11, 2, 8, written as 11 8 2.
    exportfixture::Add(st, 5, "line", QStringLiteral("W"), 1, 2, 3, {10, 0, 5, 1, 2, 3});
    MacroContext c(st);
    // The four cubes add nothing here. Comments number the objects from 1 and labels from 0, so
    // slot 4 is "Object 5" but :EndofLamp4.
    EXPECT_EQ(ScasmLamps(c), QStringLiteral(":Lamps\r\n"
                                            ";Lamp: Object 5\r\n"
                                            "  RGBLcolor( BF  255 0 0 ) \r\n"
                                            "  Dot( 1 3 2 )\r\n"
                                            ":EndofLamp4\r\n"
                                            "  RGBLcolor( EF  1 2 3 ) ;Line: Object 6\r\n"
                                            "  MoveTo( 1 3 2 )\r\n"
                                            "  DrawTo( 11 8 2 )\r\n"
                                            " Return"));
    // Writing the lamps also widens the symbol box: 1 is the start of the line and 11 its far end.
    EXPECT_EQ(c.box.MinX, 1);
    EXPECT_EQ(c.box.MaxX, 11);
}

TEST_F(EdgeTest, PointCounterRestartsAfter300AndCarriesOver)
{
    clearScene();
    exportfixture::Add(st, 0, "lamp", QStringLiteral("L"), 0, 0, 0, {1, 1, 1, 0, 0, 0});
    exportfixture::Add(st, 1, "cube", QStringLiteral("a"), 0, 0, 0, {10, 10, 10});
    exportfixture::Add(st, 2, "cube", QStringLiteral("b"), 0, 0, 0, {10, 10, 11});
    st.opts.MinimizeMacroCode = false;
    // A cube takes 8 points. The first one starts at 296 and brings the counter to 304, past 300,
    // so the second starts at 0 and leaves 8 for the next export.
    st.exp.PointCounter = 296;
    const QString t = build();
    EXPECT_TRUE(t.contains(QStringLiteral(":Module01\r\n; cube - a\r\nPoints( 296\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral(":Module02\r\n; cube - b\r\nPoints( 0\r\n")));
    EXPECT_EQ(st.exp.PointCounter, 8);
    // Without this option the second build would go on from 8, and Module02 would start at 16.
    st.opts.StartWithPointNullForEveryModule = true;
    const QString u = build();
    EXPECT_TRUE(u.contains(QStringLiteral(":Module02\r\n; cube - b\r\nPoints( 0\r\n")));
}

TEST_F(EdgeTest, SectionLayoutKeepsNamesWithReturnAndCall)
{
    clearScene();
    // The name holds words that the macro text itself uses. It must come through whole in the
    // comment of its call line and must not upset the division into sections.
    exportfixture::Add(st, 0, "cube", QStringLiteral("Return Call(x)"), 0, 0, 0, {10, 10, 10});
    // The different third dimension keeps this cube from sharing the module of slot 0, so both
    // calls appear.
    exportfixture::Add(st, 1, "cube", QStringLiteral("b"), 0, 0, 0, {10, 10, 12});
    uvo::test::Setup(st).project().NoVectorJump = true;
    const QString t = build(MacroKind::CityBuilder);
    EXPECT_TRUE(t.contains(QStringLiteral("  TransformCall( :Module00  0 0 0 0 0 0 0 0 0 )  ;Return Call(x)\r\n"
                                          "  TransformCall( :Module01  0 0 0 0 0 0 0 0 0 )  ;b\r\n"
                                          "\r\nSEC3 ;Lamps\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral(";Module description\r\nSEC4 ;Modules\r\nM:Module00\r\n")));
}

TEST_F(EdgeTest, SectionLayoutWithoutModules)
{
    clearScene();
    exportfixture::Add(st, 0, "lamp", QStringLiteral("L"), 0, 0, 0, {1, 1, 1, 0, 0, 0});
    uvo::test::Setup(st).project().NoVectorJump = true;
    const QString t = build(MacroKind::CityBuilder);
    // With a lamp alone there is no module to list, and the heading of section 4 is followed
    // directly by EndA.
    EXPECT_TRUE(t.contains(QStringLiteral(" Return\r\n\r\nSEC4 ;Modules\r\nEndA\r\n"))) << t.toStdString();
}

TEST_F(EdgeTest, UsedTexturesListHasNoCap)
{
    clearScene();
    for (int i = 0; i < 80; ++i) {
        ObjectRecord& o = exportfixture::Add(st, i, "cube", QStringLiteral("c"), 0, 0, 0, {1, 1, 1});
        o.SideCount = 6;
        for (int s = 0; s < 6; ++s) o.Sides[s].TextureFile = QStringLiteral("t%1_%2.bmp").arg(i).arg(s);
    }
    // 80 objects with 6 different names each give 480, as a comma follows the last name too.
    EXPECT_EQ(UsedTexturesList(st, QStringLiteral(",")).count(QLatin1Char(',')), 480);
}

TEST_F(EdgeTest, TextureVariants)
{
    clearScene();
    ObjectRecord& o = exportfixture::Add(st, 0, "cube", QStringLiteral("c"), 0, 0, 0, {1, 1, 1});
    o.SideCount = 3;
    o.Sides[0].TextureFile = QStringLiteral("Wall.BMP");
    o.Sides[0].SpringTex = true;
    // The same file as side 0 in another case. It is listed once, in the spelling met first.
    o.Sides[1].TextureFile = QStringLiteral("WALL.bmp");
    o.Sides[1].NightTex = true;
    // Side 0 already brings in this file as its spring variant, so naming it directly must not
    // list it twice.
    o.Sides[2].TextureFile = QStringLiteral("Wall_SP.BMP");
    Touch(root + QStringLiteral("/tex/wall_sp.bmp"));
    EXPECT_TRUE(TexVariantExists(st, QStringLiteral("Wall.BMP"), QStringLiteral("_SP")));
    EXPECT_FALSE(TexVariantExists(st, QStringLiteral("Wall.BMP"), QStringLiteral("_FA")));
    // The night variant of side 1 is missing from the list because no _LM file exists.
    EXPECT_EQ(UsedTexturesList(st, QStringLiteral(",")), QStringLiteral("Wall.BMP,Wall_SP.BMP,"));
    EXPECT_EQ(TexVariantName(QStringLiteral("a.b.bmp"), QStringLiteral("_LM")), QStringLiteral("a.b_LM.bmp"));
    // The suffix goes in front of the last dot; a name without a dot gets one at the end.
    EXPECT_EQ(TexVariantName(QStringLiteral("plain"), QStringLiteral("_WI")), QStringLiteral("plain_WI."));
    // Texture folder 0 wins when both hold the file.
    QDir().mkpath(root + QStringLiteral("/tex1"));
    st.opts.TexturePaths[1] = root + QStringLiteral("/tex1/");
    Touch(root + QStringLiteral("/tex1/roof.bmp"));
    EXPECT_EQ(TexVariantPath(st, QStringLiteral("roof.bmp"), QString()), root + QStringLiteral("/tex/roof.bmp"));
    clearScene();
    EXPECT_EQ(UsedTexturesList(st, QStringLiteral(",")), QString());
    EXPECT_EQ(ui.messages.value(0), QStringLiteral("No object exists"));
}

TEST_F(EdgeTest, PolygonLineForms)
{
    clearScene();
    ObjectRecord& o = exportfixture::Add(st, 0, "cube", QStringLiteral("c"), 0, 0, 0, {20, 20, 20});
    o.SideCount = 6;
    SideRecord& s = o.Sides[0];
    s.SideName = QString();
    exportfixture::Texture(s, QStringLiteral("brick.bmp"), 0, 0, 255, 255);
    s.Transparent = true;
    // Base for the point numbers: pts holds the count 04 and the points 00 to 03, which come out
    // as 10 to 13.
    st.exp.PointCounter = 10;
    MacroContext c(st);
    SideRecord& cs = c.obj(0).Sides[0];  // the export's own copy
    CatalogPolygon p;
    p.SideIndex = 0;
    const QString pts = QStringLiteral("0400010203");
    // The calls share one context, which remembers the last bitmap, so their order matters: this
    // first call writes the Bitmap line that the next one leaves out.
    const QString t = ScasmTexPoly(c, 0, p, QStringLiteral("a"), pts);
    EXPECT_EQ(t, QStringLiteral("Bitmap( brick.bmp 0 0 0 0 )\r\nConcavePoly\r\nBitmapMode( 1 ) ; transparent\r\n"
                                "Inst_7D\r\nTexPoly(  a  10   0   0  11   0   0  12   0   0  13   0   0 ) \r\n"
                                "BitmapMode( 0 )\r\n"));
    // Same bitmap again: no bitmap line; "*" plane: no coordinates.
    cs.Transparent = false;
    EXPECT_EQ(ScasmTexPoly(c, 0, p, QStringLiteral("ai/*nxn"), pts),
              QStringLiteral("ConcavePoly\r\nInst_7D\r\nTexPoly( ai  10  11  12  13 ) \r\n"));
    // With this setting the bitmap line is written again although the file is the same, and the
    // polygon follows it without ConcavePoly and Inst_7D.
    uvo::test::Setup(st).project().UseLoadBitmap = true;
    cs.WinterTex = true;  // no variant file: cleared
    EXPECT_TRUE(ScasmTexPoly(c, 0, p, QStringLiteral("a/*nxn"), pts)
                    .startsWith(QStringLiteral("LoadBitmap( 0 6 EF 0 0 0 brick.bmp )\r\nTexPoly(")));
    EXPECT_FALSE(cs.WinterTex);
    exportfixture::Colour(cs, 1, 2, 3);
    cs.SideName = QStringLiteral("South");
    c.obj(0).Shading = 2;
    EXPECT_EQ(ScasmTexPoly(c, 0, p, QStringLiteral("a/xnzn"), pts),
              QStringLiteral("RGBSColor( EF 1 2 3 )\r\nShadedPoly(  a  10  11  12  13 ) ;South\r\n"));
    // A side with an empty TextureFile gives no text at all, not even a colour line.
    cs.TextureFile.clear();
    EXPECT_EQ(ScasmTexPoly(c, 0, p, QStringLiteral("a/xnzn"), pts), QString());
}

// What an export takes from the disk (night and season bitmaps, the side
// names) it takes anew at every export: a bitmap that has come and a texts
// file that has changed since the last one are seen by the next.
TEST_F(EdgeTest, EveryExportLooksAtTheDiskAnew)
{
    clearScene();
    uvo::test::Setup(st).project().UseLoadBitmap = true;
    ObjectRecord& o = exportfixture::Add(st, 0, "cube", QStringLiteral("c"), 0, 0, 0, {20, 20, 20});
    // Needed before each export, because the first one clears NightTex on finding no wall_LM.bmp.
    const auto paint = [&o] {
        for (int s = 0; s < 2; ++s) {
            exportfixture::Texture(o.Sides[s], QStringLiteral("wall.bmp"), 0, 0, 255, 255);
            o.Sides[s].NightTex = true;
        }
    };
    paint();
    const QString first = QString::fromLatin1(exportBytes(QStringLiteral("a.api"), MacroKind::Api));
    EXPECT_TRUE(first.contains(QStringLiteral("LoadBitmap( 0 6 EF 0 0 0 wall.bmp )")));
    EXPECT_TRUE(first.contains(QStringLiteral(";South\r\n")));
    // The correction reaches the document itself and not just the copies held by the export.
    EXPECT_FALSE(o.Sides[0].NightTex || o.Sides[1].NightTex);

    Touch(root + QStringLiteral("/tex/wall_LM.bmp"));
    paint();
    QList<exportfixture::FixtureType> types = exportfixture::FixtureTypes();
    types[0].sideNames[0] = QStringLiteral("Front");
    // The catalogue is not loaded again by the test; the next export has to pick up "Front" from
    // the rewritten file by itself.
    ASSERT_TRUE(WriteFileAtomic(st.cat.ObjStringsPath, JoinCrLf(exportfixture::CatalogTexts(types)).value()));
    const QString second = QString::fromLatin1(exportBytes(QStringLiteral("b.api"), MacroKind::Api));
    EXPECT_TRUE(second.contains(QStringLiteral("LoadBitmap( 0 L6 EF 0 0 0 wall.bmp )")));
    EXPECT_TRUE(second.contains(QStringLiteral(";Front\r\n")));
    EXPECT_FALSE(second.contains(QStringLiteral(";South\r\n")));
    EXPECT_TRUE(o.Sides[0].NightTex && o.Sides[1].NightTex);
}

TEST_F(EdgeTest, TexCoordPlaneCodes)
{
    clearScene();
    ObjectRecord& o = exportfixture::Add(st, 0, "cube", QStringLiteral("c"), 0, 0, 0, {20, 20, 20});
    // The corners are u 0 to 100 and v 0 to 200. Mirroring takes v from 255, which turns 0 into
    // 255 and 200 into 55.
    exportfixture::Texture(o.Sides[0], QStringLiteral("a.bmp"), 0, 0, 100, 200);
    MacroContext c(st);
    c.MacroPts[0] = Point3D{0, 0, 0};
    c.TexExtent = Point3D{10, 10, 10};
    CatalogPolygon p;
    // v mirrored (FlipV not set): V1 255, V2 55.
    EXPECT_EQ(TexCoordText(c, 0, 0, QStringLiteral("xnyn"), p), QStringLiteral("   0  55"));
    EXPECT_EQ(TexCoordText(c, 0, 0, QStringLiteral("xsys"), p), QStringLiteral("  99 255"));
    // The direction letters do not mean the same on each axis. At this point xn gives u 0 but yn
    // gives 99, and yn gives v 55 but zn gives 255.
    EXPECT_EQ(TexCoordText(c, 0, 0, QStringLiteral("ynzn"), p), QStringLiteral("  99 255"));
    EXPECT_EQ(TexCoordText(c, 0, 0, QStringLiteral("xszs"), p), QStringLiteral("  99  55"));
    // The plane code in any case.
    EXPECT_EQ(TexCoordText(c, 0, 0, QStringLiteral("XnYN"), p), QStringLiteral("   0  55"));
    // Axis pairs other than xy, yz and xz give 0 and 0.
    EXPECT_EQ(TexCoordText(c, 0, 0, QStringLiteral("znxn"), p), QStringLiteral("   0   0"));
    // The order of the axes counts too: x with y is a known pair, y with x is not.
    EXPECT_EQ(TexCoordText(c, 0, 0, QStringLiteral("ynxn"), p), QStringLiteral("   0   0"));
}

}  // namespace
}  // namespace uvo
