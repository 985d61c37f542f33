// The colour palette file and the splitting of colour values.
#include "model/palette.h"
#include "support/texture_fixture.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <QSet>

using namespace uvo;
using namespace uvo::test;

namespace {

// Checks how palette files are parsed and written, how the user's file and the shipped one are
// chosen between, how a colour number splits into bytes, and where the cells are placed.
// PaletteBytes builds a file by hand, a 16-bit count and then four bytes a cell, and Numbered
// supplies the colours both for that file and for the expected result. The tests on PaletteTest
// work in the fixture's folders, so the order in which they write, save and load decides which
// palette is found.
QByteArray PaletteBytes(int count, const QList<RGBBytes>& cells)
{
    QByteArray b(2, '\0');
    Put16(b, 0, std::int16_t(count));
    for (const RGBBytes& c : cells) {
        // The fourth byte is 9 while the expected cells hold 0 there, so a reader that carried it
        // over into the cell would show up.
        const char cell[4] = {char(c.Red), char(c.Green), char(c.Blue), char(9)};
        b.append(cell, 4);
    }
    return b;
}

// Cell i is (i + 1, 2i, 255 - i), so cell 9 is (10, 18, 246). Red starts at 1, which keeps these
// cells different from the black of an unfilled one.
QList<RGBBytes> Numbered(int n)
{
    QList<RGBBytes> l;
    for (int i = 0; i < n; ++i) l << RGBBytes{Byte(i + 1), Byte(2 * i), Byte(255 - i), 0};
    return l;
}

class PaletteTest : public TextureFixture {};

}  // namespace

TEST(SplitColorTest, SplitsTheThreeLowBytes)
{
    // 30 * 65536 + 20 * 256 + 10 = 1971210: red is the lowest byte and blue the third.
    EXPECT_EQ(SplitColor(1971210), (RGBBytes{10, 20, 30, 0}));
    EXPECT_EQ(RGBValue(10, 20, 30), 1971210);
    EXPECT_EQ(SplitColor(RGBValue(255, 128, 0)), (RGBBytes{255, 128, 0, 0}));
    EXPECT_EQ(SplitColor(0x7F123456), (RGBBytes{0x56, 0x34, 0x12, 0}));
    // Division toward zero, then the two's-complement bits.
    EXPECT_EQ(SplitColor(-1), (RGBBytes{255, 0, 0, 0}));
    // -65536 / 256 is -256, whose low byte is 0; -65536 / 65536 is -1, whose low byte is 255. So
    // only blue is set.
    EXPECT_EQ(SplitColor(-65536), (RGBBytes{0, 0, 255, 0}));
}

TEST(PaletteFileTest, ReadsAtMost64CellsAndStopsAtTheEnd)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        int filled;
    };
    // The cells filled are the smallest of the count, 64 and the cells present, and a negative
    // count is taken as 0. Twenty bytes hold the count and 4 whole cells (18 bytes), and the 2
    // left over make no cell; 9 bytes give 2 cells, since a cell needs only its three colour
    // bytes.
    const std::vector<Case> cases = {
        {"empty file", QByteArray(), 0},
        {"one byte", QByteArray(1, '\x40'), 0},
        {"count 10", PaletteBytes(10, Numbered(64)), 10},
        {"count 64", PaletteBytes(64, Numbered(64)), 64},
        {"count 70", PaletteBytes(70, Numbered(70)), 64},
        {"count 70, 64 cells", PaletteBytes(70, Numbered(64)), 64},
        {"count 0", PaletteBytes(0, Numbered(64)), 0},
        {"count -3", PaletteBytes(-3, Numbered(64)), 0},
        {"20 bytes", PaletteBytes(64, Numbered(64)).left(20), 4},
        {"cell ends after its blue", PaletteBytes(64, Numbered(2)).left(2 + 4 + 3), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PaletteCells cells = ParsePaletteFile(c.bytes);
        const QList<RGBBytes> want = Numbered(64);
        for (int i = 0; i < kPaletteCells; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(cells[i], i < c.filled ? want[i] : RGBBytes{});
        }
    }
}

TEST(PaletteFileTest, WrittenFileHolds258BytesAndReadsBack)
{
    PaletteCells cells{};
    cells[0] = {255, 128, 0, 7};  // the fourth byte is written as 0
    cells[63] = {1, 2, 3, 0};
    const QByteArray b = PaletteFileBytes(cells);
    ASSERT_EQ(b.size(), 258);
    EXPECT_EQ(qFromLittleEndian<std::int16_t>(b.constData()), 64);
    EXPECT_EQ(b.mid(2, 4), QByteArray("\xff\x80\0\0", 4));
    EXPECT_EQ(b.right(4), QByteArray("\1\2\3\0", 4));
    PaletteCells back = ParsePaletteFile(b);
    cells[0].Extra = 0;
    EXPECT_EQ(back, cells);
}

TEST_F(PaletteTest, NoFileAnywhereGives64BlackCells)
{
    EXPECT_EQ(LoadPalette(st), PaletteCells{});
    PaletteCells cells;
    // Filled with 9s first, so that the check shows a failed read blacking the cells out and not
    // leaving them as they were.
    cells.fill({9, 9, 9, 0});
    EXPECT_FALSE(ReadPaletteFile(path("none.dat"), cells));
    EXPECT_EQ(cells, PaletteCells{});
}

TEST_F(PaletteTest, TheUsersFileComesFirstTheShippedOneOtherwise)
{
    Write(path("program/data/UVOPAL.DAT"), PaletteBytes(10, Numbered(10)));  // found in any case
    PaletteCells cells = LoadPalette(st);
    EXPECT_EQ(cells[9], Numbered(10)[9]);
    EXPECT_EQ(cells[10], RGBBytes{});

    cells[20] = {200, 100, 50, 0};
    QString error;
    ASSERT_TRUE(SavePalette(cells, &error)) << qPrintable(error);
    EXPECT_EQ(UserPaletteFile(), path("share") + "/Tarnwick/UVO/uvopal.dat");
    EXPECT_EQ(QFileInfo(UserPaletteFile()).size(), 258);
    EXPECT_EQ(LoadPalette(st), cells);
    // The shipped file is never written.
    EXPECT_EQ(Read(path("program/data/UVOPAL.DAT")), PaletteBytes(10, Numbered(10)));
    // No temporary file is left beside the user's file.
    EXPECT_EQ(QDir(UserDataFolder()).entryList(QDir::Files), QStringList{"uvopal.dat"});
}

// A pipe named uvopal.dat in the user's folder (or where the shipped file
// lies) holds nothing up: it is no palette file, so the next one is read.
TEST_F(PaletteTest, APipeOfThePalettesNameIsPassedOver)
{
    Write(path("program/data/uvopal.dat"), PaletteBytes(10, Numbered(10)));
    QDir().mkpath(UserDataFolder());
    // Opening a pipe for reading blocks until something opens it for writing, and nothing here
    // does, so a loader that opened it plainly would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(UserPaletteFile()).constData(), 0600), 0);
    EXPECT_EQ(LoadPalette(st)[9], Numbered(10)[9]);
    QFile::remove(path("program/data/uvopal.dat"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("program/data/uvopal.dat")).constData(), 0600), 0);
    EXPECT_EQ(LoadPalette(st), PaletteCells{});
    // Saving puts a file in the pipe's place.
    ASSERT_TRUE(SavePalette(PaletteCells{}));
    EXPECT_TRUE(QFileInfo(UserPaletteFile()).isFile());
}

TEST_F(PaletteTest, AFolderThatCannotBeMadeIsReported)
{
    // A file where the user's data folder of the program would be.
    QDir().mkpath(path("share/Tarnwick"));
    Write(path("share/Tarnwick/UVO"), "in the way");
    QString error;
    EXPECT_FALSE(SavePalette(PaletteCells{}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Read(path("share/Tarnwick/UVO")), QByteArray("in the way"));
}

TEST(PaletteFileTest, ShippedDefaultHas64DistinctColours)
{
    PaletteCells cells;
    ASSERT_TRUE(ReadPaletteFile(QStringLiteral(UVO_PROGRAM_DIR "/data/uvopal.dat"), cells));
    EXPECT_EQ(QFileInfo(QStringLiteral(UVO_PROGRAM_DIR "/data/uvopal.dat")).size(), 258);
    QSet<std::int32_t> seen;
    for (const RGBBytes& c : cells) seen.insert(RGBValue(c.Red, c.Green, c.Blue));
    EXPECT_EQ(seen.size(), 64);
    EXPECT_EQ(cells[0], (RGBBytes{255, 255, 255, 0}));
}

TEST(PaletteLayoutTest, RowsOf14At15TwipsPerPixel)
{
    // Cells step 330 twips, 22 pixels of 15, both ways. 64 cells are 4 rows of 14 and 8 more, so
    // cell 56 starts the fifth row at 240 + 4 * 330 = 1560.
    const auto places = PaletteCellPlaces(15);
    EXPECT_EQ(places[0], QPoint(120, 240));
    EXPECT_EQ(places[13], QPoint(120 + 13 * 330, 240));
    EXPECT_EQ(places[14], QPoint(120, 570));
    EXPECT_EQ(places[56], QPoint(120, 1560));
    EXPECT_EQ(places[63], QPoint(120 + 7 * 330, 1560));
    QSet<int> tops;
    for (const QPoint& p : places) tops.insert(p.y());
    EXPECT_EQ(tops, (QSet<int>{240, 570, 900, 1230, 1560}));
}
