// The small helpers that the dialogs and the main window share for the
// desktop: opening a help page, handing a file or address to its default
// program, the folder chooser and the message of a number out of its range.
// The desktop itself is reached through UiServices (openUrl, chooseFolder).
#pragma once

#include <QString>

namespace uvo {

struct ProgramContext;

// Opens a page of the help folder below the program folder (a name such as
// "prjsettings.htm"). Only an existing .htm/.html file inside the help folder
// is opened; anything else is reported as a missing page (texts 519, 538, 539).
void ShowHelpPage(ProgramContext& st, const QString& page);

// Hands a full path or an address (http, https, mailto) to the desktop, which
// opens it with its default program; a refusal shows the link opener's message.
// Other kinds of address are refused the same way.
void OpenLink(ProgramContext& st, const QString& fileOrAddress);

// The desktop's folder chooser with `title` above it. The chosen folder's full
// path without a trailing "/" (the root keeps it), "" when cancelled.
QString BrowseForFolder(ProgramContext& st, const QString& title);

// "" when `value` is a number (in the user's locale) within minimum..maximum,
// else text 587 with the name and the two limits in their plain form.
QString RangeMessage(const ProgramContext& st, const QString& value, float minimum, float maximum,
                     const QString& name);

// The fixed text of a link the desktop would not open.
QString LinkFailureText();

}  // namespace uvo
