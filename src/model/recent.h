// The recent-project and recent-texture lists and the save question.
#pragma once

#include "appstate.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace uvo {

// action, compared in lower case: "add", "del", anything else "update".
// Changes st.RecentFileTags and says so (StateChange::RecentFiles).
void RecentFiles(AppState& st, const QString& action, const QString& path);
// The same on st.RecentTexTags (the texture dialog's list).
void RecentTextures(AppState& st, const QString& action, const QString& name);

// A recent list written to the settings while another editor may have
// stored its own meanwhile: this editor's entries that are new or moved up
// since it read the list (`base`), newest first, then the entries the file
// holds now (`stored`) but those this editor removed; no name twice (names
// compared as file names), no empty entry, at most `count`. An entry that
// fell off the end of this editor's full list counts as pushed out, not as
// removed.
QStringList MergeRecentList(const QStringList& base, const QStringList& ours, const QStringList& stored,
                            int count);
// Stores a list (tags[0] the newest) under prefix + index with `digits`
// digits through that merge: "RecentFile" 0..5, "RecentTex" 0..9, "BMPCache" 00..15.
void StoreRecentList(SettingsStore& s, const QString& prefix, int digits, const QString* tags, int count);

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
