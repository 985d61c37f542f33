// The main window's controls, named as the window's design names them. They
// are the window's own: only the window (Editor), its side of the channel
// from the core (EditorServices) and the tests' view of the window
// (test::EditorView, tests/support/editor_test_view.h) reach them.
#pragma once

#include "widgets/changeonset.h"
#include "widgets/optiongroup.h"
#include "widgets/scrollingcontents.h"
#include "widgets/toolbaritems.h"
#include "widgets/viewbox.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QScrollArea;
class QPushButton;
class QToolBar;
class QToolButton;

namespace uvo {

class Editor;
class EditorServices;
namespace test {
class EditorView;
}

class EditorControls {
    friend class Editor;
    friend class EditorServices;
    friend class test::EditorView;

    // Menus (the items' object names are their design names, e.g. "mnuSaveAPI", "mnuZoom(1)").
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
    QAction* mnuViewMacro = nullptr;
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
    QToolBar* ToolTopBar = nullptr;  // the strip of ToolTop's controls
    std::unique_ptr<ToolBarItems> ToolTopItems;
    QWidget* ToolLeft = nullptr;
    QScrollArea* scrToolLeft = nullptr;  // ToolLeft's controls, scrolling where the window is low
    QWidget* ToolBottom = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QToolBar* Toolbar2 = nullptr;
    QWidget* TbrObjects = nullptr;
    QList<QToolButton*> tbrObjectButtons;   // index k = type number k + 1
    QHash<QString, QIcon> imlObjects;       // type icons keyed by TypeKey, plus "group"
    QComboBox* icbObject = nullptr;
    QLabel* labSelection = nullptr;
    QToolButton* butPrev = nullptr;
    QToolButton* butNext = nullptr;
    QToolButton* butDel = nullptr;
    QToolButton* butDuplicate = nullptr;
    ChangeOnSetCheckBox* chkSelGroup = nullptr;
    ChangeOnSetCheckBox* Check1 = nullptr;  // "3D"
    ChangeOnSetCheckBox* chkGrid = nullptr;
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
    std::array<ChangeOnSetScrollBar*, 3> scrVh{};
    std::array<ChangeOnSetScrollBar*, 3> scrVv{};
    QLabel* labTipOfDay = nullptr;
    QScrollArea* scrTipOfDay = nullptr;  // holds labTipOfDay over V(1)
    QLabel* shpVDrag2 = nullptr;            // shpVDrag(2): the drop marker of a drag in the top view
    QFrame* fraTabs = nullptr;
    ScrollingContents* tabRow = nullptr;    // the row of the tabs, scrolling where the strip is too narrow
    std::array<QToolButton*, 2> butTabsScroll{};  // the row's buttons: earlier tabs, later tabs
    std::array<QToolButton*, 7> BoxTab{};
    OptionGroup* boxTabs = nullptr;         // BoxTab(0..6) as option buttons
    QToolButton* butBoxHelp = nullptr;
    QFrame* shpBoxTab = nullptr;
    QWidget* conProp = nullptr;
    QWidget* conValues = nullptr;
    QWidget* conOptions = nullptr;
    QWidget* conEdit = nullptr;
    QGroupBox* conPoints = nullptr;
    // The panels' controls, scrolling where the column is too small for them
    // (the Dim. panel's frames only across: its own bar scrolls them down).
    ScrollingContents* scrProp = nullptr;
    ScrollingContents* scrValues = nullptr;
    ScrollingContents* scrOptions = nullptr;
    ScrollingContents* scrEdit = nullptr;
    ScrollingContents* scrPoints = nullptr;
    QWidget* conLibrary = nullptr;
    // Panel controls named by the captions (filled by their own handlers)
    QGroupBox* fraValues = nullptr;
    QGroupBox* fraValuesInfo = nullptr;
    std::array<QLabel*, 12> labValue{};
    std::array<ChangeOnSetTextBox*, 12> txtValue{};
    std::array<ChangeOnSetScrollBar*, 12> SldValue{};
    std::array<QLabel*, 12> labValueMeters{};
    QLabel* labValue99 = nullptr;
    ChangeOnSetTextBox* txtValue99 = nullptr;
    ChangeOnSetScrollBar* SldValue99 = nullptr;
    QLabel* labValueMeters99 = nullptr;
    QComboBox* cmbZBias = nullptr;
    QComboBox* cmbShading = nullptr;
    QComboBox* cmbEditLamp = nullptr;
    ChangeOnSetCheckBox* chkCrash = nullptr;
    ChangeOnSetCheckBox* chkRotateToAircraft = nullptr;
    ChangeOnSetCheckBox* chkSpinObject = nullptr;
    ChangeOnSetCheckBox* chkEditLamp = nullptr;
    QGroupBox* fraEditColor = nullptr;
    QGroupBox* fraEditLamp = nullptr;
    QGroupBox* fraEditLine = nullptr;
    QPushButton* butPalette = nullptr;
    QHash<QString, QLabel*> labels;         // "Label1", "Label3", ..., "labShaded", ...
    // Pos.: the position and rotation bars with their read-outs and text boxes
    QLabel* labObjectName = nullptr;
    ChangeOnSetScrollBar* ScrObjX = nullptr;
    ChangeOnSetScrollBar* ScrObjY = nullptr;
    ChangeOnSetScrollBar* scrObjZ = nullptr;
    ChangeOnSetScrollBar* scrObjRotate = nullptr;
    ChangeOnSetScrollBar* scrObjRotateX = nullptr;
    ChangeOnSetScrollBar* scrObjRotateY = nullptr;
    std::array<QLabel*, 3> labObjPos{};     // labObjX, labObjY, labObjZ
    std::array<QLabel*, 3> labObjRot{};     // labObjRotate, labObjRotateX, labObjRotateY
    std::array<ChangeOnSetTextBox*, 3> txtPos{};
    // Points: the point bars, their labels and the stepping buttons
    std::array<ChangeOnSetScrollBar*, 2> scrPoint{};
    std::array<QLabel*, 5> labPoints{};
    std::array<QPushButton*, 2> butPoints{};
    // Dim.: the panel's scroll bar and the information frame's contents
    ChangeOnSetScrollBar* scrBoxValues = nullptr;
    QLabel* ImgValuesInfo = nullptr;
    QPlainTextEdit* txtValuesInfo = nullptr;
    // Edit: colour bars and swatches, the lamp's settings, the line's vector
    std::array<ChangeOnSetScrollBar*, 3> scrLamp{};
    std::array<QFrame*, 4> shpColor{};
    std::array<QLabel*, 3> LabColor{};
    ChangeOnSetCheckBox* ChkEditLamp2 = nullptr;
    std::array<ChangeOnSetScrollBar*, 3> scrEditLine{};
    std::array<ChangeOnSetTextBox*, 3> txtEditLine{};
    std::array<QLabel*, 7> labEditLine{};
};

}  // namespace uvo
