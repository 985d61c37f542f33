// The reader against damaged files: lines cut, dropped, repeated, swapped and
// numbers changed to huge, negative and non-numeric values, with a fixed seed.
#include "model/fileio.h"
#include "model/projectfile.h"
#include "support/project_fixture.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace uvo;
using namespace uvo::fixture;

namespace {

QStringList Mutate(QStringList l, std::mt19937& rng)
{
    const auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    static const char* values[] = {"99999999999", "-40000", "-1", "abc", "", "1e309", "32767", "-32768",
                                   "0.5", "1,5", "81", "38", "13", "11", "256", "-2"};
    const int rounds = 1 + pick(4);
    for (int r = 0; r < rounds && !l.isEmpty(); ++r) {
        const int at = pick(int(l.size()));
        switch (pick(6)) {
        case 0: l = l.mid(0, at); break;                       // truncate
        case 1: l.removeAt(at); break;                          // drop
        case 2: l.insert(at, l[at]); break;                     // repeat
        case 3: l.swapItemsAt(at, pick(int(l.size()))); break;  // swap
        case 4: {                                               // number
            QString& s = l[at];
            int k = 0;
            while (k < s.size() && !s[k].isDigit() && s[k] != QLatin1Char('-')) ++k;
            s = s.left(k) + QLatin1String(values[pick(int(std::size(values)))]);
            break;
        }
        default: {                                              // a character
            QString& s = l[at];
            if (!s.isEmpty()) s[pick(int(s.size()))] = QLatin1Char("0-9x,."[pick(6)]);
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
        ASSERT_GE(st.doc.scene().CustomShapes[i].PointCount, 0);
        ASSERT_LE(st.doc.scene().CustomShapes[i].PointCount, kRingPoints);
    }
}

}  // namespace

TEST(ProjectReaderRobustness, DamagedFilesGiveOkOrErrorAndNeverAPartlyReadScene)
{
    const QLocale oldLocale;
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
    std::mt19937 rng(20261227);
    const QString file = tmp.filePath(QStringLiteral("damaged.uvo"));
    int ok = 0, errors = 0, imports = 0;
    for (int iter = 0; iter < 3000; ++iter) {
        const QStringList lines = Mutate(sources[iter % sources.size()], rng);
        ASSERT_TRUE(WriteProject(file, lines));
        AppState st;
        TestUi ui;
        st.ui = &ui;
        ui.watch(st.doc);
        FillCatalog(st.cat);
        AddObject(st, 0, "cube", QStringLiteral("before"));
        const Scene before = st.doc.scene();
        OpenResult r = OpenProjectFile(st, file);
        if (r == OpenResult::Import) {
            ++imports;
            r = ImportProjectFile(st, file) ? OpenResult::Read : OpenResult::Error;
        }
        ASSERT_TRUE(r == OpenResult::Read || r == OpenResult::Error) << iter;
        ASSERT_FALSE(st.ProjectReadBusy);
        if (r == OpenResult::Read) {
            ++ok;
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
}
