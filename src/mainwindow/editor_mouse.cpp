// The mouse in the three views: picking, the drag of the selected object in
// the top view with its drop marker, the mouse-position label, the hover
// hint, and the views' popup with its group items and pick list. The rules
// are the core's (windowrules/viewmouse.h, windowrules/objcommands.h).
#include "editor.h"

#include "editor_controls.h"

#include "platform/texts.h"
#include "windowrules/objcommands.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace uvo {

namespace {

int ButtonBit(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
    }
}

int ButtonBits(Qt::MouseButtons bs)
{
    int bits = 0;
    if (bs & Qt::LeftButton) bits |= kLeftButton;
    if (bs & Qt::RightButton) bits |= kRightButton;
    if (bs & Qt::MiddleButton) bits |= kMiddleButton;
    return bits;
}

}  // namespace

void Editor::V_MouseDown(int view, QMouseEvent* e)
{
    EditorControls& c = *c_;
    const QPointF at = e->position();
    const MouseDownResult r = ViewMouseDown(st_, drag_, view, ButtonBit(e->button()), at.x(), at.y());
    if (r.kind != MouseDownResult::Kind::Popup) return;
    for (QAction* a : c.mnuSelectObject) a->setVisible(false);
    for (int slot : r.pickSlots) {
        QAction* a = c.mnuSelectObject[size_t(slot)];
        a->setText(MenuCaptionText(PickItemCaption(st_, slot)));
        a->setVisible(true);
    }
    c.mnuPopupA->exec(e->globalPosition().toPoint());
}

void Editor::V_MouseMove(int view, QMouseEvent* e)
{
    EditorControls& c = *c_;
    const QPointF at = e->position();
    const MouseMoveResult r =
        ViewMouseMove(st_, drag_, view, ButtonBits(e->buttons()), at.x(), at.y(), c.labMousePos->text());
    if (r.setMousePos) c.labMousePos->setText(r.mousePos);
    if (r.showMarker) {
        QLabel* m = c.shpVDrag2;
        m->move(int(r.markerCentre.x() - m->width() / 2.0), int(r.markerCentre.y() - m->height() / 2.0));
        m->show();
    }
    if (statusText() != r.hint) setStatusText(r.hint);
}

void Editor::V_MouseUp(int view, QMouseEvent* e)
{
    const QPointF at = e->position();
    const MouseUpResult r = ViewMouseUp(st_, drag_, view, ButtonBit(e->button()), at.x(), at.y());
    if (r == MouseUpResult::Ignored) return;
    // A short click moved nothing: the views are drawn again all the same.
    if (r == MouseUpResult::ShortClick) redraw();
    c_->shpVDrag2->hide();
}

// The popup opens: which group items it offers.
void Editor::mnuPopupA_Click()
{
    EditorControls& c = *c_;
    const PopupGroupItems p = PreparePopup(st_);
    QAction* remove = qobject_cast<QAction*>(item(QStringLiteral("mnuGroupRemove")));
    QAction* disintegrate = qobject_cast<QAction*>(item(QStringLiteral("mnuGroupDisintegrate")));
    if (!p.objectSelected) {
        c.mnuGroupAdd->setEnabled(false);
        remove->setEnabled(false);
        return;
    }
    c.mnuGroupAdd->setEnabled(p.addEnabled);
    remove->setEnabled(p.removeEnabled);
    disintegrate->setEnabled(p.disintegrateEnabled);
    for (int g = 0; g < kGroupMenuItems; ++g) {
        QAction* a = c.mnuGroupList[size_t(g)];
        a->setVisible(p.groupShown[size_t(g)]);
        if (p.groupShown[size_t(g)]) a->setText(MenuCaptionText(st_.doc.scene().Groups[size_t(g)].GroupName));
    }
}

void Editor::mnuSelectObject_Click(int index)
{
    focusV0();
    PickItemChosen(st_, index);
}

void Editor::mnuDebug2_Click() {}  // the hidden debug item does nothing

}  // namespace uvo
