// The catalogue reader on small catalogues written by the tests, and the
// shipped catalogue itself.
#include "model/catalog_reader.h"
#include "platform/convert.h"
#include "platform/failure.h"
#include "platform/fileio.h"
#include "support/recording_ui.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace uvo;

namespace {

class RecordingUi : public test::RecordingUi {
public:
    int beeps = 0;
    void beep() override { ++beeps; }
};

// Writes catalogue records (an 8-character key, a 12-character value).
class CatalogWriter {
public:
    CatalogWriter& rec(const QString& key, const QString& value)
    {
        data_ += key.toLatin1().leftJustified(8, ' ', true);
        data_ += value.toLatin1().leftJustified(12, ' ', true);
        return *this;
    }
    // A type with one point (formula text given) and one polygon.
    CatalogWriter& type(const QString& key, const QString& icon = QStringLiteral("none.png"),
                        const QString& formula = QStringLiteral("+ 00 050"), int mode = 1,
                        int corners = 3, int pointIndex = 0, bool filler = false)
    {
        rec("object", key).rec("name", key + "Name").rec("tip", key + "Tip").rec("icon", icon)
            .rec("help", key + ".htm").rec("info", key + "_i.png");
        rec("values", "2").rec("l", "a").rec("d", "10").rec("l", "b").rec("d", "20");
        rec("textures", "3");
        rec("points", "1").rec("x", formula).rec("y", "+ 01 100").rec("z", "- 00 025");
        rec("polygon", "1");
        if (filler) rec("junk", "1").rec("more", "2");
        rec("texture", "2").rec("c", "a/xnzn").rec("o", "True").rec("n", QString::number(corners));
        for (int i = 0; i < corners; ++i) rec("p", QString::number(i == 0 ? pointIndex : 0));
        rec("mode", QString::number(mode)).rec("order", "0");
        rec("end", "polyend");
        return *this;
    }
    bool write(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(data_) == data_.size();
    }

private:
    QByteArray data_;
};

QString StringsFor(const QStringList& keys)
{
    QString s;
    for (const QString& k : keys)
        s += "[" + k + "]\r\n<data>\r\n" + k + " display\r\n" + k + " tip\r\n<values>\r\nA\r\nB\r\n<hints>\r\nh\r\n</hints>\r\n<textures>\r\nS1\r\nS2\r\nS3\r\n";
    return s;
}

struct Fixture {
    QTemporaryDir dir;
    RecordingUi ui;
    AppState st;
    Fixture()
    {
        st.AppPath = dir.path();
        st.ui = &ui;
        ui.watch(st.doc);
        QDir(dir.path()).mkpath("data");
        QDir(dir.path()).mkpath("objects");
    }
    void strings(const QString& text)
    {
        QFile f(dir.path() + "/data/uvoobjstrings.e.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252Encode(text).value());
    }
    CatalogImages read(const CatalogWriter& w)
    {
        EXPECT_TRUE(w.write(dir.path() + "/data/uvoobj.dat"));
        EXPECT_TRUE(OpenCatalog(st));
        return ObjFileRead(st);
    }
};

TEST(CatalogReader, VersionCheck)
{
    {
        Fixture fx;
        fx.strings(StringsFor({"a"}));
        fx.read(CatalogWriter().rec("VERSION", "  3  ").type("a").rec("end", "EOF"));
        EXPECT_TRUE(fx.ui.messages.isEmpty()) << fx.ui.messages.join("|").toStdString();
        EXPECT_EQ(fx.st.cat.ObjTypeCount, 1);
    }
    for (const char* bad : {"4", "x"}) {
        Fixture fx;
        fx.strings(StringsFor({"a"}));
        fx.read(CatalogWriter().rec("version", bad).type("a"));
        ASSERT_EQ(fx.ui.messages.size(), 1);
        EXPECT_TRUE(fx.ui.messages[0].startsWith(
            "A conflict between different versions occurred when UVO wanted to read uvoobj.dat!"));
        EXPECT_EQ(fx.st.cat.ObjTypeCount, 0);
        EXPECT_TRUE(fx.st.cat.Catalog.empty());
    }
}

TEST(CatalogReader, CountWithAndWithoutEof)
{
    for (bool eof : {true, false}) {
        Fixture fx;
        fx.strings(StringsFor({"a", "b", "c"}));
        CatalogWriter w;
        w.rec("version", "3").type("a").type("b").type("c");
        if (eof) w.rec("end", "EOF");
        const CatalogImages img = fx.read(w);
        EXPECT_EQ(fx.st.cat.ObjTypeCount, 3);
        EXPECT_EQ(fx.st.cat.Catalog.size(), 4u);
        EXPECT_EQ(fx.ui.lastStatus, "3 UVO-Objects found");
        EXPECT_TRUE(img.complete);
        ASSERT_EQ(img.icons.size(), 3u);
        EXPECT_EQ(img.icons[1].first, "b");
        EXPECT_EQ(fx.st.cat.Catalog[1].DisplayName, "b display");
        EXPECT_EQ(fx.st.cat.Catalog[1].ToolTip, "b tip");
        EXPECT_EQ(fx.st.cat.Catalog[1].HelpPage, "b.htm");
        EXPECT_EQ(fx.st.cat.Catalog[1].InfoPicture, "b_i.png");
        EXPECT_FALSE(fx.st.opts.OptBigToolbar);
    }
}

TEST(CatalogReader, PolygonsFormulasAndDisplayModes)
{
    Fixture fx;
    fx.strings(StringsFor({"a", "b", "c", "d"}));
    fx.read(CatalogWriter()
                .rec("version", "3")
                .type("a", "none.png", "- 02 050", 1, 3, 0, /*filler*/ true)
                .type("b", "none.png", "x 02 050", 3)
                .type("c", "none.png", "+ 01 100", 2)
                .type("d", "none.png", "+ 01 100", 0));
    ASSERT_EQ(fx.st.cat.ObjTypeCount, 4);
    const CatalogEntry& a = fx.st.cat.Catalog[0];
    EXPECT_TRUE(a.Negate[0][0]);
    EXPECT_EQ(a.DimIndex[0][0], 2);
    EXPECT_EQ(a.Percent[0][0], 50);
    EXPECT_EQ(a.DimIndex[1][0], 1);
    EXPECT_FALSE(a.Negate[0][1]);
    EXPECT_TRUE(a.Negate[0][2]);
    EXPECT_EQ(a.Percent[2][0], 25);
    EXPECT_EQ(a.NumPoints, 1);
    EXPECT_EQ(a.Polygons[0].SideIndex, 2);  // the filler records were skipped
    EXPECT_EQ(a.Polygons[0].CornerCode, "a/xnzn");
    EXPECT_TRUE(a.Polygons[0].Orientation);
    EXPECT_EQ(a.Polygons[0].PointList, "03000000");
    EXPECT_TRUE(a.Polygons[0].ShowInViews);
    const CatalogEntry& b = fx.st.cat.Catalog[1];
    EXPECT_FALSE(b.Negate[0][0]);
    EXPECT_EQ(b.DimIndex[0][0], 2);
    EXPECT_EQ(b.Percent[0][0], 50);
    EXPECT_FALSE(b.Polygons[0].ShowInViews);  // display mode 3
    EXPECT_TRUE(fx.st.cat.Catalog[2].Polygons[0].ShowInViews);   // display mode 2
    EXPECT_FALSE(fx.st.cat.Catalog[3].Polygons[0].ShowInViews);  // display mode 0
    EXPECT_EQ(FindTypeNumber(fx.st.cat, "C"), 3);
    EXPECT_EQ(FindTypeNumber(fx.st.cat, "zz"), 0);
}

TEST(CatalogReader, MissingIconGetsTheBuiltInPicture)
{
    Fixture fx;
    fx.strings(StringsFor({"a", "b"}));
    QImage own(16, 16, QImage::Format_ARGB32);
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(fx.dir.path() + "/objects/Own.png"));
    const CatalogImages img = fx.read(CatalogWriter().rec("version", "3").type("a", "own.png").type("b", "missing.png"));
    ASSERT_EQ(img.icons.size(), 2u);
    EXPECT_EQ(img.icons[0].second.pixelColor(3, 3), QColor(Qt::red));  // found without regard to case
    EXPECT_EQ(img.icons[1].second, NoPictureImage());
    EXPECT_FALSE(NoPictureImage().isNull());
    EXPECT_EQ(NoPictureImage().size(), QSize(16, 16));
    EXPECT_EQ(img.group.size(), QSize(16, 16));
}

TEST(CatalogReader, FormulaThatIsNoNumberStopsTheReading)
{
    // A percentage of "nan" or "inf" is no number either: the same fatal
    // message, never a value cast into the formula.
    for (const char* formula : {"+ xx 050", "+ 00 nan", "+ 00 inf", "- 01 NaN", "+ 00 INF", "+ 00 -in"}) {
        Fixture fx;
        fx.strings(StringsFor({"a"}));
        const CatalogImages img = fx.read(CatalogWriter().rec("version", "3").type("a", "x.png", formula));
        ASSERT_EQ(fx.ui.messages.size(), 1) << formula;
        EXPECT_EQ(fx.ui.messages[0], "FATAL ERROR - Error in UVO object database [ObjFileRead]") << formula;
        EXPECT_FALSE(img.complete) << formula;
        EXPECT_TRUE(img.icons.empty()) << formula;
    }
}

TEST(CatalogReader, TypeBeyondTheLimitsKeepsItsNumberAndNamesNoType)
{
    Fixture fx;
    fx.strings(StringsFor({"ok1", "big", "far", "ok2"}));
    const CatalogImages img = fx.read(CatalogWriter()
                                          .rec("version", "3")
                                          .type("ok1")
                                          .type("big", "x.png", "+ 00 050", 1, 22)
                                          .type("far", "x.png", "+ 00 050", 1, 3, 33)
                                          .type("ok2"));
    // The refused types keep their numbers 2 and 3, so ok2 stays number 4,
    // as project files of the oldest formats store it; they name no type.
    EXPECT_EQ(fx.st.cat.ObjTypeCount, 4);
    EXPECT_EQ(FindTypeNumber(fx.st.cat, "ok1"), 1);
    EXPECT_EQ(FindTypeNumber(fx.st.cat, "ok2"), 4);
    EXPECT_EQ(FindTypeNumber(fx.st.cat, "big"), 0);
    EXPECT_EQ(FindTypeNumber(fx.st.cat, "far"), 0);
    EXPECT_EQ(fx.st.cat.entry(1), nullptr);
    EXPECT_EQ(fx.st.cat.entry(2), nullptr);
    ASSERT_NE(fx.st.cat.entry(3), nullptr);
    EXPECT_EQ(fx.st.cat.entry(3)->TypeKey, "ok2");
    ObjectRecord o;
    o.TypeNo = QStringLiteral("2");
    EXPECT_EQ(fx.st.cat.entryOf(o), nullptr);
    EXPECT_THROW(fx.st.cat.requireEntryOf(o), RuntimeFailure);
    // Pictures only of the usable types.
    ASSERT_EQ(img.icons.size(), 2u);
    EXPECT_EQ(img.icons[0].first, "ok1");
    EXPECT_EQ(img.icons[1].first, "ok2");
    // One message names both.
    ASSERT_EQ(fx.ui.messages.size(), 1);
    EXPECT_TRUE(fx.ui.messages[0].startsWith("These 2 object types in uvoobj.dat exceed the limits of UVO"));
    EXPECT_TRUE(fx.ui.messages[0].endsWith("are not available: \"big\", \"far\"."));
}

TEST(CatalogReader, ManyBrokenTypesGiveOneMessage)
{
    Fixture fx;
    fx.strings(StringsFor({"ok1", "ok2"}));
    CatalogWriter w;
    w.rec("version", "3").type("ok1");
    // 40,000 records that each open a type. A type ends only at its
    // "polyend", so the first takes every record up to the last type's end,
    // and the 31,998 counted after it (the count stops at 32,000) find none.
    for (int i = 0; i < 40000; ++i) w.rec("object", QStringLiteral("bogus%1").arg(i));
    w.type("ok2");
    fx.read(w);
    ASSERT_EQ(fx.ui.messages.size(), 1);
    const QString& m = fx.ui.messages[0];
    EXPECT_TRUE(m.startsWith("These 31999 object types in uvoobj.dat")) << m.left(80).toStdString();
    EXPECT_TRUE(m.endsWith("are not available: \"bogus0\" and 31998 more.")) << m.right(160).toStdString();
    EXPECT_EQ(fx.st.cat.ObjTypeCount, 32000);  // the refused ones keep their numbers
    EXPECT_EQ(FindTypeNumber(fx.st.cat, "ok1"), 1);
    EXPECT_EQ(FindTypeNumber(fx.st.cat, "bogus0"), 0);

    // Many broken types with names: ten named, then the rest counted.
    Fixture many;
    CatalogWriter mw;
    mw.rec("version", "3");
    QStringList keys;
    for (int i = 0; i < 25; ++i) {
        keys << QStringLiteral("t%1").arg(i);
        mw.type(keys.last(), "x.png", "+ 00 050", 1, 22);
    }
    many.strings(StringsFor(keys));
    many.read(mw);
    ASSERT_EQ(many.ui.messages.size(), 1);
    EXPECT_TRUE(many.ui.messages[0].endsWith(
        "\"t0\", \"t1\", \"t2\", \"t3\", \"t4\", \"t5\", \"t6\", \"t7\", \"t8\", \"t9\" and 15 more."))
        << many.ui.messages[0].toStdString();

    // One refused type keeps the message of one.
    Fixture one;
    one.strings(StringsFor({"ok1", "big"}));
    one.read(CatalogWriter().rec("version", "3").type("ok1").type("big", "x.png", "+ 00 050", 1, 22));
    ASSERT_EQ(one.ui.messages.size(), 1);
    EXPECT_EQ(one.ui.messages[0], one.st.text(2981).replace("%1", "big"));
}

TEST(CatalogReader, MissingStringsSectionFallsBackOnce)
{
    Fixture fx;
    fx.strings(StringsFor({"a"}) + "[b]\r\n");  // b has no <data>, c no section
    fx.read(CatalogWriter().rec("version", "3").type("a").type("b").type("c"));
    ASSERT_EQ(fx.st.cat.ObjTypeCount, 3);
    ASSERT_EQ(fx.ui.messages.size(), 1);
    EXPECT_TRUE(fx.ui.messages[0].startsWith("Error - uvobjstrings.dat - Object Information not found"));
    EXPECT_EQ(fx.st.cat.Catalog[0].DisplayName, "a display");
    EXPECT_EQ(fx.st.cat.Catalog[1].DisplayName, "bName");
    EXPECT_EQ(fx.st.cat.Catalog[2].ToolTip, "cTip");
}

TEST(CatalogReader, MissingDataFileIsReportedAndNotCreated)
{
    Fixture fx;
    fx.strings(StringsFor({"a"}));
    EXPECT_FALSE(OpenCatalog(fx.st));
    ASSERT_EQ(fx.ui.messages.size(), 1);
    EXPECT_TRUE(fx.ui.messages[0].contains("uvoobj.dat"));
    EXPECT_FALSE(QFile::exists(fx.dir.path() + "/data/uvoobj.dat"));
    const CatalogImages img = ObjFileRead(fx.st);
    EXPECT_EQ(fx.st.cat.ObjTypeCount, 0);
    EXPECT_TRUE(img.icons.empty());
}

TEST(CatalogReader, StringsFileByLanguage)
{
    Fixture fx;
    CatalogWriter().rec("version", "3").write(fx.dir.path() + "/data/uvoobj.dat");
    fx.st.LanguageOffset = 4000;
    OpenCatalog(fx.st);
    EXPECT_TRUE(fx.st.cat.ObjStringsPath.endsWith("data/uvoobjstrings.dat"));
    fx.st.LanguageOffset = 1000;
    OpenCatalog(fx.st);
    EXPECT_TRUE(fx.st.cat.ObjStringsPath.endsWith("data/uvoobjstrings.e.dat"));
}

TEST(CatalogReader, SideNamesAndPanelTexts)
{
    Fixture fx;
    fx.strings(StringsFor({"a"}) + "[b]\r\n<data>\r\nB\r\nb\r\n");
    fx.read(CatalogWriter().rec("version", "3").type("a").type("b"));
    ASSERT_EQ(fx.st.cat.ObjTypeCount, 2);
    ObjectRecord& o = uvo::test::Setup(fx.st).scene().Objects[0];
    o.InUse = true;
    o.TypeNo = "1";
    LoadSideNames(fx.st, 0);
    EXPECT_EQ(o.SideCount, 3);
    EXPECT_EQ(o.Sides[2].SideName, "S3");
    QStringList lines;
    EXPECT_TRUE(ReadCatalogTexts(fx.st.cat.ObjStringsPath, "A", "<VALUES>", 2, lines));
    EXPECT_EQ(lines, (QStringList{"A", "B"}));
    EXPECT_TRUE(ReadCatalogTexts(fx.st.cat.ObjStringsPath, "a", "<hints>", -1, lines, "</hints>"));
    EXPECT_EQ(lines, QStringList{"h"});
    EXPECT_TRUE(fx.ui.messages.isEmpty());

    // b has no "<textures>": the message comes once, the names stay empty
    ObjectRecord& p = uvo::test::Setup(fx.st).scene().Objects[1];
    p.InUse = true;
    p.TypeNo = "2";
    p.Sides[0].SideName = "old";
    LoadSideNames(fx.st, 1);
    LoadSideNames(fx.st, 1);
    EXPECT_EQ(p.SideCount, 3);
    EXPECT_TRUE(p.Sides[0].SideName.isEmpty());
    EXPECT_EQ(fx.ui.messages.size(), 1);
    // once per run: the next run on the same files says it again
    {
        RecordingUi ui;
        AppState next;
        next.AppPath = fx.dir.path();
        next.ui = &ui;
        ASSERT_TRUE(OpenCatalog(next));
        ObjFileRead(next);
        uvo::test::Setup(next).scene().Objects[1] = p;
        LoadSideNames(next, 1);
        EXPECT_EQ(ui.messages.size(), 1);
    }
    // the search for a marker goes on past the next section's header
    EXPECT_FALSE(ReadCatalogTexts(fx.st.cat.ObjStringsPath, "b", "<values>", 2, lines));
    EXPECT_TRUE(ReadCatalogTexts(fx.st.cat.ObjStringsPath, "a", "<data>", 1, lines));
}

// The texts file is read once and kept while its path, size and time stamps
// stay the same: a file changed in any of them (in place, or replaced by
// another file) gives its new names; inside a batch it is looked at once.
TEST(CatalogReader, TextsFileKeptWhileUnchanged)
{
    Fixture fx;
    const QString path = fx.dir.path() + "/data/uvoobjstrings.e.dat";
    fx.strings(StringsFor({"a"}));
    fx.read(CatalogWriter().rec("version", "3").type("a"));
    ObjectRecord& o = uvo::test::Setup(fx.st).scene().Objects[0];
    o.InUse = true;
    o.TypeNo = "1";
    const auto sideNames = [&] {
        LoadSideNames(fx.st, 0);
        return QStringList{o.Sides[0].SideName, o.Sides[1].SideName, o.Sides[2].SideName};
    };
    EXPECT_EQ(sideNames(), (QStringList{"S1", "S2", "S3"}));

    // Rewritten in place with other names of another length.
    fx.strings(QString(StringsFor({"a"})).replace("S2", "Second"));
    EXPECT_EQ(sideNames(), (QStringList{"S1", "Second", "S3"}));

    // Rewritten in place with names of the same length and the modification
    // time set back: the file's stamps still tell the change.
    const QDateTime modified = QFileInfo(path).lastModified();
    fx.strings(QString(StringsFor({"a"})).replace("S2", "Latter"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(sideNames(), (QStringList{"S1", "Latter", "S3"}));

    // Replaced by another file (an atomic write renames a new file over it).
    ASSERT_TRUE(WriteFileAtomic(path, Cp1252Encode(QString(StringsFor({"a"})).replace("S3", "Z3")).value()));
    EXPECT_EQ(sideNames(), (QStringList{"S1", "S2", "Z3"}));

    // While a batch lives the file is taken as it was when the batch first
    // looked at it; the next use after the batch sees the change.
    {
        const CatalogTextsBatch batch;
        EXPECT_EQ(sideNames(), (QStringList{"S1", "S2", "Z3"}));
        fx.strings(QString(StringsFor({"a"})).replace("S1", "First"));
        EXPECT_EQ(sideNames(), (QStringList{"S1", "S2", "Z3"}));
        QStringList lines;
        EXPECT_TRUE(ReadCatalogTexts(path, "a", "<textures>", 1, lines));
        EXPECT_EQ(lines, QStringList{"S1"});
    }
    EXPECT_EQ(sideNames(), (QStringList{"First", "S2", "S3"}));

    // A file that is gone gives no names (and its message, once).
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(sideNames(), (QStringList{"", "", ""}));
    EXPECT_EQ(fx.ui.messages.size(), 1);
}

// Type keys are compared in lower case; the lowered key follows a key that
// changes after it was first asked for.
TEST(CatalogReader, TypeKeysComparedInLowerCaseAlsoAfterAChange)
{
    CatalogState cat;
    cat.Catalog.assign(3, CatalogEntry{});
    cat.Catalog[0].TypeKey = QStringLiteral("ECube");
    cat.Catalog[1].TypeKey = QStringLiteral("Lamp");
    cat.ObjTypeCount = 2;
    ObjectRecord o;
    o.TypeNo = QStringLiteral("1");
    EXPECT_EQ(FindTypeNumber(cat, "ECUBE"), 1);
    EXPECT_EQ(cat.typeKeyOf(o), "ecube");
    cat.Catalog[0].TypeKey = QStringLiteral("Tube");
    EXPECT_EQ(FindTypeNumber(cat, "ecube"), 0);
    EXPECT_EQ(FindTypeNumber(cat, "TUBE"), 1);
    EXPECT_EQ(cat.typeKeyOf(o), "tube");
    EXPECT_EQ(cat.Catalog[0].TypeKey, "Tube");  // the key itself keeps its case
    const CatalogEntry copy = cat.Catalog[1];
    EXPECT_EQ(copy.lowerKey(), "lamp");
}

// A header that stands twice: the first section is the type's, as a reading
// from the top finds it; the marker search goes on from there.
TEST(CatalogReader, TheFirstOfTwoEqualHeadersCounts)
{
    Fixture fx;
    fx.strings(StringsFor({"a"}) + "[A]\r\n<data>\r\nAgain\r\nagain\r\n<textures>\r\nX1\r\nX2\r\nX3\r\n");
    fx.read(CatalogWriter().rec("version", "3").type("a"));
    ASSERT_EQ(fx.st.cat.ObjTypeCount, 1);
    EXPECT_EQ(fx.st.cat.Catalog[0].DisplayName, "a display");
    ObjectRecord& o = uvo::test::Setup(fx.st).scene().Objects[0];
    o.InUse = true;
    o.TypeNo = "1";
    LoadSideNames(fx.st, 0);
    EXPECT_EQ(o.Sides[0].SideName, "S1");
}

// ---- The shipped catalogue -------------------------------------------------

struct Shipped {
    RecordingUi ui;
    AppState st;
    explicit Shipped(int language)
    {
        st.AppPath = QStringLiteral(UVO_PROGRAM_DIR);
        st.ui = &ui;
        ui.watch(st.doc);
        st.LanguageOffset = language;
        OpenCatalog(st);
        images = ObjFileRead(st);
    }
    CatalogImages images;
};

using P3 = std::array<long long, 3>;

std::vector<P3> FormulaPoints(const CatalogEntry& e, const std::array<Int16, kMaxDims + 1>& dims)
{
    std::vector<P3> pts;
    for (int p = 0; p < e.NumPoints; ++p) {
        P3 v{};
        for (int a = 0; a < 3; ++a) {
            double c = dims[e.DimIndex[a][p] + 1] / 100.0 * e.Percent[a][p];
            if (e.Negate[p][a]) c = -c;
            v[a] = IntFloor(c);
        }
        pts.push_back(v);
    }
    return pts;
}

P3 Sub(const P3& a, const P3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
P3 Cross(const P3& a, const P3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
long long Dot(const P3& a, const P3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

TEST(ShippedCatalogue, EveryTypeLoadsInBothLanguages)
{
    const QStringList keys = {"cube", "ecube", "roof1", "roof3", "wall", "tree", "cylinder",
                              "hcylinder", "cone", "custom", "lamp", "line", "lbase"};
    for (int language : {1000, 4000}) {
        Shipped s(language);
        EXPECT_TRUE(s.ui.messages.isEmpty()) << s.ui.messages.join("|").toStdString();
        ASSERT_EQ(s.st.cat.ObjTypeCount, keys.size());
        EXPECT_TRUE(s.images.complete);
        for (int i = 0; i < keys.size(); ++i) {
            const CatalogEntry& e = s.st.cat.Catalog[i];
            EXPECT_EQ(FindTypeNumber(s.st.cat, keys[i]), i + 1);
            EXPECT_FALSE(e.DisplayName.isEmpty());
            EXPECT_TRUE(QFile::exists(QStringLiteral(UVO_SOURCE_DIR) + "/objects/" + e.IconFile)) << e.IconFile.toStdString();
            EXPECT_TRUE(QFile::exists(QStringLiteral(UVO_SOURCE_DIR) + "/objects/" + e.InfoPicture)) << e.InfoPicture.toStdString();
            EXPECT_NE(s.images.icons[size_t(i)].second, NoPictureImage()) << keys[i].toStdString();
            // as many "<values>" lines as the type has dimension values
            QStringList labels, hints, sides;
            ASSERT_TRUE(ReadCatalogTexts(s.st.cat.ObjStringsPath, e.TypeKey, "<values>", -1, labels, "<hints>"));
            EXPECT_EQ(labels.size(), ReadDimensionCount(s.st, i)) << keys[i].toStdString();
            ASSERT_TRUE(ReadCatalogTexts(s.st.cat.ObjStringsPath, e.TypeKey, "<hints>", -1, hints, "</hints>"));
            EXPECT_FALSE(hints.isEmpty());
            ASSERT_TRUE(ReadCatalogTexts(s.st.cat.ObjStringsPath, e.TypeKey, "<textures>", -1, sides, ""));
            while (!sides.isEmpty() && sides.last().isEmpty()) sides.removeLast();
            const QString k = keys[i];
            int want = s.st.cat.ObjFile.intValue(e.TexturesRecordNo);
            if (k == "cylinder" || k == "hcylinder") want = 18;
            if (k == "cone") want = 17;
            if (k == "custom") want = 12;
            EXPECT_EQ(sides.size(), want) << k.toStdString();
        }
        EXPECT_TRUE(s.ui.messages.isEmpty());
    }
}

TEST(ShippedCatalogue, FormulaTypesAreRightSolids)
{
    Shipped s(1000);
    const std::set<QString> closed = {"cube", "ecube", "roof1", "roof3", "lbase"};
    const std::set<QString> faces = {"wall", "tree"};
    for (int i = 0; i < s.st.cat.ObjTypeCount; ++i) {
        const CatalogEntry& e = s.st.cat.Catalog[i];
        const QString key = e.TypeKey;
        if (!closed.count(key) && !faces.count(key)) continue;
        SCOPED_TRACE(key.toStdString());
        std::array<Int16, kMaxDims + 1> dims{};
        ReadDimensionDefaults(s.st, i, dims);
        const std::vector<P3> pts = FormulaPoints(e, dims);
        const int polys = s.st.cat.ObjFile.intValue(e.PolygonRecordNo - 1);
        std::map<std::pair<int, int>, int> directed;
        long long volume6 = 0;
        std::set<int> orders;
        for (int k = 0; k < polys; ++k) {
            const CatalogPolygon& p = e.Polygons[k];
            const int n = p.vertexCount();
            ASSERT_GE(n, 3);
            orders.insert(p.Order);
            std::set<P3> distinct;
            for (int v = 0; v < n; ++v) distinct.insert(pts[size_t(p.vertex(v))]);
            EXPECT_EQ(int(distinct.size()), n) << "polygon " << k;
            const P3 a = pts[size_t(p.vertex(0))];
            const P3 nrm = Cross(Sub(pts[size_t(p.vertex(1))], a), Sub(pts[size_t(p.vertex(2))], a));
            EXPECT_NE(nrm, (P3{0, 0, 0})) << "polygon " << k;
            for (int v = 0; v < n; ++v) {
                EXPECT_EQ(Dot(nrm, Sub(pts[size_t(p.vertex(v))], a)), 0) << "polygon " << k << " not flat";
                const int from = p.vertex(v), to = p.vertex((v + 1) % n);
                ++directed[{from, to}];
                if (v >= 1 && v + 1 < n)
                    volume6 += Dot(a, Cross(pts[size_t(p.vertex(v))], pts[size_t(p.vertex(v + 1))]));
            }
            EXPECT_TRUE(p.Orientation);
            EXPECT_GE(p.SideIndex, 0);
            EXPECT_LT(p.SideIndex, s.st.cat.ObjFile.intValue(e.TexturesRecordNo));
        }
        EXPECT_EQ(int(orders.size()), polys);  // every polygon is emitted once
        EXPECT_EQ(*orders.begin(), 0);
        EXPECT_EQ(*orders.rbegin(), polys - 1);
        if (closed.count(key)) {
            // every edge is shared by exactly two faces, run in opposite directions
            for (const auto& [edge, count] : directed) {
                EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
                EXPECT_EQ(directed.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
            }
            // corners clockwise seen from outside: the right-hand normals point inwards
            EXPECT_LT(volume6, 0);
        } else {
            // each face has its back face: the same corners in reverse order
            for (const auto& [edge, count] : directed)
                EXPECT_EQ(directed.count({edge.second, edge.first}), 1u);
        }
    }
}

TEST(ShippedCatalogue, LandingBaseBorderAndConversionsKeepTheShape)
{
    Shipped s(1000);
    const int lbase = FindTypeNumber(s.st.cat, "lbase") - 1;
    ASSERT_GE(lbase, 0);
    std::array<Int16, kMaxDims + 1> dims{};
    ReadDimensionDefaults(s.st, lbase, dims);
    const auto pts = FormulaPoints(s.st.cat.Catalog[lbase], dims);
    // points 0..3: the border of the landing surface, in ring order at one height
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(pts[k][2], dims[3]);
        const P3 e1 = Sub(pts[(k + 1) % 4], pts[k]);
        const P3 e2 = Sub(pts[(k + 2) % 4], pts[(k + 1) % 4]);
        EXPECT_GT(Cross(e1, e2)[2], 0);  // one turning sense: a ring, not a bow tie
    }

    // A cube of odd sizes and the extended cube made from it have the same corners.
    const int cube = FindTypeNumber(s.st.cat, "cube") - 1, ecube = FindTypeNumber(s.st.cat, "ecube") - 1;
    std::array<Int16, kMaxDims + 1> c{};
    c[1] = 25; c[2] = 31; c[3] = 17;
    std::array<Int16, kMaxDims + 1> x{};
    x[1] = 25; x[2] = 31; x[3] = 12; x[4] = 13; x[5] = 15; x[6] = 16; x[7] = 17; x[8] = 17; x[9] = 0;
    EXPECT_EQ(FormulaPoints(s.st.cat.Catalog[cube], c), FormulaPoints(s.st.cat.Catalog[ecube], x));

    const int roof1 = FindTypeNumber(s.st.cat, "roof1") - 1, roof3 = FindTypeNumber(s.st.cat, "roof3") - 1;
    std::array<Int16, kMaxDims + 1> r{};
    r[1] = 41; r[2] = 31; r[3] = 30; r[4] = 20;
    std::array<Int16, kMaxDims + 1> r3{};
    r3[1] = 41; r3[2] = 41; r3[3] = 15; r3[4] = 16; r3[5] = 30; r3[6] = 20; r3[7] = 20; r3[8] = 0; r3[9] = 0;
    EXPECT_EQ(FormulaPoints(s.st.cat.Catalog[roof1], r), FormulaPoints(s.st.cat.Catalog[roof3], r3));
}

TEST(ShippedCatalogue, CubeDimensionsAreLengthWidthHeight)
{
    // The crash box of a cube takes dimensions 1 to 3 as its east-west,
    // north-south and vertical sizes, standing on the position.
    Shipped s(1000);
    const int cube = FindTypeNumber(s.st.cat, "cube") - 1;
    ASSERT_GE(cube, 0);
    std::array<Int16, kMaxDims + 1> d{};
    d[1] = 40; d[2] = 20; d[3] = 30;
    const auto pts = FormulaPoints(s.st.cat.Catalog[cube], d);
    ASSERT_FALSE(pts.empty());
    P3 lo = pts[0], hi = pts[0];
    for (const P3& p : pts)
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], p[a]);
            hi[a] = std::max(hi[a], p[a]);
        }
    EXPECT_EQ(lo, (P3{-20, -10, 0}));
    EXPECT_EQ(hi, (P3{20, 10, 30}));
}

TEST(ShippedCatalogue, SideNames)
{
    Shipped s(1000);
    ObjectRecord& o = uvo::test::Setup(s.st).scene().Objects[0];
    o.InUse = true;
    o.TypeNo = QString::number(FindTypeNumber(s.st.cat, "cylinder"));
    o.Dims[6] = 8;
    LoadSideNames(s.st, 0);
    EXPECT_EQ(o.SideCount, 20);
    EXPECT_EQ(o.Sides[0].SideName, "Top");
    EXPECT_EQ(o.Sides[2].SideName, "Side 1");
    EXPECT_EQ(o.Sides[10].SideName, "Inside Top");
    EXPECT_EQ(o.Sides[19].SideName, "Inside Side 8");
    o.Dims[6] = 40;  // out of range: counted as 8
    LoadSideNames(s.st, 0);
    EXPECT_EQ(o.SideCount, 20);
    o.Dims[6] = 16;
    LoadSideNames(s.st, 0);
    EXPECT_EQ(o.SideCount, 36);

    o.TypeNo = QString::number(FindTypeNumber(s.st.cat, "custom"));
    uvo::test::Setup(s.st).scene().CustomShapes[0].PointCount = 5;
    LoadSideNames(s.st, 0);
    EXPECT_EQ(o.SideCount, 14);
    EXPECT_EQ(o.Sides[7].SideName, "Inside Top");

    o.TypeNo = QString::number(FindTypeNumber(s.st.cat, "roof1"));
    LoadSideNames(s.st, 0);
    EXPECT_EQ(o.SideCount, 5);
    EXPECT_EQ(o.Sides[2].SideName, "East gable");
    EXPECT_TRUE(s.ui.messages.isEmpty());
}

}  // namespace
