// Zoom, the view scroll bars, the display switches of the View menu and the
// grid timer.
#include "editor.h"

#include "model/convert.h"
#include "filecommands.h"
#include "objectlist.h"
#include "preview3d.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

namespace uvo {

// ---- Zoom ----------------------------------------------------------------------

void Editor::Zoom(const QString& zFaktor)
{
    const double z = st_.view.ZoomFactor;
    if (zFaktor == QLatin1String("+")) zoomBy(false, z / 10);
    else if (zFaktor == QLatin1String("++")) zoomBy(false, z / 6);
    else if (zFaktor == QLatin1String("-")) zoomBy(false, -z / 10);
    else if (zFaktor == QLatin1String("--")) zoomBy(false, -z / 6);
    else if (IsNumeric(zFaktor)) zoomBy(true, LocaleToDouble(zFaktor));
    else zoomBy(false, 0);   // "nothing" and anything else
}

void Editor::Zoom(double n) { zoomBy(true, n); }

// A step, or with `absolute` the new zoom itself (the zoom is first set to 0).
void Editor::zoomBy(bool absolute, double step)
{
    ViewState& vw = st_.view;
    const double kept = vw.ZoomFactor;   // the zoom to return to when the result is unusable
    if (absolute) vw.ZoomFactor = 0;
    if (step < 0 && vw.ZoomFactor + step < 0.05) {
        vw.ZoomFactor = kept;
        setStatusText(QStringLiteral("---"));
        return;
    }
    if (step >= 0) setStatusText(QString());
    if (vw.ZoomFactor + step >= 18) step = 0;
    // A result of 0 or below keeps the old zoom.
    if (vw.ZoomFactor + step <= 0) {
        vw.ZoomFactor = kept;
        step = 0;
    }
    vw.ZoomFactor = vw.ZoomFactor + step;
    {
        GuardRaise g(st_.guard.UpdatingControls);
        for (int i = 0; i < 3; ++i) {
            scrVh_Change(i);
            scrVv_Change(i);
        }
    }
    if (vw.GridVisible) {
        setStatusText(st_.text(570));
        for (int i = 0; i < 3; ++i) clearGrid(i);
        timRaster_.stop();
        timRaster_.start();
    }
    drawViews();
}

void Editor::ScrollbarAnpassen()
{
    GuardRaise g(st_.guard.UpdatingControls);
    for (int i = 0; i < 3; ++i) {
        scrVh_Change(i);
        scrVv_Change(i);
    }
}

void Editor::ResetViewScroll()
{
    {
        GuardRaise g(st_.guard.UpdatingControls);
        for (VbScrollBar* b : {scrVh[0], scrVh[1], scrVh[2], scrVv[0], scrVv[1], scrVv[2]}) b->setValue(0);
    }
    drawViews();
}

// ---- the view scroll bars ----------------------------------------------------------

void Editor::scrVh_Change(int i)
{
    try {
        const double z = st_.view.ZoomFactor;
        const double v = -scrVh[i]->value() + (V[i]->scaleWidth() / 2.0) / z;
        if (const auto r = ToInt16(v)) st_.view.ViewOffsetH[i] = *r;
        if (!st_.guard.UpdatingControls) drawViews();
    } catch (...) {
        // The offset keeps its value.
    }
}

void Editor::scrVv_Change(int i)
{
    try {
        if (i == 2) {
            const double z = st_.view.ZoomFactor;
            const double v = -scrVv[2]->value() + (V[2]->scaleHeight() / 2.0) / z;
            if (const auto r = ToInt16(v)) st_.view.ViewOffsetV[2] = *r;
        } else {
            st_.view.ViewOffsetV[i] = Int16(scrVv[i]->value());
        }
        if (!st_.guard.UpdatingControls) drawViews();
    } catch (...) {
    }
}

// ---- grid timer and switches -----------------------------------------------------------

void Editor::timRaster_Timer()
{
    timRaster_.stop();
    drawShownGrids();
    drawViews();
}

void Editor::chkGrid_Click()
{
    const int v = chkGrid->value();
    if (v == 1) {
        st_.view.GridVisible = true;
        drawShownGrids();
    } else if (v == 0) {
        st_.view.GridVisible = false;
        setStatusText(QString());
        for (int i = 0; i < 3; ++i) clearGrid(i);
    }
    drawViews();
    focusV0();
}

void Editor::Check1_Click()
{
    const int v = Check1->value();
    if (v == 1) st_.view.View3D = true;
    else if (v == 0) st_.view.View3D = false;
    if (st_.view.GridVisible) {
        if (st_.view.View3D) {
            clearGrid(0);
            clearGrid(1);
        } else {
            drawGrid(0);
            drawGrid(1);
        }
    }
    for (int i = 0; i < 2; ++i) scrVv[i]->setMax(st_.view.View3D ? -scrVv[i]->min() : 0);
    conV->setFocus();
    drawViews();
}

void Editor::mnuView_Click()
{
    auto check = [this](const char* n, bool on) {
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

void Editor::mnuView3D_Click() { Check1->setValue(Check1->value() == 1 ? 0 : 1); }
void Editor::mnuViewGrid_Click() { chkGrid->setValue(chkGrid->value() == 1 ? 0 : 1); }

void Editor::mnuViewObjPoints_Click()
{
    st_.view.ShowObjectCentres = !st_.view.ShowObjectCentres;
    drawViews();
}

void Editor::mnuViewObjNames_Click()
{
    st_.view.ShowObjectNames = !st_.view.ShowObjectNames;
    drawViews();
}

void Editor::mnuvMittelpunkt_Click()
{
    st_.view.ShowOrigin = !st_.view.ShowOrigin;
    drawViews();
}

void Editor::mnuZoom_Click(int index)
{
    if (index == 0) Zoom(QStringLiteral("+"));
    else if (index == 1) Zoom(QStringLiteral("-"));
    else if (index == 2) ResetViewScroll();
}

void Editor::mnuObjVisible_Click(int index)
{
    static const Byte values[3] = {0, 2, 3};
    Scene& sc = st_.scene;
    if (index >= 0 && index <= 2) {
        const int s = st_.sel.SelectedObject;
        if (s >= 0 && s < kObjectSlots && sc.Objects[s].InUse) sc.Objects[s].Visibility = values[index];
    } else if (index == 3) {
        // Every slot, used or not.
        for (ObjectRecord& o : sc.Objects) o.Visibility = 0;
    } else if (index >= 4 && index <= 5) {
        const int n = ObjectCount(sc);
        for (int i = 0; i < n; ++i) sc.Objects[i].Visibility = values[index - 3];
    }
    drawViews();
}

void Editor::Toolbar2_ButtonClick(const QString& key)
{
    const QString k = key.toLower();
    if (k == QLatin1String("zoomin")) Zoom(QStringLiteral("+"));
    else if (k == QLatin1String("zoomout")) Zoom(QStringLiteral("-"));
    else if (k == QLatin1String("zoom1-1")) Zoom(5.0);
    else if (k == QLatin1String("center")) ResetViewScroll();
}

void Editor::Toolbar2_MouseMove() { setHintText(st_.text(502)); }
void Editor::TbrObjects_MouseMove() { setHintText(st_.text(501)); }
void Editor::Toolbar1_MouseMove() { setHintText(st_.text(503)); }

// ---- drawing -------------------------------------------------------------------

void Editor::syncCanvas()
{
    for (int i = 0; i < 3; ++i) {
        canvas_.size[i] = QSize(std::max(1, V[i]->scaleWidth()), std::max(1, V[i]->scaleHeight()));
        canvas_.back[i] = V[i]->backColor();
    }
}

void Editor::drawViews()
{
    ++drawCount;
    syncCanvas();
    DrawViews(st_, canvas_);
    for (int i = 0; i < 3; ++i) V[i]->setPicture(canvas_.picture[i]);
    labTipOfDay->setVisible(canvas_.tipVisible);
}

void Editor::drawGrid(int view)
{
    if (view < 0 || view > 2) return;
    ++gridDrawCount[view];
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
    if (view >= 0 && view < 3) canvas_.grid[view] = QImage();
}

void Editor::printTopView(const QString& text)
{
    UiServices::printTopView(text);
    V[2]->clearPicture();
    V[2]->print(text);
}

void Editor::butCenterObject_Click()
{
    const int sel = st_.sel.SelectedObject;
    for (int v = 0; v < 3; ++v) {
        const ScrollBarValues h{scrVh[v]->value(), scrVh[v]->min(), scrVh[v]->max()};
        const ScrollBarValues vv{scrVv[v]->value(), scrVv[v]->min(), scrVv[v]->max()};
        CenterViewOnObject(st_, sel, v, QSize(V[v]->scaleWidth(), V[v]->scaleHeight()), h, vv,
                           [this, v](int bar, int value) {
                               (bar == 0 ? scrVh[v] : scrVv[v])->setValue(value);
                           });
    }
}

// ---- object list, object toolbar and 3D preview -------------------------------------

void Editor::icbObject_Click()
{
    const QString key = icbObject->currentData(kObjectListKeyRole).toString();
    focusV0();
    ObjectListClick(st_, key);
}

void Editor::TbrObjects_ButtonClick(int typeNo) { ObjectToolbarClick(st_, typeNo); }

void Editor::mnuPreview3d_Click()
{
    Preview3D(st_, this);
    focusV0();
}

void Editor::but3dPrev_Click() { mnuPreview3d_Click(); }

// ---- the File menu and the file and bottom tool bars ----------------------------------

void Editor::mnuFile_Click() { files->mnuFile_Click(); }
void Editor::mnuNew_Click() { files->mnuNew_Click(); }
void Editor::mnuOpen_Click() { files->mnuOpen_Click(); }
void Editor::mnuSave_Click() { files->mnuSave_Click(); }
void Editor::mnuSaveAs_Click() { files->mnuSaveAs_Click(); }
void Editor::mnuSaveAPI_Click() { files->mnuSaveAPI_Click(); }
void Editor::mnuSaveMacro_Click() { files->mnuSaveMacro_Click(); }
void Editor::mnuSaveCityBuilder_Click() { files->mnuSaveCityBuilder_Click(); }
void Editor::mnuViewMacro_Click() { files->mnuViewMacro_Click(); }
void Editor::mnuBGLPrev_Click() { files->mnuBGLPrev_Click(); }
void Editor::mnuRecent_Click(int index) { files->mnuRecent_Click(index); }
void Editor::mnuEnd_Click() { files->mnuEnd_Click(); }
void Editor::Toolbar1_ButtonClick(const QString& key) { files->Toolbar1_ButtonClick(key); }

void Editor::butAPI_Click()
{
    mnuSaveAPI_Click();
    focusV0();
}

void Editor::butSCM_Click()
{
    mnuSaveMacro_Click();
    focusV0();
}

void Editor::butPreview_Click()
{
    mnuBGLPrev_Click();
    focusV0();
}

}  // namespace uvo
