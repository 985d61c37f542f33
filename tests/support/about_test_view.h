// The tests' view of the about box: its controls by the names the box's
// design gives them, which the box keeps private. A test reaches them only
// here, as test::View(w).Command1; each member refers to the box's own.
// Header only: only the GUI tests link the windows.
#pragma once

#include "dialogs/frmabout.h"

namespace uvo::test {

class AboutBoxView {
    frmAbout& w_;

public:
    explicit AboutBoxView(frmAbout& w) : w_(w) {}

    decltype(frmAbout::Image1)& Image1 = w_.Image1;
    decltype(frmAbout::labText)& labText = w_.labText;
    decltype(frmAbout::labVersion)& labVersion = w_.labVersion;
    decltype(frmAbout::labLink)& labLink = w_.labLink;
    decltype(frmAbout::Command1)& Command1 = w_.Command1;
};

inline AboutBoxView View(frmAbout& w) { return AboutBoxView(w); }

}  // namespace uvo::test
