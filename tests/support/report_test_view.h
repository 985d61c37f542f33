// The tests' view of the report window: its controls by the names the
// window's design gives them, which the window keeps private. A test reaches
// them only here, as test::View(w).butSave; each member refers to the
// window's own. Header only: only the GUI tests link the windows.
#pragma once

#include "dialogs/frmreport.h"

namespace uvo::test {

class ReportWindowView {
    frmReport& w_;

public:
    explicit ReportWindowView(frmReport& w) : w_(w) {}

    decltype(frmReport::fraReport)& fraReport = w_.fraReport;
    decltype(frmReport::txtReport)& txtReport = w_.txtReport;
    decltype(frmReport::butSave)& butSave = w_.butSave;
    decltype(frmReport::chkFileInfos)& chkFileInfos = w_.chkFileInfos;
    decltype(frmReport::butClose)& butClose = w_.butClose;
};

inline ReportWindowView View(frmReport& w) { return ReportWindowView(w); }
inline ReportWindowView View(frmReport* w) { return ReportWindowView(*w); }

}  // namespace uvo::test
