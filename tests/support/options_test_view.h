// The tests' view of the options dialog: its controls by the names the
// dialog's design gives them, which the dialog keeps private. A test reaches
// them only here, as test::View(w).txtPath[0]; each member refers to the
// dialog's own. Header only: only the GUI tests link the windows.
#pragma once

#include "dialogs/frmoptions.h"

namespace uvo::test {

class OptionsDialogView {
    frmOptions& w_;

public:
    explicit OptionsDialogView(frmOptions& w) : w_(w) {}

    decltype(frmOptions::tbsOptions)& tbsOptions = w_.tbsOptions;
    decltype(frmOptions::butOK)& butOK = w_.butOK;
    decltype(frmOptions::butCancel)& butCancel = w_.butCancel;
    decltype(frmOptions::fraGeneral)& fraGeneral = w_.fraGeneral;
    decltype(frmOptions::fraPaths)& fraPaths = w_.fraPaths;
    decltype(frmOptions::labPath)& labPath = w_.labPath;
    decltype(frmOptions::txtPath)& txtPath = w_.txtPath;
    decltype(frmOptions::butPath)& butPath = w_.butPath;
    decltype(frmOptions::optGenLang)& optGenLang = w_.optGenLang;
    decltype(frmOptions::labLangDesc)& labLangDesc = w_.labLangDesc;
    decltype(frmOptions::butSpecialOptions)& butSpecialOptions = w_.butSpecialOptions;
    decltype(frmOptions::Label2)& Label2 = w_.Label2;
    decltype(frmOptions::txtCredits)& txtCredits = w_.txtCredits;
    decltype(frmOptions::fraSpecialOptions)& fraSpecialOptions = w_.fraSpecialOptions;
    decltype(frmOptions::imgSpecialOptions)& imgSpecialOptions = w_.imgSpecialOptions;
    decltype(frmOptions::labSpecialOptions)& labSpecialOptions = w_.labSpecialOptions;
    decltype(frmOptions::cmbSpecialOptions1)& cmbSpecialOptions1 = w_.cmbSpecialOptions1;
    decltype(frmOptions::chkSpecialOptions)& chkSpecialOptions = w_.chkSpecialOptions;
    decltype(frmOptions::butSpecialOptionsBack)& butSpecialOptionsBack = w_.butSpecialOptionsBack;
};

inline OptionsDialogView View(frmOptions& w) { return OptionsDialogView(w); }
inline OptionsDialogView View(frmOptions* w) { return OptionsDialogView(*w); }

}  // namespace uvo::test
