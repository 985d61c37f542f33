// The fixtures' way into the document: the edit scope of the program's own
// commands. `test::Setup(st).scene().Objects[1].X = 5;` lays out the state a
// test starts from in one statement, as a file read would have left it: the
// scope names no change, so it neither marks the project nor tells the
// listeners (what a test then does goes through the commands, which do). A
// scope kept in a variable (`auto e = test::Setup(st);`) ends with its
// block. The file operations give the document a file and clear or set the
// mark as New, Open and Save do.
#pragma once

#include "model/appstate.h"
#include "model/projectfile.h"

namespace uvo::test {

// The scene, the header and the selection of the starting state.
inline Document::Edit Setup(AppState& st) { return st.doc.edit(); }
inline Document::Edit Choose(AppState& st) { return st.doc.edit(); }

// The document as after a save to `file`: unmodified.
inline void SetUnmodified(AppState& st)
{
    auto e = st.doc.edit();
    e.setUnmodified();
}

inline void SetModified(AppState& st)
{
    auto e = st.doc.edit(Change::Values);
}

inline void SetFile(AppState& st, const QString& file)
{
    auto e = st.doc.edit();
    e.setFile(file);
}

// The result of OpenProjectFile as the tables name it: "ok", "import", "error".
inline QString ResultName(OpenResult r)
{
    return r == OpenResult::Read ? QStringLiteral("ok") : r == OpenResult::Import ? QStringLiteral("import")
                                                                                   : QStringLiteral("error");
}

}  // namespace uvo::test
