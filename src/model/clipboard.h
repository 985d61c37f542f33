// The editor's own object clipboard, and the duplicate commands.
#pragma once

#include "appstate.h"

#include <QString>

namespace uvo {

struct ClipboardState {
    ObjectRecord ClipObject;   // empty (not in use) until the first copy
    CustomShape ClipShape;
    ObjectRecord DupObject;    // work copies of a single duplicate
    CustomShape DupShape;
};

// The program-wide clipboard (lasts for the run).
ClipboardState& ProgramClipboard();

void CopyObject(AppState& st, int index);
void PasteObject(AppState& st);
void DuplicateObjectOrGroup(AppState& st, int index, bool asGroup);
QString MakeUniqueObjectName(const AppState& st, const QString& name);

// The same on an explicit clipboard (tests).
void CopyObject(AppState& st, ClipboardState& clip, int index);
void PasteObject(AppState& st, ClipboardState& clip);
void DuplicateObjectOrGroup(AppState& st, ClipboardState& clip, int index, bool asGroup);

}  // namespace uvo
