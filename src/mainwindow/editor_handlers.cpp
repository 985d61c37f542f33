// The main window's handlers whose dialogs come with the dialogs' own work:
// the project settings, options, object order, texture report and about
// windows. Until a dialog is there its command beeps; each is wired to its
// control already and its one line goes into its body here.
#include "editor.h"

namespace uvo {

// Project menu
void Editor::mnuFileInfo_Click() { st_.uiRef().beep(); }      // project settings, file information
void Editor::mnuScale_Click() { st_.uiRef().beep(); }         // project settings, scale
void Editor::mnuMacroOptions_Click() { st_.uiRef().beep(); }  // project settings, macro settings
void Editor::mnuObjOrder_Click() { st_.uiRef().beep(); }      // the object order list
void Editor::mnuOptions_Click() { st_.uiRef().beep(); }       // the options dialog
void Editor::showTextureReport(const QString&) { st_.uiRef().beep(); }  // the texture report window

// View menu
void Editor::mnuBackGroundBMP_Click() { st_.uiRef().beep(); }  // project settings, background image

// Help menu
void Editor::mnuAbout_Click() { st_.uiRef().beep(); }  // the about box

}  // namespace uvo
