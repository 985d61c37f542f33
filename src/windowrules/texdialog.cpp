/*
 * Carries texture settings between a side's stored record, the plain values of a dialog's controls
 * and the document, without touching a window. SearchTextureFile looks a side's file up in the
 * file list, and its answer goes into LoadSide as `listed`; LoadSide fills SideControls and
 * TexAreaEdit, StoreSide writes them back into a record, and StoreSideRecord puts a finished
 * record into the document. An empty TextureFile marks an unpainted side and "*" a plain colour,
 * and LoadSide, StoreSide and TexCopySide all rely on these two marks. Folders, settings and
 * recent names are shared through AppState.
 */
#include "texdialog.h"

#include "texarea.h"

#include "model/appstate.h"
#include "model/recent.h"
#include "model/texvariants.h"
#include "platform/convert.h"
#include "platform/fileio.h"
#include "platform/texts.h"
#include "platform/userfiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace uvo {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A pattern of the file list as name filters; "*.*" (or no pattern) lists every file.
QStringList NameFilters(const QString& pattern)
{
    // Empty parts are skipped, so "*.bmp; ;*.*" gives "*.bmp" and "*". Taken literally as a
    // wildcard, "*.*" would miss names without a dot.
    QStringList out;
    for (QString p : pattern.split(QLatin1Char(';'))) {
        p = p.trimmed();
        if (p.isEmpty()) continue;
        out << (p == QLatin1String(kAllFilesPattern) ? QStringLiteral("*") : p);
    }
    if (out.isEmpty()) out << QStringLiteral("*");
    return out;
}

int IndexNoCase(const QStringList& list, const QString& name)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// A corner that ToInt16 cannot convert is stored as 0.
Int16 AreaValue(double v) { return ToInt16(v).value_or(0); }

QString Zeros3(int v) { return FormatZeros(v, 3); }

// The side labels are 795 twips wide; 5 pixels lie between two thumbnails.
constexpr int kThumbnailLabelWidth = 795;

int Pixels5(double twipsPerPixel) { return int(std::lround(5 * twipsPerPixel)); }

}  // namespace

// An empty setting stands for its default, the folder the start-up took in
// its place (the program folder): on a first run "texture1" is written only
// at the exit, and setting the folders in the options does not write it.
QString MissingTextureFolderMessage(const AppState& st)
{
    for (int i = 0; i < 2; ++i) {
        QString folder = st.settings ? st.settings->read(QStringLiteral("texture%1").arg(i)) : QString();
        if (folder.isEmpty()) folder = st.opts.TexturePaths[i];
        if (!Fso::UsableFolder(folder))
            return QStringLiteral("Texture path %1 not found. Please set up a correct texture path. "
                                  "Menu Project->Options...->Paths")
                .replace(QLatin1String("%1"), folder);
    }
    return QString();
}

int ThumbnailLeft(int side, double twipsPerPixel)
{
    return 60 + side * (kThumbnailLabelWidth + Pixels5(twipsPerPixel));
}

// A count of 0 or less is treated as one side. At 15 twips per pixel, 3 sides give 60 + 2 x 870 +
// 795 + 75 = 2670.
int ThumbnailStripWidth(int sides, double twipsPerPixel)
{
    return ThumbnailLeft(std::max(sides, 1) - 1, twipsPerPixel) + kThumbnailLabelWidth + Pixels5(twipsPerPixel);
}

QStringList TextureFileList(const AppState& st, const QString& pattern)
{
    const QStringList filters = NameFilters(pattern);
    QStringList names;
    for (const QString& folder : st.opts.TexturePaths) {
        if (!Fso::UsableFolder(folder)) continue;  // listed only from an absolute path to a folder
        const QString found = ResolveNoCase(folder);
        if (found.isEmpty() || !QFileInfo(found).isDir()) continue;
        QDir d(found);
        d.setNameFilters(filters);
        d.setFilter(QDir::Files);
        // entryList returns bare names, so the same file name from both folders can be recognised
        // as a duplicate below.
        names += d.entryList(QDir::Files, QDir::Unsorted);
    }
    // The stable sort keeps names that differ only in case in folder order: with "Brick.bmp" in
    // folder 0 and "BRICK.BMP" in folder 1, "Brick.bmp" stays in the list. The loop below compares
    // only with the last name kept, so it needs this same case-blind order.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QStringList once;
    for (const QString& n : names)
        if (once.isEmpty() || once.last().compare(n, Qt::CaseInsensitive) != 0) once << n;
    return once;
}

TextureFileSearch SearchTextureFile(const AppState& st, const QString& name, const QStringList& shown,
                                    const QString& pattern)
{
    TextureFileSearch r;
    if (!TexVariantExists(st, name, QString())) return r;
    r.index = IndexNoCase(shown, name);
    if (r.index >= 0) {
        r.found = true;
        return r;
    }
    if (pattern == QLatin1String(kAllFilesPattern)) return r;
    // `widen` only says which list `index` refers to. The second lookup can still fail, so `found`
    // has to be tested before the index is used.
    r.widen = true;
    r.index = IndexNoCase(TextureFileList(st, QLatin1String(kAllFilesPattern)), name);
    r.found = r.index >= 0;
    return r;
}

QString FileNotFoundHint(const QString& name)
{
    return QStringLiteral("File %1 not found").replace(QLatin1String("%1"), name);
}

QString StoredTextureName(const SideControls& c)
{
    // A file outside the texture folders has no list entry to select, so without the kept name,
    // leaving the side would lose its texture.
    return c.keptFile.isEmpty() ? c.listedFile : c.keptFile;
}

void StoreSide(AppState& st, SideRecord& side, const SideControls& c, const TexAreaEdit& a)
{
    side.AreaMaxX = 255;
    side.AreaMaxY = 255;
    // Paint is tested before colour, so a chosen colour option has no effect on an unpainted side.
    if (!c.paint) {
        side.TextureFile.clear();
        return;
    }
    if (c.colour) {
        side.TextureFile = QStringLiteral("*");
        side.Red = c.red;
        side.Green = c.green;
        side.Blue = c.blue;
        return;
    }
    side.TextureFile = StoredTextureName(c);
    side.X1 = AreaValue(a.X1);
    side.X2 = AreaValue(a.X2);
    side.Y1 = AreaValue(a.Y1);
    side.Y2 = AreaValue(a.Y2);
    side.FlipV = c.flipV;
    side.FlipH = c.flipH;
    side.Transparent = c.transparent;
    // The order winter, fall, spring, night must stay the same here, in LoadSide and in the
    // suffixes of VariantBoxesFor; otherwise flags move to another season.
    side.WinterTex = c.variants[0];
    side.FallTex = c.variants[1];
    side.SpringTex = c.variants[2];
    side.NightTex = c.variants[3];
    side.Alpha = c.alpha;
    // An empty name would only push the recent textures down.
    if (!side.TextureFile.isEmpty()) {
        // Taking the name out before adding it moves a texture that is already listed to the top.
        RecentTextures(st, QStringLiteral("del"), side.TextureFile);
        RecentTextures(st, QStringLiteral("add"), side.TextureFile);
    }
}

std::optional<VariantBoxes> LoadSide(const AppState& st, SideRecord& side, bool listed, SideControls& c,
                                     TexAreaEdit& a)
{
    // A reference to the side's own string, so TextureFile must not be assigned before the last
    // use of `f`.
    const QString& f = side.TextureFile;
    if (f.isEmpty()) {
        c.paint = false;
        c.colour = false;
        return std::nullopt;
    }
    if (f == QLatin1String("*")) {
        c.red = side.Red;
        c.green = side.Green;
        c.blue = side.Blue;
        c.colour = true;
        c.paint = true;
        return std::nullopt;
    }
    // For a listed file the name has to come back through `c.listedFile`, which is not set here.
    // The caller must select the entry, or StoreSide would write the name of the previous
    // selection.
    c.keptFile = listed ? QString() : f;
    side.AreaMaxX = 255;
    side.AreaMaxY = 255;
    // Only the corners change here; `a.lim` keeps its values until RecomputeAreaLimits derives
    // them from the new corners.
    a.X1 = side.X1;
    a.Y1 = side.Y1;
    a.X2 = side.X2;
    a.Y2 = side.Y2;
    c.flipV = side.FlipV;
    c.flipH = side.FlipH;
    c.transparent = side.Transparent;
    c.variants = {side.WinterTex, side.FallTex, side.SpringTex, side.NightTex};
    c.alpha = side.Alpha;
    const VariantBoxes boxes = VariantBoxesFor(st, f);
    // With UseLoadBitmap off, the flags just read are dropped again, so a following StoreSide
    // writes all four as false.
    if (boxes.uncheckAll) c.variants = {};
    c.colour = false;
    c.paint = true;
    return boxes;
}

void StoreSideRecord(AppState& st, int slot, int side, const SideRecord& record)
{
    if (slot < 0 || slot >= kObjectSlots || side < 0 || side >= kMaxSides) return;
    // `now` refers to the scene itself, so both comparisons must be finished before the edit below
    // overwrites it.
    const SideRecord& now = st.doc.scene().Objects[size_t(slot)].Sides[size_t(side)];
    if (now == record) return;
    // LoadSide and StoreSide set the area marks to 255 even when the designer changes nothing.
    // Blanking them and the name in both copies keeps such differences from counting as stored
    // changes.
    auto unsaved = [](SideRecord s) {
        s.SideName.clear();
        s.AreaMaxX = s.AreaMaxY = 0;
        return s;
    };
    // If only AreaMaxX went from 0 to 255, `stored` is false and the record is still written, but
    // with an empty set of changes.
    const bool stored = !(unsaved(now) == unsaved(record));
    auto e = st.doc.edit(stored ? Changes(Change::Geometry) : Changes());
    e.scene().Objects[size_t(slot)].Sides[size_t(side)] = record;
}

void CopySideRecord(const SideRecord& from, SideRecord& to)
{
    // Copied by value, because the assignment of the whole record overwrites the name.
    const QString name = to.SideName;
    to = from;
    to.SideName = name;
}

VariantBoxes VariantBoxesFor(const AppState& st, const QString& fileName)
{
    VariantBoxes b;
    // `enabled` keeps its default here, so all four boxes are disabled.
    if (!st.doc.project().UseLoadBitmap) {
        b.caption = QStringLiteral("FS2000 (") + st.text(529) + QLatin1Char(')');
        b.uncheckAll = true;
        return b;
    }
    b.caption = QStringLiteral("FS2000");
    const QString name = Fso::GetFileName(fileName);
    static const char* const kSuffixes[4] = {"_WI", "_FA", "_SP", "_LM"};
    for (int i = 0; i < 4; ++i) b.enabled[i] = TexVariantExists(st, name, QLatin1String(kSuffixes[i]));
    return b;
}

TexCopyChoice TexCopySide(const AppState& st, int object, int side, int editedSide)
{
    TexCopyChoice r;
    // An object or side out of range gives an empty text with OK disabled.
    if (object < 0 || object >= kObjectSlots || side < 0 || side >= kMaxSides) return r;
    const SideRecord& s = st.doc.scene().Objects[object].Sides[side];
    const bool itself = object == st.doc.selection().SelectedObject && side == editedSide;
    if (s.TextureFile.isEmpty()) {
        r.text = st.text(551);
        return r;
    }
    if (s.TextureFile == QLatin1String("*")) {
        r.text = s.SideName + kCrLf + st.text(687) + QLatin1Char(':') + kCrLf + QStringLiteral("R ")
                 + Zeros3(s.Red) + kCrLf + QStringLiteral("G ") + Zeros3(s.Green) + kCrLf
                 + QStringLiteral("B ") + Zeros3(s.Blue) + kCrLf;
    } else {
        r.text = s.SideName + kCrLf + s.TextureFile + kCrLf + QStringLiteral("X1= ") + Zeros3(s.X1)
                 + QStringLiteral("   X2= ") + Zeros3(s.X2) + kCrLf + QStringLiteral("Y1= ") + Zeros3(s.Y1)
                 + QStringLiteral("   Y2= ") + Zeros3(s.Y2) + kCrLf;
    }
    // Only painted sides get this far; the side being edited still gets its description.
    r.okEnabled = !itself;
    return r;
}

std::optional<RGBBytes> PaletteColourAt(const QImage& palette, int x, int y)
{
    // A null image has no valid position, so it gives no colour either.
    if (!palette.valid(x, y)) return std::nullopt;
    const QRgb p = palette.pixel(x, y);
    RGBBytes c;
    c.Red = Byte(qRed(p));
    c.Green = Byte(qGreen(p));
    c.Blue = Byte(qBlue(p));
    return c;
}

QString AlphaText(int value, int languageOffset)
{
    const QString t = Text(731, languageOffset) + QStringLiteral(": ");
    if (value == 0) return t + Text(732, languageOffset);
    // The percentage is cut, not rounded: 128 gives 50.19 and shows 50%, 254 shows 99%, and 1
    // shows 0% rather than the text for 0.
    return t + PlainInt(IntFloor(double(value) / 255 * 100)) + QLatin1Char('%');
}

void LoadRecentTextureTags(AppState& st)
{
    for (int i = 0; i < int(st.RecentTexTags.size()); ++i) {
        // Needs `st.settings` to be set, unlike MissingTextureFolderMessage, which can do without
        // it. A dropped name leaves its place empty; later tags do not move up.
        const QString v = st.settings->read(QStringLiteral("RecentTex%1").arg(i));
        st.RecentTexTags[i] = IsBareFileName(v) ? v : QString();
    }
}

void SaveRecentTextureTags(AppState& st)
{
    StoreRecentList(*st.settings, QStringLiteral("RecentTex"), 1, st.RecentTexTags.data(),
                    int(st.RecentTexTags.size()));
}

}  // namespace uvo
