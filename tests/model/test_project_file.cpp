// The project file: golden bytes of the writer, the save command, the reader
// of the current formats.
#include "model/projectfile.h"
#include "model/recent.h"
#include "platform/convert.h"
#include "platform/failure.h"
#include "platform/fileio.h"
#include "platform/texts.h"
#include "support/case_names.h"
#include "support/golden.h"
#include "support/project_fixture.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::fixture;

namespace {

// Runs the project writer, the save command and the reader on files in a temporary folder, with a
// TestUi taking the place of dialogs and messages. Header, CubeBlock and WithObjects build a valid
// file as a list of lines; a test then changes single lines, found by value or by index, writes
// the file, opens it and checks the scene, the result and the messages. Locale and working folder
// are global to the process, so the fixture saves them before a test and puts them back after it.
// The golden files fix the exact bytes of the writer.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs with the golden folder as the working folder (the sample's background
// picture and texture folder are named relative to it) and a given locale.
class ProjectFileTest : public ::testing::Test {
protected:
    // The old locale and folder are taken before anything is changed or can fail: TearDown runs
    // even after a fatal failure here and would otherwise restore values that were never read.
    void SetUp() override
    {
        oldLocale_ = QLocale();
        oldDir_ = QDir::currentPath();
        QDir::setCurrent(ProjectGoldenDir());
        ASSERT_TRUE(tmp_.isValid());
        settings_ = std::make_unique<SettingsStore>(tmp_.filePath(QStringLiteral("uvo.ini")));
        settings_->write(QStringLiteral("Credits"), QStringLiteral("Made by Tester"));
    }
    void TearDown() override
    {
        QDir::setCurrent(oldDir_);
        QLocale::setDefault(oldLocale_);
    }
    // The state only borrows the ui and the settings store, so both must be there for as long as
    // commands run on it. States prepared in the same test share the fixture's one store: a value
    // written to settings_ is seen by each of them.
    void Prepare(AppState& st, TestUi& ui)
    {
        st.ui = &ui;
        ui.watch(st.doc);
        st.settings = settings_.get();
        FillCatalog(st.cat);
    }
    QString Tmp(const QString& name) const { return tmp_.filePath(name); }

    QTemporaryDir tmp_;
    // Declared after tmp_ and so destroyed before it: the store is gone by the time the folder
    // with its ini file is deleted.
    std::unique_ptr<SettingsStore> settings_;
    QLocale oldLocale_;
    QString oldDir_;
};

// A minimal file of a given format with the objects given as lines.
QStringList Header(int format, const QStringList& extra = {})
{
    // The format is padded to three digits after a blank, so 17 gives " 017". It must stay the
    // fourth line, as tests replace it through index 3.
    QStringList l{"UV", "[Header]", "V002006000", QStringLiteral(" %1").arg(format, 3, 10, QLatin1Char('0')),
                  "S2000", "CCredits", "DDescription"};
    // Newer formats put their extra lines between the older ones, not at the end. Format 14
    // therefore lacks five of the lines built here: date, project, designer, default scale and
    // texture path.
    if (format >= 16) l << "Date1/5/2026" << "ProjectP" << "DesignerD";
    l << "Background Image0" << "BGF" << "BGX0" << "BGY0" << "BGW100" << "BGvIndex1" << "FixedScale1"
      << " scale14";
    if (format >= 15) l << "DefScale2";
    l << "NoShadows0" << "LoadBitmap1" << "NoShadowCorrection0" << "NoVectorJump0" << "ScmTypeXY";
    if (format >= 17) l << "TexturePath1:textures/";
    l << "Groups80";
    // The 80 in "Groups80" is the highest index and not the number of names: 81 names follow, for
    // groups 0 to 80.
    for (int g = 0; g <= 80; ++g) l << QStringLiteral("Groupname:G%1").arg(g);
    l << "GroupEND";
    return l + extra;
}

// Tests change this block by index: 4 is the name, 9 the A line, 20 the texture file. The side
// line has fixed columns: after the T come X1, Y1, X2 and Y2 with three characters each, then
// seven flags of one character, then red, green and blue with three each. The default is thus the
// area 0, 0, 255, 255 with no flag set and red 255.
QStringList CubeBlock(const QString& type = QStringLiteral("cube"), const QString& side =
                      QStringLiteral("T0000002552550000000255000000000,0000"))
{
    return {">" + type, "X1", "Y2", "Z3", "NCube", "G-1", "RZ10", "RX20", "RY30", "A-1", "Crash0",
            "Shaded-1", "Spin0", "ZBias3", "VC3", "V10", "V20", "V30", "TC1", side, "Filewall.bmp"};
}

// The O line is counted from the blocks and so always agrees with them; a test that wants a wrong
// count has to overwrite that line afterwards.
QStringList WithObjects(int format, const QList<QStringList>& blocks)
{
    QStringList l = Header(format);
    l << QStringLiteral("O%1").arg(blocks.size()) << "[Objects]";
    for (const QStringList& b : blocks) l += b;
    l << "[FileEnd]";
    return l;
}

}  // namespace

// ---- golden bytes ----

struct GoldenCase {
    const char* name;
    QLocale::Language language;
    QLocale::Country country;
    const char* file;
    // GoogleTest finds this by argument-dependent lookup and prints the name for a failing case;
    // without it the bytes of the struct would be dumped.
    friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }
};

// ProjectFileTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in Test a second time.
class ProjectGoldenTest : public ProjectFileTest, public ::testing::WithParamInterface<GoldenCase> {};

// Goes round once: build, save and compare with the golden file, open in a second state, save from
// there and compare with the first file. The golden comparison catches a changed layout, and the
// second save catches a field that the reader drops or alters.
TEST_P(ProjectGoldenTest, SampleSceneGivesTheGoldenBytesAndReadsBackToTheSameBytes)
{
    const GoldenCase& c = GetParam();
    QLocale::setDefault(QLocale(c.language, c.country));
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    BuildSampleScene(st, QStringLiteral("bg_picture.bmp"), QStringLiteral("textures/"));
    ui.saveName = Tmp(QStringLiteral("first.uvo"));
    // An empty name makes the command ask through the save dialog, which answers with ui.saveName;
    // the chosen path comes back in name. Given a name that is already filled, the command saves
    // there without asking.
    QString name;
    ASSERT_TRUE(SaveProjectFile(st, name));
    EXPECT_EQ(name, ui.saveName);
    EXPECT_EQ(st.doc.currentFile(), ui.saveName);
    const QByteArray first = ReadAll(ui.saveName);
    EXPECT_TRUE(test::MatchesGolden(ProjectGoldenDir() + QLatin1Char('/') + QLatin1String(c.file), first));

    AppState st2;
    TestUi ui2;
    Prepare(st2, ui2);
    ASSERT_EQ(uvo::test::ResultName(OpenProjectFile(st2, ui.saveName)), QStringLiteral("ok")) << ui2.messages.join(" | ").toStdString();
    // The sample's texture folder is named relative to the working folder:
    // the program uses only an absolute path, and says so.
    EXPECT_EQ(ui2.messages, QStringList{QStringLiteral("Project texture path textures/ not found")});
    // The folder cannot be used but its text is kept as read. If it were dropped, the second save
    // would write another TexturePath1 line and the bytes would differ.
    EXPECT_EQ(st2.opts.TexturePaths[1], QStringLiteral("textures/"));
    EXPECT_EQ(st2.doc.project().DefScale, 1.5f);
    EXPECT_EQ(st2.doc.project().CreationDate, QDate(2026, 1, 5));
    EXPECT_TRUE(st2.doc.project().BgVisible);
    EXPECT_EQ(ObjectCount(st2.doc.scene()), 6);
    EXPECT_EQ(st2.doc.scene().Objects[1].ObjectName, QStringLiteral("Türmchen"));
    EXPECT_EQ(st2.doc.scene().CustomShapes[1], st.doc.scene().CustomShapes[1]);
    ui2.saveName = Tmp(QStringLiteral("second.uvo"));
    QString name2;
    ASSERT_TRUE(SaveProjectFile(st2, name2));
    EXPECT_EQ(ReadAll(ui2.saveName), first);
}

// The last argument makes the test names out of the case names, so these must be unique and hold
// nothing but letters and digits.
INSTANTIATE_TEST_SUITE_P(Locales, ProjectGoldenTest,
                         ::testing::Values(GoldenCase{"English", QLocale::English, QLocale::UnitedStates,
                                                      "sample_en.uvo"},
                                           GoldenCase{"German", QLocale::German, QLocale::Germany,
                                                      "sample_de.uvo"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectFileTest, LinesFollowTheFixedLayout)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    ObjectRecord& o = AddObject(st, 0, "cube", QStringLiteral("c"));
    SetDims(o, {1, 2, 3});
    o.SideCount = 1;
    o.Sides[0].X2 = 255; o.Sides[0].Y2 = 255; o.Sides[0].Red = 255;
    // Taken before the lines are made, so that a run across midnight can be recognised below: the
    // date written must be this one or the one current at the end.
    const QDate before = QDate::currentDate();
    const QStringList l = ProjectFileLines(st);
    EXPECT_EQ(l[0], QStringLiteral("UV"));
    EXPECT_EQ(l[2], QStringLiteral("V002006000"));
    EXPECT_EQ(l[3], QStringLiteral(" 017"));
    // The index follows from the layout: 25 lines come before "Groups80", 81 group names fill 26
    // to 106, "GroupEND" is 107 and the object count 108. A line added to the header moves all of
    // these.
    EXPECT_EQ(l[25], QStringLiteral("Groups80"));
    EXPECT_EQ(l[107], QStringLiteral("GroupEND"));
    EXPECT_EQ(l[108], QStringLiteral("O1"));
    const int t = l.indexOf(QStringLiteral("TC1"));
    ASSERT_GT(t, 0);
    EXPECT_EQ(l[t + 1], QStringLiteral("T0000002552550000000255000000000,0000"));
    // One T, twelve characters of edges, seven flags, nine of colour and the eight of "000,0000"
    // make 37.
    EXPECT_EQ(l[t + 1].size(), 37);
    // TC1, the side line and its File line are three lines, and the closing part of the file adds
    // seven, the last of them the greeting.
    EXPECT_EQ(l.size(), t + 3 + 7);
    EXPECT_EQ(l.last(), QStringLiteral("Have a nice day"));
    // The date was not set: today's date is written and kept (the day before
    // or after midnight, when the lines were made across it).
    const QDate written = st.doc.project().CreationDate;
    EXPECT_TRUE(written == before || written == QDate::currentDate()) << written.toString(Qt::ISODate).toStdString();
}

// ---- save command ----

TEST_F(ProjectFileTest, NothingToSaveWritesNoFile)
{
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    ui.saveName = Tmp(QStringLiteral("empty.uvo"));
    QString name;
    EXPECT_FALSE(SaveProjectFile(st, name));
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Nothing to save :-(")});
    EXPECT_FALSE(QFile::exists(ui.saveName));
    // The status still shows the attempt, since no success message has replaced it.
    EXPECT_TRUE(ui.lastStatus.startsWith(QStringLiteral("Saving... [")));
}

TEST_F(ProjectFileTest, CancelInTheDialogWritesNothing)
{
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    AddObject(st, 0, "cube", QStringLiteral("c"));
    uvo::test::SetModified(st);
    // ui.saveName is left empty here, which is how the test dialog reports a cancel. The document
    // must stay modified, or the user's changes could be lost without a question.
    QString name;
    EXPECT_FALSE(SaveProjectFile(st, name));
    EXPECT_EQ(ui.dialogs, 1);
    EXPECT_TRUE(name.isEmpty());
    EXPECT_TRUE(st.doc.modified());
}

TEST_F(ProjectFileTest, RefusingToOverwriteTheCurrentFileForgetsIt)
{
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    AddObject(st, 0, "cube", QStringLiteral("c"));
    const QString existing = Tmp(QStringLiteral("old.uvo"));
    ASSERT_TRUE(WriteFileAtomic(existing, "old"));
    uvo::test::SetFile(st, existing);
    ui.saveName = existing;
    // The only question asked is whether to overwrite, so a fixed No is enough. The command then
    // clears the current file, and a later save has no old path it could write to unasked.
    ui.answer = [](const QString&, MsgButtons) { return MsgResult::No; };
    QString saveAs;
    EXPECT_FALSE(SaveProjectFile(st, saveAs));
    EXPECT_TRUE(st.doc.currentFile().isEmpty());
    EXPECT_EQ(ReadAll(existing), QByteArray("old"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], existing + st.text(641));
}

// The save dialog is given a project's name only: the project's own file
// (Save As too), or nothing for a project never saved; it starts in the
// project folder when that is an absolute path to a folder. A name chosen
// without extension is saved with ".uvo".
TEST_F(ProjectFileTest, TheSaveDialogIsProposedTheProjectsOwnNameOnly)
{
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    AddObject(st, 0, "cube", QStringLiteral("c"));
    // The setting "UVO" holds the project folder. It is written without a closing slash, and the
    // dialog is still expected to be given the folder with one.
    settings_->write(QStringLiteral("UVO"), tmp_.path());
    ui.saveName = Tmp(QStringLiteral("hangar"));
    QString name;
    ASSERT_TRUE(SaveProjectFile(st, name));
    EXPECT_EQ(name, Tmp(QStringLiteral("hangar.uvo")));
    EXPECT_EQ(st.doc.currentFile(), Tmp(QStringLiteral("hangar.uvo")));
    EXPECT_TRUE(QFileInfo::exists(Tmp(QStringLiteral("hangar.uvo"))));
    EXPECT_FALSE(QFileInfo::exists(Tmp(QStringLiteral("hangar"))));
    // The name has a dot of its own besides the extension. This save is a Save As: its name
    // argument is empty although the document has a file, so the dialog is asked again and is
    // offered hangar.uvo.
    ui.saveName = Tmp(QStringLiteral("shed.v2.uvo"));
    QString saveAs;
    ASSERT_TRUE(SaveProjectFile(st, saveAs));
    EXPECT_EQ(ui.proposals, (QStringList{QString(), Tmp(QStringLiteral("hangar.uvo"))}));
    EXPECT_EQ(ui.startFolders, (QStringList{tmp_.path() + QLatin1Char('/'), tmp_.path() + QLatin1Char('/')}));
    settings_->write(QStringLiteral("UVO"), QStringLiteral("relative/"));
    QString again;
    // The result does not matter here. The call is made only to see which folder the dialog is
    // started in; a relative setting must give an empty one.
    SaveProjectFile(st, again);
    EXPECT_EQ(ui.startFolders.last(), QString());
}

TEST_F(ProjectFileTest, AFailedSaveLeavesThePreviousFileUntouched)
{
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    AddObject(st, 0, "cube", QStringLiteral("good"));
    // A good object comes first, so the save fails partway through the objects. The old file
    // survives only if nothing is written to it before all lines have been made.
    ObjectRecord& bad = AddObject(st, 1, "cube", QStringLiteral("bad"));
    bad.SideCount = 1;
    bad.Sides[0].X1 = 1000;  // does not fit its column
    const QString existing = Tmp(QStringLiteral("keep.uvo"));
    ASSERT_TRUE(WriteFileAtomic(existing, "previous contents"));
    uvo::test::SetFile(st, existing);
    uvo::test::SetModified(st);
    // SaveProjectFile takes the name by reference and may change it, so the lambda hands it a copy
    // of the current file's path. As that path is filled, no dialog comes up.
    EXPECT_FALSE([&] { QString f = st.doc.currentFile(); return SaveProjectFile(st, f); }());
    EXPECT_EQ(ReadAll(existing), QByteArray("previous contents"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].endsWith(QStringLiteral("\r\n\r\n") + st.text(638)));
    EXPECT_TRUE(st.doc.modified());

    bad.Sides[0].X1 = 0;
    bad.TypeNo = QStringLiteral("0");  // names no catalogue entry
    EXPECT_FALSE([&] { QString f = st.doc.currentFile(); return SaveProjectFile(st, f); }());
    EXPECT_EQ(ReadAll(existing), QByteArray("previous contents"));

    bad.TypeNo = TypeNo("cube");
    // The same state, once repaired, saves to the same path. Only now may the modified mark go,
    // the recent list gain the file and the caption show its name.
    EXPECT_TRUE([&] { QString f = st.doc.currentFile(); return SaveProjectFile(st, f); }());
    EXPECT_FALSE(st.doc.modified());
    EXPECT_EQ(st.RecentFileTags[0], existing);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("Saved: ") + existing);
    EXPECT_EQ(ui.lastCaption, ProductName() + QStringLiteral(" [keep.uvo]"));
}

TEST_F(ProjectFileTest, DecimalCommaOfGermanLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    AddObject(st, 0, "cube", QStringLiteral("c"));
    uvo::test::Setup(st).project().DefScale = 1.5f;
    EXPECT_TRUE(ProjectFileLines(st).contains(QStringLiteral("DefScale1,5")));
}

// Every default scale the reader takes is written so that it reads back to
// the same single: seven digits where they do, more where they do not; a
// value beyond single precision is no scale (1).
TEST_F(ProjectFileTest, EveryDefaultScaleTheReaderTakesReadsBackEqual)
{
    // 0.1234567891 needs eight digits: seven would give 0.1234568, which is nearer to another
    // single. 1e39 is above the largest single, about 3.4e38, and so becomes 1, while 1e-45 is
    // read as the smallest single above zero and is written as 1.401298E-45.
    struct Case { const char* line; float read; const char* written; };
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        const bool comma = locale.decimalPoint() == QLatin1String(",");
        for (const Case c : {Case{"DefScale1.5", 1.5f, "1.5"}, Case{"DefScale0.1234567891", 0.1234567891f, "0.12345679"},
                             Case{"DefScale3.4e38", 3.4e38f, "3.4E+38"}, Case{"DefScale1e39", 1.0f, "1"},
                             Case{"DefScale1e-45", 1e-45f, "1.401298E-45"}, Case{"DefScale-0.5", -0.5f, "-0.5"}}) {
            SCOPED_TRACE(std::string(c.line) + (comma ? " German" : " English"));
            AppState st;
            TestUi ui;
            Prepare(st, ui);
            QStringList l = WithObjects(17, {CubeBlock()});
            // The line has a decimal point under both locales, so the German pass also covers
            // reading the separator that is foreign to it. The writer is then expected to use the
            // comma.
            l[l.indexOf(QStringLiteral("DefScale2"))] = QLatin1String(c.line);
            const QString f = Tmp(QStringLiteral("scale.uvo"));
            ASSERT_TRUE(WriteProject(f, l));
            ASSERT_EQ(uvo::test::ResultName(OpenProjectFile(st, f)), QStringLiteral("ok"));
            EXPECT_EQ(st.doc.project().DefScale, c.read);
            QString written = QString::fromLatin1(c.written);
            if (comma) written.replace(QLatin1Char('.'), QLatin1Char(','));
            const QStringList lines = ProjectFileLines(st);
            EXPECT_TRUE(lines.contains(QStringLiteral("DefScale") + written)) << lines.filter("DefScale").join(' ').toStdString();
            // The second file consists of the writer's own lines, which proves the pair of writer
            // and reader and not merely the text of one line.
            ASSERT_TRUE(WriteProject(f, lines));
            AppState back;
            TestUi ui2;
            Prepare(back, ui2);
            ASSERT_EQ(uvo::test::ResultName(OpenProjectFile(back, f)), QStringLiteral("ok"));
            EXPECT_EQ(back.doc.project().DefScale, c.read);
        }
    }
}

// ---- reader ----

TEST_F(ProjectFileTest, NotAProjectFileLeavesTheSceneUnchanged)
{
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    AddObject(st, 0, "cube", QStringLiteral("keep"));
    // A copy, not a reference: the comparison at the end would otherwise hold the scene against
    // itself.
    const Scene before = st.doc.scene();
    const QString f = Tmp(QStringLiteral("x.uvo"));
    QStringList l = WithObjects(17, {CubeBlock()});
    // Only the case of the first line is wrong. The mark must match exactly, and all the rest of
    // the file is valid, so nothing else can cause the refusal.
    l[0] = QStringLiteral("uv");
    ASSERT_TRUE(WriteProject(f, l));
    EXPECT_EQ(uvo::test::ResultName(OpenProjectFile(st, f)), QStringLiteral("error"));
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("This is not a Kestrova File")});
    EXPECT_TRUE(st.doc.scene().Objects == before.Objects);
}

// The window goes on showing the object that was selected, so the commands
// must go on acting on it: a refused file must not move the selection.
TEST_F(ProjectFileTest, RefusedFileKeepsTheSelection)
{
    const QString notProject = Tmp(QStringLiteral("notes.uvo"));
    const QString empty = Tmp(QStringLiteral("empty.uvo"));
    QStringList l = WithObjects(17, {CubeBlock()});
    l[0] = QStringLiteral("uv");
    ASSERT_TRUE(WriteProject(notProject, l));
    ASSERT_TRUE(WriteProject(empty, {}));
    for (const QString& f : {notProject, empty}) {
        // Opening and importing are separate entry points that must both give up before they touch
        // the selection. Each combination gets a state of its own, so a selection moved by one
        // cannot hide in the next.
        for (const bool import : {false, true}) {
            SCOPED_TRACE((f + (import ? " import" : " open")).toStdString());
            AppState st;
            TestUi ui;
            Prepare(st, ui);
            AddObject(st, 0, "cube", QStringLiteral("first"));
            AddObject(st, 1, "cube", QStringLiteral("second"));
            // The second object is chosen, so that a selection put back to the first would be
            // noticed.
            uvo::test::Choose(st).selection().SelectedObject = 1;
            if (import) EXPECT_FALSE(ImportProjectFile(st, f));
            else EXPECT_EQ(uvo::test::ResultName(OpenProjectFile(st, f)), QStringLiteral("error"));
            EXPECT_EQ(st.doc.selection().SelectedObject, 1);
            EXPECT_EQ(st.doc.scene().Objects[1].ObjectName, QStringLiteral("second"));
        }
    }
}

struct FormatCase {
    const char* formatLine;
    // Compared with the text from ResultName: "ok", "error" or "import".
    const char* result;
    int text;  // message text, 0 none
    friend void PrintTo(const FormatCase& c, std::ostream* os)
    {
        *os << "format line " << c.formatLine << " gives " << c.result;
    }
};

class ProjectFormatTest : public ProjectFileTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ProjectFormatTest, FormatLineDecides)
{
    const FormatCase& c = GetParam();
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    AddObject(st, 0, "cube", QStringLiteral("old"));
    const QString f = Tmp(QStringLiteral("f.uvo"));
    // The body is always a valid file of format 17. Whatever the result, it comes from the format
    // line alone.
    QStringList l = WithObjects(17, {CubeBlock()});
    l[3] = QLatin1String(c.formatLine);
    ASSERT_TRUE(WriteProject(f, l));
    EXPECT_EQ(uvo::test::ResultName(OpenProjectFile(st, f)), QLatin1String(c.result));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], st.text(c.text));
    // A file refused at its format line leaves the project as it was (an
    // older format is read by the import that follows).
    EXPECT_EQ(ObjectCount(st.doc.scene()), 1);
    EXPECT_EQ(st.doc.scene().Objects[0].ObjectName, QStringLiteral("old"));
    if (QLatin1String(c.result) == QLatin1String("import")) {
        EXPECT_EQ(ui.lastStatus, QStringLiteral("I M P O R T"));
    }
}

// 18 is newer than the reader knows and is refused; 13 is older than 14, the first format read
// directly, and goes to the import, as does the line holding a word in place of the number. Other
// text that is no number is an error with a message of its own.
INSTANTIATE_TEST_SUITE_P(Formats, ProjectFormatTest,
                         ::testing::Values(FormatCase{" 018", "error", 527}, FormatCase{" 013", "import", 526},
                                           FormatCase{" Kestrova", "import", 526},
                                           FormatCase{" abc", "error", 528}),
                         test::CaseName<FormatCase>);

TEST_F(ProjectFileTest, OlderCurrentFormatsFillWhatTheyLack)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (int format : {14, 15, 16, 17}) {
        AppState st;
        TestUi ui;
        Prepare(st, ui);
        // Kept by the formats without the line; format 17 names "textures/".
        st.opts.TexturePaths[1] = ProjectGoldenDir() + QStringLiteral("/textures/");
        const QString f = Tmp(QStringLiteral("f%1.uvo").arg(format));
        QStringList l = WithObjects(format, {CubeBlock()});
        ASSERT_TRUE(WriteProject(f, l));
        ASSERT_EQ(uvo::test::ResultName(OpenProjectFile(st, f)), QStringLiteral("ok")) << format;
        EXPECT_EQ(st.doc.project().DefScale, format >= 15 ? 2.0f : 1.0f) << format;
        EXPECT_EQ(st.doc.project().ProjectName, format >= 16 ? QStringLiteral("P") : QString()) << format;
        // Before format 16 the file has no date line, so the day of the file's last change stands
        // in for it. The project name stays empty, and below format 15 the scale is 1.
        const QDate expected = format >= 16 ? QDate(2026, 1, 5) : QFileInfo(f).lastModified().date();
        EXPECT_EQ(st.doc.project().CreationDate, expected) << format;
        EXPECT_EQ(st.doc.project().ScmType, QStringLiteral("XY"));
        EXPECT_EQ(st.view.ZoomFactor, 2.0);
        EXPECT_EQ(st.doc.project().MetresPerUnit, 0.25f);
        EXPECT_EQ(st.doc.scene().Groups[80].GroupName, QStringLiteral("G80"));
        const ObjectRecord& o = st.doc.scene().Objects[0];
        EXPECT_EQ(o.Shading, 1);  // -1 reads as soft shading
        EXPECT_TRUE(o.RotateToAircraft);
        EXPECT_EQ(o.Sides[0].Red, 255);
        EXPECT_EQ(o.Sides[0].TextureFile, QStringLiteral("wall.bmp"));
        EXPECT_EQ(st.RecentFileTags[0], f);
        // Formats 14 to 16 keep the absolute folder set above and raise nothing. Format 17 brings
        // its own relative one, which is refused and opens the project settings once.
        EXPECT_EQ(ui.lastCaption, ProductName() + QStringLiteral(" [") + QFileInfo(f).fileName() + "]");
        // A relative folder is not used: the message and the project settings.
        EXPECT_EQ(ui.fileProperties, format >= 17 ? 1 : 0) << format;
    }
}

TEST_F(ProjectFileTest, SmallFieldRules)
{
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    const QString f = Tmp(QStringLiteral("r.uvo"));
    // The first flag after the four edges is 1 and the other six are 0, so FlipH must be set
    // alone. A reader that is off by one column would set FlipV or lose the flag.
    QStringList cube = CubeBlock(QStringLiteral("CUBE"), QStringLiteral("T0000002552551000000000000000000,0000"));
    cube[9] = QStringLiteral("A1");
    // Of a texture entry only the file name after the last backslash is kept, so no path in a
    // project file reaches the scene.
    cube[20] = QStringLiteral("File..\\..\\secret\\wall.bmp");
    QStringList l = WithObjects(17, {cube});
    l[l.indexOf(QStringLiteral("Background Image0"))] = QStringLiteral("Background Image1");
    l[l.indexOf(QStringLiteral("BGF"))] = QStringLiteral("BGFmissing_picture.bmp");
    l[l.indexOf(QStringLiteral("TexturePath1:textures/"))] = QStringLiteral("TexturePath1:no_such_folder/");
    ASSERT_TRUE(WriteProject(f, l));
    EXPECT_EQ(uvo::test::ResultName(OpenProjectFile(st, f)), QStringLiteral("ok"));
    const SideRecord& s = st.doc.scene().Objects[0].Sides[0];
    EXPECT_TRUE(s.FlipH);
    EXPECT_FALSE(s.FlipV || s.Transparent || s.WinterTex || s.SpringTex || s.FallTex || s.NightTex);
    EXPECT_EQ(s.TextureFile, QStringLiteral("wall.bmp"));
    EXPECT_TRUE(st.doc.scene().Objects[0].RotateToAircraft);
    EXPECT_FALSE(st.doc.project().BgVisible);
    // Just one message, although two things are missing: a background picture that is not found is
    // switched off silently, and only the texture folder is reported.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], QStringLiteral("Project texture path no_such_folder/ not found"));
    EXPECT_EQ(ui.fileProperties, 1);
}

TEST_F(ProjectFileTest, UnknownTypesAreLeftOutAndReported)
{
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    const QString f = Tmp(QStringLiteral("u.uvo"));
    // The unknown type lies between two known ones. The reader has to skip its whole block, or the
    // third object would be read from the wrong line, and then move that object up to index 1,
    // leaving no gap.
    QStringList a = CubeBlock();
    QStringList b = CubeBlock(QStringLiteral("spaceship"));
    QStringList c = CubeBlock();
    a[4] = "NFirst";
    c[4] = "NThird";
    ASSERT_TRUE(WriteProject(f, WithObjects(17, {a, b, c})));
    EXPECT_EQ(uvo::test::ResultName(OpenProjectFile(st, f)), QStringLiteral("ok"));
    EXPECT_EQ(ObjectCount(st.doc.scene()), 2);
    EXPECT_EQ(st.doc.scene().Objects[1].ObjectName, QStringLiteral("Third"));
    // At least two, because the relative texture folder in this file may add its own message after
    // the ones about the object.
    ASSERT_GE(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[0], QStringLiteral("Object >spaceship not found!"));
    EXPECT_EQ(ui.messages[1], st.text(2960).arg(1));
}

TEST_F(ProjectFileTest, AFileEndingInsideItsObjectsGivesAnEmptyScene)
{
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    uvo::test::SetFile(st, QStringLiteral("/somewhere/else.uvo"));
    const QString f = Tmp(QStringLiteral("short.uvo"));
    QStringList l = WithObjects(17, {CubeBlock(), CubeBlock()});
    // Five objects are promised and two are there, and without the end mark the reader runs off
    // the end while it still expects an object. The line it reports is the first one past the end,
    // l.size() + 1.
    l[l.indexOf(QStringLiteral("O2"))] = QStringLiteral("O5");
    l.removeLast();  // [FileEnd]
    ASSERT_TRUE(WriteProject(f, l));
    EXPECT_EQ(uvo::test::ResultName(OpenProjectFile(st, f)), QStringLiteral("error"));
    EXPECT_EQ(ObjectCount(st.doc.scene()), 0);
    // Here the header had already been accepted, so the old project is gone. Unlike a file refused
    // at its first lines, this one leaves an empty scene without a file, and the caption falls
    // back to name and version.
    EXPECT_TRUE(st.doc.currentFile().isEmpty());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], st.text(2961).arg("short.uvo").arg(l.size() + 1).arg(st.text(2962)));
    EXPECT_EQ(ui.lastCaption, ProductName() + QLatin1Char(' ') + VersionText());
}

struct LimitCase {
    const char* name;
    const char* from;
    const char* to;
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class ProjectLimitTest : public ProjectFileTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ProjectLimitTest, ValuesBeyondTheTablesAreRefused)
{
    const LimitCase& c = GetParam();
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    const QString f = Tmp(QStringLiteral("l.uvo"));
    QStringList l = WithObjects(17, {CubeBlock()});
    const int at = l.indexOf(QLatin1String(c.from));
    ASSERT_GE(at, 0) << c.from;
    l[at] = QLatin1String(c.to);
    ASSERT_TRUE(WriteProject(f, l));
    EXPECT_EQ(uvo::test::ResultName(OpenProjectFile(st, f)), QStringLiteral("error")) << c.to;
    EXPECT_EQ(ObjectCount(st.doc.scene()), 0);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains(QStringLiteral(" %1").arg(at + 1))) << ui.messages[0].toStdString();
}

// Each case changes one line of a valid file, some to a number out of range, others to text that
// is no number or is too short. In the Colour case 999 stands in the three columns of red. The
// names become test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Limits, ProjectLimitTest,
    ::testing::Values(LimitCase{"Objects", "O1", "O81"}, LimitCase{"NegativeObjects", "O1", "O-1"},
                      LimitCase{"Values", "VC3", "VC13"}, LimitCase{"Sides", "TC1", "TC38"},
                      LimitCase{"Group", "G-1", "G81"}, LimitCase{"Position", "X1", "X40000"},
                      LimitCase{"NotANumber", "Y2", "Yabc"}, LimitCase{"ZBias", "ZBias3", "ZBias256"},
                      LimitCase{"Shaded", "Shaded-1", "Shaded-2"},
                      LimitCase{"ShortSide", "T0000002552550000000255000000000,0000", "T000"},
                      LimitCase{"Colour", "T0000002552550000000255000000000,0000",
                                "T0000002552550000000999000000000,0000"},
                      LimitCase{"ShortKey", "RZ10", "R"}, LimitCase{"View", "BGvIndex1", "BGvIndex3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectFileTest, TooManyGroupLinesAreRefused)
{
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    const QString f = Tmp(QStringLiteral("g.uvo"));
    QStringList l = WithObjects(17, {CubeBlock()});
    const int at = l.indexOf(QStringLiteral("Groups80"));
    l[at] = QStringLiteral("Groups81");
    // The 81 names take up at + 1 to at + 81, so the extra one goes in right before "GroupEND".
    // The count and the number of names then agree, and only the size of the table is exceeded.
    l.insert(at + 82, QStringLiteral("Groupname:extra"));
    ASSERT_TRUE(WriteProject(f, l));
    EXPECT_EQ(uvo::test::ResultName(OpenProjectFile(st, f)), QStringLiteral("error"));
    EXPECT_TRUE(st.doc.scene().Groups[80].GroupName.isEmpty());
}

TEST_F(ProjectFileTest, ScaleAndDateFromOtherRegionalSettings)
{
    struct Case { QLocale locale; const char* scale; const char* date; };
    // Either decimal separator must be taken under either locale, and the date in the local form,
    // in that of the other locale or in ISO form. The two-digit year 26 has to become 2026, not
    // 1926.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "DefScale0,5", "Date05.01.2026"},
        {QLocale(QLocale::German, QLocale::Germany), "DefScale0.5", "Date1/5/2026"},
        {QLocale(QLocale::German, QLocale::Germany), "DefScale0,5", "Date2026-01-05"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "DefScale0.5", "Date1/5/26"},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        AppState st;
        TestUi ui;
        Prepare(st, ui);
        const QString f = Tmp(QStringLiteral("s.uvo"));
        QStringList l = WithObjects(17, {CubeBlock()});
        l[l.indexOf(QStringLiteral("DefScale2"))] = QLatin1String(c.scale);
        l[l.indexOf(QStringLiteral("Date1/5/2026"))] = QLatin1String(c.date);
        ASSERT_TRUE(WriteProject(f, l));
        ASSERT_EQ(uvo::test::ResultName(OpenProjectFile(st, f)), QStringLiteral("ok"));
        EXPECT_EQ(st.doc.project().DefScale, 0.5f) << c.scale;
        EXPECT_EQ(st.doc.project().CreationDate, QDate(2026, 1, 5)) << c.date;
    }
}

TEST_F(ProjectFileTest, NoOtherCommandRunsWhileAFileIsRead)
{
    // The reader calls processEvents while it works, which is where a real window could start
    // another command. This ui uses that moment to try save, open, reset and the question about
    // changes, and notes which of them were refused.
    class BusyUi : public TestUi {
    public:
        AppState* st = nullptr;
        QString file;
        bool tried = false;
        void processEvents() override
        {
            if (tried) return;
            // Set before the commands are tried: one of them could call processEvents again, and
            // this stops it from starting over.
            tried = true;
            QString name = file;
            saveRefused = !SaveProjectFile(*st, name);
            openRefused = OpenProjectFile(*st, file) == OpenResult::Error;
            // ResetProject returns nothing, so its refusal is read from a trace: had it run, this
            // name would have been replaced.
            uvo::test::Setup(*st).project().ProjectName = QStringLiteral("during");
            ResetProject(*st);  // refused: the name stays
            resetRefused = uvo::test::Setup(*st).project().ProjectName == QLatin1String("during");
            askRefused = !AskSaveChanges(*st);
        }
        // All start as false, so the test also fails when the reader never calls processEvents and
        // nothing was tried.
        bool saveRefused = false, openRefused = false, resetRefused = false, askRefused = false;
    };
    AppState st;
    BusyUi ui;
    Prepare(st, ui);
    ui.st = &st;
    ui.file = Tmp(QStringLiteral("b.uvo"));
    ASSERT_TRUE(WriteProject(ui.file, WithObjects(17, {CubeBlock()})));
    EXPECT_EQ(uvo::test::ResultName(OpenProjectFile(st, ui.file)), QStringLiteral("ok"));
    EXPECT_TRUE(ui.saveRefused);
    EXPECT_TRUE(ui.openRefused);
    EXPECT_TRUE(ui.resetRefused);
    EXPECT_TRUE(ui.askRefused);
    // The mark must be cleared once reading ends, or every later command would be refused as well.
    EXPECT_FALSE(st.ProjectReadBusy);
    EXPECT_EQ(ObjectCount(st.doc.scene()), 1);
}

TEST_F(ProjectFileTest, ResetProjectDefaults)
{
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    settings_->write(QStringLiteral("DefaultProjectName"), QStringLiteral("Proj"));
    settings_->write(QStringLiteral("OptNoVectorJump"), QStringLiteral("True"));
    // Visibility, scale and date are moved away from their defaults first, so that the checks
    // below can tell a reset value from one that was never touched.
    AddObject(st, 0, "cube", QStringLiteral("c")).Visibility = 3;
    uvo::test::Setup(st).project().FixedScale = false;
    uvo::test::Setup(st).project().ScaleExponent = 3;
    uvo::test::Setup(st).project().CreationDate = QDate(2020, 1, 1);
    uvo::test::Setup(st).project().UseLoadBitmap = true;
    uvo::test::Setup(st).scene().Groups[3].GroupName = QStringLiteral("kept");
    st.exp.UsedLandingBase = true;
    st.exp.UsedTransparency = true;
    ResetProject(st);
    EXPECT_FALSE(st.doc.scene().Objects[0].InUse);
    // A reset frees the slots and clears some fields but is no full wipe: the object's name and
    // the group names stay. Code that looks for objects has to go by InUse and not by the name.
    EXPECT_EQ(st.doc.scene().Objects[0].Visibility, 0);
    EXPECT_EQ(st.doc.scene().Objects[0].ObjectName, QStringLiteral("c"));
    EXPECT_TRUE(st.doc.project().FixedScale);
    EXPECT_EQ(st.doc.project().MetresPerUnit, 0.25f);
    EXPECT_FALSE(st.doc.project().CreationDate.isValid());
    EXPECT_EQ(st.doc.project().ProjectName, QStringLiteral("Proj"));
    EXPECT_TRUE(st.doc.project().NoVectorJump);
    EXPECT_TRUE(st.doc.project().UseLoadBitmap);  // no stored default: unchanged
    EXPECT_EQ(st.doc.scene().Groups[3].GroupName, QStringLiteral("kept"));
    EXPECT_FALSE(st.exp.UsedLandingBase);
    // Of the two export marks only UsedLandingBase is cleared by a reset; UsedTransparency is
    // carried on into the next project.
    EXPECT_TRUE(st.exp.UsedTransparency);
    EXPECT_EQ(ui.lastCaption, ProductName() + QLatin1Char(' ') + VersionText());
}

TEST_F(ProjectFileTest, AnUnwritableTargetIsReportedAndNothingChanges)
{
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    AddObject(st, 0, "cube", QStringLiteral("c"));
    uvo::test::SetModified(st);
    // The folder is missing and the save does not create it, so the failure comes from writing the
    // file, after the lines have been made successfully.
    ui.saveName = Tmp(QStringLiteral("no_such_folder/p.uvo"));
    QString name;
    EXPECT_FALSE(SaveProjectFile(st, name));
    EXPECT_FALSE(QFile::exists(ui.saveName));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].endsWith(st.text(638)));
    EXPECT_TRUE(st.doc.modified());
    EXPECT_TRUE(st.RecentFileTags[0].isEmpty());
    EXPECT_TRUE(ui.lastStatus.startsWith(QStringLiteral("Saving... [")));
}

TEST_F(ProjectFileTest, AreaEdgesKeepTheirThreeColumnsOrTheSaveNamesWhatDoesNotFit)
{
    // The reader takes three characters for an edge, so a negative one such
    // as -5 is written -05 and reads back; what three characters cannot hold
    // stops the save, naming the object, the side and the field.
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    ObjectRecord& o = AddObject(st, 0, "cube", QStringLiteral("c"));
    // Both references are used further down, so this relies on adding an object not moving the
    // records added earlier.
    ObjectRecord& far = AddObject(st, 1, "cube", QStringLiteral("Hangar"));
    o.SideCount = 1;
    o.Sides[0].Y2 = -5;
    o.Sides[0].X1 = -99;
    far.SideCount = 3;
    const QStringList lines = ProjectFileLines(st);
    // The columns are X1 = -99, Y1 = 000, X2 = 000 and Y2 = -05. The sign takes one of the three
    // characters, which makes -99 the lowest edge that fits.
    EXPECT_TRUE(lines.contains(QStringLiteral("T-99000000-05") + QStringLiteral("0000000000000000000,0000")));
    const QString existing = Tmp(QStringLiteral("neg.uvo"));
    ui.saveName = existing;
    QString name;
    ASSERT_TRUE(SaveProjectFile(st, name));
    const QByteArray saved = ReadAll(existing);
    AppState back;
    TestUi ui2;
    Prepare(back, ui2);
    ASSERT_EQ(uvo::test::ResultName(OpenProjectFile(back, existing)), QStringLiteral("ok"));
    EXPECT_EQ(back.doc.scene().Objects[0].Sides[0].Y2, -5);
    EXPECT_EQ(back.doc.scene().Objects[0].Sides[0].X1, -99);

    // -100 and 1000 are the first values on either side that need four characters.
    for (const int bad : {-100, 1000}) {
        far.Sides[2].X2 = Int16(bad);
        ui.messages.clear();
        // ProjectFileLines throws, while SaveProjectFile turns the same failure into a message and
        // returns false. Callers of the first have to catch it themselves.
        EXPECT_THROW(ProjectFileLines(st), RuntimeFailure);
        QString file = st.doc.currentFile();
        EXPECT_FALSE(SaveProjectFile(st, file));
        ASSERT_EQ(ui.messages.size(), 1);
        const QString m = ui.messages[0];
        // Object and side are counted from 1 in the message: the record at index 1 is object 2 and
        // Sides[2] is side 3.
        EXPECT_TRUE(m.startsWith(QStringLiteral("Object: 2 (Hangar)\r\nSide: 3\r\nField: X2: %1\r\n\r\n").arg(bad)))
            << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("The value %1 does not fit into the project file.").arg(bad)));
        EXPECT_TRUE(m.endsWith(st.text(638)));
    }
    EXPECT_EQ(ReadAll(existing), saved);  // the refused saves left the file as it was
}

TEST_F(ProjectFileTest, TheFormatNumberIsTakenRounded)
{
    struct Case { const char* line; const char* result; };
    // 17.4 becomes 17 and 17.5 becomes 18, which is too new. 13.5 becomes 14 and is read directly,
    // where cutting off the fraction would give 13 and the import.
    for (const Case c : {Case{" 17.4", "ok"}, Case{" 17.5", "error"}, Case{" 13.5", "ok"}}) {
        AppState st;
        TestUi ui;
        Prepare(st, ui);
        const QString f = Tmp(QStringLiteral("r.uvo"));
        QStringList l = WithObjects(17, {CubeBlock()});
        l[3] = QLatin1String(c.line);
        if (QLatin1String(c.line) == QLatin1String(" 13.5"))  // format 14 has no date, names, scale or folder lines
            for (const char* drop : {"Date1/5/2026", "ProjectP", "DesignerD", "DefScale2", "TexturePath1:textures/"})
                l.removeAll(QLatin1String(drop));
        ASSERT_TRUE(WriteProject(f, l));
        EXPECT_EQ(uvo::test::ResultName(OpenProjectFile(st, f)), QLatin1String(c.result)) << c.line;
        if (QLatin1String(c.result) == QLatin1String("error"))
            EXPECT_EQ(ui.messages, QStringList{st.text(527)}) << c.line;
        else
            EXPECT_EQ(ObjectCount(st.doc.scene()), 1) << c.line;
    }
}

TEST_F(ProjectFileTest, AVerySmallDefaultScaleKeepsItsExponentForm)
{
    for (const QLocale& loc : {QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(loc);
        AppState st;
        TestUi ui;
        Prepare(st, ui);
        AddObject(st, 0, "cube", QStringLiteral("c"));
        // 0.000015 is small enough for the exponent form, which is written with a capital E and at
        // least two exponent digits. Only the separator follows the locale.
        uvo::test::Setup(st).project().DefScale = 1.5e-5f;
        const QStringList lines = ProjectFileLines(st);
        const QString expected = loc.language() == QLocale::German ? QStringLiteral("DefScale1,5E-05")
                                                                    : QStringLiteral("DefScale1.5E-05");
        ASSERT_TRUE(lines.contains(expected)) << lines.filter("DefScale").join(' ').toStdString();
        const QString f = Tmp(QStringLiteral("e.uvo"));
        ASSERT_TRUE(WriteProject(f, lines));
        AppState st2;
        TestUi ui2;
        Prepare(st2, ui2);
        ASSERT_EQ(uvo::test::ResultName(OpenProjectFile(st2, f)), QStringLiteral("ok"));
        EXPECT_EQ(st2.doc.project().DefScale, 1.5e-5f);
    }
}

TEST_F(ProjectFileTest, SavingReplacesTheFileWhoseNameDiffersOnlyInCase)
{
    AppState st;
    TestUi ui;
    Prepare(st, ui);
    AddObject(st, 0, "cube", QStringLiteral("c"));
    const QString onDisk = Tmp(QStringLiteral("proj.uvo"));
    ASSERT_TRUE(WriteFileAtomic(onDisk, "previous"));
    // The current file differs from the one on disk in case alone. On a file system that tells the
    // two apart, a plain write would leave a second file beside the first, which the listing at
    // the end would show.
    uvo::test::SetFile(st, Tmp(QStringLiteral("PROJ.UVO")));
    EXPECT_TRUE([&] { QString f = st.doc.currentFile(); return SaveProjectFile(st, f); }());
    EXPECT_EQ(ui.dialogs, 0);
    // The lines end in CR LF whatever the platform, and the start of the file shows that the old
    // contents were replaced.
    EXPECT_TRUE(ReadAll(onDisk).startsWith("UV\r\n[Header]\r\n"));
    EXPECT_EQ(QDir(tmp_.path()).entryList({QStringLiteral("*.uvo"), QStringLiteral("*.UVO")}, QDir::Files),
              QStringList{QStringLiteral("proj.uvo")});
}
