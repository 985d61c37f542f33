// Texture bitmaps: what kind of file a texture is, the 24-bit copies of the
// FS2000 4-4-4-4 bitmaps and their folder, the FS98 raw textures, the fitting
// of a bitmap into the 256 x 256 work picture, and the stretched drawing of a
// part of a picture. The texture dialog's loading of a texture
// (texpicture.h) is made of these.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

namespace uvo {

struct ProgramContext;

// Width and height of every bitmap the texture code reads lie in 1..4096.
constexpr int kMaxBitmapSide = 4096;
// A file that does not start with "BM" and has this many bytes is an FS98
// raw texture (256 x 256 bytes and a little more or less).
constexpr qint64 kRawTextureMinSize = 65400;
constexpr qint64 kRawTextureMaxSize = 65700;
constexpr qint64 kRawTexturePixels = 256 * 256;
// data/header.dat must hold at least this many bytes.
constexpr qint64 kMinHeaderFileSize = 10;
// A converted copy: a 54-byte header, then 3 bytes per pixel.
constexpr int kBmpHeader24Size = 54;

// The fields of a texture file that the preparation looks at. A field that
// lies past the end of the file is absent and matches no test.
struct TextureFileHeader {
    qint64 fileSize = 0;
    bool bm = false;                        // the file starts with "BM"
    std::optional<std::int32_t> dataOffset;  // offset of the pixel data (at 10)
    std::optional<std::int32_t> infoSize;    // size of the information header (at 14)
    std::optional<std::int32_t> width;       // at 18 (16-bit at 18 for a 12-byte header)
    std::optional<std::int32_t> height;      // at 22 (16-bit at 20); negative: rows top first
    std::optional<std::int16_t> bitsPerPixel;  // at 28
    std::optional<std::int32_t> compression;   // at 30; 3 is bit fields
    bool masks4444 = false;  // compression 3, 61440 at 57 and 3840 at 61: 4 bits each of A, R, G, B
    bool fs70 = false;       // "FS70" at 66 or 20 bytes before the pixel data
};

// Reads the header fields of a texture file; a file that cannot be read gives nullopt.
std::optional<TextureFileHeader> ReadTextureFileHeader(const QString& path);
// The same from the first bytes of a file (`bytes` may be the whole file).
// `marker` is the four bytes 20 before the pixel data, when the caller has them.
TextureFileHeader ParseTextureFileHeader(const QByteArray& bytes, qint64 fileSize,
                                         const QByteArray& marker = QByteArray());

// A bitmap header that the program may hand on: width and height in
// 1..kMaxBitmapSide and a data offset inside the file.
bool BitmapHeaderUsable(const TextureFileHeader& h);

// The file holds every row of pixels that the header of an uncompressed
// bitmap announces (a bitmap cut short is no picture); packed and unknown
// kinds are left to the picture loader.
bool BitmapPixelsPresent(const TextureFileHeader& h);

// The format line of a bitmap: "Extended FS70 " when marked, the bits per
// pixel, "-bit ", "444 (with transparency channel) " for a 4-4-4-4 bitmap, "Bitmap".
QString BitmapFormatText(const TextureFileHeader& h);

// The 54-byte header of a 24-bit copy, appended to `out`: "BM", eight 0 bytes,
// dataOffset, 40, width, height, 1 and 24, twenty-four 0 bytes.
void WriteBmpHeader24(QByteArray& out, std::int32_t dataOffset, std::int32_t width,
                      std::int32_t height);

// Converts the 4-4-4-4 bitmap `source` into a 24-bit copy at `target` of the
// source's own size (rows bottom first, each padded to 4 bytes). Each channel
// becomes the high nibble of its byte; transparency is dropped. Top-down
// sources and sources with row padding are read as they are stored. Every
// 10000 source bytes the conversion shows its progress and lets window events
// run. A source that is not a usable 16-bit 4-4-4-4 bitmap, is cut short or
// cannot be read, or a target that cannot be written, gives false and no copy.
bool ConvertBitmap16To24(ProgramContext& st, const QString& source, const QString& target,
                         QString* error = nullptr);

// The file's last-modified time in milliseconds since 1970, 0 when there is none.
qint64 GetFileDate(const QString& path);

// The folder of the 24-bit copies: "bitmaps/" in the user's cache folder, so
// that no copy can take the place of texture.bmp.
QString ConvertedCopyFolder();
// The path of the 24-bit copy of a 4-4-4-4 bitmap named `fileName` (an
// existing copy whose name differs only in case is used).
QString ConvertedCopyPath(const QString& fileName);

// The work picture of a loaded bitmap: a 256 x 256 bitmap as it is; any other
// size stretched over 256 x 255 pixels of a 256 x 256 picture whose last row
// keeps the background colour.
QImage FitTexturePicture(const QImage& loaded, const QColor& background = QColor(240, 240, 240));

// The picture as the work area displays it: mirrored left to right (flipH)
// and/or top to bottom (flipV). The kept picture itself is never mirrored.
QImage MirroredTexturePicture(const QImage& picture, bool flipH, bool flipV);

// PaintPictureClip: stretches the region of `source` that starts at (x1, y1)
// and is x2 - x1 wide and y2 - y1 high over the whole of `dest`. A negative
// width or height mirrors the region (an area from MirrorTexArea). Parts of
// the region outside the source are drawn black. An empty source, an empty
// destination or a region without width or height draws nothing.
void PaintPictureClip(const QImage& source, QImage& dest, int x1, int y1, int x2, int y2);

// The name of the picture written for a raw texture, in the user's cache folder.
inline constexpr const char* kRawTexturePicture = "texture.bmp";

}  // namespace uvo
