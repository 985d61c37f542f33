/*
 * Tells the user about characters that cannot be stored: StorableName refuses a name before use,
 * ReportDroppedCharacters reports a loss that has already happened.
 */
#include "storable.h"

#include "fileio.h"
#include "programcontext.h"

namespace uvo {

namespace {
constexpr int kTextCharactersLeftOut = 2920;
constexpr int kTextNameRefused = 2921;
}  // namespace

bool StorableName(ProgramContext& st, const QString& name)
{
    const QString bad = Cp1252Unencodable(name);
    if (bad.isEmpty()) return true;
    // The two-argument arg fills both places in one pass, so a "%2" inside name stays as typed.
    st.uiRef().messageBox(st.text(kTextNameRefused).arg(name, CharacterList(bad)), MsgButtons::Ok,
                          MsgIcon::Warning);
    return false;
}

void ReportDroppedCharacters(ProgramContext& st, const QString& dropped)
{
    if (dropped.isEmpty()) return;
    st.uiRef().messageBox(st.text(kTextCharactersLeftOut).arg(CharacterList(dropped)), MsgButtons::Ok,
                          MsgIcon::Warning);
}

}  // namespace uvo
