// The tests' view of the project settings dialog: the background picture of
// the opening and its controls by the names the dialog's design gives them,
// all of which the dialog keeps private. A test reaches them only here, as
// test::View(w).txtFileInfo[0]; each member refers to the dialog's own.
// Header only: only the GUI tests link the windows.
#pragma once

#include "dialogs/frmfileprop.h"

namespace uvo::test {

// Gives GUI tests direct access to the private state of a project settings dialog. View wraps an
// open dialog, and building the wrapper binds each public reference to the dialog member of the
// same name, so reads and writes act on the live dialog. Naming private members here compiles only
// because the dialog makes this class a friend, so its name and namespace must agree with that
// declaration. The wrapper owns nothing, and the dialog must outlive it and any reference taken
// from it.
class ProjectSettingsView {
    // Must stay the first member: members are initialised in the order of declaration, and all the
    // references below are bound through this one.
    frmFileProp& w_;

public:
    explicit ProjectSettingsView(frmFileProp& w) : w_(w) {}

    // The form-level value.
    decltype(frmFileProp::tmpBackGroundImageFileName)& tmpBackGroundImageFileName = w_.tmpBackGroundImageFileName;

    // The controls.
    decltype(frmFileProp::TabStrip1)& TabStrip1 = w_.TabStrip1;
    decltype(frmFileProp::butHelp)& butHelp = w_.butHelp;
    decltype(frmFileProp::butOK)& butOK = w_.butOK;
    decltype(frmFileProp::butCancel)& butCancel = w_.butCancel;
    decltype(frmFileProp::fraOptions)& fraOptions = w_.fraOptions;
    decltype(frmFileProp::fraBgImage)& fraBgImage = w_.fraBgImage;
    decltype(frmFileProp::fraSCM)& fraSCM = w_.fraSCM;
    decltype(frmFileProp::fraFileInfo)& fraFileInfo = w_.fraFileInfo;
    // Taking the type with decltype lets a control change its type in the dialog without an edit
    // here, while a renamed or removed one stops the build.
    decltype(frmFileProp::optScale)& optScale = w_.optScale;
    decltype(frmFileProp::fraFixedScale)& fraFixedScale = w_.fraFixedScale;
    decltype(frmFileProp::labScale)& labScale = w_.labScale;
    decltype(frmFileProp::imgScale)& imgScale = w_.imgScale;
    decltype(frmFileProp::sldScale)& sldScale = w_.sldScale;
    decltype(frmFileProp::fraNormalScale)& fraNormalScale = w_.fraNormalScale;
    decltype(frmFileProp::labNormalScale)& labNormalScale = w_.labNormalScale;
    decltype(frmFileProp::txtNormalScale)& txtNormalScale = w_.txtNormalScale;
    decltype(frmFileProp::labScaleHint)& labScaleHint = w_.labScaleHint;
    decltype(frmFileProp::Image1)& Image1 = w_.Image1;
    decltype(frmFileProp::chkBackGroundShow)& chkBackGroundShow = w_.chkBackGroundShow;
    decltype(frmFileProp::butBackGroundLoad)& butBackGroundLoad = w_.butBackGroundLoad;
    decltype(frmFileProp::labBGX)& labBGX = w_.labBGX;
    decltype(frmFileProp::txtBGX)& txtBGX = w_.txtBGX;
    decltype(frmFileProp::labBGY)& labBGY = w_.labBGY;
    decltype(frmFileProp::txtBGY)& txtBGY = w_.txtBGY;
    decltype(frmFileProp::labBGWidth)& labBGWidth = w_.labBGWidth;
    decltype(frmFileProp::txtBGWidth)& txtBGWidth = w_.txtBGWidth;
    decltype(frmFileProp::labBGView)& labBGView = w_.labBGView;
    decltype(frmFileProp::optBgVindex)& optBgVindex = w_.optBgVindex;
    decltype(frmFileProp::labBGFileName)& labBGFileName = w_.labBGFileName;
    decltype(frmFileProp::ImgPreview)& ImgPreview = w_.ImgPreview;
    decltype(frmFileProp::butAssistant)& butAssistant = w_.butAssistant;
    decltype(frmFileProp::chkfs2k)& chkfs2k = w_.chkfs2k;
    decltype(frmFileProp::chkNoShadows)& chkNoShadows = w_.chkNoShadows;
    decltype(frmFileProp::labFS2kInfo)& labFS2kInfo = w_.labFS2kInfo;
    decltype(frmFileProp::labSCM0)& labSCM0 = w_.labSCM0;
    decltype(frmFileProp::labType)& labType = w_.labType;
    decltype(frmFileProp::txtscmType)& txtscmType = w_.txtscmType;
    decltype(frmFileProp::labFileInfo)& labFileInfo = w_.labFileInfo;
    // Keeps the dialog's own container type, so it is indexed directly and the index must be
    // within its bounds.
    decltype(frmFileProp::txtFileInfo)& txtFileInfo = w_.txtFileInfo;
    decltype(frmFileProp::butPath3)& butPath3 = w_.butPath3;
    decltype(frmFileProp::butFileInfo)& butFileInfo = w_.butFileInfo;
};

// The returned view may be a temporary: a reference picked from it refers to the dialog and
// remains usable after the statement.
inline ProjectSettingsView View(frmFileProp& w) { return ProjectSettingsView(w); }
// The pointer is dereferenced at once, so it must not be null.
inline ProjectSettingsView View(frmFileProp* w) { return ProjectSettingsView(*w); }

}  // namespace uvo::test
