// The texture dialog's picture of a texture file: the file prepared for
// loading (the file itself, its 24-bit copy, or texture.bmp for an FS98 raw
// texture), loaded into the 256 x 256 work picture, and the hint, format and
// folder lines under it. The dialog calls these and only shows what they
// return. The bitmaps themselves are read and converted in bitmaps.h.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace uvo {

struct AppState;

// The three lines under the texture dialog's picture.
struct TextureLines {
    QString hint;    // labHinweis; "%1" stands where the picture's size goes
    QString format;  // labBitmapFormat
    QString folder;  // labTexturePath: the folder of the file, with its final "/"
    bool operator==(const TextureLines&) const = default;
};

struct PreparedTexture {
    // The picture to load: the file itself, its 24-bit copy, texture.bmp, or
    // "" when there is nothing to show.
    QString picture;
    TextureLines lines;
    // Another preparation was running: nothing was done and the dialog's
    // lines stay as they are.
    bool refused = false;
    // The picture to show could not be made (the converted copy or
    // texture.bmp could not be written, the texture could not be read):
    // the message that names the picture and says why; "" otherwise.
    QString error;
};

// PrepareTextureBitmap: the loadable picture of the texture file at `path`.
// - "BM": the file itself; a 4-4-4-4 bitmap is converted once into the user's
//   cache folder (again when the source's date differs from the copy's) and
//   the copy moves to the front of the converted-bitmap list.
// - 65400..65700 bytes without "BM": the FS98 raw texture behind the bytes of
//   data/header.dat, written as texture.bmp in the user's cache folder (a
//   texture of fewer than 65536 bytes filled up with 0 bytes).
// - anything else: text 659 and nothing to show.
// A call while another runs beeps and is refused.
PreparedTexture PrepareTextureBitmap(AppState& st, const QString& path);

// The texture dialog's picture of a texture file (what LadeBild shows).
struct TexturePicture {
    bool ok = false;
    // Refused because another preparation runs: the lines were not touched;
    // the dialog puts "???" for "%1" into the hint it shows.
    bool refused = false;
    QImage picture;     // 256 x 256, RGB32; null when not ok
    QSize loadedSize;   // the bitmap's own size before it was fitted
    TextureLines lines; // "%1" in the hint replaced by "WxH", or by "???" on failure
    QString pictureFile;  // file-name part of the picture loaded (for the variant boxes)
    // Only the hint line changed; the format and folder lines keep what they show.
    bool onlyHint = false;
    // Why the picture could not be made (PreparedTexture::error); "" otherwise.
    QString error;
};

// Loads the texture file at `path` for the work picture: prepares it, loads
// the picture, fits a bitmap that is not 256 x 256 (FitTexturePicture) and
// puts its own size, or "???", into the hint. A path that is not an existing
// file gives the hint "File does not exist".
TexturePicture LoadTexturePicture(AppState& st, const QString& path,
                                  const QColor& background = QColor(240, 240, 240));

}  // namespace uvo
