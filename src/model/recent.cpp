#include "recent.h"

#include "fileio.h"
#include "projectfile.h"
#include "texts.h"

namespace uvo {

namespace {

// The list operations shared by both lists: tags[0] is the newest entry.
void ChangeRecentList(QString* tags, int n, const QString& action, const QString& path)
{
    const QString a = action.toLower();
    if (a == QLatin1String("add")) {
        for (int i = n - 2; i >= 0; --i) tags[i + 1] = tags[i];
        tags[0] = path;
    } else if (a == QLatin1String("del")) {
        // The highest item that matches: of two equal entries the older one.
        int p = -1;
        const QString lower = path.toLower();
        for (int i = 0; i < n; ++i)
            if (tags[i].toLower() == lower) p = i;
        if (p >= 0) {
            for (int i = p; i <= n - 2; ++i) tags[i] = tags[i + 1];
            tags[n - 1].clear();
        }
    }
}

}  // namespace

void RecentFiles(AppState& st, const QString& action, const QString& path)
{
    ChangeRecentList(st.RecentFileTags.data(), int(st.RecentFileTags.size()), action, path);
    st.uiRef().recentFilesChanged();
}

void RecentTextures(AppState& st, const QString& action, const QString& name)
{
    ChangeRecentList(st.RecentTexTags.data(), int(st.RecentTexTags.size()), action, name);
}

std::vector<RecentMenuItem> RecentMenuItems(const QString* tags, int count, bool wholeTag)
{
    std::vector<RecentMenuItem> items(count);
    for (int i = 0; i < count; ++i) {
        if (tags[i].isEmpty()) continue;
        items[i].visible = true;
        items[i].caption = QStringLiteral("&%1 - ").arg(i + 1)
                           + MenuCaptionText(wholeTag ? tags[i] : Fso::GetFileName(tags[i]));
    }
    return items;
}

std::vector<RecentMenuItem> RecentFileMenuItems(const AppState& st)
{
    return RecentMenuItems(st.RecentFileTags.data(), int(st.RecentFileTags.size()), false);
}

std::vector<RecentMenuItem> RecentTextureMenuItems(const AppState& st)
{
    return RecentMenuItems(st.RecentTexTags.data(), int(st.RecentTexTags.size()), true);
}

bool AskSaveChanges(AppState& st)
{
    if (ProjectBusy(st)) return false;
    if (!st.doc.scene().Objects[0].InUse || !st.doc.modified()) return true;
    const MsgResult r = st.uiRef().messageBox(st.text(634), MsgButtons::YesNoCancel,
                                              MsgIcon::None, st.text(635));
    if (r == MsgResult::Cancel) return false;
    if (r == MsgResult::Yes) {
        // The command that asked goes on only when the work is on disk.
        QString name = st.doc.currentFile();
        return SaveProjectFile(st, name);
    }
    return true;
}

}  // namespace uvo
