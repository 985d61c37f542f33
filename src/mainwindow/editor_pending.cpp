// Handlers of the main window that other parts of the editor build. Each is
// an empty slot until its command exists; replace a body here when building it.
#include "editor.h"

namespace uvo {

void Editor::mnuCopy_Click() {}
void Editor::mnuPaste_Click() {}
void Editor::mnuDelete_Click() {}
void Editor::mnuDuplicateObject_Click() {}
void Editor::mnuDuplicateGroup_Click() {}
void Editor::mnuRename_Click() {}
void Editor::mnuConvertObj_Click() {}
void Editor::mnuConvertObjList_Click(int) {}
void Editor::mnuProp_Click() {}  // does nothing
void Editor::mnuFileInfo_Click() {}
void Editor::mnuScale_Click() {}
void Editor::mnuMacroOptions_Click() {}
void Editor::mnuObjOrder_Click() {}
void Editor::mnuOptions_Click() {}
void Editor::mnuAutomatism_Click(int) {}
void Editor::mnuBackGroundBMP_Click() {}
void Editor::mnuLibrary_Click() {}
void Editor::mnuHelp_Click() {}
void Editor::mnuHtmlHelp_Click() {}
void Editor::mnuSkimdoc_Click() {}
void Editor::mnuAbout_Click() {}
void Editor::mnuDbgTime_Click() {}
void Editor::mnuPopupA_Click() {}
void Editor::mnuGroupList_Click(int) {}
void Editor::mnuGroupRemove_Click() {}
void Editor::mnuGroupDisintegrate_Click() {}
void Editor::mnuSelectObject_Click(int) {}
void Editor::mnuPopupHelp_Click(int) {}
void Editor::mnuDebug2_Click() {}  // does nothing
void Editor::BoxTab_Click(int) {}
void Editor::butBoxHelp_Click() {}
void Editor::butObjVisibility_Click() {}
void Editor::butRename_Click() {}
void Editor::butMaxV_Click(int) {}  // the buttons stay disabled
void Editor::chkSelGroup_Click() {}
void Editor::V_MouseDown(int, QMouseEvent*) {}
void Editor::V_MouseMove(int, QMouseEvent*) {}
void Editor::V_MouseUp(int, QMouseEvent*) {}

}  // namespace uvo
