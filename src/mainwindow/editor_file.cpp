// The main window's side of the File commands (their bodies are the core's,
// windowrules/filecommands.h): the File menu's opening, the recent items, the
// bottom tool bar's buttons and the assistant button.
#include "editor.h"

#include "editor_controls.h"

#include "export/assistant.h"
#include "model/recent.h"
#include "windowrules/filecommands.h"

#include <QAction>

namespace uvo {

void Editor::mnuFile_Click()
{
    const LastMacroItem last = LastMacroMenuItem(st_);
    c_->mnuViewMacro->setText(last.caption);
    c_->mnuViewMacro->setEnabled(last.enabled);
    updateRecentItems();
}

// The recent items show the tags: caption "&n - name", the path as their data.
void Editor::updateRecentItems()
{
    const std::vector<RecentMenuItem> items = RecentFileMenuItems(st_);
    for (size_t i = 0; i < c_->mnuRecent.size(); ++i) {
        QAction* a = c_->mnuRecent[i];
        if (!a) continue;
        const bool visible = i < items.size() && items[i].visible;
        a->setVisible(visible);
        a->setText(visible ? items[i].caption : QString());
        a->setData(st_.RecentFileTags[i]);
    }
}

void Editor::butAPI_Click()
{
    FileExport(st_, MacroKind::Api);
    focusV0();
}

void Editor::butSCM_Click()
{
    FileExport(st_, MacroKind::Asd);
    focusV0();
}

void Editor::but3dPrev_Click() { mnuPreview3d_Click(); }

void Editor::butPreview_Click()
{
    FileBglPreview(st_);
    focusV0();
}

void Editor::butMacroAssist_Click()
{
    RunAssistantChecks(st_, QStringLiteral("macro"), true);
    focusV0();
}

}  // namespace uvo
