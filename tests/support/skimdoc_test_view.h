// The tests' view of the help finder's window: its message box and its clock,
// which a test replaces, and its controls by the names the window's design
// gives them, all of which the window keeps private. A test reaches them only
// here, as test::View(w).lstResult; each member refers to the window's own.
// Header only: the help finder's tests and its benchmark include it.
#pragma once

#include "skimdoc/form1.h"

namespace uvo::skimdoc::test {

class Form1View {
    Form1& w_;

public:
    explicit Form1View(Form1& w) : w_(w) {}

    // What a test replaces.
    decltype(Form1::messageBox)& messageBox = w_.messageBox;
    decltype(Form1::clock)& clock = w_.clock;

    // The controls.
    decltype(Form1::txtSearch)& txtSearch = w_.txtSearch;
    decltype(Form1::butSearch)& butSearch = w_.butSearch;
    decltype(Form1::lstResult)& lstResult = w_.lstResult;
    decltype(Form1::labSearch)& labSearch = w_.labSearch;
};

inline Form1View View(Form1& w) { return Form1View(w); }
inline Form1View View(Form1* w) { return Form1View(*w); }

}  // namespace uvo::skimdoc::test
