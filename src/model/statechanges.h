// The notification of the program state beside the document: the recent
// files, the last macro, the lamp table, the macro assistant's list and the
// start-up's project. The core changes that state and says what changed
// (`st.stateChanges.notify(StateChange::RecentFiles)`); its listeners, the
// main window and a test's recorder, read the state again and show it. Like
// the document's notification (document.h), it orders no redraw: each
// listener decides what it shows.
#pragma once

#include "listeners.h"

#include <QFlags>

namespace uvo {

// What changed.
enum class StateChange : unsigned {
    None = 0,
    RecentFiles = 1u << 0,        // the tags of the recent files (the File menu's recent items)
    LastMacro = 1u << 1,          // the macro last written (the File menu's item that opens it)
    LampTable = 1u << 2,          // the lamp animations were read (the Edit panel's lamp box)
    AssistantList = 1u << 3,      // the assistant's list was built again: its entries, the chosen one, the version
    AssistantEntry = 1u << 6,     // the assistant's chosen entry or version, the list itself kept
    AssistantFindings = 1u << 4,  // the checks after an export found something the designer should look at
    StartProject = 1u << 5,       // the start-up's project (new, or named on the command line) is ready to work on
};
Q_DECLARE_FLAGS(StateChanges, StateChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(StateChanges)

using StateListeners = Listeners<StateChanges>;

}  // namespace uvo
