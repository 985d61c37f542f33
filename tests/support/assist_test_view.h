// The tests' view of the macro assistant window: its controls by the names
// the window's design gives them, which the window keeps private. A test
// reaches them only here, as test::View(w).lstMessages; each member refers to
// the window's own. Header only: only the GUI tests link the windows.
#pragma once

#include "dialogs/frmassist.h"

namespace uvo::test {

class AssistantView {
    frmAssist& w_;

public:
    explicit AssistantView(frmAssist& w) : w_(w) {}

    decltype(frmAssist::cmbVersion)& cmbVersion = w_.cmbVersion;
    decltype(frmAssist::lstMessages)& lstMessages = w_.lstMessages;
    decltype(frmAssist::labMacro)& labMacro = w_.labMacro;
    decltype(frmAssist::optDoIt)& optDoIt = w_.optDoIt;
    decltype(frmAssist::butClose)& butClose = w_.butClose;
};

inline AssistantView View(frmAssist& w) { return AssistantView(w); }

}  // namespace uvo::test
