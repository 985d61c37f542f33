// Solid one-pixel drawing straight into the 32-bit pictures of the views:
// the outlines, lines and small square dots, without a painter.
//
// The line rule: a line from pixel A to pixel B lights one pixel in every
// column (or, for a line steeper than 45 degrees, every row) from A to B,
// both ends included: the pixel nearest to the straight line through the
// centres of A and B; where that line passes exactly half-way between two
// pixels, the upper (or left) one. The rule depends only on the two pixels,
// not on the direction of drawing, so an edge shared by two outlines is drawn
// as one line, and every corner of an outline is lit.
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <vector>

namespace uvo {

// Which parts of a picture were drawn into, in tiles of kTileWidth x
// kTileHeight pixels, so that a picture can be cleared by clearing only them.
constexpr int kTileWidth = 32;
constexpr int kTileHeight = 8;
struct TileMarks {
    int width = 0;   // of the picture
    int height = 0;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> marked;   // rows x columns, row by row

    // No tile marked, for a picture of w x h pixels.
    void reset(int w, int h);
    // Marks the tiles under the pixels x0..x1, y0..y1 (inclusive, clipped to
    // the picture).
    void mark(qint64 x0, qint64 y0, qint64 x1, qint64 y1)
    {
        x0 = x0 < 0 ? 0 : x0;
        y0 = y0 < 0 ? 0 : y0;
        x1 = x1 >= width ? width - 1 : x1;
        y1 = y1 >= height ? height - 1 : y1;
        if (x0 > x1 || y0 > y1) return;
        const int c0 = int(x0 / kTileWidth), c1 = int(x1 / kTileWidth);
        const int r1 = int(y1 / kTileHeight);
        for (int r = int(y0 / kTileHeight); r <= r1; ++r) {
            std::uint8_t* row = marked.data() + qsizetype(r) * columns;
            for (int c = c0; c <= c1; ++c) row[c] = 1;
        }
    }
};

// The pixels of a 32-bit picture (RGB32 or an ARGB32 format); writes outside
// width x height are dropped. With marks, every write marks its tiles.
struct PixelTarget {
    QRgb* bits = nullptr;
    qsizetype stride = 0;   // pixels from one row to the next
    int width = 0;
    int height = 0;
    TileMarks* marks = nullptr;
};

// Marks the pixels x0..x1, y0..y1 of a target as drawn into (for drawing
// done past the target, with a painter).
inline void MarkPixels(const PixelTarget& t, qint64 x0, qint64 y0, qint64 x1, qint64 y1)
{
    if (t.marks) t.marks->mark(x0, y0, x1, y1);
}

// The target of a picture of a 32-bit format (detaching it); an empty target
// for any other picture.
PixelTarget PixelsOf(QImage& img);

// The stored value of a colour (red in the lowest byte) in a 32-bit picture.
inline QRgb OpaquePixel(std::uint32_t rgb)
{
    return 0xff000000u | ((rgb & 0xffu) << 16) | (rgb & 0xff00u) | ((rgb >> 16) & 0xffu);
}

void PixelLine(const PixelTarget& t, QPoint a, QPoint b, QRgb value);
// The closed outline through n corners (the last joined to the first).
void PixelOutline(const PixelTarget& t, const QPoint* corners, int n, QRgb value);
// A filled rectangle of w x h pixels with its top left pixel at (x, y).
void PixelRect(const PixelTarget& t, int x, int y, int w, int h, QRgb value);

// The visible pixels of a premultiplied picture (such as a name drawn once),
// for drawing it again and again over 32-bit pictures as the painter would
// (source over): a pixel of full alpha replaces the one below, a partly
// transparent one is composed over it.
struct PixelStamp {
    struct Pixel {
        std::int16_t x, y;
        QRgb value;   // premultiplied, not 0
    };
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;   // those of full alpha first
    std::size_t opaque = 0;      // how many have full alpha
    // The pixels as placed in a picture of `stride`, each with its value
    // composed over `ground` (the cleared view below most names).
    struct Placed {
        qsizetype offset;   // from the top left corner
        QRgb value;
        QRgb onGround;
    };
    qsizetype stride = 0;
    QRgb ground = 0;
    std::vector<Placed> placed;
};

// Circles as the painter draws them without antialiasing (a one-pixel pen
// and an optional solid fill), each drawn once into a small picture and kept
// as a stamp for its radius, its colours and where in a pixel its centre
// lies: moved by whole pixels the painter gives the same pixels, as long as
// centre and radius are whole 256ths of a pixel (as at the zooms 1.5, 2.5 or
// 5 of the views).
struct CircleStamps {
    struct Key {
        double fx = 0, fy = 0;   // the centre's place within its pixel
        double radius = 0;
        QRgb pen = 0;
        QRgb brush = 0;
        bool filled = false;
        bool operator==(const Key&) const = default;
    };
    std::vector<std::pair<Key, PixelStamp>> kept;
};

// Draws the circle of the painter's drawEllipse(centre, radius, radius) with
// the pen and, when filled, the brush colour; false (nothing drawn) where
// only a painter can draw it: at the picture's edges, larger than a stamp, or
// with a centre or radius between 256ths.
bool StampCircle(const PixelTarget& t, CircleStamps& stamps, QPointF centre, double radius, QRgb pen,
                 bool filled, QRgb brush);

// The stamp of a picture of Format_ARGB32_Premultiplied (empty for others).
PixelStamp StampOf(const QImage& premultiplied);
// Draws the stamp with its top left corner at (x, y); `ground` is the value
// of the cleared picture, for which the composed pixels are kept.
void PixelStampAt(const PixelTarget& t, PixelStamp& stamp, int x, int y, QRgb ground);

}  // namespace uvo
