// The rules of the texture dialog and its copy dialog that need no window:
// the file list of both texture folders and the search of a file in it, what
// a side stores from the dialog's controls and what it puts into them, the
// state of the variant boxes, the copy dialog's description of a side, the
// colour page's pick and the transparency read-out, and the recent-texture
// settings.
#pragma once

#include "model/project.h"
#include "model/records.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace uvo {

struct AppState;
struct TexAreaEdit;

// ---- Opening ---------------------------------------------------------------

// OpenTextureEditor's check of the settings "texture0" and "texture1": the
// message for the first that names no existing folder (also when it is
// empty), "" when both exist.
QString MissingTextureFolderMessage(const AppState& st);

// The thumbnail strip, in twips: the left edge of side i's thumbnail
// (60 + i x (795 + 5 pixels)), and the width of the strip of `sides`
// thumbnails, which ends 5 pixels after the last side's label.
int ThumbnailLeft(int side, double twipsPerPixel);
int ThumbnailStripWidth(int sides, double twipsPerPixel);

// ---- File list -----------------------------------------------------------

// The pattern that lists every file.
inline constexpr const char* kAllFilesPattern = "*.*";

// FillLstFiles: the ordinary files (no folders, no hidden files) of the
// texture folders 0 and 1 that exist, matching `pattern` (several patterns
// separated by ";", matched without regard to case; "*.*" is every file),
// sorted alphabetically without regard to case. A name found more than once
// (in both folders, or in one folder in two cases) is listed once.
QStringList TextureFileList(const AppState& st, const QString& pattern);

// Where SearchFile finds a file name in the dialog's list.
struct TextureFileSearch {
    bool found = false;  // select entry `index`
    int index = -1;
    // The pattern must first become "*.*" (the list refilled with
    // TextureFileList(st, "*.*")); `index` is into that list.
    bool widen = false;
};

// SearchFile: a name that no texture folder holds is not found and nothing
// changes. Otherwise its entry in `shown` (compared without regard to case);
// when it is not listed and `pattern` is not "*.*", its entry in the list of
// every file.
TextureFileSearch SearchTextureFile(const AppState& st, const QString& name, const QStringList& shown,
                                    const QString& pattern);

// lstFiles_Click's message for a name that no texture folder holds.
QString FileNotFoundHint(const QString& name);

// ---- Side records --------------------------------------------------------

// The caption of labFS2k and the state of the four variant boxes.
struct VariantBoxes {
    QString caption;
    std::array<bool, 4> enabled{};
    bool uncheckAll = false;
};

// What the texture dialog's controls hold for the side on show (the area is
// in TexAreaEdit).
struct SideControls {
    bool paint = false;     // chkPaint checked
    bool colour = false;    // the colour option optTexColor(1) chosen, else the texture option
    QString listedFile;     // the selected entry of lstFiles, "" when none
    // The side's own file name while that file is in no texture folder; the
    // dialog clears it when the designer picks an entry of the list.
    QString keptFile;
    bool flipV = false, flipH = false, transparent = false;  // chkFlipV, chkFlipH, chkTrans
    // chkFs2k(0..3), in the order of the boxes: winter, fall, spring, night.
    std::array<bool, 4> variants{};
    Byte alpha = 0;         // scrAlpha
    Byte red = 0, green = 0, blue = 0;  // scrColor(0..2)
};

// The file name a textured side stores: the kept name, else the list's selection.
QString StoredTextureName(const SideControls& c);

// SelTex's store into the side being left: AreaMaxX and AreaMaxY become 255;
// a painted texture side takes the file, the area (rounded), the seven flags
// and the alpha byte and moves its file to the top of the recent textures
// (its colour is kept); a painted colour side takes "*" and the colour (the
// rest is kept); an unpainted side gets "" and keeps everything else.
void StoreSide(AppState& st, SideRecord& side, const SideControls& c, const TexAreaEdit& a);

// SelTex's load of a side into the controls. A colour side sets the colour,
// the colour option and the paint box (the rest keeps what it showed). A
// textured side sets the area, the flags, alpha, the texture option and the
// paint box, its AreaMaxX and AreaMaxY become 255, and the variant boxes
// follow VariantBoxesFor (returned for the dialog to apply); `listed` says
// whether SearchFile found its file (else its name is kept for the store).
// An unpainted side clears the paint box and chooses the texture option; the
// rest keeps what the previous side showed.
std::optional<VariantBoxes> LoadSide(const AppState& st, SideRecord& side, bool listed,
                                            SideControls& c, TexAreaEdit& a);

// The side `side` of the object in `slot` becomes `record`: a change of what
// the project file stores of it is a stored change of the document; the
// marks of the dialog (AreaMaxX, AreaMaxY) and the name are not.
void StoreSideRecord(AppState& st, int slot, int side, const SideRecord& record);

// A thumbnail dropped on another side: that side takes over every field of
// the dragged side's stored record except its name.
void CopySideRecord(const SideRecord& from, SideRecord& to);

// CheckBoxFS2k: the caption of labFS2k and the state of the four variant
// boxes (winter "_WI", fall "_FA", spring "_SP", night "_LM") for a texture
// file (a folder part is ignored). With LoadBitmap on, each box is enabled
// exactly when its variant file exists; with it off all are disabled and
// unchecked.
VariantBoxes VariantBoxesFor(const AppState& st, const QString& fileName);

// The copy dialog's description of side `side` of object `object` and
// whether OK may take it: a textured side (name, file, "X1= 016   X2= 143",
// "Y1= ...   Y2= ..."), a colour side (name, "Color:", "R 010", "G 020",
// "B 030"), each line ended by CR LF; a side without texture: text 551 alone
// and OK disabled. OK is also disabled for the side being edited itself.
struct TexCopyChoice {
    QString text;
    bool okEnabled = false;
};
TexCopyChoice TexCopySide(const AppState& st, int object, int side, int editedSide);

// ---- Colour page ---------------------------------------------------------

// The colour of the palette picture's pixel at (x, y); nothing outside the picture.
std::optional<RGBBytes> PaletteColourAt(const QImage& palette, int x, int y);

// The transparency read-out: "Transparence: 50%" (the whole part of
// value / 255 * 100), "Transparence: opaque" at 0 (texts 731 and 732).
QString AlphaText(int value, int languageOffset);

// ---- Recent textures -----------------------------------------------------

// The texture dialog's load: the ten recent-texture tags from the settings
// "RecentTex0" .. "RecentTex9"; a name with a folder part is dropped.
void LoadRecentTextureTags(AppState& st);
// The dialog's unload: the ten tags back into these settings, merged with
// the list another editor stored meanwhile.
void SaveRecentTextureTags(AppState& st);

}  // namespace uvo
