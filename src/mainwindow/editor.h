// The main window: menus, tool bars, the three views with their scroll bars,
// the tab strip with the property panels, the object list, the hint box, the
// status line and the progress bar.
//
// The window is built in the constructor; FormLoad() runs the load (once, at
// the start-up's first use of the window). Sizes and places are in twips
// (see Twips in controls.h).
#pragma once

#include "widgets/controls.h"
#include "geometry/views.h"
#include "model/appstate.h"
#include "model/services.h"
#include "viewbox.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolBar;
class QToolButton;

namespace uvo {

class FileCommands;

class Editor : public QMainWindow, public UiServices {
    Q_OBJECT
public:
    explicit Editor(AppState& st, QWidget* parent = nullptr);
    ~Editor() override;

    AppState& state() { return st_; }

    // ---- load, layout and language ----------------------------------
    // The window's load (run once, by the start-up).
    void FormLoad();
    bool loaded() const { return loaded_; }
    void Language();
    void FormResize();
    void ArrangeViews(int mode);
    void conV_Resize();
    void ToolBottom_Resize();
    void ToolLeft_Resize();
    void V_Resize(int index);
    static QString DescrambleText(const QString& text);

    // ---- zoom, scrolling and the view switches ------------------------
    void Zoom(const QString& zFaktor);
    void Zoom(double n);
    void ScrollbarAnpassen();
    void ResetViewScroll();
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
    QTimer& timRaster() { return timRaster_; }

    // ---- services for the start-up ---------------------------------
    // Window placement in twips; state 0 normal, 1 minimised, 2 maximised.
    double windowTopTwips() const;
    double windowLeftTwips() const;
    double windowWidthTwips() const;
    double windowHeightTwips() const;
    void setWindowTopTwips(double t);
    void setWindowLeftTwips(double t);
    void setWindowWidthTwips(double t);
    void setWindowHeightTwips(double t);
    void placeWithinScreen(double left, double top, double width, double height);  // pixels
    int windowStateValue() const;
    void setWindowStateValue(int state);
    // Recent-file items mnuRecent(0..5): tag (full path) and caption.
    void setRecentItem(int i, const QString& tag, const QString& caption);
    QString recentTag(int i) const;
    QString recentCaption(int i) const;
    bool recentVisible(int i) const;
    // V(i).Print
    void printInView(int view, const QString& text);
    QColor viewBackColor(int view) const;
    void setViewBackColor(int view, const QColor& c);
    // Start fade: views 0 and 2 get RGB(0, 0, blue); the end gives them the
    // colour of view 1.
    void fadeStep(int blue);
    void endFade();
    void hideViewMacroItem();
    void selectFirstTab();
    QString caption() const { return windowTitle(); }
    // Called by the window's close box (closeEvent); it accepts or ignores
    // the event. Without a hook the window closes.
    std::function<void(QCloseEvent*)> closeHook;
    // File > Exit: the exit path with its save question (ExitProgram(True)).
    std::function<void()> exitHook;
    // The File menu's commands and the file toolbar's; they act on this
    // window's File menu items.
    FileCommands* files = nullptr;

    // ---- UiServices ----------------------------------------------------
    void setStatusText(const QString& text) override;
    MsgResult messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                         const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& def) override;
    void processEvents() override;
    void beep() override;
    void objectListFill() override;
    void drawViews() override;
    void setWindowCaption(const QString& caption) override;
    void setProgress(bool visible, int value) override;
    void setHintText(const QString& text) override;
    void showViewMacroItem(bool visible) override;
    void recentFilesChanged() override;
    QString saveFileDialog(const QString& filter, const QString& initDir,
                           const QString& defaultName) override;
    QString openFileDialog(const QString& filter, const QString& initDir) override;
    void startAssistantFlash() override;
    void fillLampCombo(const QStringList& entries) override;
    void setTipOfDay(const QString& caption) override;

    // Redraws and grid drawings since the window was made (for tests).
    int drawCount = 0;
    std::array<int, 3> gridDrawCount{};

    // The status line's text.
    QString statusText() const;
    // The grid pictures: DrawGrid for one view, and emptying one.
    void drawGrid(int view);
    void clearGrid(int view);
    void drawShownGrids();  // the grid of every view that shows one, when the grid is on
    // What the drawing last put into the three views.
    const ViewCanvas& canvas() const { return canvas_; }
    ViewCanvas& canvas() { return canvas_; }
    void printTopView(const QString& text) override;
    void assistantUpdate(bool rebuilt, bool show) override;

    // ---- handlers of later parts (empty until built) -------------------
    void mnuFile_Click();
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuSaveAPI_Click();
    void mnuSaveMacro_Click();
    void mnuSaveCityBuilder_Click();
    void mnuViewMacro_Click();
    void mnuBGLPrev_Click();
    void mnuRecent_Click(int index);
    void mnuEnd_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuDuplicateObject_Click();
    void mnuDuplicateGroup_Click();
    void mnuRename_Click();
    void mnuConvertObj_Click();
    void mnuConvertObjList_Click(int index);
    void mnuProp_Click();
    void mnuFileInfo_Click();
    void mnuScale_Click();
    void mnuMacroOptions_Click();
    void mnuObjOrder_Click();
    void mnuOptions_Click();
    void mnuAutomatism_Click(int index);
    void mnuBackGroundBMP_Click();
    void mnuLibrary_Click();
    void mnuPreview3d_Click();
    void mnuHelp_Click();
    void mnuHtmlHelp_Click();
    void mnuSkimdoc_Click();
    void mnuAbout_Click();
    void mnuDbgTime_Click();
    void mnuPopupA_Click();
    void mnuGroupList_Click(int index);
    void mnuGroupRemove_Click();
    void mnuGroupDisintegrate_Click();
    void mnuSelectObject_Click(int index);
    void mnuPopupHelp_Click(int index);
    void mnuDebug2_Click();
    void BoxTab_Click(int index);
    void butBoxHelp_Click();
    void butObjVisibility_Click();
    void butRename_Click();
    void butAPI_Click();
    void butSCM_Click();
    void but3dPrev_Click();
    void butPreview_Click();
    void butMacroAssist_Click();
    void butMaxV_Click(int index);
    void TbrObjects_ButtonClick(int typeNo);
    void Toolbar1_ButtonClick(const QString& key);
    void icbObject_Click();
    void chkSelGroup_Click();
    void V_MouseDown(int view, QMouseEvent* e);
    void V_MouseMove(int view, QMouseEvent* e);
    void V_MouseUp(int view, QMouseEvent* e);

    // ---- controls ---------------------------------------------------
    // Menus (object names as the items' names, e.g. "mnuSaveAPI", "mnuZoom(1)").
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuProjectSettings = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuDebugging = nullptr;
    QMenu* mnuObjVisibleParent = nullptr;
    QMenu* mnuConvertObj = nullptr;
    QMenu* mnuPopupA = nullptr;
    QMenu* mnuPopupB = nullptr;
    QMenu* mnuGroupAdd = nullptr;
    std::array<QPointer<QAction>, 6> mnuRecent{};
    std::array<QAction*, 3> mnuZoom{};
    std::array<QAction*, 6> mnuObjVisible{};
    std::array<QAction*, 3> mnuAutomatism{};
    std::array<QAction*, 5> mnuConvertObjList{};
    std::array<QAction*, 80> mnuGroupList{};
    QAction* mnuGroupList99 = nullptr;
    std::array<QAction*, 81> mnuSelectObject{};
    QAction* mnuSelectObject99 = nullptr;
    std::array<QAction*, 11> mnuPopupHelp{};
    QAction* mnuPopupHelp99 = nullptr;
    // Tool bars and their contents
    QWidget* ToolTop = nullptr;
    QWidget* ToolLeft = nullptr;
    QWidget* ToolBottom = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QToolBar* Toolbar2 = nullptr;
    QWidget* TbrObjects = nullptr;
    QList<QToolButton*> tbrObjectButtons;   // index k = type number k + 1
    QHash<QString, QIcon> imlObjects;       // type icons keyed by TypeKey, plus "group"
    QComboBox* icbObject = nullptr;
    QLabel* labSelection = nullptr;
    VbCheckBox* chkSelGroup = nullptr;
    VbCheckBox* Check1 = nullptr;           // "3D"
    VbCheckBox* chkGrid = nullptr;
    QToolButton* butCenterObject = nullptr;
    QToolButton* butRename = nullptr;
    QToolButton* butObjVisibility = nullptr;
    QLabel* labMousePos = nullptr;
    QPlainTextEdit* txtHelp = nullptr;
    QString txtHelpTag;
    QFrame* fraBottomButtons = nullptr;
    QPushButton* but3dPrev = nullptr;
    QPushButton* butAPI = nullptr;
    QPushButton* butSCM = nullptr;
    QPushButton* butPreview = nullptr;
    QPushButton* butMacroAssist = nullptr;
    QProgressBar* Progbar = nullptr;
    QLabel* StatusBar1 = nullptr;
    // View container and its contents
    QWidget* conV = nullptr;
    std::array<ViewBox*, 3> V{};
    std::array<QLabel*, 3> labDesc{};
    std::array<QToolButton*, 3> butMaxV{};
    std::array<VbScrollBar*, 3> scrVh{};
    std::array<VbScrollBar*, 3> scrVv{};
    QLabel* labTipOfDay = nullptr;
    QFrame* fraTabs = nullptr;
    std::array<QToolButton*, 7> BoxTab{};
    QToolButton* butBoxHelp = nullptr;
    QFrame* shpBoxTab = nullptr;
    QWidget* conProp = nullptr;
    QWidget* conValues = nullptr;
    QWidget* conOptions = nullptr;
    QWidget* conEdit = nullptr;
    QGroupBox* conPoints = nullptr;
    QWidget* conLibrary = nullptr;
    // Panel controls named by the captions (filled by their own handlers)
    QGroupBox* fraValues = nullptr;
    QGroupBox* fraValuesInfo = nullptr;
    std::array<QLabel*, 12> labValue{};
    std::array<QLineEdit*, 12> txtValue{};
    std::array<VbScrollBar*, 12> SldValue{};
    std::array<QLabel*, 12> labValueMeters{};
    QLabel* labValue99 = nullptr;
    QLineEdit* txtValue99 = nullptr;
    VbScrollBar* SldValue99 = nullptr;
    QLabel* labValueMeters99 = nullptr;
    QComboBox* cmbZBias = nullptr;
    QComboBox* cmbShading = nullptr;
    QComboBox* cmbEditLamp = nullptr;
    VbCheckBox* chkCrash = nullptr;
    VbCheckBox* chkRotateToAircraft = nullptr;
    VbCheckBox* chkSpinObject = nullptr;
    VbCheckBox* chkEditLamp = nullptr;
    QGroupBox* fraEditColor = nullptr;
    QGroupBox* fraEditLamp = nullptr;
    QGroupBox* fraEditLine = nullptr;
    QPushButton* butPalette = nullptr;
    QHash<QString, QLabel*> labels;         // "Label1", "Label3", ..., "labShaded", ...

    // A menu item or control by its name ("mnuSaveAPI", "mnuZoom(0)", "labDesc(1)").
    QObject* item(const QString& name) const;
    // The caption of a menu item or control by its name (as shown).
    QString captionOf(const QString& name) const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void buildMenus();
    void buildToolTop();
    void buildToolLeft();
    void buildToolBottom();
    void buildViewContainer();
    void buildPanels();
    void buildObjectToolbar(const QHash<QString, QIcon>& icons);
    QAction* addItem(QMenu* m, const QString& name, const QString& caption, int tag,
                     std::function<void()> handler, const QKeySequence& key = {});
    void setTag(QObject* o, int tag);
    void name(QObject* o, const QString& n);
    void focusV0();
    void openCatalogue();

    void syncCanvas();
    void zoomBy(bool absolute, double step);

    AppState& st_;
    ViewCanvas canvas_;
    bool loaded_ = false;
    bool inResize_ = false;
    QTimer timRaster_;
    QList<QPointer<QObject>> tagged_;
    QHash<QString, QPointer<QObject>> named_;

    QString cmdFileName_;  // the common dialog's file name, kept from one use to the next
};

}  // namespace uvo
