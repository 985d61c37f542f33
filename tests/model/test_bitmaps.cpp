// Texture bitmaps: the 4-4-4-4 conversion, the FS98 raw textures, the cache of
// converted copies, the loading of the work picture and the clip painting.
// Every bitmap is generated here.
#include "platform/bitmaps.h"
#include "support/texture_fixture.h"
#include "windowrules/startup.h"
#include "windowrules/texpicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

using namespace uvo;
using namespace uvo::test;

namespace {

// The format is named outright, so the file's suffix plays no part in the reading. The conversion
// to RGB32 matters because two QImages of different formats never compare equal, whatever their
// pixels. A failed read stays a null image through the conversion.
QImage LoadBmp(const QString& file) { return QImageReader(file, "bmp").read().convertToFormat(QImage::Format_RGB32); }

// A test hands the path from Put to PrepareTextureBitmap or LoadTexturePicture and then looks for
// the result under Copy of the same name.
class BitmapTest : public TextureFixture {
protected:
    // Writes a generated bitmap into texture folder 0.
    QString Put(const QString& name, const QByteArray& bytes)
    {
        Write(tex0(name), bytes);
        return tex0(name);
    }
    // Builds the path only and does not ask whether the file is there, so tests also use it to
    // show that no copy was made. The name is appended as it is, so the folder must end with a
    // separator.
    QString Copy(const QString& name) const { return ConvertedCopyFolder() + name; }
    // Places a header in the test's own program folder, where the raw texture code looks for it.
    // Until a test calls this, that file is missing there.
    void ShipHeader(const QByteArray& bytes) { Write(path("program/data/header.dat"), bytes); }
    // Reads the header that belongs to the program itself, from the folder fixed at compile time
    // by UVO_PROGRAM_DIR, not from the test's folder.
    static QByteArray ShippedHeader() { return Read(QStringLiteral(UVO_PROGRAM_DIR "/data/header.dat")); }
};

}  // namespace

TEST_F(BitmapTest, A256By256Bitmap4444GivesTheCopyOfTheKnownLayout)
{
    Bmp4444 src;
    // The corner pixel is set apart because a bottom-up bitmap stores its last row first, so x 0,
    // y 255 lands directly behind the header. The formula for the others mixes x and y, so that
    // swapped rows or columns would show in the comparison.
    src.pixel = [](int x, int y) {
        if (x == 0 && y == 255) return quint16(0xF3A7);  // the first pixel stored: lo A7, hi F3
        return quint16((x * 37 + y * 11) ^ (x * y * 5));
    };
    const QString file = Put("wall.bmp", src.bytes());

    const PreparedTexture p = PrepareTextureBitmap(st, file);
    EXPECT_EQ(p.picture, Copy("wall.bmp"));
    EXPECT_FALSE(p.refused);
    EXPECT_EQ(p.lines.format, QStringLiteral("16-bit 444 (with transparency channel) Bitmap"));
    EXPECT_EQ(p.lines.hint, QStringLiteral("FS2000 texture: wall.bmp ( %1 ) "));
    EXPECT_EQ(p.lines.folder, path("tex0") + "/");

    const QByteArray copy = Read(p.picture);
    // 54 header bytes and 256 x 256 pixels of 3 bytes: 54 + 196608 = 196662.
    ASSERT_EQ(copy.size(), 196662);
    QByteArray header;
    WriteBmpHeader24(header, 54, 256, 256);
    // Spelled out by hand so that WriteBmpHeader24 is not checked against itself. After "BM" the
    // file size and the reserved fields stay 0, then come the data offset 54, the info size 40,
    // width and height 256, 1 plane and 24 bits. The explicit lengths are needed because the
    // pieces contain zero bytes, at which a plain C string would end.
    const QByteArray expectedHeader = QByteArray("BM") + QByteArray(8, '\0') + QByteArray("\x36\0\0\0", 4)
                                      + QByteArray("\x28\0\0\0", 4) + QByteArray("\0\1\0\0", 4)
                                      + QByteArray("\0\1\0\0", 4) + QByteArray("\1\0\x18\0", 4)
                                      + QByteArray(24, '\0');
    EXPECT_EQ(header, expectedHeader);
    EXPECT_EQ(copy.left(54), expectedHeader);
    // The pixel F3A7 split into its four digits: F is the transparency, which has no place in 24
    // bits, then red 3, green A and blue 7. A 24-bit bitmap stores blue first.
    EXPECT_EQ(quint8(copy[54]), 112);  // blue 7 x 16
    EXPECT_EQ(quint8(copy[55]), 160);  // green A0
    EXPECT_EQ(quint8(copy[56]), 48);   // red 3 x 16

    EXPECT_EQ(LoadBmp(p.picture), src.expected());
    // Qt reads the 4-4-4-4 source itself the same way.
    EXPECT_EQ(LoadBmp(file), src.expected());
    // The list holds bare file names, the latest one at index 0.
    EXPECT_EQ(st.BmpCacheList[0], QStringLiteral("wall.bmp"));

    // The conversion shows its progress every 10000 source bytes: 0 to 99 % in 14 steps.
    ASSERT_EQ(ui.progress.size(), 14);
    // The pixels take 256 x 256 x 2 = 131072 bytes, so the steps fall at 0, 10000 and so on to
    // 130000, which makes 14. The second is 10000 / 131072 = 7.6, shown as 8 %, the last 99.2,
    // shown as 99 %.
    EXPECT_EQ(ui.progress.first(), QStringLiteral("Conversion: 0% [PLEASE WAIT]"));
    EXPECT_EQ(ui.progress[1], QStringLiteral("Conversion: 8% [PLEASE WAIT]"));
    EXPECT_EQ(ui.progress.last(), QStringLiteral("Conversion: 99% [PLEASE WAIT]"));
    // Events run once with each progress step, so another request can arrive in the middle of a
    // conversion. PreparingBitmap is what turns such a request away, and it must be down again at
    // the end.
    EXPECT_EQ(ui.eventRuns, 14);
    EXPECT_FALSE(st.PreparingBitmap);
}

TEST_F(BitmapTest, OtherSizesTopDownAndPaddedSourcesGiveCopiesOfTheirOwnSize)
{
    struct Case {
        const char* name;
        int w, h;
        bool topDown;
    };
    // Width 127 gives source rows of 254 bytes padded to 256 and copy rows of 381 padded to 384;
    // widths 3 and 1 pad the copy's rows from 9 to 12 and from 3 to 4. Both row directions occur.
    for (const Case c : {Case{"small.bmp", 128, 128, false}, Case{"topdown.bmp", 256, 256, true},
                         Case{"padded.bmp", 127, 64, false}, Case{"tiny.bmp", 3, 2, true},
                         Case{"tall.bmp", 1, 300, false}}) {
        SCOPED_TRACE(c.name);
        Bmp4444 src;
        src.width = c.w;
        src.height = c.h;
        src.topDown = c.topDown;
        const PreparedTexture p = PrepareTextureBitmap(st, Put(c.name, src.bytes()));
        ASSERT_EQ(p.picture, Copy(c.name));
        const QByteArray copy = Read(p.picture);
        // Rounds the row up to a multiple of 4 by integer division: for width 127, (381 + 3) / 4 *
        // 4 = 384, so that copy has 54 + 384 * 64 = 24630 bytes.
        const int stride = (c.w * 3 + 3) / 4 * 4;
        EXPECT_EQ(copy.size(), 54 + stride * c.h);
        EXPECT_EQ(qFromLittleEndian<std::int32_t>(copy.constData() + 18), c.w);
        // The height is positive for the top-down sources too: the copy is always stored
        // bottom-up, so their rows have to change places on the way.
        EXPECT_EQ(qFromLittleEndian<std::int32_t>(copy.constData() + 22), c.h);
        EXPECT_EQ(LoadBmp(p.picture), src.expected());
    }
}

TEST_F(BitmapTest, AnInvalidOrTruncatedSourceFailsCleanly)
{
    const QByteArray good = Bmp4444().bytes();
    struct Case {
        const char* what;
        std::function<QByteArray()> make;
    };
    // Every case spoils one thing in a fresh copy of the good file. The header fields are the data
    // offset at byte 10, the width at 18, the height at 22 and the bits per pixel at 28. The
    // functions hold a reference to the good bytes, which must therefore outlive the list.
    const std::vector<Case> cases = {
        {"cut short", [&] { return good.left(good.size() - 100); }},
        {"header only", [&] { return good.left(70); }},
        {"width 0", [&] { QByteArray b = good; Put32(b, 18, 0); return b; }},
        {"width 4097", [&] { QByteArray b = good; Put32(b, 18, 4097); return b; }},
        {"height 0", [&] { QByteArray b = good; Put32(b, 22, 0); return b; }},
        {"height -5000", [&] { QByteArray b = good; Put32(b, 22, -5000); return b; }},
        {"negative data offset", [&] { QByteArray b = good; Put32(b, 10, -70); return b; }},
        {"data offset past the end", [&] { QByteArray b = good; Put32(b, 10, 1 << 30); return b; }},
        {"8 bits per pixel", [&] { QByteArray b = good; Put16(b, 28, 8); return b; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("bad.bmp");
        const QString file = Put(name, c.make());
        const TexturePicture t = LoadTexturePicture(st, file);
        EXPECT_FALSE(t.ok);
        EXPECT_TRUE(t.picture.isNull());
        EXPECT_EQ(t.lines.hint, QStringLiteral("FS2000 texture: bad.bmp ( ??? ) "));
        // A failure must leave no trace: a half-made copy or a list entry could be taken for a
        // finished conversion next time, and a flag left up would refuse every later call.
        EXPECT_FALSE(QFileInfo::exists(Copy(name)));
        EXPECT_EQ(st.BmpCacheList[0], QString());
        EXPECT_FALSE(st.PreparingBitmap);
    }
}

TEST_F(BitmapTest, FieldsPastTheEndOfAShortFileMatchNothing)
{
    // "BM" and compression 3 but the file ends before the masks: no 4-4-4-4 bitmap.
    QByteArray b = Bmp4444().bytes().left(56);
    // With 56 bytes the compression at byte 30 can still be read, but the masks begin at byte 54
    // and are cut off after two bytes.
    const TextureFileHeader h = ParseTextureFileHeader(b, b.size());
    EXPECT_TRUE(h.bm);
    EXPECT_EQ(h.compression, 3);
    EXPECT_FALSE(h.masks4444);
    EXPECT_FALSE(h.fs70);
    // The marker 20 bytes before the pixel data, only when the data offset is above 20.
    QByteArray m = Bmp4444().bytes();
    // The generated pixels start at byte 70, so the marker belongs at 70 - 20 = 50.
    m.replace(50, 4, "FS70");
    EXPECT_TRUE(ParseTextureFileHeader(m, m.size()).fs70);
    // An offset of exactly 20 would put the marker at byte 0; the limit itself is already outside.
    Put32(m, 10, 20);
    EXPECT_FALSE(ParseTextureFileHeader(m, m.size()).fs70);
    const QByteArray one("B");
    EXPECT_FALSE(ParseTextureFileHeader(one, 1).bm);
    // The offset is optional: a field that lies past the end is absent, which is not the same as a
    // field that holds 0.
    EXPECT_FALSE(ParseTextureFileHeader(one, 1).dataOffset.has_value());
}

TEST_F(BitmapTest, FormatLinesOfOtherBitmaps)
{
    Bmp4444 marked;
    marked.marker = "FS70";
    PreparedTexture p = PrepareTextureBitmap(st, Put("marked.bmp", marked.bytes()));
    EXPECT_EQ(p.lines.format, QStringLiteral("Extended FS70 16-bit 444 (with transparency channel) Bitmap"));

    // A 24-bit bitmap and a 5-6-5 one are shown as they are.
    QImage img(16, 8, QImage::Format_RGB32);
    img.fill(qRgb(10, 200, 30));
    ASSERT_TRUE(img.save(tex0("rgb.bmp"), "BMP"));
    p = PrepareTextureBitmap(st, tex0("rgb.bmp"));
    EXPECT_EQ(p.picture, tex0("rgb.bmp"));
    EXPECT_EQ(p.lines.format, QStringLiteral("24-bit Bitmap"));
    // Still 16 bits with compression 3, only the masks differ. This shows that the masks decide
    // about the conversion, not the depth or the compression.
    QByteArray b565 = Bmp4444().bytes();
    Put32(b565, 54, 0xF800);
    Put32(b565, 58, 0x07E0);
    Put32(b565, 62, 0x001F);
    p = PrepareTextureBitmap(st, Put("565.bmp", b565));
    EXPECT_EQ(p.picture, tex0("565.bmp"));
    EXPECT_EQ(p.lines.format, QStringLiteral("16-bit Bitmap"));
    EXPECT_FALSE(QFileInfo::exists(Copy("565.bmp")));
}

TEST_F(BitmapTest, ASecondPreparationLeavesTheCopyUntouchedUntilTheSourceDateDiffers)
{
    const QString file = Put("roof.bmp", Bmp4444().bytes());
    ASSERT_EQ(PrepareTextureBitmap(st, file).picture, Copy("roof.bmp"));
    // The copy is given the date of its source. Equal dates are then the sign that the copy is
    // still good, as the next steps rely on.
    EXPECT_EQ(GetFileDate(Copy("roof.bmp")), GetFileDate(file));

    // A mark in the copy shows whether it is written again.
    const QDateTime when = QFileInfo(file).lastModified();
    Write(Copy("roof.bmp"), "untouched");
    // Writing the mark gave the copy a date of its own, so the source's date must be put back or
    // the copy would count as outdated and be converted again.
    SetDate(Copy("roof.bmp"), when);
    // The first conversion left its progress lines here; without clearing them the check for an
    // empty list below would fail.
    ui.progress.clear();
    EXPECT_EQ(PrepareTextureBitmap(st, file).picture, Copy("roof.bmp"));
    EXPECT_EQ(Read(Copy("roof.bmp")), QByteArray("untouched"));
    EXPECT_TRUE(ui.progress.isEmpty());
    EXPECT_EQ(st.BmpCacheList[0], QStringLiteral("roof.bmp"));
    EXPECT_EQ(st.BmpCacheList[1], QString());  // moved to the front, not listed twice

    // An older source (a restored backup) differs as much as a newer one.
    SetDate(file, when.addDays(-30));
    EXPECT_EQ(PrepareTextureBitmap(st, file).picture, Copy("roof.bmp"));
    // The full size in place of the 9 bytes of the mark shows that the conversion ran again.
    EXPECT_EQ(Read(Copy("roof.bmp")).size(), 196662);
    EXPECT_EQ(GetFileDate(Copy("roof.bmp")), GetFileDate(file));
}

TEST_F(BitmapTest, AMissingFileHasNoDate)
{
    // 0 stands for "no date", and the caller gets no error.
    EXPECT_EQ(GetFileDate(path("nothing.bmp")), 0);
    EXPECT_EQ(GetFileDate(path("tex0")), 0);  // a folder is no file
}

TEST_F(BitmapTest, RawTexturesAreShownThroughTheHeaderFile)
{
    ShipHeader(ShippedHeader());
    struct Case {
        qint64 size;
        bool shown;
    };
    // Both ends of the accepted range, 65400 to 65700 bytes, belong to it; the sizes 65399 and
    // 65701 lie one byte outside.
    for (const Case c : {Case{65399, false}, Case{65400, true}, Case{65536, true}, Case{65700, true},
                         Case{65701, false}}) {
        SCOPED_TRACE(c.size);
        // All raw textures are written to this one file. A picture left by the round before would
        // spoil the check that a refused size writes nothing.
        QFile::remove(UserCacheFolder() + "texture.bmp");
        QByteArray raw(c.size, '\0');
        for (qint64 i = 0; i < c.size; ++i) raw[i] = char((i * 7 + i / 256) & 255);
        const QString file = Put("ground.r8", raw);
        const PreparedTexture p = PrepareTextureBitmap(st, file);
        if (!c.shown) {
            EXPECT_EQ(p.picture, QString());
            EXPECT_EQ(p.lines.hint, QStringLiteral("UVO can't read this file format"));
            EXPECT_FALSE(QFileInfo::exists(UserCacheFolder() + "texture.bmp"));
            continue;
        }
        EXPECT_EQ(p.picture, UserCacheFolder() + "texture.bmp");
        EXPECT_EQ(p.lines.hint, QStringLiteral("FS98 texture: ground.r8 ( %1 ) "));
        // A short texture is filled up to 256 x 256 pixels in colour 0.
        EXPECT_EQ(Read(p.picture), ShippedHeader() + raw + QByteArray(std::max<qint64>(0, 65536 - c.size), '\0'));
        const TexturePicture t = LoadTexturePicture(st, file);
        ASSERT_TRUE(t.ok);
        EXPECT_EQ(t.loadedSize, QSize(256, 256));
    }

    // A whole raw texture loads as a 256 x 256 picture, top row first, in the header's colours.
    QByteArray raw(65536, '\0');
    // 251 does not divide the row length of 256, so each row starts with another colour than the
    // one above: pixel (0, 1) has index 256 % 251 = 5. Rows in the wrong order would be noticed.
    for (int i = 0; i < 65536; ++i) raw[i] = char(i % 251);
    const TexturePicture t = LoadTexturePicture(st, Put("ground.pat", raw));
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.loadedSize, QSize(256, 256));
    EXPECT_EQ(t.lines.hint, QStringLiteral("FS98 texture: ground.pat ( 256x256 ) "));
    EXPECT_EQ(t.pictureFile, QStringLiteral("texture.bmp"));
    const QByteArray h = ShippedHeader();
    // The colour table follows the 54 header bytes with 4 bytes a colour, in the order blue,
    // green, red and an unused one, hence the indexes 2, 1 and 0 for qRgb.
    auto colour = [&h](int index) {
        const char* c = h.constData() + 54 + 4 * index;
        return qRgb(quint8(c[2]), quint8(c[1]), quint8(c[0]));
    };
    EXPECT_EQ(t.picture.pixel(0, 0), colour(0));
    EXPECT_EQ(t.picture.pixel(5, 0), colour(5));
    EXPECT_EQ(t.picture.pixel(0, 1), colour(256 % 251));
    EXPECT_EQ(t.picture.pixel(255, 255), colour(65535 % 251));
}

TEST_F(BitmapTest, AMissingOrShortHeaderFileIsReported)
{
    const QString file = Put("water.oav", QByteArray(65536, '\1'));
    const QString header = path("program") + "/data/header.dat";
    // No header has been put in the program folder yet, so this first call meets the missing file.
    PreparedTexture p = PrepareTextureBitmap(st, file);
    EXPECT_EQ(p.picture, QString());
    EXPECT_EQ(p.lines.hint, "File " + header + " is missing!!!");

    ShipHeader(QByteArray(9, 'h'));
    p = PrepareTextureBitmap(st, file);
    EXPECT_EQ(p.picture, QString());
    EXPECT_EQ(p.lines.hint, "File " + header + " is defect. File size is too little...");
    EXPECT_FALSE(QFileInfo::exists(UserCacheFolder() + "texture.bmp"));

    // Ten bytes are the smallest header accepted. Only the size is tested at this stage, so even
    // ten letters are joined with the raw bytes into a file of 10 + 65536 bytes.
    ShipHeader(QByteArray(10, 'h'));
    p = PrepareTextureBitmap(st, file);
    EXPECT_EQ(p.picture, UserCacheFolder() + "texture.bmp");
    EXPECT_EQ(Read(p.picture).size(), 10 + 65536);
    // The shipped file is only read.
    EXPECT_EQ(Read(path("program/data/header.dat")), QByteArray(10, 'h'));
}

TEST_F(BitmapTest, ShippedHeaderIsAn8BitBitmapHeaderOf1078Bytes)
{
    const QByteArray h = ShippedHeader();
    // 14 bytes of file header, 40 of info header and 256 colours of 4 bytes: 14 + 40 + 1024 =
    // 1078.
    ASSERT_EQ(h.size(), 1078);
    // Only the header bytes are passed, but with the size the joined file will have, 1078 + 65536
    // = 66614, since the pixels are added later.
    const TextureFileHeader f = ParseTextureFileHeader(h, h.size() + 65536);
    EXPECT_TRUE(f.bm);
    EXPECT_EQ(f.dataOffset, 1078);
    EXPECT_EQ(f.infoSize, 40);
    EXPECT_EQ(f.width, 256);
    EXPECT_EQ(f.height, -256);  // the top row first, as raw textures hold it
    EXPECT_EQ(f.bitsPerPixel, 8);
    EXPECT_EQ(f.compression, 0);
    EXPECT_TRUE(BitmapHeaderUsable(f));
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(h.constData() + 2), 1078 + 65536);
}

TEST_F(BitmapTest, OtherKindsOfFileAndAFileThatIsGone)
{
    TexturePicture t = LoadTexturePicture(st, tex0("gone.bmp"));
    EXPECT_FALSE(t.ok);
    // onlyHint marks a result in which the hint is the one line to show.
    EXPECT_TRUE(t.onlyHint);
    EXPECT_EQ(t.lines.hint, QStringLiteral("File does not exist"));

    Write(tex0("notes.txt"), "not a picture");
    t = LoadTexturePicture(st, tex0("notes.txt"));
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.lines.hint, QStringLiteral("UVO can't read this file format"));

    // A "BM" file that passes the header checks but that the loader refuses.
    QByteArray b = Bmp4444().bytes();
    Put32(b, 30, 77);  // an unknown compression
    t = LoadTexturePicture(st, Put("odd.bmp", b));
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.lines.hint, QStringLiteral("FS2000 texture: odd.bmp ( ??? ) "));
}

// A bitmap whose pixel rows stop before the header says they end is no
// picture, whatever its depth; one that holds every row is (its last row
// may lack its padding).
TEST_F(BitmapTest, ABitmapCutShortIsRefusedAndNotShownAsAWholePicture)
{
    struct Case {
        QImage::Format format;
        const char* name;
    };
    for (const Case c : {Case{QImage::Format_RGB888, "cut24.bmp"}, Case{QImage::Format_Indexed8, "cut8.bmp"},
                         Case{QImage::Format_ARGB32, "cut32.bmp"}, Case{QImage::Format_Mono, "cut1.bmp"}}) {
        // Rows of 256 pixels fill whole groups of 4 bytes at 1, 8, 24 or 32 bits and so have no
        // padding. The 3 bytes cut off below are therefore real pixels.
        QImage img(256, 256, QImage::Format_RGB32);
        img.fill(qRgb(200, 100, 50));
        img = img.convertToFormat(c.format);
        QByteArray whole;
        {
            QBuffer buf(&whole);
            buf.open(QIODevice::WriteOnly);
            ASSERT_TRUE(img.save(&buf, "BMP"));
        }
        const QString file = Put(QString::fromLatin1(c.name), whole.left(whole.size() - 3));
        // Qt reads the cut file without complaint, so the refusal below has to come from a check
        // of the row lengths before or beside the loader.
        EXPECT_FALSE(QImageReader(file, "bmp").read().isNull()) << c.name;  // the loader alone takes it
        const TexturePicture t = LoadTexturePicture(st, file);
        EXPECT_FALSE(t.ok) << c.name;
        EXPECT_TRUE(t.picture.isNull()) << c.name;
        EXPECT_TRUE(t.lines.hint.endsWith(QStringLiteral("( ??? ) "))) << qPrintable(t.lines.hint);

        // The same bytes uncut must pass, or the refusal above would prove nothing about the cut.
        const QString full = Put(QStringLiteral("full_") + QString::fromLatin1(c.name), whole);
        EXPECT_TRUE(LoadTexturePicture(st, full).ok) << c.name;
    }
    // A 24-bit bitmap of three pixels a row: its rows are padded to 12 bytes,
    // the last one may end after its 9 bytes.
    QImage odd(3, 2, QImage::Format_RGB888);
    odd.fill(qRgb(9, 9, 9));
    QByteArray b;
    {
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        ASSERT_TRUE(odd.save(&buf, "BMP"));
    }
    ASSERT_EQ(b.size(), 54 + 2 * 12);
    // The file has 78 bytes. Without the last 3 only padding is gone and all 9 pixel bytes of the
    // final row remain; without 4, a byte of its last pixel is lost.
    EXPECT_TRUE(LoadTexturePicture(st, Put("odd3.bmp", b.left(b.size() - 3))).ok);
    EXPECT_FALSE(LoadTexturePicture(st, Put("odd3cut.bmp", b.left(b.size() - 4))).ok);
}

TEST_F(BitmapTest, ACallDuringAnotherPreparationBeepsAndTouchesNothing)
{
    // Set by hand, this stands for a conversion in progress, as if the call came from the events
    // it runs.
    st.PreparingBitmap = true;
    const QString file = Put("wall.bmp", Bmp4444().bytes());
    const PreparedTexture p = PrepareTextureBitmap(st, file);
    EXPECT_TRUE(p.refused);
    EXPECT_EQ(p.picture, QString());
    EXPECT_EQ(p.lines, TextureLines());
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_FALSE(QFileInfo::exists(Copy("wall.bmp")));
    // The loader passes the refusal on, so its caller can tell "busy" from a file that can't be
    // read.
    const TexturePicture t = LoadTexturePicture(st, file);
    EXPECT_TRUE(t.refused);
    EXPECT_FALSE(t.ok);
    EXPECT_TRUE(st.PreparingBitmap);  // the running preparation keeps its flag
}

TEST_F(BitmapTest, ABitmapOfAnotherSizeIsFittedInto256By255Pixels)
{
    QImage img(128, 128, QImage::Format_RGB32);
    // Each pixel has its own red and green, so the checks below can tell which source pixel was
    // drawn where.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) img.setPixel(x, y, qRgb(x * 2, y * 2, 77));
    ASSERT_TRUE(img.save(tex1("Small.BMP"), "BMP"));
    const TexturePicture t = LoadTexturePicture(st, tex1("small.bmp"));  // found in any case
    ASSERT_TRUE(t.ok);
    // The size before the fitting, which is also the one the hint shows; the picture itself is
    // always brought to 256 x 256.
    EXPECT_EQ(t.loadedSize, QSize(128, 128));
    EXPECT_EQ(t.lines.hint, QStringLiteral("FS2000 texture: small.bmp ( 128x128 ) "));
    EXPECT_EQ(t.lines.format, QStringLiteral("24-bit Bitmap"));
    ASSERT_EQ(t.picture.size(), QSize(256, 256));
    EXPECT_EQ(t.picture.pixel(0, 0), img.pixel(0, 0));
    // 128 rows are spread over 255, so row 254 takes 254 * 128 / 255 = 127.5, that is source row
    // 127. Across, column 255 takes 255 * 128 / 256, column 127 as well.
    EXPECT_EQ(t.picture.pixel(255, 254), img.pixel(127, 127));
    EXPECT_EQ(t.picture.pixel(100, 255), QColor(240, 240, 240).rgb());  // the last row is not drawn

    // A 256 x 256 bitmap is not stretched.
    QImage full(256, 256, QImage::Format_RGB32);
    full.fill(qRgb(1, 2, 3));
    // The bottom right pixel lies in the row that the fitting leaves grey. Its colour survives
    // only if the picture is taken over whole.
    full.setPixel(255, 255, qRgb(250, 0, 0));
    EXPECT_EQ(FitTexturePicture(full).pixel(255, 255), qRgb(250, 0, 0));
}

TEST_F(BitmapTest, TheSeventeenthConversionEvictsTheOldestCopyOnly)
{
    // Files of the evicted name outside the cache folder must survive.
    Write(path("program/data/t00.bmp"), "shipped");
    Bmp4444 small;
    small.width = 4;
    small.height = 4;
    // Fills the 16 places of the list exactly. Each new name goes to the front, so t00, the first,
    // ends at index 15 and is the next to go.
    for (int i = 0; i < 16; ++i)
        ASSERT_FALSE(PrepareTextureBitmap(st, Put(QStringLiteral("t%1.bmp").arg(i, 2, 10, QLatin1Char('0')),
                                                  small.bytes())).picture.isEmpty());
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(QFileInfo::exists(Copy(QStringLiteral("t%1.bmp").arg(i, 2, 10, QLatin1Char('0')))));
    EXPECT_EQ(st.BmpCacheList[15], QStringLiteral("t00.bmp"));

    // The list has no place left: t00 drops off its end and its copy is deleted with it, while t01
    // moves up to index 15.
    ASSERT_FALSE(PrepareTextureBitmap(st, Put("t16.bmp", small.bytes())).picture.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Copy("t00.bmp")));
    EXPECT_TRUE(QFileInfo::exists(Copy("t01.bmp")));
    EXPECT_TRUE(QFileInfo::exists(Copy("t16.bmp")));
    EXPECT_EQ(st.BmpCacheList[0], QStringLiteral("t16.bmp"));
    EXPECT_EQ(st.BmpCacheList[15], QStringLiteral("t01.bmp"));
    EXPECT_TRUE(QFileInfo::exists(tex0("t00.bmp")));           // the source
    EXPECT_EQ(Read(path("program/data/t00.bmp")), "shipped");  // the program folder
}

TEST_F(BitmapTest, CacheListMovesKnownNamesAndRefusesFolderParts)
{
    // The list is filled directly and only c15 gets a file, because it is the last entry and the
    // one a wrong eviction would delete.
    for (int i = 0; i < 16; ++i) st.BmpCacheList[i] = QStringLiteral("c%1.bmp").arg(i);
    QDir().mkpath(ConvertedCopyFolder());
    Write(Copy("c15.bmp"), "copy");
    // Neither the name nor the command depends on case. c5 moves from index 5 to 0, c0 to c4 each
    // move down by one, and from c6 on nothing changes, so no entry falls off the end.
    BMPCache(st, QStringLiteral("C5.BMP"), QStringLiteral("ADD"));
    EXPECT_EQ(st.BmpCacheList[0], QStringLiteral("c5.bmp"));
    EXPECT_EQ(st.BmpCacheList[1], QStringLiteral("c0.bmp"));
    EXPECT_EQ(st.BmpCacheList[5], QStringLiteral("c4.bmp"));
    EXPECT_EQ(st.BmpCacheList[6], QStringLiteral("c6.bmp"));
    EXPECT_TRUE(QFileInfo::exists(Copy("c15.bmp")));  // nothing deleted

    // Names from the settings are bare file names.
    Write(path("victim.bmp"), "keep me");
    settings->write("BMPCache15", "../../victim.bmp");
    settings->write("BMPCache14", QString(path("victim.bmp")));
    settings->write("BMPCache03", "wall_24.bmp");
    // "open" fills the list from the settings and needs no name. The two entries with a folder in
    // them come back empty, the bare name keeps its place.
    BMPCache(st, QString(), QStringLiteral("open"));
    EXPECT_EQ(st.BmpCacheList[15], QString());
    EXPECT_EQ(st.BmpCacheList[14], QString());
    EXPECT_EQ(st.BmpCacheList[3], QStringLiteral("wall_24.bmp"));
    // Set past the check that "open" makes. The next "add" pushes this entry off the end, and its
    // deletion must not follow the path out of the cache folder.
    st.BmpCacheList[15] = QStringLiteral("../../victim.bmp");  // however it got there
    BMPCache(st, QStringLiteral("new.bmp"), QStringLiteral("add"));
    // A new name with a folder part is not taken in at all, so new.bmp stays at the front.
    BMPCache(st, QStringLiteral("../evil.bmp"), QStringLiteral("add"));
    EXPECT_EQ(Read(path("victim.bmp")), "keep me");
    EXPECT_EQ(st.BmpCacheList[0], QStringLiteral("new.bmp"));
}

TEST_F(BitmapTest, TwoFoldersShareTheCopyOfOneName)
{
    Bmp4444 a;
    a.width = a.height = 8;
    Bmp4444 b = a;
    b.pixel = [](int, int) { return quint16(0x0F00); };
    Put("Same.bmp", a.bytes());
    Write(tex1("same.BMP"), b.bytes());
    // Name and date are all that tells whether a copy is current. With equal dates the copy of the
    // first folder's bitmap would be shown for the second; 60 seconds apart, it is converted
    // again.
    SetDate(tex1("same.BMP"), QFileInfo(tex0("Same.bmp")).lastModified().addSecs(60));
    EXPECT_EQ(PrepareTextureBitmap(st, tex0("Same.bmp")).picture, Copy("Same.bmp"));
    // The copy keeps the spelling it was first made with, and the other spelling finds it and
    // writes over it.
    EXPECT_EQ(PrepareTextureBitmap(st, tex1("same.BMP")).picture, Copy("Same.bmp"));
    EXPECT_EQ(QDir(ConvertedCopyFolder()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(LoadBmp(Copy("Same.bmp")), b.expected());
    EXPECT_EQ(st.BmpCacheList[0], QStringLiteral("same.bmp"));
    EXPECT_EQ(st.BmpCacheList[1], QString());
}

TEST(PaintPictureClipTest, StretchesAndMirrorsTheRegion)
{
    QImage src(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) src.setPixel(x, y, qRgb(x, y, 0));
    // The source pixels carry their own position, x in red and y in green, so a thumbnail pixel
    // tells where it came from.
    QImage thumb(32, 32, QImage::Format_RGB32);
    thumb.fill(Qt::white);

    // A region of the thumbnail's own size maps pixel to pixel.
    PaintPictureClip(src, thumb, 16, 32, 48, 64);
    EXPECT_EQ(thumb.pixel(0, 0), qRgb(16, 32, 0));
    EXPECT_EQ(thumb.pixel(31, 31), qRgb(47, 63, 0));
    // A negative width, as from a mirrored area: the region [16, 48) right to left.
    PaintPictureClip(src, thumb, 48, 0, 16, 32);
    EXPECT_EQ(thumb.pixel(0, 0), qRgb(47, 0, 0));
    EXPECT_EQ(thumb.pixel(31, 0), qRgb(16, 0, 0));
    // With the top at 32 and the bottom at 0, thumbnail row 0 shows source row 31 and row 31 shows
    // row 0.
    PaintPictureClip(src, thumb, 0, 32, 32, 0);  // upside down
    EXPECT_EQ(thumb.pixel(0, 0), qRgb(0, 31, 0));
    EXPECT_EQ(thumb.pixel(0, 31), qRgb(0, 0, 0));

    // A larger region is stretched over the whole thumbnail.
    PaintPictureClip(src, thumb, 16, 32, 144, 96);  // 128 x 64 pixels
    // Each thumbnail pixel covers 4 x 2 source pixels, and any of them may be the one shown. For
    // (10, 20) red must lie in 56 to 59 and green in 72 or 73.
    for (QPoint p : {QPoint(0, 0), QPoint(31, 31), QPoint(10, 20)}) {
        const QRgb c = thumb.pixel(p);
        EXPECT_GE(qRed(c), 16 + 4 * p.x());
        EXPECT_LT(qRed(c), 16 + 4 * (p.x() + 1));
        EXPECT_GE(qGreen(c), 32 + 2 * p.y());
        EXPECT_LT(qGreen(c), 32 + 2 * (p.y() + 1));
    }

    // Nothing to draw: the thumbnail stays as it is.
    const QImage before = thumb;
    // Three ways to have nothing to draw: a region of width 0, a null source and a null thumbnail.
    // None of them may crash or clear the target.
    PaintPictureClip(src, thumb, 10, 10, 10, 50);
    PaintPictureClip(QImage(), thumb, 0, 0, 100, 100);
    EXPECT_EQ(thumb, before);
    QImage none;
    PaintPictureClip(src, none, 0, 0, 10, 10);
    EXPECT_TRUE(none.isNull());

    // A region beyond the picture is drawn black there.
    PaintPictureClip(src, thumb, 240, 0, 272, 32);
    EXPECT_EQ(thumb.pixel(0, 0), qRgb(240, 0, 0));
    EXPECT_EQ(thumb.pixel(15, 0), qRgb(255, 0, 0));
    EXPECT_EQ(thumb.pixel(16, 0), qRgb(0, 0, 0));

    // The first flag swaps left and right, the second top and bottom: column 0 comes from column
    // 255, and row 0 from row 255.
    EXPECT_EQ(MirroredTexturePicture(src, true, false).pixel(0, 5), src.pixel(255, 5));
    EXPECT_EQ(MirroredTexturePicture(src, false, true).pixel(3, 0), src.pixel(3, 255));
}
