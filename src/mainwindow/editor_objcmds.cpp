// The Edit menu, the object buttons of the top tool bar, the group items of
// the views' popup, the automatisms of the Project menu and the Help menu.
// The commands themselves are the core's (windowrules/objcommands.h); the window
// wires its controls to them and gives the focus back to the south view.
#include "editor.h"

#include "editor_controls.h"

#include "model/clipboard.h"
#include "model/texvariants.h"
#include "platform/shellhelpers.h"
#include "windowrules/objcommands.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QToolButton>

namespace uvo {

// ---- Edit menu -------------------------------------------------------------------

void Editor::mnuCopy_Click() { CopyObject(st_, st_.doc.selection().SelectedObject); }

void Editor::mnuPaste_Click() { PasteObject(st_); }

void Editor::mnuDelete_Click() { DeleteSelection(st_); }

void Editor::mnuDuplicateObject_Click() { DuplicateObjectOrGroup(st_, st_.doc.selection().SelectedObject, false); }

void Editor::mnuDuplicateGroup_Click() { DuplicateObjectOrGroup(st_, st_.doc.selection().SelectedObject, true); }

void Editor::mnuRename_Click() { RenameSelection(st_); }

void Editor::mnuConvertObj_Click()
{
    const auto items = ConvertMenuItems(st_);
    if (!items) return;  // the items keep what they showed last
    for (int i = 0; i < kConvertItems; ++i) {
        QAction* a = c_->mnuConvertObjList[size_t(i)];
        a->setText((*items)[size_t(i)].caption);
        a->setData((*items)[size_t(i)].target);
        a->setEnabled((*items)[size_t(i)].enabled);
    }
}

void Editor::mnuConvertObjList_Click(int index)
{
    ConvertSelection(st_, c_->mnuConvertObjList[size_t(index)]->data().toString());
}

void Editor::mnuProp_Click() {}  // the hidden Properties item does nothing

// ---- Project and View menus ---------------------------------------------------------

void Editor::mnuAutomatism_Click(int index)
{
    if (index == 1) {
        showTextureReport(UsedTexturesList(st_, QStringLiteral("\r\n")));
    } else if (index == 2 && AskActivateTextureVariants(st_)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ActivateTextureVariants(st_);
        QApplication::restoreOverrideCursor();
    }
}

void Editor::mnuLibrary_Click() { st_.view.LibraryVisible = !st_.view.LibraryVisible; }  // hidden item

// ---- Help menu and the hidden debugging menu -------------------------------------------

void Editor::mnuHelp_Click()
{
    qobject_cast<QAction*>(item(QStringLiteral("mnuSkimdoc")))->setEnabled(HelpFinderAvailable(st_));
}

void Editor::mnuHtmlHelp_Click() { ShowHelpPage(st_, QStringLiteral("Index.html")); }

void Editor::mnuSkimdoc_Click() { StartHelpFinder(st_); }

void Editor::mnuDbgTime_Click()  // hidden menu
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i <= 10; ++i) redraw();
    st_.uiRef().messageBox(QString::number(t.elapsed() / 1000.0));
}

// ---- the group items of the views' popup ----------------------------------------------

void Editor::mnuGroupList_Click(int index)
{
    AddSelectionToGroup(st_, index);
    focusV0();
}

void Editor::mnuGroupRemove_Click()
{
    RemoveSelectionFromGroup(st_);
    focusV0();
}

void Editor::mnuGroupDisintegrate_Click()
{
    DisintegrateSelectedGroup(st_);
    focusV0();
}

// ---- the buttons of the tool bars --------------------------------------------------------

void Editor::butPrev_Click()
{
    PreviousObject(st_);
    focusV0();
}

void Editor::butNext_Click()
{
    NextObject(st_);
    focusV0();
}

void Editor::butDel_Click()
{
    if (!SlotInUse(st_.doc.scene(), st_.doc.selection().SelectedObject)) return;
    mnuDelete_Click();
    focusV0();
}

void Editor::butDuplicate_Click()
{
    if (!SlotInUse(st_.doc.scene(), st_.doc.selection().SelectedObject)) return;
    if (st_.doc.selection().GroupMode) mnuDuplicateGroup_Click();
    else mnuDuplicateObject_Click();
}

void Editor::butObjVisibility_Click()
{
    QToolButton* b = c_->butObjVisibility;
    c_->mnuObjVisibleParent->popup(b->mapToGlobal(QPoint(0, b->height())));
}

void Editor::butRename_Click()
{
    mnuRename_Click();
    focusV0();
}

void Editor::butMaxV_Click(int) {}  // the maximise buttons stay disabled

void Editor::chkSelGroup_Click()
{
    if (st_.guard.UpdatingSelGroup) return;
    SelectWholeGroupToggled(st_, c_->chkSelGroup->value() != 0);
    focusV0();
}

}  // namespace uvo
