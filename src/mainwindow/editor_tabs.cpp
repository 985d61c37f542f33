// The property box: the tabs for the selected object's type, the opening of
// a tab with the fill of its panel, the layout of the Dim. panel, the help
// popup, the hover hints, and the loading of the Pos. controls when an object
// is selected. The rules are the core's (windowrules/proptabs.h).
#include "editor.h"

#include "editor_controls.h"

#include "dialogs/frmcustobj.h"
#include "model/catalog_reader.h"
#include "model/objects.h"
#include "platform/fileio.h"
#include "platform/scopedflag.h"
#include "platform/shellhelpers.h"
#include "texture/frmtexture.h"
#include "widgets/fitting.h"
#include "widgets/twips.h"
#include "windowrules/objectedit.h"
#include "windowrules/proptabs.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolButton>
#include <algorithm>
#include <climits>

namespace uvo {

namespace {

// Numbers of language texts, looked up with st_.text(). The first four are hover hints for the
// text box; kTextSlider and kTextInMetres are appended to a row's label to form the accessible
// names of its slider and its metres read-out.
constexpr int kText3D = 507;
constexpr int kTextGrid = 518;
constexpr int kTextDeleteButton = 510;
constexpr int kTextPosPanel = 515;
constexpr int kTextSlider = 2968;
constexpr int kTextInMetres = 2969;
// The design width of the Dim. panel's information text (twips).
constexpr double kInfoTextWidth = 1800;

// Brings a stored index to the nearest entry of a list. With 3 entries, 7 gives 2 and -4 gives 0.
// An empty list gives -1, which is no selection for a combo box, and keeps std::clamp from getting
// an upper bound below its lower one.
int ClampedIndex(int v, int count) { return count > 0 ? std::clamp(v, 0, count - 1) : -1; }


}  // namespace

// ---- the tabs --------------------------------------------------------------------


void Editor::ArrangeBoxTabs()
{
    EditorControls& c = *c_;
    const int sel = st_.doc.selection().SelectedObject;
    // The record is read only when SlotInUse accepts the slot. Otherwise the key stays empty, and
    // further down an empty key hides all five panels.
    const QString key = SlotInUse(st_.doc.scene(), sel) ? st_.cat.typeKeyOf(st_.doc.scene().Objects[size_t(sel)]) : QString();
    // Read before clearSelection(), since the arrangement needs the tab that was open to decide
    // which one to select next.
    const int remembered = c.boxTabs->selected();
    c.boxTabs->clearSelection();
    std::array<double, kBoxTabCount> left{};
    // All places are read before any tab moves, so the arrangement works from one consistent row
    // and not from a half-shifted one.
    for (int i = 0; i < kBoxTabCount; ++i) left[size_t(i)] = Twips::left(c.BoxTab[size_t(i)]);
    const BoxTabArrangement a = ArrangeBoxTabsFor(key, remembered, left, Twips::width(c.BoxTab[0]));
    for (int i = 0; i < kBoxTabCount; ++i) {
        c.BoxTab[size_t(i)]->setVisible(a.shown[size_t(i)]);
        // Tab 0 is never moved, and a hidden tab keeps its old place.
        if (a.shown[size_t(i)] && i > 0) Twips::move(c.BoxTab[size_t(i)], a.left[size_t(i)], 30);
    }
    if (key.isEmpty())
        for (QWidget* w : std::initializer_list<QWidget*>{c.conProp, c.conOptions, c.conValues, c.conEdit, c.conPoints})
            w->hide();
    placeTabRow();
    // The selection comes last, when the tabs stand at their new places. A negative value leaves
    // no tab selected.
    if (a.select >= 0) c.boxTabs->select(a.select);
}

// Opens a tab: the five panels are hidden first, then the case for the index shows the one it
// needs. When the selected slot holds no object, the tabs are arranged anew and the method ends
// there, without a status text or a change of focus.
void Editor::BoxTab_Click(int index)
{
    EditorControls& c = *c_;
    c.txtHelp->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{c.conProp, c.conOptions, c.conValues, c.conEdit, c.conPoints})
        w->hide();
    // No point is chosen on any tab but Points, whose case sets the index to 0 again.
    st_.view.PointIndex = -1;
    const int sel = st_.doc.selection().SelectedObject;
    if (!SlotInUse(st_.doc.scene(), sel)) {
        ArrangeBoxTabs();
        return;
    }
    // The index is checked here because it goes straight into the BoxTab array. The area behind
    // the panels takes the button colour of the open tab, so the two look like one piece.
    if (index >= 0 && index < kBoxTabCount) {
        c.tabRow->ensureVisible(c.BoxTab[size_t(index)]);
        QPalette p = c.shpBoxTab->palette();
        p.setColor(QPalette::Window, c.BoxTab[size_t(index)]->palette().color(QPalette::Button));
        c.shpBoxTab->setPalette(p);
    }
    const ObjectRecord& o = st_.doc.scene().Objects[size_t(sel)];
    // CurCatIndex is shared state: it has to name the catalogue entry of the selected object
    // before a panel is filled or an editor opens.
    st_.cat.CurCatIndex = Int16(st_.cat.indexOf(o));
    const QString key = st_.cat.typeKeyOf(o);
    switch (index) {
    case kTabPos: {
        c.conProp->show();
        // The X and Y rotation bars are usable for round types only; for the others they are shown
        // disabled.
        const bool round = IsRoundTypeKey(key);
        c.scrObjRotateX->setEnabled(round);
        c.scrObjRotateY->setEnabled(round);
        break;
    }
    case kTabDim:
        c.conValues->show();
        // The fill may hide the panel again, when the type has no dimensions to show.
        FillValuesPanel(sel);
        break;
    case kTabOptions:
        c.conOptions->show();
        FillOptionsPanel(sel);
        break;
    case kTabTexture:
        // Pending events run first, so the hidden panels and the new tab colour can be painted
        // before the editor opens. This tab has no panel of its own, so the box goes back to Pos.
        // afterwards.
        st_.uiRef().processEvents();
        OpenTextureEditor(st_, this);
        c.boxTabs->select(kTabPos);
        break;
    case kTabEdit:
        st_.uiRef().processEvents();
        // Three outcomes: a custom shape is edited by EditCustomShape and the box returns to Pos.;
        // a lamp or a line gets the Edit panel; any other type falls back to Pos. FillEditPanel
        // checks the slot again itself, which matters because events have just run.
        if (key == QLatin1String("custom")) {
            EditCustomShape(st_, this);
            c.boxTabs->select(kTabPos);
            redraw();
        } else if (key == QLatin1String("lamp") || key == QLatin1String("line")) {
            FillEditPanel(sel);
            // The fill sets the colour bars with edit events suppressed, so the swatches are
            // painted here explicitly.
            paintColourSwatches();
        } else {
            c.boxTabs->select(kTabPos);
        }
        break;
    case kTabPoints:
        c.conPoints->show();
        // The first point is chosen before butPoints_Click runs, replacing the -1 set at the top
        // of this method.
        st_.view.PointIndex = 0;
        butPoints_Click(-1);
        break;
    default:  // the Groups tab
        c.boxTabs->select(kTabPos);
        break;
    }
    // Written after the switch, so the text describes the object as the opened panel or editor
    // left it.
    st_.uiRef().setStatusText(SelectedObjectStatus(st_, sel));
    focusV0();
}

// ---- the panels' fills -------------------------------------------------------------

void Editor::FillValuesPanel(int slot)
{
    EditorControls& c = *c_;
    // DimensionPanelFor works out the rows, texts and picture for the slot; the rest of this
    // method only carries them into the controls.
    const DimensionPanel panel = DimensionPanelFor(st_, slot);
    if (!panel.shown) {
        c.conValues->hide();
        return;
    }
    c.conValues->show();
    // Raised to the end of the method, the layout included, so that filling the sliders and boxes
    // is not taken for an edit by the user.
    ScopedFlag updating(st_.guard.UpdatingControls);
    if (!panel.textsFound) st_.uiRef().messageBox(DimensionTextsMissing());
    // Every row is reset and hidden first, because the object shown before may have had more rows.
    // If it had five and this one has three, rows 3 and 4 would otherwise stay on the screen.
    for (int i = 0; i < kMaxDims; ++i) {
        c.SldValue[size_t(i)]->setMinMax(st_.ValueLimits[0][0], st_.ValueLimits[0][1]);
        c.txtValue[size_t(i)]->hide();
        c.labValue[size_t(i)]->hide();
        c.SldValue[size_t(i)]->hide();
        c.labValueMeters[size_t(i)]->clear();
        c.labValueMeters[size_t(i)]->hide();
    }
    const QString slider = st_.text(kTextSlider), metres = st_.text(kTextInMetres);
    for (size_t i = 0; i < panel.rows.size(); ++i) {
        const DimensionRow& r = panel.rows[i];
        c.labValue[i]->setText(r.label);
        // The slider shows the value within its range, the box the value stored.
        c.SldValue[i]->setMinMax(r.min, r.max);
        // The range goes in before the value: a value valid for this object may lie outside the
        // range left from the reset.
        c.SldValue[i]->setValue(r.slider);
        c.txtValue[i]->setText(QString::number(r.value));
        c.labValueMeters[i]->setText(r.metres);
        c.SldValue[i]->setAccessibleName(r.label + slider);
        c.labValueMeters[i]->setAccessibleName(r.label + metres);
        for (QWidget* w : std::initializer_list<QWidget*>{c.txtValue[i], c.labValue[i], c.SldValue[i], c.labValueMeters[i]})
            w->show();
    }
    // Only now do the labels hold their texts, and the column width is measured from them.
    placeValueColumns(panel);
    c.txtValuesInfo->setPlainText(QString(panel.info).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (!panel.picture.isEmpty()) {
        const QImage picture = LoadPictureFile(panel.picture);
        if (!picture.isNull()) {  // else the old one stays
            QFont font = c.ImgValuesInfo->font();
            font.setPixelSize(11);
            c.ImgValuesInfo->setPixmap(QPixmap::fromImage(CaptionedInfoPicture(picture, panel.caption, font)));
        }
    }
    // The frame ends 50 twips below the last row's box. A panel that is shown must therefore have
    // at least one row.
    const QWidget* last = c.txtValue[panel.rows.size() - 1];
    Twips::resize(c.fraValues, Twips::width(c.fraValues), Twips::top(last) + Twips::height(last) + 50);
    // The layout follows the new frame height, which decides whether the panel needs its scroll
    // bar.
    conValues_Resize();
}

// The rows at their design places below the frame's title. A row label
// wider than its design column (a long text, a wider font) moves the box,
// slider and metres of every row right by the same amount, so that no label
// is cut and the columns stay aligned.
void Editor::placeValueColumns(const DimensionPanel& panel)
{
    EditorControls& c = *c_;
    QList<QLabel*> labels;
    for (size_t i = 0; i < panel.rows.size(); ++i) labels << c.labValue[i];
    // The controls with 99 in their names are the pattern for the rows: their places are read here
    // and never changed. Only labels in use are measured, yet the result applies to every row.
    const double extra = Twips::fromPxX(fit::ColumnExtra(labels, Twips::toPxX(Twips::width(c.labValue99))));
    const double T = Twips::top(c.txtValue99);
    const double firstTop = std::min(T, Twips::top(c.labValue99));
    // Pixels by which the frame's title reaches below the top of the first row, turned into twips.
    // A title ending at 20 with the row at 14 moves all rows down by 6; one ending at 10 moves
    // nothing.
    const double down = Twips::fromPxY(std::max(0, fit::BelowTitle(c.fraValues) - Twips::toPxY(firstTop)));
    const QRectF tr = Twips::rect(c.txtValue99), sr = Twips::rect(c.SldValue99), lr = Twips::rect(c.labValue99),
                 mr = Twips::rect(c.labValueMeters99);
    for (size_t i = 0; i < c.labValue.size(); ++i) {
        const double top = valueRowTop(int(i)) + down;
        // T is the top of the pattern's text box, so y - T is a control's offset within its row.
        // With extra at 300, the label grows 300 twips wider and the other three controls start
        // 300 further right.
        Twips::place(c.labValue[i], lr.x(), top + (lr.y() - T), lr.width() + extra, lr.height());
        Twips::place(c.txtValue[i], tr.x() + extra, top, tr.width(), tr.height());
        Twips::place(c.SldValue[i], sr.x() + extra, top + (sr.y() - T), sr.width(), sr.height());
        // The read-out takes the label's vertical offset, not its own pattern's, so both texts
        // stand on one line.
        Twips::place(c.labValueMeters[i], mr.x() + extra, top + (lr.y() - T), mr.width(), mr.height());
    }
}

void Editor::FillOptionsPanel(int slot)
{
    EditorControls& c = *c_;
    if (!SlotInUse(st_.doc.scene(), slot)) {
        c.conOptions->hide();
        return;
    }
    // The controls show the object's options; showing them stores nothing.
    ScopedFlag updating(st_.guard.UpdatingControls);
    const ObjectRecord& o = st_.doc.scene().Objects[size_t(slot)];
    // Set here as well as in BoxTab_Click, so the fill does not depend on who calls it.
    st_.cat.CurCatIndex = Int16(st_.cat.indexOf(o));
    // A stored index beyond the list shows the nearest entry; the record itself is not changed.
    c.cmbZBias->setCurrentIndex(ClampedIndex(o.ZBias, c.cmbZBias->count()));
    c.chkRotateToAircraft->setValue(o.RotateToAircraft ? 1 : 0);
    c.chkSpinObject->setValue(o.Spin ? 1 : 0);
    c.cmbShading->setCurrentIndex(ClampedIndex(o.Shading, c.cmbShading->count()));
    c.chkCrash->setValue(o.Crash ? 1 : 0);
    // The crash option is offered for cubes only. Its value is set for every type, so the hidden
    // box never carries over another object's state.
    c.chkCrash->setVisible(st_.cat.typeKeyOf(o) == QLatin1String("cube"));
}

void Editor::FillEditPanel(int slot)
{
    EditorControls& c = *c_;
    if (!SlotInUse(st_.doc.scene(), slot)) {
        c.conEdit->hide();
        return;
    }
    const ObjectRecord& o = st_.doc.scene().Objects[size_t(slot)];
    const QString key = st_.cat.typeKeyOf(o);
    {
        // Holds for the whole fill, so that setting the bars, boxes and lists does not write the
        // shown values back into the object.
        ScopedFlag suppress(st_.guard.SuppressEditEvents);
        // Loads the three colour bars from consecutive dimensions, each brought within its bar's
        // range. A line keeps its colour in Dims 4 to 6, a lamp in Dims 1 to 3.
        auto colourFrom = [&](int firstDim) {
            for (int i = 0; i < 3; ++i)
                c.scrLamp[size_t(i)]->setValue(c.scrLamp[size_t(i)]->clamped(o.Dims[size_t(firstDim + i)]));
        };
        if (key == QLatin1String("line")) {
            for (int i = 0; i < 3; ++i)
                c.scrEditLine[size_t(i)]->setValue(c.scrEditLine[size_t(i)]->clamped(o.Dims[size_t(i + 1)]));
            // The read-outs follow the bars; the boxes show the vector stored.
            for (int i = 0; i < 3; ++i) {
                // Labels 3 to 5 are the read-outs of bars 0 to 2; label 6 holds the length. A
                // stored component beyond a bar's range thus gives a read-out that differs from
                // the box beside it.
                c.labEditLine[size_t(i + 3)]->setText(UnitsReadout(st_, c.scrEditLine[size_t(i)]->value()));
                c.txtEditLine[size_t(i)]->setText(QString::number(o.Dims[size_t(i + 1)]));
            }
            // The length is reckoned from the bars, so from the values after clamping.
            c.labEditLine[6]->setText(LineLengthReadout(st_, c.scrEditLine[0]->value(), c.scrEditLine[1]->value(),
                                                        c.scrEditLine[2]->value()));
            colourFrom(4);
            c.fraEditColor->show();
            c.fraEditLine->show();
            c.fraEditLamp->hide();
        } else if (key == QLatin1String("lamp")) {
            colourFrom(1);
            // Dims 4 and 6 are switches: any stored number above 1 shows as checked, any below 0
            // as unchecked. Dims 5 is the list index.
            c.chkEditLamp->setValue(std::clamp<int>(o.Dims[4], 0, 1));
            c.ChkEditLamp2->setValue(std::clamp<int>(o.Dims[6], 0, 1));
            c.cmbEditLamp->setCurrentIndex(ClampedIndex(o.Dims[5], c.cmbEditLamp->count()));
            c.fraEditColor->show();
            c.fraEditLamp->show();
            c.fraEditLine->hide();
        }
        c.conEdit->show();
    }
}

// ---- the Dim. panel's layout -------------------------------------------------------------

void Editor::conValues_Resize()
{
    EditorControls& c = *c_;
    const double inner = Twips::innerHeight(c.conValues);
    const double barWidth = Twips::width(c.scrBoxValues);
    Twips::place(c.scrBoxValues, Twips::innerWidth(c.conValues) - barWidth, 0, barWidth, inner);
    // The frames stand left of the bar; where the panel is narrower than
    // their rows, they keep their width and scroll across.
    const int need = valuesFramesWidth();
    // The width left of the vertical bar is the room for the frames; it is never negative, even
    // when the panel is narrower than the bar.
    c.scrValues->setRoom(QRect(0, 0, std::max(0, c.scrBoxValues->x()), c.conValues->height()));
    // Only the width is asked for here. Scrolling down is the work of scrBoxValues.
    c.scrValues->setNeed(QSize(need, 0));
    const bool across = c.scrValues->overflows(Qt::Horizontal);
    // Stacks the frames anew, since FillValuesPanel may just have changed the height of the upper
    // one.
    scrBoxValues_Change();
    const double width = across ? Twips::fromPxX(need) : std::max(0.0, Twips::left(c.scrBoxValues));
    Twips::resize(c.fraValues, width, Twips::height(c.fraValues));
    Twips::resize(c.fraValuesInfo, width, Twips::height(c.fraValuesInfo));
    // The text ends 10 pixels before the frame's right edge; valuesFramesWidth counts the same
    // margin, so the two must change together.
    Twips::resize(c.txtValuesInfo,
                  std::max(0.0, Twips::width(c.fraValuesInfo) - Twips::left(c.txtValuesInfo) - 10 * Twips::perPixelX()),
                  Twips::height(c.txtValuesInfo));
    // The frames show above the area's bar across.
    const double shown = across ? Twips::fromPxY(c.scrValues->viewSize().height()) : inner;
    const double frames = Twips::height(c.fraValuesInfo) + Twips::height(c.fraValues);
    if (frames > shown) {
        c.scrBoxValues->setEnabled(true);
        // The range is the hidden height plus 60 twips of space at the end: frames of 5000 in a
        // view of 4000 give a maximum of 1060.
        c.scrBoxValues->setMax(int(RoundHalfEven(frames - shown + 60)));
    } else {
        // Back to the start before the bar is disabled, as the user could not scroll back
        // afterwards.
        c.scrBoxValues->setValue(0);
        c.scrBoxValues->setEnabled(false);
    }
}

int Editor::valuesFramesWidth() const
{
    const EditorControls& c = *c_;
    // The rows with as much room at the right of the frame as at the left.
    int right = 0, left = INT_MAX;
    // Hidden rows do not count. With the leftmost control at 8 and the rightmost ending at 240,
    // the rows need 248 pixels. The 1 is added because QRect::right() is the last pixel inside the
    // rectangle.
    for (QObject* o : c.fraValues->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isHidden()) continue;
        right = std::max(right, w->geometry().right() + 1);
        left = std::min(left, w->x());
    }
    // With no visible child, right is still 0 and the starting INT_MAX in left must not enter the
    // sum.
    const int rows = right > 0 ? right + left : 0;
    // The information text at its design width beside the picture.
    const int info = c.txtValuesInfo->x() + Twips::toPxX(kInfoTextWidth) + Twips::toPxX(10 * Twips::perPixelX());
    return std::max(rows, info);
}

void Editor::scrBoxValues_Change()
{
    EditorControls& c = *c_;
    // A bar value of 300 puts the upper frame at -300 twips; the information frame follows 3
    // pixels below its end, so both scroll as one.
    Twips::move(c.fraValues, Twips::left(c.fraValues), -c.scrBoxValues->value());
    Twips::move(c.fraValuesInfo, Twips::left(c.fraValuesInfo),
                Twips::top(c.fraValues) + Twips::height(c.fraValues) + 3 * Twips::perPixelY());
}

// ---- the help popup ----------------------------------------------------------------------

void Editor::butBoxHelp_Click()
{
    EditorControls& c = *c_;
    // This entry is shown while the others are hidden and refilled, and hidden again only after
    // that, so the menu is not without a visible entry in between. Without a selected object it
    // stays visible and the popup does not open.
    c.mnuPopupHelp99->setVisible(true);
    for (QAction* a : c.mnuPopupHelp) a->setVisible(false);
    if (!SlotInUse(st_.doc.scene(), st_.doc.selection().SelectedObject)) {
        st_.uiRef().beep();
        return;
    }
    BoxTabFlags shown{};
    // isHidden() reports a tab's own state; isVisible() would also be false when only a parent is
    // hidden.
    for (int i = 0; i < kBoxTabCount; ++i) shown[size_t(i)] = !c.BoxTab[size_t(i)]->isHidden();
    const HelpPopup h = HelpPopupFor(st_, shown, c.boxTabs->selected());
    for (size_t k = 0; k < h.items.size(); ++k) {
        QAction* a = c.mnuPopupHelp[k];
        a->setText(h.items[k].caption);
        // The page travels with the action, and mnuPopupHelp_Click reads it back from there.
        a->setData(h.items[k].page);
        a->setVisible(h.items[k].shown);
    }
    c.mnuPopupHelp99->setVisible(false);
    // A negative index means no default entry; the null pointer also clears the one set by an
    // earlier popup.
    c.mnuPopupB->setDefaultAction(h.defaultItem >= 0 ? c.mnuPopupHelp[size_t(h.defaultItem)] : nullptr);
    c.mnuPopupB->popup(QCursor::pos());
}

void Editor::mnuPopupHelp_Click(int index)
{
    if (index < 0 || index >= int(c_->mnuPopupHelp.size())) return;
    ShowHelpPage(st_, c_->mnuPopupHelp[size_t(index)]->data().toString());
}

// ---- hover hints ---------------------------------------------------------------------------

void Editor::hoverHint(QObject* obj)
{
    EditorControls& c = *c_;
    // The control under the mouse is recognised by its address. An object that matches nothing
    // leaves the hint as it was.
    for (int i = 0; i < kBoxTabCount; ++i)
        if (obj == c.BoxTab[size_t(i)]) c.txtHelp->setPlainText(BoxTabHint(st_, i));
    if (obj == c.Check1) c.txtHelp->setPlainText(st_.text(kText3D));
    else if (obj == c.chkGrid) c.txtHelp->setPlainText(st_.text(kTextGrid));
    else if (obj == c.butDel) c.txtHelp->setPlainText(st_.text(kTextDeleteButton));
    else if (obj == c.conProp) {
        c.txtHelp->setPlainText(st_.text(kTextPosPanel));
        // Reaching the panel itself means the mouse has left the views, so the position shown for
        // them is cleared.
        if (!c.labMousePos->text().isEmpty()) c.labMousePos->clear();
    }
}

// ---- the selection -------------------------------------------------------------------------

// SelectSceneObject has raised UpdatingControls: the bars only show.
void Editor::loadSelectionControls()
{
    EditorControls& c = *c_;
    const int sel = st_.doc.selection().SelectedObject;
    // Only the range is checked here, not whether the slot is in use.
    if (sel < 0 || sel >= kObjectSlots) return;
    const ObjectRecord& o = st_.doc.scene().Objects[size_t(sel)];
    ChangeOnSetScrollBar* pos[3] = {c.ScrObjX, c.ScrObjY, c.scrObjZ};
    ChangeOnSetScrollBar* rot[3] = {c.scrObjRotate, c.scrObjRotateX, c.scrObjRotateY};
    const int xyz[3] = {o.X, o.Y, o.Z};
    // The order must match rot above: the first bar turns about Z, then come X and Y.
    const int turns[3] = {o.RZ, o.RX, o.RY};
    for (int i = 0; i < 3; ++i) {
        // A value beyond a bar's range is shown at its end; the box shows it as stored.
        pos[i]->setValue(pos[i]->clamped(xyz[i]));
        // Read from the bar after clamping, so the read-out belongs to the bar's position and not
        // always to the number in the box.
        c.labObjPos[size_t(i)]->setText(UnitsReadout(st_, pos[i]->value()));
        c.txtPos[size_t(i)]->setText(QString::number(xyz[i]));
        rot[i]->setValue(rot[i]->clamped(turns[i]));
        c.labObjRot[size_t(i)]->setText(RotationReadout(rot[i]->value()));
    }
    c.labObjectName->setText(SelectionLabel(st_, sel));
    // The name ends before the position box beside it.
    Twips::place(c.labObjectName, 900, 0, 4000, 240);
    if (c.labObjectName->geometry().intersects(c.txtPos[0]->geometry()))
        c.labObjectName->resize(std::max(0, c.txtPos[0]->x() - fit::kLabelGap - c.labObjectName->x()),
                                c.labObjectName->height());
    // The toggle shows group mode as it is. Group mode outlives the object's
    // group (Remove from group, Disintegrate group keep it on), so while it is
    // on the toggle stays checked and enabled: unchecking it ends group mode.
    const bool groupMode = st_.doc.selection().GroupMode;
    c.chkSelGroup->setValue(groupMode ? 1 : 0);
    // A group of -1 means that the object belongs to none.
    c.chkSelGroup->setEnabled(o.Group != -1 || groupMode);
}

}  // namespace uvo
