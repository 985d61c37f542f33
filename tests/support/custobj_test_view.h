// The tests' view of the shape editor: its zoom, chosen corner and drag, and
// its controls by the names the dialog's design gives them, all of which the
// dialog keeps private. A test reaches them only here, as test::View(w).txtPx[0];
// each member refers to the dialog's own. Header only: only the GUI tests link
// the windows.
#pragma once

#include "dialogs/frmcustobj.h"

namespace uvo::test {

class ShapeEditorView {
    frmCustObj& w_;

public:
    explicit ShapeEditorView(frmCustObj& w) : w_(w) {}

    // The form-level values.
    decltype(frmCustObj::CustZoom)& CustZoom = w_.CustZoom;
    decltype(frmCustObj::SelPoint)& SelPoint = w_.SelPoint;
    decltype(frmCustObj::PointDragging)& PointDragging = w_.PointDragging;

    // The controls.
    decltype(frmCustObj::V)& V = w_.V;
    decltype(frmCustObj::scrZoom)& scrZoom = w_.scrZoom;
    decltype(frmCustObj::labMousePos)& labMousePos = w_.labMousePos;
    decltype(frmCustObj::TabStrip1)& TabStrip1 = w_.TabStrip1;
    decltype(frmCustObj::butOK)& butOK = w_.butOK;
    decltype(frmCustObj::butCancel)& butCancel = w_.butCancel;
    decltype(frmCustObj::labPNumberDesc)& labPNumberDesc = w_.labPNumberDesc;
    decltype(frmCustObj::labPNumber)& labPNumber = w_.labPNumber;
    decltype(frmCustObj::sldPoints)& sldPoints = w_.sldPoints;
    decltype(frmCustObj::labHeight)& labHeight = w_.labHeight;
    decltype(frmCustObj::txtHeight)& txtHeight = w_.txtHeight;
    decltype(frmCustObj::scrHeight)& scrHeight = w_.scrHeight;
    decltype(frmCustObj::optTopBase)& optTopBase = w_.optTopBase;
    decltype(frmCustObj::labPoint)& labPoint = w_.labPoint;
    decltype(frmCustObj::txtPx)& txtPx = w_.txtPx;
    decltype(frmCustObj::txtPy)& txtPy = w_.txtPy;
    decltype(frmCustObj::scrPx)& scrPx = w_.scrPx;
    decltype(frmCustObj::scrPy)& scrPy = w_.scrPy;
    decltype(frmCustObj::butCopyBT)& butCopyBT = w_.butCopyBT;
    decltype(frmCustObj::butMoveAll)& butMoveAll = w_.butMoveAll;
};

inline ShapeEditorView View(frmCustObj& w) { return ShapeEditorView(w); }
inline ShapeEditorView View(frmCustObj* w) { return ShapeEditorView(*w); }

}  // namespace uvo::test
