// Zoom, the view scroll bars, the display switches of the View menu, the grid
// timer and the drawing; the object list, the object toolbar and the 3D preview.
#include "editor.h"

#include "editor_controls.h"
#include "keptlines.h"
#include "objectlist.h"
#include "preview3d.h"

#include "geometry/viewdescription.h"
#include "geometry/zoom.h"
#include "platform/convert.h"
#include "platform/scopedflag.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QMenu>

namespace uvo {

// ---- Zoom ----------------------------------------------------------------------

void Editor::Zoom(const QString& zFaktor) { applyZoom(ZoomStep(st_.view.ZoomFactor, zFaktor)); }

// Takes a factor directly, where the other form takes a step sign. In both, ZoomStep only computes
// the result and applyZoom carries it out.
void Editor::Zoom(double n) { applyZoom(ZoomStep(st_.view.ZoomFactor, true, n)); }

void Editor::applyZoom(const ZoomChange& z)
{
    ViewState& vw = st_.view;
    // A refused step changes neither the factor nor the picture; only the status line shows it.
    if (z.status == ZoomChange::Status::Refused) {
        setStatusText(QStringLiteral("---"));
        return;
    }
    if (z.status == ZoomChange::Status::Cleared) setStatusText(QString());
    vw.ZoomFactor = z.zoom;
    // The view offsets depend on the zoom factor, so they are reckoned again after it is stored
    // and before the redraw.
    ScrollbarAnpassen();
    if (vw.GridVisible) {
        setStatusText(st_.text(570));
        // The grids belong to the old factor and are dropped at once. Drawing new ones waits for
        // the timer, which each step starts afresh, so several quick steps cost one grid drawing.
        for (int i = 0; i < 3; ++i) clearGrid(i);
        timRaster_.stop();
        timRaster_.start();
    }
    redraw();
}

void Editor::ScrollbarAnpassen()
{
    // Each of the six handler calls would redraw on its own without the flag; the caller redraws
    // once instead.
    ScopedFlag updating(st_.guard.UpdatingControls);
    for (int i = 0; i < 3; ++i) {
        scrVh_Change(i);
        scrVv_Change(i);
    }
}

void Editor::ResetViewScroll()
{
    const EditorControls& c = *c_;
    {
        // The flag covers only the six bars, whose handlers then skip their redraw; one redraw
        // follows for all of them.
        ScopedFlag updating(st_.guard.UpdatingControls);
        for (ChangeOnSetScrollBar* b : {c.scrVh[0], c.scrVh[1], c.scrVh[2], c.scrVv[0], c.scrVv[1], c.scrVv[2]})
            b->setValue(0);
    }
    redraw();
}

// ---- the view scroll bars ----------------------------------------------------------

void Editor::scrVh_Change(int i)
{
    const EditorControls& c = *c_;
    try {
        const double z = st_.view.ZoomFactor;
        // The offset puts the bar's position in the middle of the view. For a view 400 wide at
        // zoom 2 with the bar at 30, it is -30 + 200 / 2 = 70. A result that does not convert to
        // 16 bits leaves the old offset.
        const double v = -c.scrVh[i]->value() + (c.V[i]->scaleWidth() / 2.0) / z;
        if (const auto r = ToInt16(v)) st_.view.ViewOffsetH[i] = *r;
        if (!st_.guard.UpdatingControls) redraw();
    } catch (...) {
        // The offset keeps its value.
    }
}

void Editor::scrVv_Change(int i)
{
    const EditorControls& c = *c_;
    try {
        // Only the top view is centred by half its height and turned round in sign; the two side
        // views take the bar's value as it is.
        if (i == 2) {
            const double z = st_.view.ZoomFactor;
            const double v = -c.scrVv[2]->value() + (c.V[2]->scaleHeight() / 2.0) / z;
            if (const auto r = ToInt16(v)) st_.view.ViewOffsetV[2] = *r;
        } else {
            st_.view.ViewOffsetV[i] = Int16(c.scrVv[i]->value());
        }
        if (!st_.guard.UpdatingControls) redraw();
    } catch (...) {
    }
}

// ---- grid timer and switches -----------------------------------------------------------

void Editor::timRaster_Timer()
{
    // Stopped first, so one wait leads to one drawing.
    timRaster_.stop();
    drawShownGrids();
    redraw();
}

void Editor::chkGrid_Click()
{
    const int v = c_->chkGrid->value();
    // The box is compared with 1 and 0 separately: any other value leaves the grid as it is and
    // only redraws.
    if (v == 1) {
        st_.view.GridVisible = true;
        drawShownGrids();
    } else if (v == 0) {
        st_.view.GridVisible = false;
        setStatusText(QString());
        for (int i = 0; i < 3; ++i) clearGrid(i);
    }
    redraw();
    focusV0();
}

void Editor::Check1_Click()
{
    const EditorControls& c = *c_;
    const int v = c.Check1->value();
    if (v == 1) st_.view.View3D = true;
    else if (v == 0) st_.view.View3D = false;
    // The side views lose their grids in 3D and get them back on leaving it; the grid of the top
    // view is not touched.
    if (st_.view.GridVisible) {
        if (st_.view.View3D) {
            clearGrid(0);
            clearGrid(1);
        } else {
            drawGrid(0);
            drawGrid(1);
        }
    }
    // In 3D the side views scroll equally far both ways: a minimum of -500 gives a maximum of 500.
    // Otherwise they end at 0.
    for (int i = 0; i < 2; ++i) c.scrVv[i]->setMax(st_.view.View3D ? -c.scrVv[i]->min() : 0);
    c.conV->setFocus();
    redraw();
}

void Editor::mnuView_Click()
{
    auto check = [this](const char* n, bool on) {
        // The entries are looked up by name when the menu opens; a name that yields no action is
        // passed over.
        if (auto* a = qobject_cast<QAction*>(item(QString::fromLatin1(n)))) a->setChecked(on);
    };
    const ViewState& vw = st_.view;
    check("mnuView3D", vw.View3D);
    check("mnuViewGrid", vw.GridVisible);
    check("mnuViewObjPoints", vw.ShowObjectCentres);
    check("mnuViewObjNames", vw.ShowObjectNames);
    check("mnuvMittelpunkt", vw.ShowOrigin);
    check("mnuLibrary", vw.LibraryVisible);
}

// The menu entry flips the check box and not the view state, so box and state cannot drift apart.
// The grid entry below does the same.
void Editor::mnuView3D_Click() { c_->Check1->setValue(c_->Check1->value() == 1 ? 0 : 1); }
void Editor::mnuViewGrid_Click() { c_->chkGrid->setValue(c_->chkGrid->value() == 1 ? 0 : 1); }

void Editor::mnuViewObjPoints_Click()
{
    st_.view.ShowObjectCentres = !st_.view.ShowObjectCentres;
    redraw();
}

void Editor::mnuViewObjNames_Click()
{
    st_.view.ShowObjectNames = !st_.view.ShowObjectNames;
    redraw();
}

void Editor::mnuvMittelpunkt_Click()
{
    st_.view.ShowOrigin = !st_.view.ShowOrigin;
    redraw();
}

void Editor::mnuZoom_Click(int index)
{
    if (index == 0) Zoom(QStringLiteral("+"));
    else if (index == 1) Zoom(QStringLiteral("-"));
    else if (index == 2) ResetViewScroll();
}

void Editor::mnuObjVisible_Click(int index)
{
    // Entries 0 to 2 give the selected object 0, 2 or 3. Entries 4 and 5 give objects in bulk 2 or
    // 3, hence the index - 3 further down: entry 5 takes values[2], which is 3.
    static const Byte values[3] = {0, 2, 3};
    auto e = st_.doc.edit(Change::Visibility);
    Scene& sc = e.scene();
    if (index >= 0 && index <= 2) {
        const int s = st_.doc.selection().SelectedObject;
        if (s >= 0 && s < kObjectSlots && sc.Objects[s].InUse) sc.Objects[s].Visibility = values[index];
    } else if (index == 3) {
        // Every slot, used or not.
        for (ObjectRecord& o : sc.Objects) o.Visibility = 0;
    } else if (index >= 4 && index <= 5) {
        // Writes slots 0 to n - 1 only, unlike the entry above, which resets all of them.
        const int n = ObjectCount(sc);
        for (int i = 0; i < n; ++i) sc.Objects[i].Visibility = values[index - 3];
    }
}

void Editor::Toolbar2_ButtonClick(const QString& key)
{
    // Keys match in any case of letters; an unknown key does nothing.
    const QString k = key.toLower();
    if (k == QLatin1String("zoomin")) Zoom(QStringLiteral("+"));
    else if (k == QLatin1String("zoomout")) Zoom(QStringLiteral("-"));
    else if (k == QLatin1String("zoom1-1")) Zoom(5.0);
    else if (k == QLatin1String("center")) ResetViewScroll();
}

// The hover hints of the tool bars, through the channel like every hint.
void Editor::Toolbar2_MouseMove() { st_.uiRef().setHintText(st_.text(502)); }
void Editor::TbrObjects_MouseMove() { ObjectToolbarHint(st_); }
void Editor::Toolbar1_MouseMove() { st_.uiRef().setHintText(st_.text(503)); }

// ---- drawing -------------------------------------------------------------------

void Editor::redraw() { drawViews(); }

void Editor::syncCanvas()
{
    const EditorControls& c = *c_;
    for (int i = 0; i < 3; ++i) {
        // At least 1 by 1, so that a view without any size yet still gives a valid picture size.
        canvas_.size[i] = QSize(std::max(1, c.V[i]->scaleWidth()), std::max(1, c.V[i]->scaleHeight()));
        canvas_.back[i] = c.V[i]->backColor();
    }
}

void Editor::drawViews()
{
    ++drawCount_;
    const EditorControls& c = *c_;
    // Sizes and colours are taken over before each drawing, as a view may have been resized or
    // recoloured since the last.
    syncCanvas();
    DrawViews(st_, canvas_);
    for (int i = 0; i < 3; ++i) c.V[i]->setPicture(canvas_.picture[i]);
    for (ViewBox* v : c.V) v->setAccessibleDescription(ViewsDescription(st_, canvas_));
    // Printed after the new pictures are in place, so that the kept lines lie on top of them.
    keptLines_->printInto(c.V);
    c.scrTipOfDay->setVisible(canvas_.tipVisible);
}

void Editor::drawGrid(int view)
{
    if (view < 0 || view > 2) return;
    // A grid may be drawn before the next redraw, so it needs the current view sizes itself. It
    // goes into the canvas; the callers redraw to show it.
    syncCanvas();
    DrawGrid(st_, canvas_, view);
}

void Editor::drawShownGrids()
{
    // The side views carry no grid in the 3D look.
    if (!st_.view.GridVisible) return;
    if (!st_.view.View3D) {
        drawGrid(0);
        drawGrid(1);
    }
    drawGrid(2);
}

void Editor::clearGrid(int view)
{
    // A null image stands for no grid. The view changes only with the next redraw.
    if (view >= 0 && view < 3) canvas_.grid[view] = QImage();
}

void Editor::printTopView(const QString& text)
{
    // Cleared first, so the text replaces what the view showed; the next drawViews sets a new
    // picture over it.
    c_->V[2]->clearPicture();
    c_->V[2]->print(text);
}

void Editor::butCenterObject_Click()
{
    const EditorControls& c = *c_;
    const int sel = st_.doc.selection().SelectedObject;
    for (int v = 0; v < 3; ++v) {
        const ScrollBarValues h{c.scrVh[v]->value(), c.scrVh[v]->min(), c.scrVh[v]->max()};
        const ScrollBarValues vv{c.scrVv[v]->value(), c.scrVv[v]->min(), c.scrVv[v]->max()};
        // The bars are passed as plain numbers and set through the callback, where 0 means the
        // horizontal bar and anything else the vertical one. A view is redrawn for only when the
        // call returns true.
        if (CenterViewOnObject(st_, sel, v, QSize(c.V[v]->scaleWidth(), c.V[v]->scaleHeight()), h, vv,
                               [&c, v](int bar, int value) { (bar == 0 ? c.scrVh[v] : c.scrVv[v])->setValue(value); }))
            redraw();
    }
}

// ---- object list, object toolbar and 3D preview -------------------------------------

void Editor::icbObject_Click()
{
    // The key is read before the focus moves and the command runs, so a change to the list cannot
    // alter it.
    const QString key = c_->icbObject->currentData(kObjectListKeyRole).toString();
    focusV0();
    ObjectListClick(st_, key);
}

void Editor::TbrObjects_ButtonClick(int typeNo) { ObjectToolbarClick(st_, typeNo); }

void Editor::mnuPreview3d_Click()
{
    // The preview gets the redraw as a callback and so needs no knowledge of the views.
    Preview3D(st_, this, [this] { redraw(); });
    focusV0();
}

}  // namespace uvo
