/*
 * Builds the names of texture variants, looks them up in the texture folders and collects the
 * textures that the sides of the objects use. One function forms the variant name, and both the
 * folder lookup and the list rely on it, so a listed name is spelled like the one searched for on
 * disk. The lookup takes its folders from the options, while the list walks the scene; an empty
 * scene brings up a message instead.
 */
#include "texvariants.h"

#include "appstate.h"

#include "platform/fileio.h"
#include "platform/userfiles.h"

#include <QStringList>
#include <algorithm>

namespace uvo {

QString TexVariantName(const QString& file, const QString& suffix)
{
    if (suffix.isEmpty()) return file;
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    // The point is added even without an extension: "wall" with "_WI" gives "wall_WI.".
    if (dot < 0) return file + suffix + QLatin1Char('.');
    return file.left(dot) + suffix + QLatin1Char('.') + file.mid(dot + 1);
}

QString TexVariantPath(const AppState& st, const QString& file, const QString& suffix)
{
    const QString name = TexVariantName(file, suffix);
    if (!IsBareFileName(name)) return QString();  // never a path out of the texture folders
    for (const QString& folder : st.opts.TexturePaths) {
        // An unset folder holds nothing; only an absolute path to a folder is read.
        if (!Fso::UsableFolder(folder)) continue;
        const QString path = WithTrailingSlash(folder) + name;
        // Folders are tried in order, so a file in an earlier folder hides one in a later folder.
        if (Fso::FileExists(path)) return path;
    }
    return QString();
}

bool TexVariantExists(const AppState& st, const QString& file, const QString& suffix)
{
    return !TexVariantPath(st, file, suffix).isEmpty();
}

QString UsedTexturesList(AppState& st, const QString& separator)
{
    const int n = ObjectCount(st.doc.scene());
    if (n <= 0) {
        st.uiRef().messageBox(st.text(535), MsgButtons::Ok, MsgIcon::Information);
        return QString();
    }
    QStringList list;
    auto listed = [&list](const QString& f) {
        for (const QString& e : list)
            if (e.compare(f, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    for (int i = 0; i < n; ++i) {
        const ObjectRecord& o = st.doc.scene().Objects[i];
        const int sides = std::min<int>(o.SideCount, kMaxSides);
        for (int s = 0; s < sides; ++s) {
            const SideRecord& sd = o.Sides[s];
            const QString& f = sd.TextureFile;
            // The check also covers variants already added, so a side whose own texture is one of
            // them adds nothing more.
            if (f.isEmpty() || f == QLatin1String("*") || listed(f)) continue;
            list << f;
            if (sd.WinterTex) list << TexVariantName(f, QStringLiteral("_WI"));
            if (sd.FallTex) list << TexVariantName(f, QStringLiteral("_FA"));
            if (sd.SpringTex) list << TexVariantName(f, QStringLiteral("_SP"));
            if (sd.NightTex) list << TexVariantName(f, QStringLiteral("_LM"));
        }
    }
    QString out;
    for (const QString& e : list) out += e + separator;
    return out;
}

}  // namespace uvo
