// The rules behind the options dialog, the object order list and the report
// window: folders and language stored on OK, the credits kept to one line,
// the special options, the order of the objects and the report's file.
#include "model/appstate.h"
#include "platform/fileio.h"
#include "platform/texts.h"
#include "windowrules/objectorder.h"
#include "windowrules/programoptions.h"
#include "windowrules/report.h"

#include "support/files.h"
#include "support/recording_ui.h"
#include "support/state_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Puts a recording user interface under the state that StateTest prepares, so a test can call the
// rules without any window and then read back messages and redraws.
class DialogRulesTest : public test::StateTest {
protected:
    void SetUp() override
    {
        // The base class comes first, because the lines after it change the state it sets up.
        StateTest::SetUp();
        st.ui = &ui;
        ui.watch(st.doc);
        // Has no final "/" on purpose of the texture check further down, which expects this folder
        // with one added.
        st.AppPath = QStringLiteral("/opt/uvo");
    }
    // Uses the current object count as the slot, so the first object lands in slot 0 and the next
    // in slot 1. Y and Z follow from x: -7 gives -6 and -5, which makes swapped axes visible.
    void addObject(const QString& name, Int16 x)
    {
        const int slot = ObjectCount(st.doc.scene());
        ObjectRecord& o = uvo::test::Setup(st).scene().Objects[slot];
        o.InUse = true;
        o.ObjectName = name;
        o.X = x;
        o.Y = Int16(x + 1);
        o.Z = Int16(x + 2);
        o.RZ = 45;
        o.TypeNo = QStringLiteral("1");
    }

    test::RecordingUi ui;
};

}  // namespace

TEST_F(DialogRulesTest, OptionsShowUnsetFoldersAsUnsetAndStoreOnlyWhatChanged)
{
    // Written in small letters and read back below as "API": the case of a key does not matter.
    settings->write(QStringLiteral("api"), QStringLiteral("/out/api"));
    settings->write(QStringLiteral("SCASM"), QStringLiteral("/opt/scasm/"));
    settings->write(QStringLiteral("Credits"), QStringLiteral("(c) Kim"));
    // This snapshot is also the yardstick for ApplyOptions, which compares the edited form with it
    // to find out what the user changed.
    const OptionsForm loaded = OptionsFrom(st);
    // The folder index follows the order of the keys array below: 2 is API and 6 is SCASM.
    for (int i = 0; i < kFolderCount; ++i)
        EXPECT_EQ(loaded.folders[i], i == 2 ? QStringLiteral("/out/api") : i == 6 ? QStringLiteral("/opt/scasm/") : QString())
            << i;  // a folder never set is not the program folder
    EXPECT_EQ(loaded.credits, QStringLiteral("(c) Kim"));
    EXPECT_TRUE(loaded.english);
    const QString texture = st.opts.TexturePaths[0];

    // Nothing changed: nothing is stored, not even the set folder without its "/".
    OptionsForm same = loaded;
    ApplyOptions(st, loaded, same);
    const char* keys[] = {"UVO", "BGL", "API", "SCM", "CityBuilderOBJ", "texture0", "SCASM"};
    // Just the two keys written by the test may exist. Storing every box would turn "not set" into
    // a stored value for the other five.
    for (int i = 0; i < kFolderCount; ++i)
        EXPECT_EQ(settings->contains(QString::fromLatin1(keys[i])), i == 2 || i == 6) << keys[i];
    EXPECT_EQ(settings->read(QStringLiteral("API")), QStringLiteral("/out/api"));
    for (const char* k : {"Language", "OptBigToolbar"}) EXPECT_FALSE(settings->contains(QString::fromLatin1(k))) << k;
    EXPECT_EQ(st.opts.TexturePaths[0], texture);

    // What the user changed is stored: a folder with its final "/", an emptied
    // box as not set (not the root folder), the texture folder used at once.
    OptionsForm f = loaded;
    // Given without its final "/" to show that it is added; the texture folder in the next line
    // already has one and must not get a second.
    f.folders[1] = QStringLiteral("/sim/scenery");
    f.folders[5] = QStringLiteral("/sim/texture/");
    f.folders[6].clear();
    f.english = false;
    ApplyOptions(st, loaded, f);
    EXPECT_EQ(settings->read(QStringLiteral("BGL")), QStringLiteral("/sim/scenery/"));
    EXPECT_EQ(settings->read(QStringLiteral("texture0")), QStringLiteral("/sim/texture/"));
    EXPECT_EQ(st.opts.TexturePaths[0], QStringLiteral("/sim/texture/"));
    // An emptied box must not receive the final "/", since that alone would name the root folder.
    EXPECT_EQ(settings->read(QStringLiteral("SCASM")), QString());
    EXPECT_EQ(f.folders[1], QStringLiteral("/sim/scenery/"));  // the form holds what was stored
    for (const char* k : {"UVO", "SCM", "CityBuilderOBJ"}) EXPECT_FALSE(settings->contains(QString::fromLatin1(k))) << k;
    // Still without a final "/", because this box was not changed; the tidying applies to changed
    // folders.
    EXPECT_EQ(settings->read(QStringLiteral("api")), QStringLiteral("/out/api"));
    // Clearing the English box stores 4000 as the language, while the running state keeps its
    // offset.
    EXPECT_EQ(settings->read(QStringLiteral("Language")), QStringLiteral("4000"));
    EXPECT_EQ(st.LanguageOffset, 1000);  // the next start's
    EXPECT_FALSE(settings->contains(QStringLiteral("OptBigToolbar")));
    EXPECT_EQ(settings->read(QStringLiteral("credits")), QStringLiteral("(c) Kim"));

    // The program texture folder emptied: the program folder, as at the start.
    const OptionsForm now = OptionsFrom(st);
    // Compared with a fresh snapshot, since the earlier one no longer matches what is stored.
    OptionsForm cleared = now;
    cleared.folders[5].clear();
    ApplyOptions(st, now, cleared);
    EXPECT_EQ(settings->read(QStringLiteral("texture0")), QString());
    // The setting stays empty, but the path in use falls back to AppPath with a "/" added.
    EXPECT_EQ(st.opts.TexturePaths[0], QStringLiteral("/opt/uvo/"));
    // The same number that was stored for the other language now stands in the state, and the form
    // shows the English box cleared.
    st.LanguageOffset = 4000;
    EXPECT_FALSE(OptionsFrom(st).english);
}

TEST_F(DialogRulesTest, CreditsStayOneLineOfAtMostEightyCharacters)
{
    // Control characters are dropped, not replaced by a space, so "Kim" and "Lee" run together.
    EXPECT_EQ(CleanCredits(QStringLiteral("Kim\r\nLee\tx\x01y")), QStringLiteral("KimLeexy"));
    // The Unicode line separator and the next-line character also break a line, though neither is
    // an ASCII control character.
    EXPECT_EQ(CleanCredits(QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b") + QChar(0x85)),
              QStringLiteral("ab"));
    // Text that is too long is cut at the end, here from 100 to 80 characters, and not refused.
    EXPECT_EQ(CleanCredits(QString(100, QLatin1Char('c'))), QString(80, QLatin1Char('c')));
    // Letters outside ASCII and punctuation stay as they are.
    EXPECT_EQ(CleanCredits(QStringLiteral("Jürgen, www.example.org")), QStringLiteral("Jürgen, www.example.org"));
}

TEST_F(DialogRulesTest, SpecialOptionBoxesAndTheirOptions)
{
    Options o;
    o.StartWithPointNullForEveryModule = true;
    o.MacroSymbolAllPoints = true;
    o.NoBltFeature = false;
    o.MinimizeMacroCode = true;
    // The second box is the reverse of its option: it reads "only ground points", so
    // MacroSymbolAllPoints being true leaves it unticked. The other three show their option
    // directly.
    EXPECT_EQ(SpecialOptionTicks(o), (std::array<bool, 4>{true, false, false, true}));
    // Ticking the reversed box must clear the option. Reading and setting both have to turn the
    // value round, or the box would flip each time the dialog is used.
    SetSpecialOption(o, 1, true);  // "Use only ground points"
    EXPECT_FALSE(o.MacroSymbolAllPoints);
    SetSpecialOption(o, 2, true);
    EXPECT_TRUE(o.NoBltFeature);
    SetSpecialOption(o, 3, false);
    EXPECT_FALSE(o.MinimizeMacroCode);
    SetSpecialOption(o, 0, false);
    EXPECT_FALSE(o.StartWithPointNullForEveryModule);
}

TEST_F(DialogRulesTest, MovingAnObjectSwapsItsRecordAndOutlineWithTheNeighbours)
{
    addObject(QStringLiteral("A"), 10);
    addObject(QStringLiteral("B"), 20);
    addObject(QStringLiteral("C"), 30);
    // Outlines lie in an array of their own under the same slot number as the object. Marking B's
    // outline shows whether it travels with B.
    uvo::test::Setup(st).scene().CustomShapes[1].PointCount = 5;
    // Index 4 is the last of the five points, so a swap that moved just the count or the first
    // points would be noticed.
    uvo::test::Setup(st).scene().CustomShapes[1].Pt[4] = {9, 9};
    uvo::test::Setup(st).scene().Objects[1].Group = 3;
    uvo::test::Choose(st).selection().SelectedObject = 2;
    // Returns the slot where the object now lies, here 0, so that the list can keep it
    // highlighted.
    EXPECT_EQ(MoveObjectInOrder(st, 1, -1), 0);
    EXPECT_EQ(ObjectOrderNames(st), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(st.doc.scene().CustomShapes[0].PointCount, 5);
    EXPECT_EQ(st.doc.scene().CustomShapes[0].Pt[4], (Point2D{9, 9}));
    // A had no outline, and that has to move too, or A would take over B's shape.
    EXPECT_EQ(st.doc.scene().CustomShapes[1].PointCount, 0);
    EXPECT_EQ(st.doc.scene().Objects[0].Group, 3);
    EXPECT_TRUE(st.doc.modified());
    EXPECT_EQ(st.doc.selection().SelectedObject, 2);  // a slot number: not adjusted
    // Past either end nothing moves.
    uvo::test::SetUnmodified(st);
    // A move past the end returns the slot unchanged and must not mark the project as modified.
    EXPECT_EQ(MoveObjectInOrder(st, 0, -1), 0);
    EXPECT_EQ(MoveObjectInOrder(st, 2, +1), 2);
    EXPECT_FALSE(st.doc.modified());
    // Moving the first object down undoes the earlier move and restores the order.
    EXPECT_EQ(MoveObjectInOrder(st, 0, +1), 1);
    EXPECT_EQ(ObjectOrderNames(st), (QStringList{"A", "B", "C"}));
}

TEST_F(DialogRulesTest, TheFactsOfAnObject)
{
    CatalogEntry cube;
    cube.TypeKey = QStringLiteral("cube");
    cube.DisplayName = QStringLiteral("Cube");
    // Type number 1 stands for the first catalog entry, at index 0; the empty second entry would
    // show if the number were used as the index.
    st.cat.Catalog = {cube, CatalogEntry{}};
    st.cat.ObjTypeCount = 1;
    addObject(QStringLiteral("A"), 10);
    addObject(QStringLiteral("Shed"), -7);
    // The heading counts from 1, so slot 1 appears as "2.". The empty string is a blank row
    // between the heading and the facts.
    EXPECT_EQ(ObjectInfoRows(st, 1),
              (QStringList{"2. Shed", "", "X = -7", "Y = -6", "Z = -5", "Rotation:", " - 45°", "Type:", " - Cube"}));
}

TEST_F(DialogRulesTest, TheCloseHandsTheOrderToTheMainWindow)
{
    addObject(QStringLiteral("A"), 10);
    addObject(QStringLiteral("B"), 20);
    uvo::test::Choose(st).selection().SelectedObject = 1;
    // The second argument is the row highlighted when the window closes; it becomes the selected
    // object, and the view is drawn once.
    ObjectOrderClosed(st, 0);
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
    EXPECT_FALSE(st.doc.modified());  // nothing was moved: only the selection changed
    EXPECT_EQ(ui.draws, 1);
    ObjectOrderClosed(st, -1);  // nothing highlighted: the selection stays
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
}

TEST_F(DialogRulesTest, TheReportFileWithAndWithoutTheProjectsDetails)
{
    uvo::test::SetFile(st, QStringLiteral("/maps/Tower.uvo"));
    uvo::test::Setup(st).project().MacroDescription = QString();
    uvo::test::Setup(st).project().DesignerName = QStringLiteral("Kim");
    uvo::test::Setup(st).project().ProjectName = QStringLiteral("Harbour");
    // The lines of the list arrive with a bare line feed and leave with CR LF, as does the last
    // one, which had no line end. Of the project's path just the file name is shown, and an empty
    // description keeps its label.
    EXPECT_EQ(ReportFileBytes(st, QStringLiteral("a.bmp\nb.bmp"), true),
              QByteArray("Kestrova\r\n--------------------\r\nTower.uvo\r\nDescription:   \r\n"
                         "Designer name: Kim\r\nProject name:  Harbour\r\n\r\na.bmp\r\nb.bmp\r\n"));
    // Line ends that are already CR LF must not be doubled.
    EXPECT_EQ(ReportFileBytes(st, QStringLiteral("a.bmp\r\nb.bmp"), false), QByteArray("a.bmp\r\nb.bmp\r\n"));
    // An empty report without details is still one line end, not an empty file.
    EXPECT_EQ(ReportFileBytes(st, QString(), false), QByteArray("\r\n"));
    // The file is written with one byte for each such letter: the u umlaut becomes FC, where UTF-8
    // would need two bytes.
    uvo::test::Setup(st).project().DesignerName = QStringLiteral("Jürgen");
    EXPECT_TRUE(ReportFileBytes(st, QString(), true).contains("Designer name: J\xfcrgen\r\n"));
}

namespace {

// Plays the user from two queues, names for the input box and answers for the message boxes, and
// notes what was shown. Both kinds of dialog add to titles, so its last entry belongs to the
// latest dialog of either kind.
struct SaveUi : test::RecordingUi {
    std::deque<QString> names;
    std::deque<MsgResult> answers;
    QStringList prompts, defaults, titles;
    QString inputBox(const QString& prompt, const QString& title, const QString& def) override
    {
        prompts << prompt;
        titles << title;
        defaults << def;
        // With no name left the answer is an empty string, just like an empty entry, so an
        // unplanned question saves nothing.
        if (names.empty()) return QString();
        const QString n = names.front();
        names.pop_front();
        return n;
    }
    MsgResult messageBox(const QString& text, MsgButtons b, MsgIcon icon, const QString& title) override
    {
        messages << text;
        titles << title;
        // With no planned answer the box gets the default for its buttons, so plain notices need
        // no entry in the queue.
        if (answers.empty()) return DefaultAnswer(b);
        const MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
};

}  // namespace

TEST_F(DialogRulesTest, SavingTheReport)
{
    SaveUi save;
    st.ui = &save;
    // A project never saved: text 533, nothing asked.
    EXPECT_FALSE(SaveReport(st, QStringLiteral("x"), false));
    EXPECT_EQ(save.messages, QStringList{st.text(533)});
    EXPECT_TRUE(save.prompts.isEmpty());

    QDir(tmp.path()).mkpath(QStringLiteral("maps"));
    QDir(tmp.path()).mkpath(QStringLiteral("proj/lists"));
    uvo::test::SetFile(st, tmp.filePath(QStringLiteral("maps/Tower.uvo")));
    // Creates an empty project file, so that the current file really exists on disk; the temporary
    // QFile closes it at once.
    QFile(st.doc.currentFile()).open(QIODevice::WriteOnly);
    const QString folder = tmp.filePath(QStringLiteral("proj")) + QLatin1Char('/');
    // The project file lies in maps and the project folder is proj, so the checks can tell which
    // of the two receives the report.
    settings->write(QStringLiteral("UVO"), folder);
    save.messages.clear();

    save.names = {QStringLiteral("Tower.txt")};
    EXPECT_TRUE(SaveReport(st, QStringLiteral("a.bmp"), false));
    EXPECT_EQ(save.prompts.last(), QStringLiteral("File name"));
    // The suggested name is the project's file name with .txt in place of .uvo.
    EXPECT_EQ(save.defaults.last(), QStringLiteral("Tower.txt"));
    EXPECT_EQ(test::FileBytes(folder + QStringLiteral("Tower.txt")), QByteArray("a.bmp\r\n"));
    EXPECT_EQ(save.messages.last(), QStringLiteral("file saved (%1Tower.txt)").arg(folder));

    // Saving twice under one name asks first; No keeps the file.
    save.names = {QStringLiteral("Tower.txt")};
    // No must make the call return false and leave the first report's bytes as they were; the new
    // text b.bmp may not appear.
    save.answers = {MsgResult::No};
    EXPECT_FALSE(SaveReport(st, QStringLiteral("b.bmp"), false));
    EXPECT_EQ(save.messages.last(),
              QStringLiteral("File %1Tower.txt does already exist. Do you want to overwrite it?").arg(folder));
    EXPECT_EQ(test::FileBytes(folder + QStringLiteral("Tower.txt")), QByteArray("a.bmp\r\n"));

    // Into a subfolder of the project folder; one that does not exist fails with its reason.
    save.names = {QStringLiteral("lists/a.txt")};
    // The name may contain a folder, which is taken relative to the project folder.
    EXPECT_TRUE(SaveReport(st, QStringLiteral("c"), false));
    EXPECT_EQ(test::FileBytes(folder + QStringLiteral("lists/a.txt")), QByteArray("c\r\n"));
    save.names = {QStringLiteral("nowhere/a.txt")};
    EXPECT_FALSE(SaveReport(st, QStringLiteral("c"), false));
    // The message names the folder without the file and without a final "/". The folder is not
    // created.
    EXPECT_EQ(save.messages.last(), QStringLiteral("The folder %1nowhere does not exist").arg(folder));
    EXPECT_EQ(save.titles.last(), QStringLiteral("UVO - Save Report"));

    // An empty answer or Cancel writes nothing.
    const int before = save.messages.size();
    save.names = {QString()};
    EXPECT_FALSE(SaveReport(st, QStringLiteral("c"), false));
    // Giving up is no error, so no further message appears.
    EXPECT_EQ(save.messages.size(), before);

    // A project folder that is no absolute path to a folder is not used: the
    // report never goes to wherever the program was started.
    for (const QString& unused : {QStringLiteral("proj/"), QString()}) {
        // A relative folder and an empty one. "proj/" does exist inside the temporary folder, but
        // as a relative path it would depend on the working folder, so it is refused.
        settings->write(QStringLiteral("UVO"), unused);
        save.names = {QStringLiteral("Tower.txt")};
        EXPECT_FALSE(SaveReport(st, QStringLiteral("d"), false));
        // The message repeats the setting as it stands, so the user can see which value was
        // refused.
        EXPECT_EQ(save.messages.last(), QStringLiteral("The folder %1 does not exist").arg(unused));
    }
    // The refused saves used the same file name, and the first report still has its old content.
    EXPECT_EQ(test::FileBytes(folder + QStringLiteral("Tower.txt")), QByteArray("a.bmp\r\n"));
}
