// The tests' view of the colour palette dialog: its controls by the names the
// dialog's design gives them, which the dialog keeps private. A test reaches
// them only here, as test::View(w).swatch; each member refers to the dialog's
// own. Header only: only the GUI tests link the windows.
#pragma once

#include "dialogs/frmpalette.h"

namespace uvo::test {

class PaletteDialogView {
    frmPalette& w_;

public:
    explicit PaletteDialogView(frmPalette& w) : w_(w) {}

    decltype(frmPalette::fraColor)& fraColor = w_.fraColor;
    decltype(frmPalette::scrColor)& scrColor = w_.scrColor;
    decltype(frmPalette::txtColor)& txtColor = w_.txtColor;
    decltype(frmPalette::labColor)& labColor = w_.labColor;
    decltype(frmPalette::shpColor)& shpColor = w_.shpColor;
    decltype(frmPalette::swatch)& swatch = w_.swatch;
    decltype(frmPalette::fraPalette)& fraPalette = w_.fraPalette;
    decltype(frmPalette::labPal)& labPal = w_.labPal;
    decltype(frmPalette::labHinweis)& labHinweis = w_.labHinweis;
    decltype(frmPalette::butOK)& butOK = w_.butOK;
    decltype(frmPalette::butCancel)& butCancel = w_.butCancel;
    decltype(frmPalette::drag)& drag = w_.drag;
};

inline PaletteDialogView View(frmPalette& w) { return PaletteDialogView(w); }

}  // namespace uvo::test
