// The main window: menus, tool bars, the three views with their scroll bars,
// the tab strip with the property panels, the object list, the hint box, the
// status line and the progress bar. Its side of the one channel through which
// the core reaches the windows (UiServices) is a class of its own
// (editor_services.cpp); the window follows the document's notification and
// that of the state beside it (model/statechanges.h).
//
// The window is built in the constructor (editor_build.cpp); FormLoad() runs
// its load once, at the start-up's first use of the window. Places and sizes
// are in twips (widgets/twips.h). Its controls are its own: they live in a
// private structure (editor_controls.h) that only the window's files reach.
// A GUI test finds them by their accessible names, or through the tests' view
// of the window (test::EditorView, tests/support/editor_test_view.h), which
// names them as the window's design does.
#pragma once

#include "geometry/views.h"
#include "model/appstate.h"
#include "platform/services.h"
#include "widgets/captions.h"
#include "widgets/formdialog.h"
#include "widgets/standarddialogs.h"
#include "windowrules/viewmouse.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace uvo {

class AssistantFlash;
struct DimensionPanel;
class KeptLines;
class ChangeOnSetScrollBar;
class frmStart;
class EditorControls;
struct ZoomChange;
namespace test {
class EditorView;
}

class Editor : public QMainWindow {
    Q_OBJECT
public:
    explicit Editor(AppState& st, QWidget* parent = nullptr);
    ~Editor() override;

    AppState& state() { return st_; }

    // ---- the window's public methods ------------------------------------------
    // The window's load (run once, by the start-up).
    void FormLoad();
    bool loaded() const { return loaded_; }
    // The captions of the current language.
    void Language();
    // Lays out the view container (-1: the three views side by side).
    void ArrangeViews(int mode);
    // "+", "-", "++", "--", "nothing" or a number (see ZoomStep).
    void Zoom(const QString& zFaktor);
    void Zoom(double n);
    // The view offsets from the scroll bars, with UpdatingControls raised; no redraw.
    void ScrollbarAnpassen();
    // The view scroll bars home, then one redraw.
    void ResetViewScroll();
    static QString DescrambleText(const QString& text);

    // ---- the property tabs and panels (editor_tabs.cpp) --------------------------
    // The tabs that fit the selected object's type; the tab that was open is
    // opened again (Pos. when it is not offered), which refills its panel.
    void ArrangeBoxTabs();
    // The fills of the Dim., Options and Edit panels for the object in `slot`.
    void FillValuesPanel(int slot);
    void placeValueColumns(const DimensionPanel& panel);
    void FillOptionsPanel(int slot);
    void FillEditPanel(int slot);
    // Lays out the Dim. panel: its scroll bar and the two frames.
    void conValues_Resize();
    // A key the window sees before the focused control (editor_keys.cpp):
    // its key code (windowrules/keycommands.h) and shift state; true when the key
    // is swallowed.
    bool Form_KeyDown(int keyCode, int shift);

    // ---- the channel from the core ----------------------------------------------
    // The window's side of UiServices (editor_services.cpp): the state's `ui`.
    UiServices& services() { return *services_; }
    // A clock of the time of day in place of the system's (seconds since midnight).
    void setTimeOfDay(std::function<double()> clock) { timeOfDay_ = std::move(clock); }

    // ---- the window's own commands ---------------------------------------------------
    // The status line.
    void setStatusText(const QString& text);
    // The project settings dialog on one of its tabs (1 Scale .. 4 File
    // information); the read-outs in metres follow a changed scale.
    void showFileProperties(int tab);
    // The first property tab chosen (BoxTab(0)), which runs its click.
    void selectFirstTab();

    // ---- what the window shows -----------------------------------------------------
    // DrawViews: the one drawing of the three views; the object list filled
    // from the document. The window runs both when the document says so.
    void drawViews();
    void objectListFill();
    // The status line's text.
    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    // The width the Dim. panel's frames need for their rows and the
    // information text, in pixels.
    int valuesFramesWidth() const;
    // The row of the tabs in the strip, before the help button; where the
    // shown tabs do not fit, its scroll buttons stand between.
    void placeTabRow();
    friend class test::EditorView;

    // A menu item, tool bar button or control by its name ("mnuSaveAPI",
    // "mnuZoom(0)", "Toolbar2.zoomin", "labDesc(1)"), and its caption as shown.
    QObject* item(const QString& name) const;
    QString captionOf(const QString& name) const;

    // ---- construction (editor_build.cpp) ----
    void buildControls();
    void buildMenus();
    void buildFileMenu();
    void buildToolTop();
    void buildToolLeft();
    void buildToolBottom();
    void buildViewContainer();
    void buildPanels();
    void buildObjectToolbar(const QHash<QString, QIcon>& icons);
    // A menu (in the menu bar when parent is null) and a menu item, named and tagged.
    QMenu* addMenu(QMenu* parent, const QString& name, const QString& caption, int tag);
    QAction* addItem(QMenu* m, const QString& name, const QString& caption, int tag,
                     std::function<void()> handler, const QKeySequence& key = {});
    void setTag(QObject* o, int tag);
    // A label of a panel, named, tagged with its caption's text number (0: none) and placed in twips.
    QLabel* addLabel(QWidget* parent, const QString& n, const QString& text, int tag, double left, double top,
                     double width, double height);
    void name(QObject* o, const QString& n);

    // ---- load and layout (editor_load.cpp) ----
    void openCatalogue();
    void makeValueRows();
    // The design top of value row i (twips): the template's, then 1.1 rows apart.
    double valueRowTop(int i) const;
    void FormResize();
    void conV_Resize();
    void ToolBottom_Resize();
    void ToolLeft_Resize();
    double toolLeftContentHeight() const;
    double toolLeftWidth(double height) const;
    void V_Resize(int index);

    // ---- zoom, scrolling, switches and drawing (editor_view.cpp) ----
    void applyZoom(const ZoomChange& z);
    void scrVh_Change(int i);
    void scrVv_Change(int i);
    void timRaster_Timer();
    void chkGrid_Click();
    void Check1_Click();
    void butCenterObject_Click();
    void mnuView_Click();
    void mnuView3D_Click();
    void mnuViewGrid_Click();
    void mnuViewObjPoints_Click();
    void mnuViewObjNames_Click();
    void mnuvMittelpunkt_Click();
    void mnuZoom_Click(int index);
    void mnuObjVisible_Click(int index);
    void Toolbar2_ButtonClick(const QString& key);
    void Toolbar2_MouseMove();
    void TbrObjects_MouseMove();
    void Toolbar1_MouseMove();
    void icbObject_Click();
    void TbrObjects_ButtonClick(int typeNo);
    void mnuPreview3d_Click();
    void syncCanvas();
    void drawGrid(int view);
    void clearGrid(int view);
    void drawShownGrids();  // the grid of every view that shows one, when the grid is on
    // Draws the three views again (DrawViews).
    void redraw();
    // What the window shows of the document, told by its notification.
    void documentChanged(Changes what);
    // The state beside the document changed (model/statechanges.h).
    void stateChanged(StateChanges what);
    void showCaption();
    // The selected object's position, rotations, name label and group toggle
    // in the controls (their handlers store nothing meanwhile).
    void loadSelectionControls();
    void focusV0();
    // The window a message box or a standard dialog belongs to: the open
    // modal dialog (a box asked from inside it stays in front of it), else
    // the main window.
    QWidget* dialogOwner();
    // A command of the window's menus, tool bars and buttons: it does not run
    // while a modal window is open, whatever triggers it (BlockedByModal).
    template <typename F>
    auto command(F f)
    {
        return [this, f = std::move(f)] {
            if (!BlockedByModal(this)) f();
        };
    }

    // ---- the File menu, the bottom tool bar and the assistant (editor_file.cpp) ----
    void mnuFile_Click();
    void updateRecentItems();
    // Clears the top view and prints text into it from the top left corner.
    void printTopView(const QString& text);
    void butAPI_Click();
    void butSCM_Click();
    void but3dPrev_Click();
    void butPreview_Click();
    void butMacroAssist_Click();

    // ---- the dialogs' commands (editor_handlers.cpp) ----
    void mnuFileInfo_Click();
    void mnuScale_Click();
    void mnuMacroOptions_Click();
    void mnuObjOrder_Click();
    void mnuOptions_Click();
    void mnuBackGroundBMP_Click();
    void mnuAbout_Click();
    // The texture report window with the list of the project's textures.
    void showTextureReport(const QString& list);

    // ---- the object and group commands, the help menu (editor_objcmds.cpp) ----
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuDuplicateObject_Click();
    void mnuDuplicateGroup_Click();
    void mnuRename_Click();
    void mnuConvertObj_Click();
    void mnuConvertObjList_Click(int index);
    void mnuProp_Click();
    void mnuAutomatism_Click(int index);
    void mnuLibrary_Click();
    void mnuHelp_Click();
    void mnuHtmlHelp_Click();
    void mnuSkimdoc_Click();
    void mnuDbgTime_Click();
    void mnuGroupList_Click(int index);
    void mnuGroupRemove_Click();
    void mnuGroupDisintegrate_Click();
    void butPrev_Click();
    void butNext_Click();
    void butDel_Click();
    void butDuplicate_Click();
    void butObjVisibility_Click();
    void butRename_Click();
    void butMaxV_Click(int index);
    void chkSelGroup_Click();

    // ---- the mouse in the views and their popup (editor_mouse.cpp) ----
    void V_MouseDown(int view, QMouseEvent* e);
    void V_MouseMove(int view, QMouseEvent* e);
    void V_MouseUp(int view, QMouseEvent* e);
    void mnuPopupA_Click();
    void mnuSelectObject_Click(int index);
    void mnuDebug2_Click();

    // ---- the property tabs (editor_tabs.cpp) ----
    void BoxTab_Click(int index);
    void butBoxHelp_Click();
    void mnuPopupHelp_Click(int index);
    void scrBoxValues_Change();
    // The hover hints of the tabs, the 3D and grid boxes and the Pos. panel.
    void hoverHint(QObject* obj);

    // ---- the controls of the panels (editor_panels.cpp) ----
    void buildPropertyControls();
    void wireValueRow(int i);
    // The names of the controls that have no caption of their own, from the
    // captions beside them (run by Language).
    void namePanelControls();
    void posBar_Change(int axis);   // ScrObjX_Change, ScrObjY_Change, scrObjZ_Change
    void rotBar_Change(int which);  // scrObjRotate_Change, scrObjRotateX_Change, scrObjRotateY_Change
    void txtPos_Change(int index);
    void typedIntoBar(const QString& text, ChangeOnSetScrollBar* bar, int stored, const QString& name,
                      bool filling);
    void SldValue_Change(int index);
    void txtValue_Change(int index);
    void scrEditLine_Change(int index);
    void txtEditLine_Change(int index);
    void scrLamp_Change(int index);
    void paintColourSwatches();
    void chkEditLamp_Click();
    void ChkEditLamp2_Click();
    void cmbEditLamp_Click();
    void cmbShading_Click();
    void cmbZBias_Click();
    void chkRotateToAircraft_Click();
    void chkSpinObject_Click();
    void chkCrash_Click();
    void butPalette_Click();
    void butPoints_Click(int index);
    void scrPoint_Change(int index);
    // A text box of the panels got (true) or lost the focus: the keyboard
    // commands are off while it has it.
    void textBoxFocus(bool got);

    AppState& st_;
    std::unique_ptr<EditorControls> c_;
    std::unique_ptr<AssistantFlash> flash_;  // the assistant button's flash (timMacroAssist)
    std::unique_ptr<frmStart> splash_;
    std::unique_ptr<KeptLines> keptLines_;
    QString captionSuffix_;  // kept on every caption (appendCaption)
    int listenerKey_ = 0;    // of the document's listener
    int stateKey_ = 0;       // of the state's listener
    friend class EditorServices;
    std::unique_ptr<UiServices> makeServices();
    std::unique_ptr<UiServices> services_ = makeServices();
    int drawCount_ = 0;  // the views drawn since the window was made
    std::function<double()> timeOfDay_;
    ViewCanvas canvas_;  // what the drawing last put into the three views
    bool loaded_ = false;
    bool built_ = false;
    bool inResize_ = false;
    QTimer timRaster_;  // the grid timer (timRaster)
    CaptionTags captions_;
    QHash<QString, QPointer<QObject>> named_;
    FileDialogMemory fileDialogs_;  // each file dialog's last folder and name
    bool keyBusy_ = false;  // a key is being handled
    std::unique_ptr<QObject> keyPreview_;  // sees the window's keys first
    ViewDrag drag_;  // a press on the selected marker of the top view
};

}  // namespace uvo
