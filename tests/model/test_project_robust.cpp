// The reader against damaged files: lines cut, dropped, repeated, swapped and
// numbers changed to huge, negative and non-numeric values, with a fixed seed.
// Every file the reader opens saves again, and the save reads back equal.
#include "model/projectfile.h"
#include "platform/fileio.h"
#include "support/project_fixture.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace uvo;
using namespace uvo::fixture;

namespace {

// Applies one to four random changes, each on the result of the one before. The list is a copy, so
// the source stays whole for the next iterations, while rng is shared and moves on with every
// draw.
QStringList Mutate(QStringList l, std::mt19937& rng)
{
    // Gives 0 to n - 1 and needs n of at least 1, which is why the callers make sure of a
    // non-empty list or string.
    const auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    // Among these are values past the range of an int, a float (1e39) and a double (1e309), the
    // ends of 16 bits, and text that is no number.
    static const char* values[] = {"99999999999", "-40000", "-1", "abc", "", "1e309", "32767", "-32768",
                                   "0.5", "1,5", "81", "38", "13", "11", "256", "-2",
                                   "1e2", "-.5", "+7", "3.4e38", "1e39", "0.1234567891", "-0"};
    const int rounds = 1 + pick(4);
    for (int r = 0; r < rounds && !l.isEmpty(); ++r) {
        const int at = pick(int(l.size()));
        switch (pick(7)) {
        case 0: l = l.mid(0, at); break;                       // truncate
        case 1: l.removeAt(at); break;                          // drop
        case 2: l.insert(at, l[at]); break;                     // repeat
        case 3: l.swapItemsAt(at, pick(int(l.size()))); break;  // swap
        case 4: {                                               // number
            QString& s = l[at];
            int k = 0;
            while (k < s.size() && !s[k].isDigit() && s[k] != QLatin1Char('-')) ++k;
            // Everything from the first digit or minus on is replaced, so X10 can become X-1; a
            // line without either gets the value appended.
            s = s.left(k) + QLatin1String(values[pick(int(std::size(values)))]);
            break;
        }
        case 5: {                                               // a character
            QString& s = l[at];
            if (!s.isEmpty()) s[pick(int(s.size()))] = QLatin1Char("0-9x,."[pick(6)]);
            break;
        }
        default: {                                              // a field of a side line
            static const char* fields[] = {"-01", "-99", "-5 ", "1e2", "1e3", "+12", " 7 ", "9.6", ".5 ",
                                           "-.5", "256", "999", "-1e", "0x1", "1,5"};
            // Side lines are looked for by chance; if forty draws find none, this round changes
            // nothing.
            for (int tries = 0; tries < 40; ++tries) {
                QString& s = l[pick(int(l.size()))];
                // TC lines hold the count of sides, and 32 characters are needed because the last
                // field, alpha, takes 29 to 31.
                if (!s.startsWith(QLatin1Char('T')) || s.startsWith(QLatin1String("TC")) || s.size() < 32) continue;
                const int field = pick(8);  // X1, Y1, X2, Y2, red, green, blue, alpha
                // The leading T takes one character and the corners are four fields of three, so
                // X2 starts at 7. The colours begin 19 characters after the T, so blue, field 6,
                // starts at 1 + 19 + 6 = 26.
                const int from = 1 + (field < 4 ? 3 * field : 19 + 3 * (field - 4));
                // Every replacement is three characters long, so the later fields keep their
                // places and just the one number is damaged.
                s.replace(from, 3, QLatin1String(fields[pick(int(std::size(fields)))]));
                break;
            }
            break;
        }
        }
    }
    return l;
}

// The scene holds complete objects only: packed, valid types, counts in bounds.
void ExpectSound(const AppState& st)
{
    const int n = ObjectCount(st.doc.scene());
    // Objects fill the slots from 0 without holes, so every slot from the count on must be free. A
    // failed ASSERT leaves this helper but not the calling test.
    for (int i = n; i < kObjectSlots; ++i) ASSERT_FALSE(st.doc.scene().Objects[i].InUse);
    ASSERT_LE(n, kMaxObjects);
    for (int i = 0; i < n; ++i) {
        const ObjectRecord& o = st.doc.scene().Objects[i];
        ASSERT_NE(st.cat.entryOf(o), nullptr);
        ASSERT_GE(o.SideCount, 0);
        ASSERT_LE(o.SideCount, kMaxSides);
        ASSERT_GE(o.DimCount, 0);
        ASSERT_LE(o.DimCount, kMaxDims);
        ASSERT_GE(o.Group, -1);
        ASSERT_LT(o.Group, kGroupCount);
        // CustomShapes runs parallel to Objects by index, and its counts are checked for objects
        // of every type.
        ASSERT_GE(st.doc.scene().CustomShapes[i].PointCount, 0);
        ASSERT_LE(st.doc.scene().CustomShapes[i].PointCount, kRingPoints);
    }
}

// What a project file holds, compared field by field between a project and
// the project read back from its save: the first difference, "" none.
QString ProjectDifference(const AppState& a, const AppState& b)
{
    const auto differ = [](const char* what) { return QString::fromLatin1(what); };
    const ProjectHeader& h = a.doc.project();
    const ProjectHeader& k = b.doc.project();
    if (h.MacroDescription != k.MacroDescription) return differ("description");
    if (h.CreationDate != k.CreationDate) return differ("date");
    if (h.ProjectName != k.ProjectName || h.DesignerName != k.DesignerName) return differ("names");
    if (h.BgVisible != k.BgVisible || h.BgFile != k.BgFile || h.BgX != k.BgX || h.BgY != k.BgY
        || h.BgWidth != k.BgWidth || h.BgViewIndex != k.BgViewIndex)
        return differ("background");
    if (h.FixedScale != k.FixedScale || h.ScaleExponent != k.ScaleExponent) return differ("scale");
    if (h.DefScale != k.DefScale) return QStringLiteral("DefScale %1 / %2").arg(h.DefScale, 0, 'g', 9).arg(k.DefScale, 0, 'g', 9);
    if (h.NoShadows != k.NoShadows || h.UseLoadBitmap != k.UseLoadBitmap || h.NoShadowCorrection != k.NoShadowCorrection
        || h.NoVectorJump != k.NoVectorJump || h.ScmType != k.ScmType)
        return differ("options");
    if (a.view.ZoomFactor != b.view.ZoomFactor) return differ("zoom");
    if (a.opts.TexturePaths[1] != b.opts.TexturePaths[1]) return differ("texture folder");
    for (int g = 0; g < kGroupCount; ++g)
        if (a.doc.scene().Groups[g].GroupName != b.doc.scene().Groups[g].GroupName) return QStringLiteral("group %1").arg(g);
    const int n = ObjectCount(a.doc.scene());
    if (ObjectCount(b.doc.scene()) != n) return differ("object count");
    for (int i = 0; i < n; ++i) {
        const ObjectRecord& o = a.doc.scene().Objects[i];
        const ObjectRecord& p = b.doc.scene().Objects[i];
        const QString at = QStringLiteral("object %1: ").arg(i);
        if (o.TypeNo != p.TypeNo || o.ObjectName != p.ObjectName || o.Group != p.Group) return at + differ("type, name or group");
        if (o.X != p.X || o.Y != p.Y || o.Z != p.Z || o.RZ != p.RZ || o.RX != p.RX || o.RY != p.RY) return at + differ("place");
        if (o.RotateToAircraft != p.RotateToAircraft || o.Crash != p.Crash || o.Spin != p.Spin || o.Shading != p.Shading
            || o.ZBias != p.ZBias)
            return at + differ("flags");
        if (o.DimCount != p.DimCount) return at + differ("dimension count");
        // Dimensions are numbered from 1 to DimCount, so entry 0 is not looked at.
        for (int d = 1; d <= o.DimCount; ++d)
            if (o.Dims[d] != p.Dims[d]) return at + differ("dimensions");
        if (a.cat.typeKeyOf(o).toLower() == QLatin1String("custom")) {
            const CustomShape& c = a.doc.scene().CustomShapes[i];
            const CustomShape& e = b.doc.scene().CustomShapes[i];
            if (c.PointCount != e.PointCount || c.ShapeHeight != e.ShapeHeight) return at + differ("outline");
            // The second ring starts kRingPoints entries after the first, however few points are
            // in use; the unused rest of each ring is not compared.
            for (int ring = 0; ring < 2; ++ring)
                for (int q = 0; q < c.PointCount; ++q)
                    if (c.Pt[ring * kRingPoints + q] != e.Pt[ring * kRingPoints + q]) return at + differ("outline points");
        }
        if (o.SideCount != p.SideCount) return at + differ("side count");
        for (int s = 0; s < o.SideCount; ++s) {
            // Copies, so that blanking the fields a save leaves out does not change the projects;
            // the remaining fields go through ==.
            SideRecord x = o.Sides[s], y = p.Sides[s];
            x.SideName = y.SideName = QString();  // neither saved
            x.AreaMaxX = y.AreaMaxX = x.AreaMaxY = y.AreaMaxY = 0;
            if (!(x == y)) return at + QStringLiteral("side %1").arg(s);
        }
    }
    return QString();
}

}  // namespace

TEST(ProjectReaderRobustness, DamagedFilesGiveOkOrErrorAndNeverAPartlyReadScene)
{
    const QLocale oldLocale;
    // The default locale is fixed for the run and put back at the end, so the result does not
    // depend on the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    std::vector<QStringList> sources;
    for (const char* name : {"sample_en.uvo", "sample_de.uvo", "format01.uvo", "format05.uvo",
                             "format09.uvo", "format13.uvo"}) {
        QStringList l;
        ASSERT_TRUE(ReadTextLines(ProjectGoldenDir() + QLatin1Char('/') + QLatin1String(name), l)) << name;
        sources.push_back(l);
    }
    // One generator serves all iterations, so a failing number can be repeated only by running the
    // ones before it too.
    std::mt19937 rng(20261227);
    const QString file = tmp.filePath(QStringLiteral("damaged.uvo"));
    const QString saved = tmp.filePath(QStringLiteral("saved.uvo"));
    int ok = 0, errors = 0, imports = 0, resaved = 0;
    for (int iter = 0; iter < 3000; ++iter) {
        const QStringList lines = Mutate(sources[iter % sources.size()], rng);
        ASSERT_TRUE(WriteProject(file, lines));
        AppState st;
        TestUi ui;
        st.ui = &ui;
        ui.watch(st.doc);
        FillCatalog(st.cat);
        // This object and the copy of the scene show later whether a refused file left the project
        // alone.
        AddObject(st, 0, "cube", QStringLiteral("before"));
        const Scene before = st.doc.scene();
        OpenResult r = OpenProjectFile(st, file);
        if (r == OpenResult::Import) {
            ++imports;
            // An import counts as read or failed like any other file, so only two outcomes remain
            // to be checked.
            r = ImportProjectFile(st, file) ? OpenResult::Read : OpenResult::Error;
        }
        ASSERT_TRUE(r == OpenResult::Read || r == OpenResult::Error) << iter;
        ASSERT_FALSE(st.ProjectReadBusy);
        if (r == OpenResult::Read) {
            ++ok;
            // It saves again, and the save reads back to the same project
            // (a project without objects is never saved: "Nothing to save").
            ExpectSound(st);
            if (ObjectCount(st.doc.scene()) == 0) continue;
            ++resaved;
            // The save of an earlier iteration is removed, so the file read back below can only be
            // the new one.
            QFile::remove(saved);
            ui.saveName = saved;
            ui.messages.clear();
            QString name;
            ASSERT_TRUE(SaveProjectFile(st, name)) << iter << " " << ui.messages.join('|').toStdString() << "\n"
                                                   << lines.join('|').toStdString();
            // A fresh state is used for reading back, so no value can match just because it was
            // left over.
            AppState back;
            TestUi backUi;
            back.ui = &backUi;
            FillCatalog(back.cat);
            // The save is written in the current format, so even an imported project now opens
            // with ok instead of import.
            ASSERT_EQ(uvo::test::ResultName(OpenProjectFile(back, saved)), QStringLiteral("ok")) << iter << " "
                                                                          << backUi.messages.join('|').toStdString();
            ASSERT_EQ(ProjectDifference(st, back), QString()) << iter << "\n" << lines.join('|').toStdString();
        } else {
            ++errors;
            // A file refused before its body leaves the project as it was; a
            // damaged body leaves the empty project of New.
            if (lines.isEmpty() || lines[0] != QLatin1String("UV")) {
                ASSERT_TRUE(st.doc.scene().Objects == before.Objects) << iter;
            } else {
                ASSERT_TRUE(ObjectCount(st.doc.scene()) == 0 || st.doc.scene().Objects == before.Objects)
                    << iter << " " << lines.join('|').toStdString();
            }
            ASSERT_TRUE(st.doc.currentFile().isEmpty());
        }
        ExpectSound(st);
    }
    QLocale::setDefault(oldLocale);
    // Both outcomes occur, so the mutations reach into the objects.
    EXPECT_GT(ok, 100);
    EXPECT_GT(errors, 100);
    EXPECT_GT(imports, 100);
    EXPECT_GT(resaved, 100);
}
