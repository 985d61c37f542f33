// The main window's side of the macro assistant.
#include "dialogs/frmassist.h"
#include "editor.h"
#include "export/assistant.h"

namespace uvo {

void Editor::butMacroAssist_Click()
{
    RunAssistantChecks(st_, QStringLiteral("macro"), true);
    focusV0();
}

void Editor::assistantUpdate(bool rebuilt, bool show)
{
    UiServices::assistantUpdate(rebuilt, show);
    frmAssist::of(st_, this).assistantUpdate(rebuilt, show);
}

}  // namespace uvo
