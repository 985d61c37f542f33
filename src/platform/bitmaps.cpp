/*
 * Reads the headers of texture bitmaps, judges whether they can be used, converts 4-4-4-4 bitmaps
 * to 24-bit copies and draws pictures for the work area. The header reader loads a few bytes and
 * hands them to the parser, which fills a struct of optional fields. The usability test, the pixel
 * test and the 16-bit layout start from that struct, and the conversion takes its sizes from the
 * layout. The drawing functions work on QImage alone.
 */
#include "bitmaps.h"

#include "convert.h"
#include "fileio.h"
#include "programcontext.h"
#include "userfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace uvo {

namespace {

// The header fields all lie in the first 70 bytes.
constexpr qint64 kHeaderBytes = 70;
constexpr std::int32_t kBitFields = 3;

std::optional<std::int32_t> Int32At(const QByteArray& b, qint64 size, qint64 off)
{
    // The buffer may hold just the start of the file, so the field must lie inside both the buffer
    // and the stated file size; otherwise it stays absent.
    if (off < 0 || off + 4 > b.size() || off + 4 > size) return std::nullopt;
    return qFromLittleEndian<std::int32_t>(b.constData() + off);
}

std::optional<std::int16_t> Int16At(const QByteArray& b, qint64 size, qint64 off)
{
    if (off < 0 || off + 2 > b.size() || off + 2 > size) return std::nullopt;
    return qFromLittleEndian<std::int16_t>(b.constData() + off);
}

void AppendInt32(QByteArray& out, std::int32_t v)
{
    char b[4];
    qToLittleEndian<std::int32_t>(v, b);
    out.append(b, 4);
}

void AppendInt16(QByteArray& out, std::int16_t v)
{
    char b[2];
    qToLittleEndian<std::int16_t>(v, b);
    out.append(b, 2);
}

// Where the rows of a 16-bit bitmap lie in its file.
struct Layout16 {
    int width = 0;
    int height = 0;      // rows, always positive
    bool topDown = false;
    qint64 offset = 0;   // first stored row
    qint64 stride = 0;   // bytes per stored row, padded to 4
    qint64 bytes = 0;    // bytes to read: every row, the last one without its padding
};

std::optional<Layout16> Layout4444(const TextureFileHeader& h)
{
    // The usability test also proves that width, height and data offset are present, which the
    // dereferences below need.
    if (!h.bm || !h.masks4444 || h.bitsPerPixel.value_or(0) != 16 || !BitmapHeaderUsable(h))
        return std::nullopt;
    Layout16 l;
    l.width = *h.width;
    l.topDown = *h.height < 0;
    l.height = int(std::abs(qint64(*h.height)));
    l.offset = *h.dataOffset;
    // Three pixels take 6 bytes and are stored in 8; for two such rows 8 + 6 = 14 bytes are read,
    // as the last row may lack its padding.
    l.stride = (qint64(l.width) * 2 + 3) / 4 * 4;
    l.bytes = l.stride * (l.height - 1) + qint64(l.width) * 2;
    if (l.offset + l.bytes > h.fileSize) return std::nullopt;  // cut short
    return l;
}

}  // namespace

TextureFileHeader ParseTextureFileHeader(const QByteArray& b, qint64 size, const QByteArray& marker)
{
    TextureFileHeader h;
    h.fileSize = size;
    h.bm = size >= 2 && b.size() >= 2 && b[0] == 'B' && b[1] == 'M';
    h.dataOffset = Int32At(b, size, 10);
    h.infoSize = Int32At(b, size, 14);
    if (h.infoSize == 12) {  // the old core header: 16-bit sizes
        if (auto w = Int16At(b, size, 18)) h.width = *w;
        if (auto ht = Int16At(b, size, 20)) h.height = *ht;
    } else {
        h.width = Int32At(b, size, 18);
        h.height = Int32At(b, size, 22);
    }
    h.bitsPerPixel = Int16At(b, size, 28);
    h.compression = Int32At(b, size, 30);
    // After a 40-byte information header the red, green and blue masks lie at 54, 58 and 62.
    // Offsets 57 and 61 begin one byte before the green and blue ones, so 240 reads as 240 * 256 =
    // 61440 and 15 as 15 * 256 = 3840.
    h.masks4444 = h.compression == kBitFields && Int32At(b, size, 57) == 61440
                  && Int32At(b, size, 61) == 3840;
    const bool first = size >= 70 && b.size() >= 70 && b.mid(66, 4) == "FS70";
    bool second = false;
    if (h.dataOffset && *h.dataOffset > 20) {
        const qint64 at = qint64(*h.dataOffset) - 20;
        if (at + 4 <= size) {
            if (at + 4 <= b.size())
                second = b.mid(at, 4) == "FS70";
            else
                second = marker == "FS70";
        }
    }
    h.fs70 = first || second;
    return h;
}

std::optional<TextureFileHeader> ReadTextureFileHeader(const QString& path)
{
    QFile f;
    if (!OpenRegularFile(f, path)) return std::nullopt;
    const qint64 size = f.size();
    const QByteArray head = f.read(kHeaderBytes);
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    QByteArray marker;
    if (head.size() >= 14) {
        const qint64 off = qFromLittleEndian<std::int32_t>(head.constData() + 10);
        // A second read is needed only when the four bytes do not lie wholly in the part already
        // read; if the seek fails, the marker stays empty and matches nothing.
        if (off > 20 && off - 20 + 4 <= size && off - 20 + 4 > head.size() && f.seek(off - 20))
            marker = f.read(4);
    }
    return ParseTextureFileHeader(head, size, marker);
}

bool BitmapHeaderUsable(const TextureFileHeader& h)
{
    if (!h.bm || !h.dataOffset || !h.width || !h.height) return false;
    const qint64 w = *h.width;
    // Widened before abs, because the most negative 32-bit height has no positive 32-bit
    // counterpart and the range check comes after.
    const qint64 ht = std::abs(qint64(*h.height));
    if (w < 1 || w > kMaxBitmapSide || ht < 1 || ht > kMaxBitmapSide) return false;
    return *h.dataOffset >= 14 && *h.dataOffset < h.fileSize;
}

bool BitmapPixelsPresent(const TextureFileHeader& h)
{
    // Past this line the header is usable and its fields can be dereferenced. A short or absent
    // information header is judged by usability alone.
    if (!BitmapHeaderUsable(h) || h.infoSize.value_or(0) < 40) return BitmapHeaderUsable(h);
    const std::int32_t compression = h.compression.value_or(-1);
    const qint64 bits = h.bitsPerPixel.value_or(0);
    const bool uncompressed = compression == 0 || compression == kBitFields || compression == 6;
    if (!uncompressed || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)) return true;
    const qint64 w = *h.width;
    const qint64 rows = std::abs(qint64(*h.height));
    // Rows are rounded up to 32 bits: 10 pixels of 1 bit give (10 + 31) / 32 * 4 = 4 bytes. The
    // last row counts without padding, here (10 + 7) / 8 = 2 bytes.
    const qint64 stride = (w * bits + 31) / 32 * 4;
    return *h.dataOffset + stride * (rows - 1) + (w * bits + 7) / 8 <= h.fileSize;
}

QString BitmapFormatText(const TextureFileHeader& h)
{
    QString t;
    if (h.fs70) t += QStringLiteral("Extended FS70 ");
    t += PlainInt(h.bitsPerPixel.value_or(0)) + QStringLiteral("-bit ");
    if (h.masks4444) t += QStringLiteral("444 (with transparency channel) ");
    t += QStringLiteral("Bitmap");
    return t;
}

void WriteBmpHeader24(QByteArray& out, std::int32_t dataOffset, std::int32_t width,
                      std::int32_t height)
{
    out.append("BM", 2);
    out.append(8, '\0');
    AppendInt32(out, dataOffset);
    AppendInt32(out, 40);
    AppendInt32(out, width);
    AppendInt32(out, height);
    AppendInt16(out, 1);
    AppendInt16(out, 24);
    // The fields add up to 2 + 8 + 4 * 4 + 2 * 2 + 24 = 54 bytes, which must stay equal to
    // kBmpHeader24Size, the data offset the conversion passes in.
    out.append(24, '\0');
}

bool ConvertBitmap16To24(ProgramContext& st, const QString& source, const QString& target, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const std::optional<TextureFileHeader> h = ReadTextureFileHeader(source);
    if (!h) return fail(QStringLiteral("Cannot read %1").arg(source));
    const std::optional<Layout16> l = Layout4444(*h);
    if (!l) return fail(QStringLiteral("%1 is no valid 16-bit 4-4-4-4 bitmap").arg(source));

    QFile in;
    if (!OpenRegularFile(in, source) || !in.seek(l->offset)) return fail(QStringLiteral("Cannot read %1").arg(source));
    const QByteArray data = in.read(l->bytes);  // the pixel data in one piece
    if (data.size() != l->bytes) return fail(QStringLiteral("%1 is cut short").arg(source));
    in.close();

    const qint64 outStride = (qint64(l->width) * 3 + 3) / 4 * 4;
    QByteArray out;
    out.reserve(kBmpHeader24Size + outStride * l->height);
    WriteBmpHeader24(out, kBmpHeader24Size, l->width, l->height);

    // The copy is stored bottom row first; i counts the source bytes as if
    // the rows were packed, for the progress line.
    const qint64 n = qint64(l->width) * l->height * 2;
    qint64 i = 0;
    const unsigned char* px = reinterpret_cast<const unsigned char*>(data.constData());
    for (int row = 0; row < l->height; ++row) {
        // Counting from the end turns a top-down source over: with 4 rows, output row 0 takes
        // stored row 3.
        const int stored = l->topDown ? l->height - 1 - row : row;
        const unsigned char* src = px + qint64(stored) * l->stride;
        for (int x = 0; x < l->width; ++x, i += 2) {
            // Window events run inside this loop, at a time when nothing has been written to the
            // target yet.
            if (i % 10000 == 0) {
                st.uiRef().setConversionProgress(
                    QStringLiteral("Conversion: ") + PlainInt(RoundHalfEven(double(i) / double(n) * 100))
                    + QStringLiteral("% [PLEASE WAIT]"));
                st.uiRef().processEvents();
            }
            const unsigned char lo = src[2 * x];
            const unsigned char hi = src[2 * x + 1];
            // Bytes 0x84 and 0x0F give blue 4 * 16 = 64, green 128 and red 15 * 16 = 240; full
            // intensity is 240, not 255.
            out.append(char((lo & 15) * 16));  // blue
            out.append(char(lo & 240));        // green
            out.append(char((hi & 15) * 16));  // red
        }
        out.append(int(outStride - qint64(l->width) * 3), '\0');
    }

    QString why;
    // Writing comes last, so a failure while reading or checking the source leaves the target as
    // it was.
    if (!EnsureFolderOf(target, &why) || !WriteFileAtomic(target, out, &why)) return fail(why);
    return true;
}

qint64 GetFileDate(const QString& path)
{
    const QString p = ResolveNoCase(path);
    if (p.isEmpty()) return 0;
    const QFileInfo fi(p);
    if (!fi.isFile()) return 0;
    const QDateTime t = fi.fileTime(QFileDevice::FileModificationTime);
    return t.isValid() ? t.toMSecsSinceEpoch() : 0;
}

QString ConvertedCopyFolder() { return UserCacheFolder() + QStringLiteral("bitmaps/"); }

QString ConvertedCopyPath(const QString& fileName)
{
    const QString path = ConvertedCopyFolder() + fileName;
    const QString existing = ResolveNoCase(path);  // a copy of the name in another case
    return existing.isEmpty() ? path : existing;
}

QImage FitTexturePicture(const QImage& loaded, const QColor& background)
{
    if (loaded.isNull()) return QImage();
    if (loaded.size() == QSize(256, 256)) return loaded.convertToFormat(QImage::Format_RGB32);
    QImage out(256, 256, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the last row is not drawn over, so the fill has to
    // come first.
    out.fill(background);
    QPainter p(&out);
    p.drawImage(QRect(0, 0, 256, 255), loaded);
    return out;
}

QImage MirroredTexturePicture(const QImage& picture, bool flipH, bool flipV)
{
    return picture.mirrored(flipH, flipV);
}

void PaintPictureClip(const QImage& source, QImage& dest, int x1, int y1, int x2, int y2)
{
    if (source.isNull() || dest.isNull()) return;
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (w == 0 || h == 0) return;
    // The rectangle is made positive while w and h keep their signs for the mirroring: x1 = 10 and
    // x2 = 4 give left 4, width 6 and a left-to-right flip.
    const QRect region(std::min(x1, x2), std::min(y1, y2), std::abs(w), std::abs(h));
    QImage part(region.size(), QImage::Format_RGB32);
    part.fill(Qt::black);
    {
        const QRect inside = region.intersected(source.rect());
        QPainter g(&part);
        // A region starting at x = -5 has its inside part at 0, so that part lands at 0 - (-5) = 5
        // and the first five columns stay black.
        if (!inside.isEmpty()) g.drawImage(inside.topLeft() - region.topLeft(), source, inside);
    }
    part = part.mirrored(w < 0, h < 0);
    // QPainter cannot draw on an Indexed8 image, and a one-bit image holds only two colours. The
    // caller's picture itself is replaced, so it comes back as RGB32.
    if (dest.format() == QImage::Format_Indexed8 || dest.format() == QImage::Format_Mono
        || dest.format() == QImage::Format_MonoLSB)
        dest = dest.convertToFormat(QImage::Format_RGB32);
    QPainter p(&dest);
    p.drawImage(dest.rect(), part);
}

}  // namespace uvo
