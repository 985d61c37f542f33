// The tests' view of the splash window: its labels by the names the window's
// design gives them, which the window keeps private. A test reaches them only
// here, as test::View(s).labInfo; each member refers to the window's own.
// Header only: only the GUI tests link the windows.
#pragma once

#include "dialogs/frmstart.h"

namespace uvo::test {

class StartWindowView {
    frmStart& w_;

public:
    explicit StartWindowView(frmStart& w) : w_(w) {}

    decltype(frmStart::labInfo)& labInfo = w_.labInfo;
};

inline StartWindowView View(frmStart& w) { return StartWindowView(w); }
inline StartWindowView View(frmStart* w) { return StartWindowView(*w); }

}  // namespace uvo::test
