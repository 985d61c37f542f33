// Moving installed pictures and data files into place, in a temporary
// program folder.
#include "platform/failure.h"
#include "platform/install.h"
#include "support/files.h"
#include "support/recording_ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Stands in for the user: it notes each message box and answers it at once, so the install
// functions run through without a window.
class AskingUi : public test::RecordingUi {
public:
    MsgResult reply = MsgResult::Yes;
    QStringList titles;
    MsgResult messageBox(const QString& text, MsgButtons b, MsgIcon, const QString& title) override
    {
        // Text and title are appended together, so the same index in both lists belongs to one
        // box.
        messages << text;
        titles << title;
        // Only a yes/no question gets the chosen reply; a plain notice is answered with Ok.
        return b == MsgButtons::YesNo ? reply : MsgResult::Ok;
    }
};

// Gives each test a fresh temporary folder as the program folder. The state holds a pointer to the
// ui, so the ui is declared first and destroyed after it.
struct Folder : ::testing::Test {
    QTemporaryDir dir;
    AskingUi ui;
    AppState st;
    void SetUp() override
    {
        st.AppPath = dir.path();
        st.ui = &ui;
        ui.watch(st.doc);
    }
    QString path(const QString& rel) const { return dir.path() + "/" + rel; }
    // Creates missing parent folders, so putting a file under data/ also makes the data folder,
    // which decides whether MoveDataFiles has to create it. An existing file is overwritten.
    void put(const QString& rel, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path(rel)).path());
        QFile f(path(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray get(const QString& rel) const
    {
        QFile f(path(rel));
        // The marker tells a missing file from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(Folder, NoListNothingHappens)
{
    put("a.png", "A");
    InstallObjectPictures(st);
    EXPECT_TRUE(QFile::exists(path("a.png")));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(Folder, PicturesUpToEnd)
{
    QDir().mkpath(path("objects"));
    // The list is a header, then one path a line, up to "end"; second.png stands after that and
    // must stay. The header is matched without regard to case, as other tests write it in lower
    // case.
    put("SetupInfo.dat", "Move Files\r\nfirst.png\r\nkept.png\r\nend\r\nsecond.png\r\n");
    put("first.png", "1");
    put("second.png", "2");
    put("kept.png", "new");
    put("objects/kept.png", "old");
    InstallObjectPictures(st);
    EXPECT_EQ(get("objects/first.png"), "1");
    EXPECT_FALSE(QFile::exists(path("first.png")));
    EXPECT_TRUE(QFile::exists(path("second.png")));
    EXPECT_FALSE(QFile::exists(path("objects/second.png")));
    EXPECT_EQ(get("objects/kept.png"), "old");  // the picture there stays, and so does the new one
    EXPECT_EQ(get("kept.png"), "new");
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(QFile::exists(path("SetupInfo.dat")));
}

TEST_F(Folder, ListEntriesOutsideTheProgramFolderAreIgnored)
{
    QTemporaryDir outside;
    QFile o(outside.path() + "/x.png");
    ASSERT_TRUE(o.open(QIODevice::WriteOnly));
    o.write("x");
    o.close();
    // Both temporary folders lie side by side, so going up one level reaches the same outside file
    // as the full path does. The list names it in both ways.
    const QString rel = "../" + QFileInfo(outside.path()).fileName() + "/x.png";
    put("sub/ok.png", "ok");
    put("SetupInfo.dat", ("move files\r\n" + outside.path() + "/x.png\r\n" + rel + "\r\nsub/ok.png\r\n").toUtf8());
    InstallObjectPictures(st);
    EXPECT_TRUE(QFile::exists(outside.path() + "/x.png"));
    EXPECT_FALSE(QFile::exists(path("objects/x.png")));
    // The valid entry comes last, which shows that refused entries are skipped and do not end the
    // run. Its folder part is dropped: sub/ok.png lands directly in objects.
    EXPECT_EQ(get("objects/ok.png"), "ok");
}

TEST_F(Folder, ListWithoutHeaderMovesNothing)
{
    put("SetupInfo.dat", "copy files\r\na.png\r\n");
    put("a.png", "A");
    InstallObjectPictures(st);
    EXPECT_TRUE(QFile::exists(path("a.png")));
    // A wrong header is reported in one box, and the entries below it are not touched.
    ASSERT_EQ(ui.titles.size(), 1);
    EXPECT_EQ(ui.titles[0], "UVO - Complete installation");
    put("SetupInfo.dat", "move files");  // no further line: no failure
    EXPECT_NO_THROW(InstallObjectPictures(st));
}

TEST_F(Folder, FirstStartCreatesDataAndMovesWithoutQuestions)
{
    // There is no data folder yet, so the single message is the notice that names the new folder,
    // not a question about a file.
    put("uvoobj.dat", "cat");
    put("lamp.dat", "lamps");
    put("other.dat", "x");
    MoveDataFiles(st);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].endsWith("/data"));
    EXPECT_EQ(get("data/uvoobj.dat"), "cat");
    EXPECT_EQ(get("data/lamp.dat"), "lamps");
    EXPECT_FALSE(QFile::exists(path("lamp.dat")));
    // Only known data file names are moved; another .dat file stays.
    EXPECT_TRUE(QFile::exists(path("other.dat")));
}

TEST_F(Folder, ReplaceAsksWithBothDates)
{
    // This also creates the data folder, so no notice about it comes and the first message is the
    // question.
    put("data/lamp.dat", "old");
    put("lamp.dat", "new");
    ui.reply = MsgResult::No;
    MoveDataFiles(st);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.titles[0], "UVO - Overwrite file");
    // The dates vary from run to run, so only the fixed text around them is compared.
    EXPECT_TRUE(ui.messages[0].startsWith("Do you want to overwrite the file \nlamp.dat (Date: "));
    EXPECT_TRUE(ui.messages[0].contains(")\n by the file \nlamp.dat (Date: "));
    EXPECT_TRUE(ui.messages[0].endsWith(") ?"));
    EXPECT_EQ(get("data/lamp.dat"), "old");
    EXPECT_EQ(get("lamp.dat"), "new");

    // The refusal left both files in place, so a second run asks the same question again.
    ui.reply = MsgResult::Yes;
    MoveDataFiles(st);
    EXPECT_EQ(get("data/lamp.dat"), "new");
    EXPECT_FALSE(QFile::exists(path("lamp.dat")));
    EXPECT_EQ(QDir(path("data")).entryList(QDir::Files), QStringList{"lamp.dat"});  // no temporary left
}

}  // namespace

namespace {

// The program's own files and everything outside the program folder stay
// where they are, whatever the list names.
TEST_F(Folder, ListNeverMovesTheProgramItsDataOrAnythingOutside)
{
    QTemporaryDir outside;
    test::PutFile(outside.path() + "/secret.txt", "not ours");
    // The literal is split because the E of ELF is a hex digit and would be taken into the escape.
    put("uvo", "\x7f" "ELF\x02\x01\x01");
    QFile::setPermissions(path("uvo"), QFile::permissions(path("uvo")) | QFileDevice::ExeOwner);
    put("skimdoc", "#!/bin/sh\n");
    QFile::setPermissions(path("skimdoc"), QFile::permissions(path("skimdoc")) | QFileDevice::ExeOwner);
    put("data/uvoobj.dat", "catalogue");
    put("data/other.bmp", "in data");
    // This file and Hints.DAT are data files waiting for MoveDataFiles. The list names both, the
    // second in another case, and the picture step must still leave them.
    put("uvoobj.dat", "new catalogue for data/");
    put("Hints.DAT", "new hints for data/");
    put("pic.png", "P");
    // The entry link/secret.txt looks as if it were inside the program folder, but leads out
    // through this folder link; outside.png is itself a link to the same file.
    ASSERT_TRUE(QFile::link(outside.path(), path("link")));
    ASSERT_TRUE(QFile::link(outside.path() + "/secret.txt", path("outside.png")));
    // This link stays inside. The list names it before pic.png, so its target is still there when
    // its turn comes.
    ASSERT_TRUE(QFile::link(path("pic.png"), path("inner.png")));
    put("SetupInfo.dat",
        "move files\r\nuvo\r\nskimdoc\r\ndata/uvoobj.dat\r\ndata/other.bmp\r\nuvoobj.dat\r\nhints.dat\r\n"
        "SetupInfo.dat\r\nlink/secret.txt\r\noutside.png\r\ninner.png\r\npic.png\r\nend\r\n");
    InstallObjectPictures(st);
    EXPECT_TRUE(ui.messages.isEmpty());
    for (const char* stays : {"uvo", "skimdoc", "data/uvoobj.dat", "data/other.bmp", "uvoobj.dat", "Hints.DAT",
                              "SetupInfo.dat"})
        EXPECT_TRUE(QFileInfo(path(stays)).isFile()) << stays;
    // Asks about the link itself; a plain existence check would follow it to its target.
    EXPECT_TRUE(QFileInfo(path("outside.png")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside.path() + "/secret.txt"));
    EXPECT_FALSE(QFileInfo::exists(path("objects/secret.txt")));
    EXPECT_FALSE(QFileInfo::exists(path("objects/outside.png")));
    // A link that stays inside moves as a link; a plain picture moves.
    EXPECT_TRUE(QFileInfo(path("objects/inner.png")).isSymLink());
    EXPECT_EQ(get("objects/pic.png"), "P");
    // The link holds the old full path of pic.png, which has moved since, so it now dangles. Qt
    // lists a dangling link only with the System filter; without it inner.png would be missing
    // here.
    EXPECT_EQ(QDir(path("objects")).entryList(QDir::Files | QDir::System), QStringList({"inner.png", "pic.png"}));
}

TEST_F(Folder, ObjectsFolderThatLeadsOutsideGetsNothing)
{
    QTemporaryDir outside;
    // The target folder is the link this time: a harmless picture would leave the program folder
    // by being moved into objects.
    ASSERT_TRUE(QFile::link(outside.path(), path("objects")));
    put("pic.png", "P");
    put("SetupInfo.dat", "move files\r\npic.png\r\n");
    InstallObjectPictures(st);
    EXPECT_EQ(get("pic.png"), "P");
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

TEST_F(Folder, DataFileThatLeadsOutsideStays)
{
    QTemporaryDir outside;
    test::PutFile(outside.path() + "/lamp.dat", "someone else's");
    QDir(dir.path()).mkpath("data");
    // The name is one MoveDataFiles does move, so only where the link leads can hold it back.
    ASSERT_TRUE(QFile::link(outside.path() + "/lamp.dat", path("lamp.dat")));
    put("Hints.dat", "hints");
    MoveDataFiles(st);
    EXPECT_TRUE(QFileInfo(path("lamp.dat")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(path("data/lamp.dat")));
    // One refused file does not stop the others.
    EXPECT_EQ(get("data/Hints.dat"), "hints");
}

}  // namespace
