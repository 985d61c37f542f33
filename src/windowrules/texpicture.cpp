/*
 * Turns a texture file into a picture for display in two stages. PrepareTextureBitmap sorts the
 * file by its header and size, finds or writes a bitmap that can be loaded, and returns its path
 * with the text lines; LoadTexturePicture then checks, loads and fits that bitmap and replaces the
 * "%1" left in the hint. An empty path means there is nothing to show, and an error text is added
 * when reading, converting or writing failed. `st.PreparingBitmap` is shared by all calls and lets
 * only one preparation run at a time.
 */
#include "texpicture.h"

#include "startup.h"

#include "model/appstate.h"
#include "platform/bitmaps.h"
#include "platform/convert.h"
#include "platform/fileio.h"
#include "platform/scopedflag.h"
#include "platform/userfiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace uvo {

namespace {

constexpr int kTextPictureNotWritten = 2938;

// The copy gets the source's date, so that a copy whose date differs from
// its source's is known to be stale.
void TakeFileDate(const QString& target, const QString& source)
{
    const QDateTime when = QFileInfo(source).fileTime(QFileDevice::FileModificationTime);
    QFile f(target);
    // ReadWrite keeps the contents, whereas WriteOnly would empty the copy just made. If the date
    // cannot be set, the copy simply counts as stale next time.
    if (when.isValid() && f.open(QIODevice::ReadWrite))
        f.setFileTime(when, QFileDevice::FileModificationTime);
}

}  // namespace

PreparedTexture PrepareTextureBitmap(AppState& st, const QString& pathIn)
{
    PreparedTexture r;
    if (st.PreparingBitmap) {
        st.uiRef().beep();
        r.refused = true;
        return r;
    }
    ScopedFlag busy(st.PreparingBitmap);

    const QString found = ResolveNoCase(pathIn);
    const QString path = found.isEmpty() ? ToLocalSeparators(pathIn) : found;
    // The name keeps the caller's spelling, while `path` has the spelling found on disk.
    const QString name = Fso::GetFileName(ToLocalSeparators(pathIn));
    r.lines.folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    r.lines.hint = QStringLiteral("-->") + name + QStringLiteral("<--");

    const std::optional<TextureFileHeader> h = ReadTextureFileHeader(path);
    if (!h) {
        r.lines.hint += QStringLiteral(" ( %1 ) ");
        return r;
    }

    if (h->bm) {
        r.lines.format = BitmapFormatText(*h);
        r.lines.hint = st.text(661) + QStringLiteral(": ") + name + QStringLiteral(" ( %1 ) ");
        // The format line is already filled, so an unusable bitmap still shows its format.
        if (!BitmapHeaderUsable(*h)) return r;
        if (!h->masks4444) {
            r.picture = path;
            return r;
        }
        const QString copy = ConvertedCopyPath(name);
        if (GetFileDate(path) != GetFileDate(copy)) {
            QString why;
            if (!ConvertBitmap16To24(st, path, copy, &why)) {
                r.error = st.text(kTextPictureNotWritten).arg(copy, why);
                return r;
            }
            // Only after a successful conversion: a copy that carries the source's date is reused
            // without being made again.
            TakeFileDate(copy, path);
        }
        // This runs for a reused copy too, so the list follows use and not just conversion.
        BMPCache(st, name, QStringLiteral("add"));
        r.picture = copy;
        return r;
    }

    if (h->fileSize < kRawTextureMinSize || h->fileSize > kRawTextureMaxSize) {
        r.lines.hint = st.text(659);
        return r;
    }
    const QString headerFile = st.programFile(QStringLiteral("data/header.dat"));
    const QString header = ResolveNoCase(headerFile);
    if (header.isEmpty() || !QFileInfo(header).isFile()) {
        r.lines.hint = QStringLiteral("File ") + headerFile + QStringLiteral(" is missing!!!");
        return r;
    }
    if (QFileInfo(header).size() < kMinHeaderFileSize) {
        r.lines.hint = QStringLiteral("File ") + headerFile
                       + QStringLiteral(" is defect. File size is too little...");
        return r;
    }
    QByteArray texture, head;
    QString why;
    // Raw textures all share this one file, so each one replaces the last and must be loaded
    // before the next is prepared.
    const QString picture = UserCacheFolder() + QLatin1String(kRawTexturePicture);
    // Both files are read before anything is written, so a failed read leaves the earlier picture
    // untouched.
    if (!ReadRegularFile(path, texture, &why) || !ReadRegularFile(header, head, &why)) {
        r.error = st.text(kTextPictureNotWritten).arg(picture, why);
        return r;
    }
    // A texture of fewer than 256 x 256 bytes gets its missing pixels in
    // colour 0, so that no row of the picture is left to chance.
    if (texture.size() < kRawTexturePixels) texture.append(kRawTexturePixels - texture.size(), '\0');
    if (!EnsureFolderOf(picture, &why) || !WriteFileAtomic(picture, head + texture, &why)) {
        r.error = st.text(kTextPictureNotWritten).arg(picture, why);
        return r;
    }
    r.lines.hint = st.text(660) + QStringLiteral(": ") + name + QStringLiteral(" ( %1 ) ");
    r.picture = picture;
    return r;
}

TexturePicture LoadTexturePicture(AppState& st, const QString& path, const QColor& background)
{
    TexturePicture t;
    // Expects `t.lines` to be filled already, and keeps the format and folder lines so that they
    // can still be shown.
    auto failed = [&t]() {
        t.lines.hint.replace(QLatin1String("%1"), QLatin1String("???"));
        t.picture = QImage();
        t.ok = false;
        return t;
    };
    if (!Fso::FileExists(path)) {
        t.lines.hint = QStringLiteral("File does not exist");
        t.onlyHint = true;
        return failed();
    }
    const PreparedTexture p = PrepareTextureBitmap(st, path);
    // Returns without failed(), since the lines are empty here and the dialog keeps its own.
    if (p.refused) {
        t.refused = true;
        return t;
    }
    t.lines = p.lines;
    t.error = p.error;
    if (p.picture.isEmpty()) return failed();
    // The loader would show the rows that are there as a whole picture.
    if (const std::optional<TextureFileHeader> h = ReadTextureFileHeader(p.picture); !h || !BitmapPixelsPresent(*h))
        return failed();
    const QImage img = LoadPictureFile(p.picture, "bmp");
    if (img.isNull()) return failed();
    // Must be taken before the fitting, which changes the size to 256 x 256.
    t.loadedSize = img.size();
    t.lines.hint.replace(QLatin1String("%1"),
                         QStringLiteral("%1x%2").arg(img.width()).arg(img.height()));
    t.picture = FitTexturePicture(img, background);
    // This can differ from the requested file's name, as for a raw texture, where it names the
    // shared picture file.
    t.pictureFile = Fso::GetFileName(p.picture);
    t.ok = true;
    return t;
}

}  // namespace uvo
