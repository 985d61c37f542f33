// The settings file: what the store reads from files typed or damaged by
// hand, what it writes back, the merge with what another editor stored
// meanwhile, and the reasons of a failed write.
#include "model/recent.h"
#include "platform/settings.h"
#include "support/files.h"
#include "support/write_faults.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>

using namespace uvo;
using namespace uvo::test;

namespace {

// The text is fetched from the system at run time and not written out in the tests, since its
// wording depends on the platform and the locale.
QString Reason(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// Bytes with NULs in them.
template <size_t N>
QByteArray Bytes(const char (&s)[N])
{
    // N counts the literal's closing NUL, which is dropped here. The length is passed along
    // because QByteArray would otherwise stop at the first NUL inside the text.
    return QByteArray(s, N - 1);
}

// googletest builds a new fixture for each test, so each starts with an empty folder of its own
// and no settings file.
struct SettingsFileTest : ::testing::Test {
    QTemporaryDir dir;
    QString ini() const { return dir.filePath(QStringLiteral("UVO.ini")); }
    // What the start and the exit write, as the program writes it.
    static void WriteAsAtExit(SettingsStore& s)
    {
        // Covers whole numbers, text and a floating-point number. 1200.0 has to come back as
        // "1200", without a decimal part, as the checks below expect.
        s.write(QStringLiteral("Counter"), 42);
        s.write(QStringLiteral("AppPath"), QStringLiteral("/opt/uvo"));
        s.write(QStringLiteral("WindowTop"), 1200.0);
        s.write(QStringLiteral("prefFSVersion"), 2);
        s.write(QStringLiteral("RecentFile0"), QStringLiteral("/p/a.uvo"));
    }
};

// ---- reading and writing back -----------------------------------------------------

TEST_F(SettingsFileTest, LinesTheProgramDoesNotUnderstandStayAndTheSaveGoesOn)
{
    // An empty counter means that the file has no Counter the store can read; an empty kept list
    // means that nothing of the file is checked for afterwards.
    struct Case {
        const char* what;
        QByteArray file;
        QList<QByteArray> kept;  // lines found again, byte for byte, after the save
        const char* counter;     // Counter as read before the save
    };
    // Counter itself is the damaged value here: it reads as empty, and since the exit writes
    // Counter, the line is replaced and not listed as kept.
    const QByteArray nanVariant = "Counter=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)";
    const QList<Case> cases = {
        {"a line = before the section", "=\n[UVO]\nCounter=3\n", {"="}, "3"},
        {"Key/= beside Key=", "[UVO]\nRecentFile0/=\nRecentFile0=/p/x.uvo\nCounter=3\n", {"RecentFile0/="}, "3"},
        {"a NaN typed value", "[UVO]\n" + nanVariant + "\nAppPath=/old\n", {}, ""},
        {"a typed value of another key", "[UVO]\nOther=@Variant(\\0\\0\\0\\x6\\x7f\\xf8)\nCounter=5\n",
         {"Other=@Variant(\\0\\0\\0\\x6\\x7f\\xf8)"}, "5"},
        {"other sections and keys before any", "x=1\n[General]\nCounter=9\n[UVO]\nCounter=4\n[Other]\nCounter=8\n",
         {"x=1", "[General]", "Counter=9", "[Other]", "Counter=8"}, "4"},
        {"comments, a line without =, a broken header", "[UVO]\n; a comment\n# another\njunk\n[UVO\nCounter=6\n",
         {"; a comment", "# another", "junk", "[UVO"}, "6"},
        {"binary bytes", "[UVO]\n\x01\xff\xfe=\x80\x81\nCounter=7\n", {"\x01\xff\xfe=\x80\x81"}, "7"},
        {"CR LF line ends", "[UVO]\r\nCounter=2\r\nLanguage=4000\r\n", {"Language=4000\r\n"}, "2"},
        {"CR line ends", "[UVO]\rCounter=2\rLanguage=4000\r", {"Language=4000\r"}, "2"},
        {"no line end at the end", "[UVO]\nLanguage=4000\nCounter=2", {"Language=4000"}, "2"},
        {"a byte order mark", "\xEF\xBB\xBF[UVO]\nCounter=2\n", {"\xEF\xBB\xBF[UVO]"}, "2"},
        {"no section", "[Other]\nCounter=8\n", {"[Other]", "Counter=8"}, ""},
        {"the section twice", "[UVO]\nCounter=1\n[uvo]\nLanguage=4000\n", {"[uvo]", "Language=4000"}, "1"},
        {"an empty file", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutFile(ini(), c.file);
        {
            // The store lives in a block of its own, so that it is gone before the file's bytes
            // are looked at.
            SettingsStore s(ini());
            // Just the keys of [UVO] count. With Counter=9 in [General], 4 in [UVO] and 8 in
            // [Other] the store reads 4, and without an [UVO] section it reads nothing although
            // [Other] has a Counter.
            EXPECT_EQ(s.read(QStringLiteral("Counter")), QString::fromLatin1(c.counter));
            WriteAsAtExit(s);
            QString error;
            ASSERT_TRUE(s.sync(&error)) << error.toStdString();
        }
        // Kept lines are compared as bytes, not as values. In the cases with CR LF and CR the line
        // end belongs to the expected text, so a save may not turn it into another kind.
        const QByteArray after = FileBytes(ini());
        for (const QByteArray& line : c.kept) EXPECT_TRUE(after.contains(line)) << line.toStdString() << "\n" << after.toStdString();
        SettingsStore back(ini());
        EXPECT_EQ(back.read(QStringLiteral("Counter")), QStringLiteral("42"));
        EXPECT_EQ(back.read(QStringLiteral("AppPath")), QStringLiteral("/opt/uvo"));
        // Read with another spelling than written: keys are found whatever their case, here
        // windowtop for WindowTop and PrefFSVersion for prefFSVersion.
        EXPECT_EQ(back.read(QStringLiteral("windowtop")), QStringLiteral("1200"));
        EXPECT_EQ(back.read(QStringLiteral("PrefFSVersion")), QStringLiteral("2"));
        EXPECT_EQ(back.read(QStringLiteral("RecentFile0")), QStringLiteral("/p/a.uvo"));
        // A second save of what was read changes nothing.
        {
            // Writing the same values again must not add, move or reformat a line; otherwise the
            // file would change with every exit, even when no setting did.
            SettingsStore again(ini());
            WriteAsAtExit(again);
            EXPECT_TRUE(again.sync());
        }
        EXPECT_EQ(FileBytes(ini()), after);
    }
}

TEST_F(SettingsFileTest, EveryValueReadsBackAsItWasWritten)
{
    // Each value holds something that has a meaning in an INI file: spaces at the ends,
    // separators, quotes, backslashes, a leading @, comment and section signs. In "nul", NUL,
    // "12ab" the NUL is followed by hex digits, which an escape such as \x0 would swallow when
    // read back.
    const QList<QString> values = {
        QString(), QStringLiteral(" leading"), QStringLiteral("trailing "), QStringLiteral("   "),
        QStringLiteral("a,b"), QStringLiteral("a;b"), QStringLiteral("a=b"), QStringLiteral("\"quoted\""),
        QStringLiteral("C:\\Programs\\UVO\\"), QStringLiteral("ends in \\"), QStringLiteral("two\nlines\r\n"),
        QStringLiteral("tab\there"), QString::fromUtf8("Größe € – 中"), QStringLiteral("@home"),
        QStringLiteral("@@twice"), QStringLiteral("@Variant(x)"), QStringLiteral("@ByteArray(x)"),
        QStringLiteral("\\x41 and \\0"), QStringLiteral("%41%U0041"), QStringLiteral("# not a comment"),
        QStringLiteral("[UVO]"), QString(QChar(0)), QStringLiteral("nul") + QChar(0) + QStringLiteral("12ab"),
        QStringLiteral("bell\a") + QChar(1) + QStringLiteral("f") + QChar(0x7f) + QStringLiteral("9"),
        QStringLiteral("\"open"), QStringLiteral("Me, you"), QString(5000, QLatin1Char('x')),
    };
    {
        SettingsStore s(ini());
        for (int i = 0; i < values.size(); ++i) s.write(QStringLiteral("Value%1").arg(i), values[i]);
        ASSERT_TRUE(s.sync());
    }
    const QByteArray bytes = FileBytes(ini());
    // The section header and one line for each value. The value with "two", LF, "lines" must have
    // its breaks escaped, or the count would be higher and the rest of it would read as a line of
    // its own.
    EXPECT_EQ(bytes.count('\n'), values.size() + 1) << "one line each";
    // Values written by the store have their NULs escaped. A raw NUL that was already in the file
    // is another matter, see the test of the NUL byte below.
    EXPECT_FALSE(bytes.contains('\0'));
    SettingsStore back(ini());
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(back.read(QStringLiteral("Value%1").arg(i)), values[i]) << i;
}

TEST_F(SettingsFileTest, FilesOfEarlierVersionsReadAsTheyDid)
{
    // As Qt's INI files wrote and typed by hand.
    PutFile(ini(), "[UVO]\nCredits=\"Made by A, B and C\"\nAppPath=/opt/uvo\nName=@@at\nLead=\"  lead\"\n"
                   "Key%20With%20Space=1\nHand=Me, you\nSpaced = /home/me/  \nComment=5 ; five\n"
                   "Escapes=\"tab\\there\\n\\\"q\\\"\"\nOld=\\x41\\x0042\nBytes=@ByteArray(abc)\nInvalid=@Invalid()\n"
                   "Utf8=Gr\xC3\xB6\xC3\x9F" "e\n");
    SettingsStore s(ini());
    EXPECT_EQ(s.read(QStringLiteral("credits")), QStringLiteral("Made by A, B and C"));
    EXPECT_EQ(s.read(QStringLiteral("AppPath")), QStringLiteral("/opt/uvo"));
    // A leading @ marks a typed value, so a plain one is stored doubled, and reading takes one
    // away: @@at gives @at.
    EXPECT_EQ(s.read(QStringLiteral("Name")), QStringLiteral("@at"));
    // Quotes keep the spaces at the ends; without them, as in Spaced below, the value is trimmed
    // on both sides.
    EXPECT_EQ(s.read(QStringLiteral("Lead")), QStringLiteral("  lead"));
    EXPECT_EQ(s.read(QStringLiteral("Key With Space")), QStringLiteral("1"));
    // A comma outside quotes does not split the value into a list; it stays one text.
    EXPECT_EQ(s.read(QStringLiteral("Hand")), QStringLiteral("Me, you"));
    EXPECT_EQ(s.read(QStringLiteral("Spaced")), QStringLiteral("/home/me/"));
    // Outside quotes a semicolon begins a comment, and the space before it is trimmed as well: "5
    // ; five" gives 5.
    EXPECT_EQ(s.read(QStringLiteral("Comment")), QStringLiteral("5"));
    EXPECT_EQ(s.read(QStringLiteral("Escapes")), QStringLiteral("tab\there\n\"q\""));
    // Hex escapes of different length: \x41 is A, and \x0042 is read with all four digits as B,
    // not as a NUL followed by "42".
    EXPECT_EQ(s.read(QStringLiteral("Old")), QStringLiteral("AB"));
    EXPECT_EQ(s.read(QStringLiteral("Bytes")), QStringLiteral("abc"));
    EXPECT_EQ(s.read(QStringLiteral("Invalid")), QString());
    // An @Invalid() value reads as empty, yet the key counts as present, so contains and read have
    // to be asked separately.
    EXPECT_TRUE(s.contains(QStringLiteral("Invalid")));
    EXPECT_EQ(s.read(QStringLiteral("Utf8")), QString::fromUtf8("Größe"));
}

TEST_F(SettingsFileTest, ANulByteInAValueIsReadAndWrittenBackAsItStands)
{
    // Bytes is needed here: passed as a plain literal, the text would end at the NUL.
    PutFile(ini(), Bytes("[UVO]\ntexture1=/tex\0/\nCounter=1\n"));
    {
        SettingsStore s(ini());
        EXPECT_EQ(s.read(QStringLiteral("texture1")), QStringLiteral("/tex") + QChar(0) + QStringLiteral("/"));
        s.write(QStringLiteral("Counter"), 2);
        ASSERT_TRUE(s.sync());
    }
    // Not written: byte for byte.
    EXPECT_TRUE(FileBytes(ini()).contains(Bytes("texture1=/tex\0/\n")));
    {
        SettingsStore s(ini());
        // Now the value with the NUL is written by the store itself and so goes through its
        // escaping, where above the old line was only carried over.
        s.write(QStringLiteral("texture1"), s.read(QStringLiteral("texture1")) + QStringLiteral("x/"));
        ASSERT_TRUE(s.sync());
    }
    EXPECT_EQ(SettingsStore(ini()).read(QStringLiteral("TEXTURE1")),
              QStringLiteral("/tex") + QChar(0) + QStringLiteral("/x/"));
}

TEST_F(SettingsFileTest, OfKeysThatDifferOnlyInCaseTheFirstCountsAndAWriteLeavesOne)
{
    PutFile(ini(), "[UVO]\ncounter=7\nLanguage=4000\nCOUNTER=3\nCounter=9\n");
    {
        SettingsStore s(ini());
        // The first line in the file wins, whatever its spelling: 7, not the 9 under the exact
        // name Counter.
        EXPECT_EQ(s.read(QStringLiteral("Counter")), QStringLiteral("7"));
        s.write(QStringLiteral("Counter"), 8);
        // A write is seen by the store's own reads at once, before sync brings it to the file.
        EXPECT_EQ(s.read(QStringLiteral("counter")), QStringLiteral("8"));
        ASSERT_TRUE(s.sync());
    }
    // The new line stands where the first counter stood and takes the spelling of the write; the
    // two later ones are gone. Had one stayed, which value counts would depend on the order of the
    // lines.
    EXPECT_EQ(FileBytes(ini()), QByteArray("[UVO]\nCounter=8\nLanguage=4000\n"));
    EXPECT_EQ(SettingsStore(ini()).read(QStringLiteral("COUNTER")), QStringLiteral("8"));
    // A removal takes every spelling.
    PutFile(ini(), "[UVO]\nVOD=/a/\nvod=/b/\n");
    {
        SettingsStore s(ini());
        s.remove(QStringLiteral("Vod"));
        ASSERT_TRUE(s.sync());
    }
    // The section header stays even when its last key is gone.
    EXPECT_EQ(FileBytes(ini()), QByteArray("[UVO]\n"));
}

// ---- two editors on one file --------------------------------------------------------

TEST_F(SettingsFileTest, AWriteKeepsTheKeysAnotherEditorStoredMeanwhile)
{
    PutFile(ini(), "[UVO]\nLanguage=1000\nUVO=/projects/\nMacroSymbolType=0\n");
    // Both stores read the file before either one writes, so first knows nothing of what second
    // saves and can learn of it only when its own sync looks at the file again.
    SettingsStore first(ini()), second(ini());
    second.write(QStringLiteral("UVO"), QStringLiteral("/other/"));
    second.write(QStringLiteral("MacroSymbolType"), 1);
    second.write(QStringLiteral("Credits"), QStringLiteral("B"));
    ASSERT_TRUE(second.sync());
    // The first editor writes what it read of MacroSymbolType (no change)
    // and changes the language.
    first.write(QStringLiteral("MacroSymbolType"), 0);
    first.write(QStringLiteral("Language"), 4000);
    ASSERT_TRUE(first.sync());
    // Each keeps its own view...
    EXPECT_EQ(first.read(QStringLiteral("UVO")), QStringLiteral("/projects/"));
    // ...and the file has both editors' changes.
    SettingsStore back(ini());
    EXPECT_EQ(back.read(QStringLiteral("Language")), QStringLiteral("4000"));
    EXPECT_EQ(back.read(QStringLiteral("UVO")), QStringLiteral("/other/"));
    // Stays at 1 because the 0 that first wrote equals what it had read, and so counts as no
    // change of its own.
    EXPECT_EQ(back.read(QStringLiteral("MacroSymbolType")), QStringLiteral("1"));
    EXPECT_EQ(back.read(QStringLiteral("Credits")), QStringLiteral("B"));
    // A key another editor removed stays removed unless this one writes it.
    second.remove(QStringLiteral("Credits"));
    ASSERT_TRUE(second.sync());
    // Gives first something to save, so that its sync really rewrites the file after the removal.
    first.write(QStringLiteral("Counter"), 3);
    ASSERT_TRUE(first.sync());
    EXPECT_FALSE(SettingsStore(ini()).contains(QStringLiteral("Credits")));
}

TEST(RecentListMerge, TheOtherEditorsEntriesStayAndThisEditorsNewestComeFirst)
{
    struct Case {
        const char* what;
        // base is the list as this editor read it, ours as it stands now, stored what the file
        // holds meanwhile. Comparing the first two shows what this editor added, moved or removed;
        // that is then applied to stored.
        QStringList base, ours, stored, want;
        int count;
    };
    // Moved up: D and B went ahead in ours, so they lead, then the other editor's new X, then A
    // and C in their old order. Pushed out: C left ours only because the list was full at 3, so it
    // is not treated as removed and survives as D, C, A.
    const QList<Case> cases = {
        {"one editor alone", {"A", "B", "C"}, {"C", "A", "B"}, {"A", "B", "C"}, {"C", "A", "B"}, 6},
        {"both opened a file", {"A", "B"}, {"D", "A", "B"}, {"C", "A", "B"}, {"D", "C", "A", "B"}, 6},
        {"the same file in other case", {"A"}, {"/p/X.uvo", "A"}, {"/P/x.UVO", "A"}, {"/p/X.uvo", "A"}, 6},
        {"capped at the list's size", {"A", "B", "C"}, {"E", "A", "B"}, {"D", "A", "B"}, {"E", "D", "A"}, 3},
        {"this editor removed one", {"A", "B", "C"}, {"A", "C", ""}, {"N", "A", "B", "C"}, {"N", "A", "C"}, 6},
        {"the other removed one", {"A", "B", "C"}, {"D", "A", "B", "C"}, {"A", "C"}, {"D", "A", "C"}, 6},
        {"pushed out of a full list is not removed", {"A", "B", "C"}, {"D", "A", "B"}, {"C", "A", "B"},
         {"D", "C", "A"}, 3},
        {"moved up in this editor's list", {"A", "B", "C", "D"}, {"D", "B", "A", "C"}, {"X", "A", "B", "C", "D"},
         {"D", "B", "X", "A", "C"}, 6},
        {"gaps and doubles", {"A", "", "B"}, {"N", "A", "", "B"}, {"", "A", "A", "", "B"}, {"N", "A", "B"}, 6},
        {"nothing stored", {"A"}, {"B", "A"}, {}, {"B"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares the order as well as the entries; want has no empty slots, so gaps in the three
        // lists must be closed.
        EXPECT_EQ(MergeRecentList(c.base, c.ours, c.stored, c.count), c.want);
    }
}

TEST_F(SettingsFileTest, AListAsThisEditorReadItLeavesTheFileAsItIs)
{
    PutFile(ini(), "[UVO]\nRecentFile0=/a\nRecentFile1=\nRecentFile2=/c\nRecentFile3=\nRecentFile4=\nRecentFile5=\n");
    SettingsStore first(ini()), second(ini());
    // The names left out are empty strings, so tags equals the six slots of the file, gaps
    // included: this is the list as first read it.
    const QString tags[6] = {QStringLiteral("/a"), QString(), QStringLiteral("/c")};
    QString mine[6] = {QStringLiteral("/b"), QStringLiteral("/a"), QString(), QStringLiteral("/c")};
    // The second editor saves /b in front, and the expected slots below show the gap closed: /b,
    // /a, /c.
    StoreRecentList(second, QStringLiteral("RecentFile"), 1, mine, 6);
    ASSERT_TRUE(second.sync());
    const QByteArray stored = FileBytes(ini());
    first.write(QStringLiteral("Counter"), 1);
    // The first editor's list is out of date by now. As it does not differ from what was read, it
    // must not be written over the newer one.
    StoreRecentList(first, QStringLiteral("RecentFile"), 1, tags, 6);  // unchanged
    ASSERT_TRUE(first.sync());
    // Counter is new in the file and goes to the end, so all that was there before must be found
    // unchanged at the start.
    EXPECT_TRUE(FileBytes(ini()).startsWith(stored));
    SettingsStore back(ini());
    EXPECT_EQ(back.read(QStringLiteral("RecentFile0")), QStringLiteral("/b"));
    EXPECT_EQ(back.read(QStringLiteral("RecentFile1")), QStringLiteral("/a"));
    EXPECT_EQ(back.read(QStringLiteral("RecentFile2")), QStringLiteral("/c"));
    EXPECT_EQ(back.read(QStringLiteral("RecentFile3")), QString());
}

// ---- failed writes -----------------------------------------------------------------

TEST_F(SettingsFileTest, AFailedWriteSaysWhyInTheSystemsWords)
{
    struct Case {
        WriteFault fault;
        int reason;
    };
    // Each fault strikes at another step of the save and has its own error number; the message
    // must give that reason and not a general one.
    for (const Case& c : {Case{WriteFault::ShortWrite, ENOSPC}, Case{WriteFault::Flush, ENOSPC},
                          Case{WriteFault::Sync, EIO}, Case{WriteFault::Rename, EXDEV}}) {
        SCOPED_TRACE(WriteFaultName(c.fault));
        SettingsStore s(ini());
        s.write(QStringLiteral("Counter"), 1);
        QString error;
        {
            // The fault lasts only for this block, so the second sync below runs under normal
            // conditions.
            ScopedWriteFault inject(c.fault);
            EXPECT_FALSE(s.sync(&error));
        }
        EXPECT_TRUE(error.contains(Reason(c.reason))) << error.toStdString();
        EXPECT_TRUE(error.contains(ini())) << error.toStdString();
        // Checked before the retry: a failed save may leave neither a settings file nor a
        // temporary one in the folder.
        EXPECT_EQ(FolderEntries(dir.path()), QStringList());  // nothing left behind
        EXPECT_TRUE(s.sync());                                 // kept for the next try
        // The retry did write the file; without the removal the next fault would not start from an
        // empty folder.
        QFile::remove(ini());
    }
    // A file where the folder should be.
    PutFile(dir.filePath(QStringLiteral("plain")), "x");
    {
        SettingsStore s(dir.filePath(QStringLiteral("plain/UVO.ini")));
        s.write(QStringLiteral("Counter"), 1);
        QString error;
        EXPECT_FALSE(s.sync(&error));
        // Either reason is right: which one comes up depends on whether opening the file or making
        // its folder fails first.
        EXPECT_TRUE(error.contains(Reason(ENOTDIR)) || error.contains(Reason(EEXIST))) << error.toStdString();
    }
    // A file the store may not read is not written over.
    PutFile(ini(), "[UVO]\nCredits=mine\n");
    QFile::setPermissions(ini(), QFileDevice::WriteOwner);
    // Root may read a file whatever its permissions, so the refusal can't be brought about there
    // and the block is skipped.
    if (!QFile(ini()).open(QIODevice::ReadOnly)) {  // not when the tests run as root
        SettingsStore s(ini());
        s.write(QStringLiteral("Counter"), 1);
        QString error;
        // Saving without having read the file would lose Credits, a key this store never saw, so
        // the save must be refused even though the file is writable.
        EXPECT_FALSE(s.sync(&error));
        EXPECT_TRUE(error.contains(Reason(EACCES))) << error.toStdString();
    }
    // Read permission is needed again for the comparison below, which holds whether or not the
    // block above ran.
    QFile::setPermissions(ini(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(FileBytes(ini()), QByteArray("[UVO]\nCredits=mine\n"));
}

TEST_F(SettingsFileTest, APipeInPlaceOfTheFileHoldsNothingUp)
{
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here: a store that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ini()).constData(), 0600), 0);
    SettingsStore s(ini());
    EXPECT_EQ(s.read(QStringLiteral("Counter")), QString());
    s.write(QStringLiteral("Counter"), 1);
    QString error;
    // The pipe must not be replaced by a regular file either; the save is refused with a message
    // of the store's own, since the system has no error to report.
    EXPECT_FALSE(s.sync(&error));
    EXPECT_EQ(error, ini() + QStringLiteral(" is no regular file"));
    QFile::remove(ini());
}

}  // namespace
