// The recent-project and recent-texture lists and the save question.
#pragma once

#include "appstate.h"

#include <QString>
#include <vector>

namespace uvo {

// action, compared in lower case: "add", "del", anything else "update".
// Changes st.RecentFileTags and tells the window (recentFilesChanged).
void RecentFiles(AppState& st, const QString& action, const QString& path);
// The same on st.RecentTexTags (the texture dialog's list).
void RecentTextures(AppState& st, const QString& action, const QString& name);

// One item of a recent list's menu.
struct RecentMenuItem {
    bool visible = false;
    QString caption;
    bool operator==(const RecentMenuItem&) const = default;
};
// Captions and visibility of the items for the tags: "&" + (i + 1) + " - " and
// the file name part of the tag (wholeTag: the whole tag); an empty tag hides its item.
std::vector<RecentMenuItem> RecentMenuItems(const QString* tags, int count, bool wholeTag);
std::vector<RecentMenuItem> RecentFileMenuItems(const AppState& st);
std::vector<RecentMenuItem> RecentTextureMenuItems(const AppState& st);

// Asks whether to save a modified project that has objects. Returns false when
// the user cancels, or answers Yes and the save is cancelled or fails; the
// caller goes on only on true.
bool AskSaveChanges(AppState& st);

}  // namespace uvo
