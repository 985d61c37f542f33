// The main window's handlers that open the editor's dialogs: the project
// settings, options, object order, texture report and about windows. Each is
// wired to its control already; its body opens its dialog.
#include "editor.h"

#include "dialogs/frmabout.h"
#include "dialogs/frmobjlist.h"
#include "dialogs/frmoptions.h"
#include "dialogs/frmreport.h"

namespace uvo {

// Project menu
void Editor::mnuFileInfo_Click() { showFileProperties(4); }
void Editor::mnuScale_Click() { showFileProperties(1); }
void Editor::mnuMacroOptions_Click() { showFileProperties(3); }
void Editor::mnuObjOrder_Click() { ShowObjectList(st_, this); }
void Editor::mnuOptions_Click() { ShowOptions(st_, this); }
void Editor::showTextureReport(const QString& list) { ShowReport(st_, this, list); }

// View menu
void Editor::mnuBackGroundBMP_Click() { showFileProperties(2); }

// Help menu
void Editor::mnuAbout_Click() { ShowAbout(st_, this); }

}  // namespace uvo
