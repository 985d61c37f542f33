// Seeded mutation of every data file the program reads at start: damaged
// copies of the shipped files (and of the settings read at start) go through
// the program's own readers. Each case ends in a clean start or in the
// reader's own message or run-time failure (which the start-up's error
// question reports), never in a crash, a hang or a flood of message boxes.
// Every settings file the program reads is saved again at the exit.
// UVO_MUTATION_SCALE multiplies the cases, UVO_MUTATION_SEED varies them;
// a failure names its case. The sanitizer build runs the same cases.
#include "geometry/points.h"
#include "model/catalog_reader.h"
#include "model/lamps.h"
#include "model/objects.h"
#include "platform/failure.h"
#include "platform/fileio.h"
#include "platform/install.h"
#include "platform/settings.h"
#include "support/files.h"
#include "support/mutate.h"
#include "support/recording_ui.h"
#include "windowrules/hints.h"
#include "windowrules/placement.h"
#include "windowrules/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <tuple>

using namespace uvo;
using namespace uvo::test;

namespace {

// A file that can't be opened gives the same empty array as an empty file, so the tests assert
// that the bytes they damage are not empty; otherwise they would mutate nothing and still pass.
QByteArray Shipped(const char* rel)
{
    QFile f(QStringLiteral(UVO_PROGRAM_DIR "/") + QString::fromLatin1(rel));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

// Counts the message boxes; answers Yes to the start-up's error question.
struct CountingUi : RecordingUi {
    // Counts on past the 50 texts kept below, so a flood shows in the number while the texts, cut
    // to 200 characters each, stay small.
    int boxes = 0;
    MsgResult messageBox(const QString& text, MsgButtons b, MsgIcon, const QString&) override
    {
        ++boxes;
        if (messages.size() < 50) messages << text.left(200);
        return b == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
    }
};

// The cases write thousands of small files: in memory (/dev/shm) where the
// system has it.
QString ScratchRoot()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

// One reader's cases: a program folder of its own, the counts for the report.
struct ReaderRun {
    // The watch is declared first and so destroyed last, after dir has removed its folder tree.
    // The initializers follow the order of the members.
    explicit ReaderRun(const char* name) : watch(name, std::chrono::seconds(30)), reader(name) {}
    HangWatch watch;
    const char* reader;
    int cases = 0, failures = 0;
    // QTemporaryDir replaces the XXXXXX with letters of its own, so runs side by side don't share
    // a folder, and it removes the whole tree with the run.
    QTemporaryDir dir{ScratchRoot() + QStringLiteral("/uvo-mutation-XXXXXX")};
    // A subfolder of dir, not dir itself: the tests put settings files and the outside folder next
    // to the program folder, where the readers don't take them for program files.
    QString program() const { return dir.path() + QStringLiteral("/program"); }
    // The folders of a program folder (the icons are not there: the built-in picture stands in).
    ReaderRun& folders()
    {
        // mkpath also makes the missing parents, so the program folder itself comes into being
        // here.
        QDir().mkpath(program() + QStringLiteral("/data"));
        QDir().mkpath(program() + QStringLiteral("/objects"));
        return *this;
    }
    // Printing in the destructor gives the report on an early return after a fatal failure too.
    ~ReaderRun() { std::printf("[ mutation ] %s: %d cases, %d ended in the reader's run-time failure\n", reader, cases, failures); }
};

// ---- the catalogue and its strings files -------------------------------------

void CatalogueCase(ReaderRun& run, const QByteArray& catalogue, const QByteArray& strings, int language, int c)
{
    // An ASSERT in this function only returns from it. The callers therefore look at
    // HasFatalFailure after each call, and this trace adds the reader and the case number to the
    // message.
    SCOPED_TRACE(std::string(run.reader) + " case " + std::to_string(c));
    PutFile(run.program() + QStringLiteral("/data/uvoobj.dat"), catalogue);
    // The language chooses the file, so the caller must pass the language that belongs to its
    // strings: 4000 writes uvoobjstrings.dat, any other value the .e file. The other file stays as
    // the last case left it.
    PutFile(run.program() + (language == 4000 ? QStringLiteral("/data/uvoobjstrings.dat")
                                          : QStringLiteral("/data/uvoobjstrings.e.dat")),
        strings);
    CountingUi ui;
    // A new state for each case, so nothing read from one damaged file reaches the next. It is
    // declared after ui, which it points to, and so goes first.
    AppState st;
    st.ui = &ui;
    ui.watch(st.doc);
    st.AppPath = run.program();
    st.LanguageOffset = language;
    try {
        // When OpenCatalog says no, the objects are not read, but the checks below still run: the
        // state must also be consistent after a refused file.
        if (OpenCatalog(st)) ObjFileRead(st);
        const CatalogState& cat = st.cat;
        // The list holds one entry more than the count, or nothing at all. With three types the
        // size is 4 and 4 - 1 = 3; an empty list needs a count of 0, without the subtraction.
        ASSERT_EQ(int(cat.ObjTypeCount), int(cat.Catalog.size()) - (cat.Catalog.empty() ? 0 : 1));
        for (int i = 0; i < cat.ObjTypeCount; ++i) {
            const CatalogEntry& e = cat.Catalog[size_t(i)];
            // A count may equal kMaxPoints, while a corner is the index of a point and must stay
            // below it; hence <= here and < for the corners.
            ASSERT_TRUE(e.NumPoints >= 0 && e.NumPoints <= kMaxPoints) << e.NumPoints;
            for (const CatalogPolygon& p : e.Polygons) {
                // Checked before the corners are read: a larger count ends the case here, before
                // vertex(k) is asked for a corner beyond the limit.
                ASSERT_LE(p.vertexCount(), kMaxPolyCorners);
                for (int k = 0; k < p.vertexCount(); ++k) ASSERT_LT(p.vertex(k), kMaxPoints);
            }
        }
        // What the program does with the types next: an object of each and
        // its points; the side names (a read of the strings file each) of a
        // quarter of them, another quarter in the next case.
        for (int t = 1; t <= std::min<int>(cat.ObjTypeCount, kMaxObjects); ++t) {
            NewSceneObject(st, t);
            // The new object is found through the selection, so this relies on NewSceneObject
            // leaving its object selected.
            const int slot = st.doc.selection().SelectedObject;
            // Case 0 takes types 4, 8, 12, case 1 takes 3, 7, 11, and so on. Four cases in a row
            // cover every type number once, at a quarter of the file reads for each case.
            if ((t + c) % 4 == 0) {
                LoadSideNames(st, slot);
                ASSERT_LE(st.doc.scene().Objects[size_t(slot)].SideCount, kMaxSides);
            }
            CalcObjectPoints(st, slot);
        }
    } catch (const RuntimeFailure&) {
        // Only RuntimeFailure is an accepted end. Any other exception leaves the function, and
        // googletest reports it as a failed test.
        ++run.failures;  // reported by the start-up's error question
    }
    // Stands after the try block so that the limit also holds for cases that ended in a run-time
    // failure.
    ASSERT_LE(ui.boxes, 4) << ui.messages.join(QStringLiteral(" | ")).toStdString();
}

// Damages the catalogue by records and leaves the strings file whole, so a failure here points to
// the catalogue's readers. CatalogueStringsFiles does it the other way round.
TEST(ReaderMutation, Catalogue)
{
    const QByteArray catalogue = Shipped("data/uvoobj.dat");
    const QByteArray strings = Shipped("data/uvoobjstrings.e.dat");
    ASSERT_FALSE(catalogue.isEmpty());
    ASSERT_FALSE(strings.isEmpty());
    const QList<QByteArray> keys = {"object", "values", "textures", "points", "polygon", "texture",
                                    "version", "", "name", "x"};
    ReaderRun run("catalogue uvoobj.dat");
    run.folders();
    // Each test in this file passes a number of its own, 0x13C0 to 0x13C7, so that the tests don't
    // all start from the same one. A new test should take the next free number.
    Mutator m(MutationSeed(0x13C0));
    const int n = MutationCases(2000);
    for (int c = 0; c < n; ++c) {
        // Told before the case's work starts, so that the watch knows the current case if a reader
        // doesn't come back.
        run.watch.at(c);
        // One mutator serves the whole loop, so the damage of a case can depend on the draws made
        // before it. To repeat a case, run from case 0 with the same seed rather than calling it
        // alone.
        CatalogueCase(run, m.records(catalogue, kRecordSize, 8, keys, 4), strings, 1000, c);
        ++run.cases;
        // Stops at the first failed case; without this the loop would go on and repeat much the
        // same message for thousands of cases.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(ReaderMutation, CatalogueStringsFiles)
{
    const QByteArray catalogue = Shipped("data/uvoobj.dat");
    const QByteArray english = Shipped("data/uvoobjstrings.e.dat");
    const QByteArray german = Shipped("data/uvoobjstrings.dat");
    ASSERT_FALSE(english.isEmpty());
    ASSERT_FALSE(german.isEmpty());
    ReaderRun run("strings uvoobjstrings(.e).dat");
    run.folders();
    Mutator m(MutationSeed(0x13C1));
    const int n = MutationCases(2000);
    for (int c = 0; c < n; ++c) {
        run.watch.at(c);
        // Odd cases damage the German file and read with 4000, even ones the English file with
        // 1000. Both choices hang on the same flag because CatalogueCase derives the file name
        // from the language.
        const bool de = c % 2 == 1;
        CatalogueCase(run, catalogue, m.lines(de ? german : english, 4), de ? 4000 : 1000, c);
        ++run.cases;
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// ---- lamp.dat, tips.txt, Hints.dat ---------------------------------------------

TEST(ReaderMutation, LampAnimations)
{
    const QByteArray lamps = Shipped("data/lamp.dat");
    ASSERT_FALSE(lamps.isEmpty());
    ReaderRun run("lamp.dat");
    Mutator m(MutationSeed(0x13C2));
    const int n = MutationCases(3000);
    for (int c = 0; c < n; ++c) {
        run.watch.at(c);
        SCOPED_TRACE("lamp.dat case " + std::to_string(c));
        PutFile(run.program() + QStringLiteral("/data/lamp.dat"), m.lines(lamps));
        CountingUi ui;
        AppState st;
        st.ui = &ui;
        ui.watch(st.doc);
        st.AppPath = run.program();
        try {
            LampAnimation(st);
            // These assertions stand in the test's own body, so a failure ends the test at once
            // and the loop needs no HasFatalFailure check.
            ASSERT_TRUE(st.lamps.LampAnimCount >= 0 && st.lamps.LampAnimCount <= kMaxLampAnims);
        } catch (const RuntimeFailure&) {
            ++run.failures;
            // A failed read must leave no animations at all: a count from a half-read file would
            // make the program use entries that were never filled.
            ASSERT_EQ(st.lamps.LampAnimCount, 0);
        }
        // The combo list may be longer than the animations by two entries at most, also after a
        // failed read.
        ASSERT_LE(st.lamps.ComboEntries.size(), kMaxLampAnims + 2);
        ASSERT_LE(ui.boxes, 1);
        ++run.cases;
    }
}

TEST(ReaderMutation, TipOfTheDay)
{
    // Opened here rather than through Shipped: a missing tips.txt fails at the open, while an
    // empty one would be let through.
    QFile shipped(QStringLiteral(UVO_PROGRAM_DIR "/tips.txt"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray tips = shipped.readAll();
    ReaderRun run("tips.txt");
    // One store serves all cases, but Counter is written anew in each of them, so the value
    // ShowTipOfDay left behind does not decide the next case.
    SettingsStore settings(run.dir.path() + QStringLiteral("/settings.ini"));
    Mutator m(MutationSeed(0x13C3));
    const int n = MutationCases(3000);
    for (int c = 0; c < n; ++c) {
        run.watch.at(c);
        SCOPED_TRACE("tips.txt case " + std::to_string(c));
        PutFile(run.program() + QStringLiteral("/tips.txt"), m.lines(tips));
        // About 70 cases in 100 get a number from 0 to 39999, which can lie far past the last tip;
        // the others get one of the mutator's edge values, which need not be a number.
        settings.write(QStringLiteral("Counter"), m.chance(70) ? QString::number(m.below(40000))
                                                               : QString::fromLatin1(m.edgeValue()));
        CountingUi ui;
        AppState st;
        st.ui = &ui;
        ui.watch(st.doc);
        st.settings = &settings;
        st.AppPath = run.program();
        try {
            ShowTipOfDay(st);
        } catch (const RuntimeFailure&) {
            ++run.failures;
        }
        // A damaged tips file or counter may cost the tip, but it must never bring up a message
        // box, not even one.
        ASSERT_EQ(ui.boxes, 0);
        ++run.cases;
    }
}

// No ui is set and nothing is caught here, unlike in the tests above: reading the hints must get
// by without a message box, and a RuntimeFailure would fail the test.
TEST(ReaderMutation, HintText)
{
    const QByteArray hints = Shipped("data/Hints.dat");
    ASSERT_FALSE(hints.isEmpty());
    ReaderRun run("Hints.dat");
    Mutator m(MutationSeed(0x13C4));
    const int n = MutationCases(2000);
    for (int c = 0; c < n; ++c) {
        run.watch.at(c);
        SCOPED_TRACE("Hints.dat case " + std::to_string(c));
        PutFile(run.program() + QStringLiteral("/data/Hints.dat"), m.lines(hints, 5, 1000000));
        AppState st;
        st.AppPath = run.program();
        const QString shown = HintBoxText(ReadHintsFile(st));
        // One character above the limit is still accepted, for the whole text as for each line
        // below.
        ASSERT_LE(shown.size(), kHintTextLimit + 1);
        qsizetype line = 0;
        for (const QChar ch : shown) {
            // Counts the characters since the last line break. CR and LF each set it back to 0, so
            // "ab", CR LF, "c" runs 1, 2, 0, 0, 1, and a CR LF pair never adds to a line.
            line = ch == QLatin1Char('\n') || ch == QLatin1Char('\r') ? 0 : line + 1;
            ASSERT_LE(line, kHintLineLimit + 1);
        }
        ++run.cases;
    }
}

// ---- the settings read at start --------------------------------------------------

// The start-up's side of the windows, with a screen: the placement it is given
// goes through the same clamp as the window's.
class ScreenUi : public CountingUi {
public:
    QRect screen{0, 0, 1280, 1000};
    QRect rect{0, 0, 500, 400};
    // Mutable because monotonicMs is const and still has to move the clock on.
    mutable qint64 clock = 0;
    bool shown = false;
    // The setters take 15 units to the pixel, so 7500 becomes 500. Each one changes a single side
    // and passes the other three on as they stand.
    void setMainWindowTop(double t) override { place(rect.x(), t / 15, rect.width(), rect.height()); }
    void setMainWindowLeft(double t) override { place(t / 15, rect.y(), rect.width(), rect.height()); }
    void setMainWindowHeight(double t) override { place(rect.x(), rect.y(), rect.width(), t / 15); }
    void setMainWindowWidth(double t) override { place(rect.x(), rect.y(), t / 15, rect.height()); }
    // The clamped rectangle is stored and is what the next setter starts from, so the window is
    // back on the screen after every single step, not just after the fourth.
    void place(double l, double t, double w, double h) { rect = ClampWindowRect(l, t, w, h, screen, {267, 267}); }
    void showEditor() override { shown = true; }
    bool editorShown() const override { return shown; }
    // Always noon, 43200 seconds, so that nothing in the start depends on when the test runs.
    double secondsSinceMidnight() const override { return 12 * 3600; }
    // Each call is 100 ms later than the last one. A loop that waits for time to pass ends after a
    // few calls, without real waiting: one second takes ten calls.
    qint64 monotonicMs() const override { return clock += 100; }
};

// Used three times: for the keys to damage, for the limit on message boxes, and for the values
// compared after the exit. The numbered lists appear with their first and last slot.
const char* const kStartKeys[] = {"Language", "WindowState", "WindowTop", "WindowLeft", "WindowHeight",
                                  "WindowWidth", "NoBltFeature", "PrefFSVersion", "VOD", "texture",
                                  "texture0", "texture1", "MacroSymbolAllPoints", "MacroSymbolType",
                                  "StartWithPointNullForEveryModule", "Counter", "RecentFile0", "RecentFile5",
                                  "BMPCache00", "BMPCache15"};

// The keys the exit writes besides those the start reads.
const char* const kExitKeys[] = {"AppPath", "prefFSVersion", "RecentFile1", "RecentFile2", "RecentFile3",
                                 "RecentFile4", "BMPCache01", "BMPCache14"};

// The entries of a numbered list of the settings.
QStringList ListEntries(const SettingsStore& s, const char* prefix, int count, int digits)
{
    // With BMPCache, 16 and 2 the keys run from BMPCache00 to BMPCache15; with RecentFile, 6 and 1
    // from RecentFile0 to RecentFile5. A missing key adds an empty entry, so the list always has
    // count entries.
    QStringList l;
    for (int i = 0; i < count; ++i)
        l << s.read(QString::fromLatin1(prefix) + QString::number(i).rightJustified(digits, QLatin1Char('0')));
    return l;
}

// The start, then the exit: whatever the file held, the settings are saved
// again, and the saved file reads back as the program holds them.
void StartCase(ReaderRun& run, SettingsStore& settings, int c)
{
    SCOPED_TRACE("settings case " + std::to_string(c));
    // The lamp animations the start-up reads.
    const QString lamps = run.program() + QStringLiteral("/data/lamp.dat");
    // Written by the first case and left in place after that. It is a whole file with no damage,
    // so that these cases are about the settings alone.
    if (!QFileInfo::exists(lamps)) PutFile(lamps, "[UVO lamp animations, version 1]\r\nno animation\r\n<end>\r\n");
    ScreenUi ui;
    AppState st;
    st.ui = &ui;
    ui.watch(st.doc);
    st.settings = &settings;
    st.AppPath = run.program();
    // Whatever the settings hold, the start must go through to Done: a bad value may raise a
    // question, which CountingUi answers with Yes, but must not end the program.
    const StartResult r = RunMain(st, {});
    ASSERT_EQ(r, StartResult::Done);
    ASSERT_TRUE(ui.screen.contains(ui.rect)) << ui.rect.x() << "," << ui.rect.y() << " "
                                             << ui.rect.width() << "x" << ui.rect.height();
    // Any other value of Language, and a missing one too, has to end as one of the two languages
    // the program has.
    ASSERT_TRUE(st.LanguageOffset == 1000 || st.LanguageOffset == 4000);
    // At most one question per value read, and the feedback box.
    ASSERT_LE(ui.boxes, int(sizeof kStartKeys / sizeof kStartKeys[0]) + 1)
        << ui.messages.join(QStringLiteral(" | ")).toStdString();
    // RunMain reports its failures in message boxes instead of throwing them, so they are counted
    // by their text, and one case can add several. The limit above, 20 keys and one box, stays
    // below the 50 texts CountingUi keeps, so none is missed.
    run.failures += ui.messages.filter(QStringLiteral("Error in Main: ")).size();

    // Cleared so that the next check sees only what the exit has to say, which must be nothing.
    ui.messages.clear();
    ExitProgram(st, false);
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QStringLiteral(" | ")).toStdString();
    // A second store on the same file reads what was really saved; asking settings again would
    // only show the values it holds in memory.
    const SettingsStore back(settings.fileName());
    ASSERT_EQ(back.read(QStringLiteral("Counter")), settings.read(QStringLiteral("Counter")));
    QStringList keys;
    for (const char* key : kStartKeys) keys << QString::fromLatin1(key);
    for (const char* key : kExitKeys) keys << QString::fromLatin1(key);
    for (const QString& k : keys) {
        // Slots of the lists can't be compared one by one: saving may drop doubles and close gaps,
        // which moves entries to other slots. They are compared by content below.
        if (k.startsWith(QLatin1String("RecentFile")) || k.startsWith(QLatin1String("BMPCache"))) continue;
        ASSERT_EQ(back.read(k), settings.read(k)) << k.toStdString();
        // Needed besides the value, because a missing key and a key with an empty value both read
        // as an empty string.
        ASSERT_EQ(back.contains(k), settings.contains(k)) << k.toStdString();
    }
    // The lists: the program's entries, each once.
    for (const auto& [prefix, count, digits] : {std::tuple{"RecentFile", 6, 1}, std::tuple{"BMPCache", 16, 2}}) {
        const QStringList mine = ListEntries(settings, prefix, count, digits);
        QStringList seen;
        for (const QString& e : ListEntries(back, prefix, count, digits)) {
            if (e.isEmpty()) continue;
            // The entry must match one of the program's exactly, but the test for doubles ignores
            // case, so /p/A.uvo and /P/a.UVO may not both be in the saved list.
            ASSERT_TRUE(mine.contains(e)) << prefix << ": " << e.toStdString() << " not in "
                                          << mine.join(QLatin1Char('|')).toStdString();
            ASSERT_FALSE(seen.contains(e, Qt::CaseInsensitive)) << prefix << ": " << e.toStdString();
            seen << e;
        }
    }
}

TEST(ReaderMutation, SettingsReadAtStart)
{
    ReaderRun run("settings at start");
    QDir().mkpath(run.program());
    // This store lives through all the cases. Keys that only the exit writes, such as RecentFile1,
    // carry over from one case to the next, while every start key is removed or written anew.
    SettingsStore settings(run.dir.path() + QStringLiteral("/UVO.ini"));
    Mutator m(MutationSeed(0x13C5));
    const int n = MutationCases(2000);
    for (int c = 0; c < n; ++c) {
        run.watch.at(c);
        for (const char* key : kStartKeys) {
            const QString k = QString::fromLatin1(key);
            // Of 100 keys about 40 are removed, 30 get an edge value and 30 a number from -5000 to
            // 64999, so missing, malformed and out-of-range values meet in one start.
            if (m.chance(40)) settings.remove(k);
            else if (m.chance(50)) settings.write(k, QString::fromLatin1(m.edgeValue()));
            else settings.write(k, QString::number(m.below(70000) - 5000));
        }
        StartCase(run, settings, c);
        ++run.cases;
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(ReaderMutation, SettingsFileBytes)
{
    // The INI file itself damaged, read by the store at construction.
    ReaderRun run("settings file UVO.ini");
    QDir().mkpath(run.program());
    // A sound file to begin with, so that most lines still mean something after the damage and the
    // start gets past the first of them.
    QByteArray good = "[UVO]\nLanguage=4000\nWindowState=0\nWindowTop=1200\nWindowLeft=300\nWindowHeight=6000\n"
                      "WindowWidth=7500.5\nNoBltFeature=False\nprefFSVersion=2\nMacroSymbolAllPoints=True\n"
                      "MacroSymbolType=1\nCounter=41\ntexture0=/home/me/tex/\nRecentFile0=/p/a.uvo\n"
                      "RecentFile1=/p/b.uvo\nBMPCache00=a.bmp\nCredits=\"Me, you\"\n";
    // Lines typed into the file by hand that the program does not write.
    const QByteArray pool[] = {"=", "Counter/=", "RecentFile0/=", "[General]", "[uvo]", "[UVO]", "[Other]",
                               "Counter=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)",
                               "WindowTop=@Invalid()", "counter=7", "COUNTER=x", "recentfile0=/P/A.UVO",
                               "RecentFile2=/p/a.uvo", "BMPCACHE01=A.BMP", QByteArray("texture1=/t\0x/", 15),
                               QByteArray("Cred\0its=a", 11), "Language=\"4000", "WindowLeft=\\x", "; comment",
                               "\xEF\xBB\xBF[UVO]", "Key With Space=1", "AppPath=%41", "x=1,2;3"};
    const QString ini = run.dir.path() + QStringLiteral("/UVO.ini");
    Mutator m(MutationSeed(0x13C6));
    const int n = MutationCases(300);
    for (int c = 0; c < n; ++c) {
        run.watch.at(c);
        // The damage comes first and the lines are inserted afterwards, so the inserted ones
        // arrive whole. There are 0 to 3 of them, at any place from before the first line to after
        // the last.
        QList<QByteArray> lines = m.lines(good, 4).split('\n');
        for (int k = m.below(4); k > 0; --k)
            lines.insert(m.below(int(lines.size()) + 1), pool[m.below(int(sizeof pool / sizeof pool[0]))]);
        // Replaces what the exit of the last case saved. It must come before the store is made,
        // which would otherwise read that older file.
        PutFile(ini, lines.join('\n'));
        SettingsStore settings(ini);
        StartCase(run, settings, c);
        ++run.cases;
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// ---- SetupInfo.dat ---------------------------------------------------------------

TEST(ReaderMutation, InstallationList)
{
    ReaderRun run("SetupInfo.dat");
    const QString prog = run.program();
    const QString outside = run.dir.path() + QStringLiteral("/outside");
    // Lies beside the program folder. The two links made below lead to it, so a reader that
    // follows a link would touch this file.
    PutFile(outside + QStringLiteral("/secret.txt"), "not ours");
    // The program's own files, which never move.
    const QList<QPair<QString, QByteArray>> own = {
        {QStringLiteral("uvo"), QByteArray("\x7f" "ELF\x02\x01\x01")},
        {QStringLiteral("skimdoc"), QByteArray("#!/bin/sh\n")},
        {QStringLiteral("data/uvoobj.dat"), QByteArray("catalogue")},
        {QStringLiteral("data/lamp.dat"), QByteArray("lamps")},
        {QStringLiteral("Hints.dat"), QByteArray("new hints")},
        {QStringLiteral("uvoobj.dat"), QByteArray("new catalogue")},
    };
    // Written once, before the loop, and not renewed: every case checks that these files still
    // have the same bytes, so the next one can rely on them.
    for (const auto& [name, bytes] : own) PutFile(prog + QLatin1Char('/') + name, bytes);
    for (const char* exe : {"uvo", "skimdoc"})
        QFile::setPermissions(prog + QLatin1Char('/') + QLatin1String(exe),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // One link to a folder and one to a file that bears a picture's name: the list can lead out of
    // the program folder through a path or through a plain name.
    QFile::link(outside, prog + QStringLiteral("/link"));
    QFile::link(outside + QStringLiteral("/secret.txt"), prog + QStringLiteral("/away.png"));
    const QStringList pictures = {QStringLiteral("cube.png"), QStringLiteral("wall_i.png"), QStringLiteral("Tree.BMP")};
    const QByteArray good = "move files\r\ncube.png\r\nwall_i.png\r\nTree.BMP\r\nend\r\n";
    const QByteArray pool[] = {"uvo", "UVO", "skimdoc", "data/uvoobj.dat", "DATA/lamp.dat", "uvoobj.dat",
                               "hints.dat", "SetupInfo.dat", "setupinfo.DAT", "link/secret.txt", "away.png",
                               "../outside/secret.txt", "/etc/passwd", "objects/cube.png", "./cube.png",
                               "data/../uvo", "link/../uvo", "C:\\Windows\\x.png", "cube.png", "Tree.BMP"};
    Mutator m(MutationSeed(0x13C7));
    const int n = MutationCases(2000);
    for (int c = 0; c < n; ++c) {
        run.watch.at(c);
        SCOPED_TRACE("SetupInfo.dat case " + std::to_string(c));
        // The last case may have moved the pictures, so the target folder is emptied and they are
        // put back; otherwise later cases would have nothing left to move.
        QDir(prog + QStringLiteral("/objects")).removeRecursively();
        for (const QString& p : pictures) PutFile(prog + QLatin1Char('/') + p, "picture");
        QByteArray list = m.lines(good);
        // Position 12 is right behind "move files" and its CR LF in the sound list (10 + 2 bytes);
        // in a damaged one it can fall inside a line. The other choice puts the name after the end
        // line. The 20 must match the size of pool.
        for (int k = m.below(4); k > 0; --k) list.insert(m.chance(50) ? 12 : list.size(), pool[m.below(20)] + "\r\n");
        PutFile(prog + QStringLiteral("/SetupInfo.dat"), list);
        CountingUi ui;
        AppState st;
        st.ui = &ui;
        ui.watch(st.doc);
        st.AppPath = prog;
        try {
            InstallObjectPictures(st);
        } catch (const RuntimeFailure&) {
            ++run.failures;
        }
        ASSERT_LE(ui.boxes, 1);
        for (const auto& [name, bytes] : own) {
            QFile f(prog + QLatin1Char('/') + name);
            // A file that was moved or deleted fails to open under its old name; the comparison
            // after that catches one that was overwritten by another.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString() << " moved";
            ASSERT_EQ(f.readAll(), bytes) << name.toStdString();
        }
        ASSERT_TRUE(QFileInfo(prog + QStringLiteral("/SetupInfo.dat")).isFile());
        ASSERT_TRUE(QFileInfo(outside + QStringLiteral("/secret.txt")).isFile());
        // The link must still be a link: neither moved itself nor replaced by the file it leads
        // to.
        ASSERT_TRUE(QFileInfo(prog + QStringLiteral("/away.png")).isSymLink());
        ASSERT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("secret.txt")});
        // QDir::System lists broken links too, which would otherwise go unseen. A missing folder
        // gives an empty list, which is right when the damage left nothing to move.
        const QStringList moved = QDir(prog + QStringLiteral("/objects")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        for (const QString& f : moved) ASSERT_TRUE(pictures.contains(f)) << f.toStdString();
        ++run.cases;
    }
}

}  // namespace
