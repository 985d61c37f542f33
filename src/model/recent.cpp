#include "recent.h"

#include "projectfile.h"

#include "platform/fileio.h"
#include "platform/texts.h"

#include <algorithm>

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
        for (int i = 0; i < n; ++i)
            if (SameFileName(tags[i], path)) p = i;
        if (p >= 0) {
            for (int i = p; i <= n - 2; ++i) tags[i] = tags[i + 1];
            tags[n - 1].clear();
        }
    }
}

QStringList NonEmpty(const QStringList& list)
{
    QStringList out;
    for (const QString& e : list)
        if (!e.isEmpty()) out << e;
    return out;
}

qsizetype IndexOfName(const QStringList& list, const QString& name)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (SameFileName(list[i], name)) return i;
    return -1;
}

}  // namespace

QStringList MergeRecentList(const QStringList& baseIn, const QStringList& oursIn, const QStringList& storedIn,
                            int count)
{
    const QStringList base = NonEmpty(baseIn), ours = NonEmpty(oursIn), stored = NonEmpty(storedIn);
    // The entries used in this run stand in front of the rest, which is still
    // in the order read: the shortest beginning after which the entries are
    // found in `base` one after the other.
    qsizetype used = ours.size();
    for (qsizetype b = base.size() - 1; used > 0; --used) {
        while (b >= 0 && !SameFileName(base[b], ours[used - 1])) --b;
        if (b < 0) break;
        --b;
    }
    // Removed: read, and no longer in the list. When the list is full, the
    // entries behind the last one it still holds were pushed out.
    qsizetype held = -1;
    for (const QString& e : ours)
        for (qsizetype b = 0; b < base.size(); ++b)
            if (SameFileName(base[b], e)) held = std::max(held, b);
    const bool full = ours.size() >= count;
    QStringList removed;
    for (qsizetype b = 0; b < base.size(); ++b)
        if (IndexOfName(ours, base[b]) < 0 && !(full && b > held)) removed << base[b];

    QStringList out;
    const auto take = [&](const QString& e) {
        if (out.size() < count && IndexOfName(out, e) < 0) out << e;
    };
    for (qsizetype i = 0; i < used; ++i) take(ours[i]);
    for (const QString& e : stored)
        if (IndexOfName(removed, e) < 0) take(e);
    return out;
}

void StoreRecentList(SettingsStore& s, const QString& prefix, int digits, const QString* tags, int count)
{
    QStringList entries;
    for (int i = 0; i < count; ++i) entries << tags[i];
    s.writeList(prefix, digits, entries,
                [count](const QStringList& base, const QStringList& ours, const QStringList& stored) {
                    return MergeRecentList(base, ours, stored, count);
                });
}

void RecentFiles(AppState& st, const QString& action, const QString& path)
{
    ChangeRecentList(st.RecentFileTags.data(), int(st.RecentFileTags.size()), action, path);
    st.stateChanges.notify(StateChange::RecentFiles);
}

void RecentTextures(AppState& st, const QString& action, const QString& name)
{
    ChangeRecentList(st.RecentTexTags.data(), int(st.RecentTexTags.size()), action, name);
}

std::vector<RecentMenuItem> RecentMenuItems(const QString* tags, int count, bool wholeTag)
{
    std::vector<RecentMenuItem> items(count);
    for (int i = 0; i < count; ++i) {
        // An empty entry keeps its invisible item, so the index of an item is also its index in
        // the list.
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
