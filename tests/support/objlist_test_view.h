// The tests' view of the object order list: its controls by the names the
// list's design gives them, which the list keeps private. A test reaches them
// only here, as test::View(w).butUp; each member refers to the list's own.
// Header only: only the GUI tests link the windows.
#pragma once

#include "dialogs/frmobjlist.h"

namespace uvo::test {

class ObjectOrderView {
    frmObjList& w_;

public:
    explicit ObjectOrderView(frmObjList& w) : w_(w) {}

    decltype(frmObjList::labInfo)& labInfo = w_.labInfo;
    decltype(frmObjList::lstOrder)& lstOrder = w_.lstOrder;
    decltype(frmObjList::butUp)& butUp = w_.butUp;
    decltype(frmObjList::butDown)& butDown = w_.butDown;
    decltype(frmObjList::ObjInfoList)& ObjInfoList = w_.ObjInfoList;
    decltype(frmObjList::butClose)& butClose = w_.butClose;
};

inline ObjectOrderView View(frmObjList& w) { return ObjectOrderView(w); }
inline ObjectOrderView View(frmObjList* w) { return ObjectOrderView(*w); }

}  // namespace uvo::test
