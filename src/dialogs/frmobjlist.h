// The object order list: the objects in the order of their slots, one of
// which moves up or down at a time, with its custom outline. Its closing, by
// Close or by the close box, hands the new order to the main window (list,
// selection, views). Its rules are in windowrules/objectorder.h. Its
// controls are its own; a GUI test reaches them through the tests' view of
// the list (tests/support/objlist_test_view.h).
#pragma once

#include "model/appstate.h"
#include "widgets/captions.h"
#include "widgets/formdialog.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace uvo {

namespace test {
class ObjectOrderView;
}

// Makes the list, fills it and shows it modally (Project > Object list).
void ShowObjectList(AppState& st, QWidget* owner);

class frmObjList : public FormDialog {
    Q_OBJECT
public:
    frmObjList(AppState& st, QWidget* owner);
    AppState& state() const { return st_; }

    // The names of the objects in slot order.
    void ListFill();
    void Language();

    // ---- handlers ----
    void lstOrder_Click();
    void butUp_Click();
    void butDown_Click();
    void butHelp_Click();
    void butClose_Click();

protected:
    void closeEvent(QCloseEvent* e) override;  // the close box acts as Close
    void reject() override;                    // so does Esc

private:
    friend class test::ObjectOrderView;

    // ---- controls ----
    QLabel* labInfo = nullptr;
    QListWidget* lstOrder = nullptr;
    QGroupBox* fraOrder = nullptr;
    QPushButton* butUp = nullptr;
    QPushButton* butDown = nullptr;
    QGroupBox* fraObjInfo = nullptr;
    QListWidget* ObjInfoList = nullptr;
    QPushButton* butHelp = nullptr;
    QPushButton* butClose = nullptr;

    // The highlighted (selected) row; -1 when none.
    int highlighted() const;
    void moveHighlighted(int by);

    AppState& st_;
    CaptionTags captions_;
    bool closed_ = false;
};

}  // namespace uvo
