// The tests' view of the copy-texture dialog: its controls by the names the
// dialog's design gives them, which the dialog keeps private. A test reaches
// them only here, as test::View(c).lstTextur; each member refers to the
// dialog's own. Header only: only the GUI tests link the windows.
#pragma once

#include "texture/frmtexcopy.h"

namespace uvo::test {

class TextureCopyView {
    frmTexCopy& w_;

public:
    explicit TextureCopyView(frmTexCopy& w) : w_(w) {}

    decltype(frmTexCopy::Label)& Label = w_.Label;
    decltype(frmTexCopy::cmbObject)& cmbObject = w_.cmbObject;
    decltype(frmTexCopy::lstTextur)& lstTextur = w_.lstTextur;
    decltype(frmTexCopy::txtTextur)& txtTextur = w_.txtTextur;
    decltype(frmTexCopy::butCancel)& butCancel = w_.butCancel;
    decltype(frmTexCopy::butOK)& butOK = w_.butOK;
};

inline TextureCopyView View(frmTexCopy& w) { return TextureCopyView(w); }

}  // namespace uvo::test
