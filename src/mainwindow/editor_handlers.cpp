// The main window's handlers that do nothing yet: the Edit, Project and Help
// menus, the views' popup, the buttons of the tool bars and the mouse in the
// views. Each is wired to its control already; its command goes
// into its body here.
#include "editor.h"

namespace uvo {

// Edit menu
void Editor::mnuCopy_Click() {}
void Editor::mnuPaste_Click() {}
void Editor::mnuDelete_Click() {}
void Editor::mnuDuplicateObject_Click() {}
void Editor::mnuDuplicateGroup_Click() {}
void Editor::mnuRename_Click() {}
void Editor::mnuConvertObj_Click() {}
void Editor::mnuConvertObjList_Click(int) {}
void Editor::mnuProp_Click() {}  // the hidden Properties item does nothing

// Project menu
void Editor::mnuFileInfo_Click() {}
void Editor::mnuScale_Click() {}
void Editor::mnuMacroOptions_Click() {}
void Editor::mnuObjOrder_Click() {}
void Editor::mnuOptions_Click() {}
void Editor::mnuAutomatism_Click(int) {}

// View menu
void Editor::mnuBackGroundBMP_Click() {}
void Editor::mnuLibrary_Click() {}

// Help menu and the hidden debugging menu
void Editor::mnuHelp_Click() {}
void Editor::mnuHtmlHelp_Click() {}
void Editor::mnuSkimdoc_Click() {}
void Editor::mnuAbout_Click() {}
void Editor::mnuDbgTime_Click() {}

// The views' popup
void Editor::mnuPopupA_Click() {}
void Editor::mnuGroupList_Click(int) {}
void Editor::mnuGroupRemove_Click() {}
void Editor::mnuGroupDisintegrate_Click() {}
void Editor::mnuSelectObject_Click(int) {}
void Editor::mnuDebug2_Click() {}  // the hidden debug item does nothing

// The buttons of the tool bars
void Editor::butObjVisibility_Click() {}
void Editor::butRename_Click() {}
void Editor::butMaxV_Click(int) {}  // the maximise buttons stay disabled
void Editor::chkSelGroup_Click() {}

// The mouse in the views
void Editor::V_MouseDown(int, QMouseEvent*) {}
void Editor::V_MouseMove(int, QMouseEvent*) {}
void Editor::V_MouseUp(int, QMouseEvent*) {}

}  // namespace uvo
