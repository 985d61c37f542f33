// The colour palette of the palette dialog: 64 cells that the user fills,
// kept between runs in the palette file uvopal.dat; and the splitting of a
// colour value into its bytes.
//
// The palette file: a signed 16-bit count (64 when written), then per cell
// red, green, blue and a 0 byte; 258 bytes as written. It is read from the
// user's data folder, or from the shipped data/uvopal.dat while the user has
// none, and always written to the user's data folder.
#pragma once

#include "project.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>

namespace uvo {

struct AppState;

constexpr int kPaletteCells = 64;
using PaletteCells = std::array<RGBBytes, kPaletteCells>;

// RGB(r, g, b): the colour value r + 256 g + 65536 b.
constexpr std::int32_t RGBValue(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// SplitColor: red = colour AND 255, green = (colour \ 256) AND 255, blue =
// (colour \ 65536) AND 255 (\ drops the fraction toward zero, AND works on the
// two's-complement bits); the fourth byte is 0.
RGBBytes SplitColor(std::int32_t colour);

// The cells of a palette file's bytes: as many as its count says, at most 64,
// and no more than the file holds; the other cells are black.
PaletteCells ParsePaletteFile(const QByteArray& bytes);
// The 258 bytes of a palette file of these cells.
QByteArray PaletteFileBytes(const PaletteCells& cells);

// Reads a palette file; false (and 64 black cells) when it cannot be read.
bool ReadPaletteFile(const QString& path, PaletteCells& cells);
// Writes a palette file through a temporary file renamed over the old one.
bool WritePaletteFile(const QString& path, const PaletteCells& cells, QString* error = nullptr);

// The user's palette file: uvopal.dat in the user's data folder.
QString UserPaletteFile();
// The shipped default: data/uvopal.dat in the program folder.
QString ShippedPaletteFile(const AppState& st);
// The palette the dialog starts with: the user's file, else the shipped one,
// else 64 black cells; nothing is reported.
PaletteCells LoadPalette(const AppState& st);
// Stores the palette in the user's file (its folder is made when missing).
bool SavePalette(const PaletteCells& cells, QString* error = nullptr);

// The places (left, top in twips) of the 64 cells inside the palette frame:
// from (120, 240) in steps of the cell's 255 twips plus 5 pixels, a new row
// when the next step would reach the frame's width of 4995 twips. At 15
// twips per pixel: rows of 14 cells at the tops 240, 570, 900, 1230, 1560.
std::array<QPoint, kPaletteCells> PaletteCellPlaces(double twipsPerPixelY);

}  // namespace uvo
