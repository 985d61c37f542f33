/*
 * Converts the palette between its cells and the bytes of its file, finds, loads and saves that
 * file, and lays out the cells for the dialog. Loading tries the user's file and then the shipped
 * one, while saving goes only to the user's. Parsing never fails: what the bytes do not supply
 * stays black.
 */
#include "palette.h"

#include "appstate.h"

#include "platform/fileio.h"
#include "platform/userfiles.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace uvo {

RGBBytes SplitColor(std::int32_t colour)
{
    RGBBytes c;
    c.Red = Byte(colour & 255);
    // Division, unlike a shift, drops toward zero, which matters for negative values: -1 gives red
    // 255 but green and blue 0. The value 197121 gives 1, 2, 3.
    c.Green = Byte((colour / 256) & 255);
    c.Blue = Byte((colour / 65536) & 255);
    c.Extra = 0;
    return c;
}

PaletteCells ParsePaletteFile(const QByteArray& bytes)
{
    PaletteCells cells{};
    if (bytes.size() < 2) return cells;
    // The count is signed; a negative one leaves the loop unentered and the cells black.
    const int count = std::min<int>(qFromLittleEndian<std::int16_t>(bytes.constData()), kPaletteCells);
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 2 + 4 * qsizetype(i);
        // Only the three colour bytes are required, so a file of 257 bytes, lacking the last
        // filler byte, still gives 64 cells.
        if (at + 3 > bytes.size()) break;  // the file ends inside this cell
        cells[i].Red = Byte(bytes[at]);
        cells[i].Green = Byte(bytes[at + 1]);
        cells[i].Blue = Byte(bytes[at + 2]);
    }
    return cells;
}

QByteArray PaletteFileBytes(const PaletteCells& cells)
{
    QByteArray out(2, '\0');
    qToLittleEndian<std::int16_t>(kPaletteCells, out.data());
    for (const RGBBytes& c : cells) {
        out.append(char(c.Red));
        out.append(char(c.Green));
        out.append(char(c.Blue));
        out.append('\0');
    }
    return out;
}

bool ReadPaletteFile(const QString& path, PaletteCells& cells)
{
    cells = PaletteCells{};
    // A regular file only: a pipe or a device of that name never holds the
    // program up. A palette file holds 258 bytes; more is never read.
    QFile f;
    if (!OpenRegularFile(f, path)) return false;
    cells = ParsePaletteFile(f.read(2 + 4 * kPaletteCells));
    return true;
}

bool WritePaletteFile(const QString& path, const PaletteCells& cells, QString* error)
{
    return WriteFileAtomic(path, PaletteFileBytes(cells), error);
}

QString UserPaletteFile() { return UserDataFolder() + QStringLiteral("uvopal.dat"); }

QString ShippedPaletteFile(const AppState& st) { return st.programFile(QStringLiteral("data/uvopal.dat")); }

PaletteCells LoadPalette(const AppState& st)
{
    PaletteCells cells{};
    // A user's file that opens is final, even when it is empty and gives black cells.
    if (ReadPaletteFile(UserPaletteFile(), cells)) return cells;
    ReadPaletteFile(ShippedPaletteFile(st), cells);
    return cells;
}

bool SavePalette(const PaletteCells& cells, QString* error)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(UserDataFolder())) {
        if (error) *error = QStringLiteral("Cannot create the folder %1").arg(UserDataFolder());
        return false;
    }
    return WritePaletteFile(UserPaletteFile(), cells, error);
}

std::array<QPoint, kPaletteCells> PaletteCellPlaces(double twipsPerPixelY)
{
    constexpr int kLeft0 = 120, kTop0 = 240, kCell = 255, kFrameWidth = 4995;
    const int gap = int(std::lround(5 * twipsPerPixelY));
    const int stepX = kCell + gap;
    const int stepY = kCell + gap;
    std::array<QPoint, kPaletteCells> places;
    int left = kLeft0, top = kTop0;
    for (int i = 0; i < kPaletteCells; ++i) {
        // At 15 twips per pixel the step is 330: the fourteenth cell starts at 4410, and one at
        // 4740 would reach 5070, so it opens the next row. The fifth row holds the remaining 8
        // cells.
        if (left + stepX >= kFrameWidth) {
            left = kLeft0;
            top += stepY;
        }
        places[i] = QPoint(left, top);
        left += stepX;
    }
    return places;
}

}  // namespace uvo
