// What project files and macros can store, where text enters the program:
// a name chosen for the project (a bitmap, a folder, a picture) whose
// characters Windows-1252 cannot hold is refused with a message naming them,
// and a typed box that dropped such characters (StorableText) says so.
#pragma once

#include <QString>

namespace uvo {

struct ProgramContext;

// True when every character of `name` can be stored; otherwise the message
// that refuses it, naming those characters, was shown (text 2921).
bool StorableName(ProgramContext& st, const QString& name);

// The message that a typed text lost characters that cannot be stored
// (text 2920, naming them); nothing when `dropped` is empty.
void ReportDroppedCharacters(ProgramContext& st, const QString& dropped);

}  // namespace uvo
