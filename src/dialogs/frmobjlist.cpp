#include "frmobjlist.h"

#include "dialoglayout.h"

#include "platform/shellhelpers.h"
#include "widgets/accessible.h"
#include "widgets/fitting.h"
#include "widgets/twips.h"
#include "windowrules/objectorder.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace uvo {

void ShowObjectList(AppState& st, QWidget* owner)
{
    // The moves of the dialog are one change: the main window follows at the close.
    auto e = st.doc.edit();
    auto* w = new frmObjList(st, owner);
    w->ListFill();
    ShowAndUnload(w);
}

frmObjList::frmObjList(AppState& st, QWidget* owner)
    : FormDialog(owner, kToolDialog),
      st_(st)
{
    setObjectName(QStringLiteral("frmObjList"));
    useDesignFont();
    setFixedDesignSize(6000, 4920);
    centreOnScreen();

    labInfo = new QLabel(this);
    labInfo->setWordWrap(true);
    labInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Across the window, its text off the window's edges.
    Twips::place(labInfo, 0, 0, 6015, 915);
    labInfo->resize(std::min(labInfo->width(), width()), labInfo->height());
    labInfo->setContentsMargins(fit::kLabelGap, 2, fit::kLabelGap, 0);
    lstOrder = new QListWidget(this);
    Twips::place(lstOrder, 0, 960, 2895, 3570);
    // The highlighted row is the selected one, however it was selected (a
    // click, the keys, a screen reader); the current row follows it.
    connect(lstOrder, &QListWidget::itemSelectionChanged, this, [this] {
        const int k = highlighted();
        if (k >= 0 && lstOrder->currentRow() != k) lstOrder->setCurrentRow(k);
        lstOrder_Click();
    });

    fraOrder = layout::Captioned(captions_, 591, new QGroupBox(this), 2940, 960, 3015, 795);
    butUp = layout::Captioned(captions_, 592, new QPushButton(fraOrder), 120, 300, 1335, 375);
    butDown = layout::Captioned(captions_, 593, new QPushButton(fraOrder), 1560, 300, 1335, 375);
    fraObjInfo = layout::Captioned(captions_, 594, new QGroupBox(this), 2940, 1800, 3015, 2715);
    ObjInfoList = new QListWidget(fraObjInfo);
    ObjInfoList->setFocusPolicy(Qt::NoFocus);
    Twips::place(ObjInfoList, 60, 240, 2895, 2400);
    butHelp = layout::Captioned(captions_, 576, new QPushButton(this), 0, 4560, 1275, 315);
    butClose = layout::Captioned(captions_, 595, new QPushButton(this), 4680, 4560, 1275, 315);
    for (QPushButton* b : {butUp, butDown, butHelp}) b->setAutoDefault(false);
    butClose->setDefault(true);
    connect(butUp, &QPushButton::clicked, this, [this] { butUp_Click(); });
    connect(butDown, &QPushButton::clicked, this, [this] { butDown_Click(); });
    connect(butHelp, &QPushButton::clicked, this, [this] { butHelp_Click(); });
    connect(butClose, &QPushButton::clicked, this, [this] { butClose_Click(); });

    captions_.tag(this, 590);
    Language();
    labInfo->setText(st_.text(530));
    // A text taller than its design box moves everything below it down.
    fit::WrapTall(labInfo);
    fit::KeepBelow({{labInfo}, {lstOrder, fraOrder, fraObjInfo}, {butHelp, butClose}});
    fit::HoldContents(this);
}

void frmObjList::Language()
{
    captions_.apply(st_.LanguageOffset);
    setWindowTitle(st_.text(590));
    SetToolTipName(lstOrder, st_.text(2802));
    SetToolTipName(ObjInfoList, st_.text(594));
}

void frmObjList::ListFill()
{
    lstOrder->clear();
    lstOrder->addItems(ObjectOrderNames(st_));
}

int frmObjList::highlighted() const
{
    const QList<QListWidgetItem*> items = lstOrder->selectedItems();
    return items.isEmpty() ? -1 : lstOrder->row(items.first());
}

void frmObjList::lstOrder_Click()
{
    const int k = highlighted();
    // Without a highlighted row the info list and both buttons keep their last state.
    if (k < 0) return;
    ObjInfoList->clear();
    ObjInfoList->addItems(ObjectInfoRows(st_, k));
    // With five rows, row 0 leaves just Down enabled and row 4 just Up; a single row disables
    // both.
    butUp->setEnabled(k != 0);
    butDown->setEnabled(k != lstOrder->count() - 1);
}

void frmObjList::moveHighlighted(int by)
{
    const int k = highlighted();
    if (k < 0) return;
    // The new row is kept across the refill, which drops the highlight. Making it current selects
    // it again, and lstOrder_Click then updates the info and the buttons for the new place.
    const int to = MoveObjectInOrder(st_, k, by);
    ListFill();
    lstOrder->setCurrentRow(to);
}

void frmObjList::butUp_Click() { moveHighlighted(-1); }
void frmObjList::butDown_Click() { moveHighlighted(+1); }
void frmObjList::butHelp_Click() { ShowHelpPage(st_, QStringLiteral("objlist.htm")); }

// Close, the close box and Esc alike: the main window takes the new order
// over, so that it never shows a stale one.
void frmObjList::butClose_Click()
{
    hide();
    // Close, Esc and the close event can follow one another on the same dialog; the flag keeps the
    // hand-over to a single run.
    if (closed_) return;
    closed_ = true;
    // The row is -1 when nothing is highlighted.
    ObjectOrderClosed(st_, highlighted());
}

void frmObjList::reject() { butClose_Click(); }

void frmObjList::closeEvent(QCloseEvent* e)
{
    butClose_Click();
    FormDialog::closeEvent(e);
}

}  // namespace uvo
