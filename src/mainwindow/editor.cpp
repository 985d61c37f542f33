// The main window: its making, its events, its status line and caption, and what it
// shows when the document tells it what changed.
#include "editor.h"

#include "assistantflash.h"
#include "editor_controls.h"
#include "keptlines.h"
#include "keypreview.h"
#include "runeditor.h"

#include "dialogs/frmassist.h"
#include "dialogs/frmfileprop.h"
#include "dialogs/frmstart.h"
#include "model/projectfile.h"
#include "platform/desktoptexteditor.h"
#include "platform/fileio.h"
#include "platform/scopedflag.h"
#include "texture/frmtexture.h"
#include "widgets/standarddialogs.h"
#include "widgets/translations.h"
#include "widgets/twips.h"
#include "windowrules/hints.h"
#include "windowrules/startup.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace uvo {

// The window itself is made at once; its controls are made when it is loaded
// (its first use), so that the start-up's splash is on the screen before them.
Editor::Editor(AppState& st, QWidget* parent)
    : QMainWindow(parent), st_(st), c_(std::make_unique<EditorControls>())
{
    setWindowTitle(QStringLiteral("UVO"));
    resize(500, 400);
    listenerKey_ = st_.doc.addListener([this](Changes what) { documentChanged(what); });
    stateKey_ = st_.stateChanges.addListener([this](StateChanges what) { stateChanged(what); });
}

void Editor::buildControls()
{
    if (built_) return;
    built_ = true;
    EditorControls& c = *c_;
    buildMenus();
    captions_.tagName(menuBar(), 2612);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    buildToolTop();
    buildToolLeft();
    buildToolBottom();
    buildViewContainer();
    buildPanels();

    c.StatusBar1 = new QLabel(this);
    c.StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    captions_.tagName(c.StatusBar1, 2620);
    captions_.tagName(statusBar(), 2620);
    statusBar()->addWidget(c.StatusBar1, 1);
    statusBar()->setSizeGripEnabled(true);

    flash_ = std::make_unique<AssistantFlash>(st_, c.butMacroAssist, c.but3dPrev);
    keptLines_ = std::make_unique<KeptLines>(this);

    timRaster_.setInterval(200);
    connect(&timRaster_, &QTimer::timeout, this, [this] { timRaster_Timer(); });

    Twips::onResize(c.conV, [this] { if (loaded_) conV_Resize(); });
    Twips::onResize(c.ToolBottom, [this] { if (loaded_) ToolBottom_Resize(); });
    Twips::onResize(c.ToolLeft, [this] { if (loaded_) ToolLeft_Resize(); });
    keyPreview_ = std::make_unique<KeyPreview>(this, [this](int key, int shift) { return Form_KeyDown(key, shift); });
    // What the state already holds.
    stateChanged(StateChanges(StateChange::RecentFiles) | StateChange::LastMacro | StateChange::LampTable);
}

Editor::~Editor()
{
    st_.doc.removeListener(listenerKey_);
    st_.stateChanges.removeListener(stateKey_);
}

// ---- events ----------------------------------------------------------------

bool Editor::eventFilter(QObject* obj, QEvent* ev)
{
    const EditorControls& c = *c_;
    if (ev->type() == QEvent::MouseMove || ev->type() == QEvent::HoverMove || ev->type() == QEvent::Enter) {
        hoverHint(obj);
        if (obj == c.Toolbar2) Toolbar2_MouseMove();
        else if (obj == c.Toolbar1) Toolbar1_MouseMove();
        else if (obj == c.TbrObjects || c.tbrObjectButtons.contains(qobject_cast<QToolButton*>(obj)))
            TbrObjects_MouseMove();
    }
    return QMainWindow::eventFilter(obj, ev);
}

void Editor::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    FormResize();
}

void Editor::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) FormResize();
}

// The close box: the close request decides (the save question, then the exit).
void Editor::closeEvent(QCloseEvent* e)
{
    if (MainWindowQueryUnload(st_)) e->accept();
    else e->ignore();
}

void Editor::focusV0()
{
    if (c_->V[0]) c_->V[0]->setFocus();
}

// ---- the status line, the caption and the document's notification ------------------

void Editor::setStatusText(const QString& text) { c_->StatusBar1->setText(text); }

QString Editor::statusText() const { return c_->StatusBar1->text(); }

// A box belongs to the dialog in front, else to the main window. Before the
// main window is shown (the start-up's installation), it is a window of its
// own in the middle of the screen. While the splash shows, the box is kept in
// front of it.
QWidget* Editor::dialogOwner()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : isVisible() ? this : nullptr;
}

// The caption names the document's file, or the program's version for a
// project never saved.
void Editor::showCaption() { setWindowTitle(WindowCaption(st_.doc) + captionSuffix_); }

// The document changed: the window shows what changed, in the order the
// controls depend on each other (the list and the bars before the tabs, the
// views last).
void Editor::documentChanged(Changes what)
{
    if (!built_) return;
    if (what & (Change::ObjectList | Change::Selection)) objectListFill();
    if (what & Change::Selection) {
        ScopedFlag updating(st_.guard.UpdatingControls);
        ScopedFlag selGroup(st_.guard.UpdatingSelGroup);
        loadSelectionControls();
    }
    if (what & Change::Tabs) ArrangeBoxTabs();
    if (what & Change::File) showCaption();
    if (what & Change::Replaced) {
        if (!st_.doc.currentFile().isEmpty()) Zoom(QStringLiteral("nothing"));
        ResetViewScroll();
    } else if (what & (Change::Geometry | Change::Selection | Change::Project | Change::Visibility)) {
        drawViews();
    }
}

// The state beside the document changed: the window shows it again. The
// start-up's project, ready to work on, opens on the first property tab;
// what the checks after an export found lets the assistant button flash.
void Editor::stateChanged(StateChanges what)
{
    if (what & (StateChange::AssistantList | StateChange::AssistantEntry))
        frmAssist::of(st_, this).showList(what & StateChange::AssistantList);
    if (!built_) return;
    if (what & StateChange::RecentFiles) updateRecentItems();
    // The item that opens the last macro shows from the run's first macro on.
    if (what & StateChange::LastMacro) c_->mnuViewMacro->setVisible(!st_.exp.LastMacroFile.isEmpty());
    if (what & StateChange::LampTable) {
        c_->cmbEditLamp->clear();
        c_->cmbEditLamp->addItems(st_.lamps.ComboEntries);
    }
    if (what & StateChange::StartProject) selectFirstTab();
    if (what & StateChange::AssistantFindings) flash_->start();
}

// The start-up's own choice of the Pos. tab, like the selection of a project
// named on the command line before it, is no action of the user's: the tab
// clicks empty the hint box, and the start's hint (data/Hints.dat) is shown
// again, to stay until the first hover or command replaces it.
void Editor::selectFirstTab()
{
    c_->boxTabs->select(0);
    c_->txtHelp->setPlainText(HintBoxText(c_->txtHelpTag));
}

// The read-outs in metres of the object on show follow a changed scale.
void Editor::showFileProperties(int tab)
{
    ShowFileProperties(st_, this, tab);
    if (built_) redraw();
    const int sel = st_.doc.selection().SelectedObject;
    if (!loaded_ || !SlotInUse(st_.doc.scene(), sel)) return;
    {
        ScopedFlag updating(st_.guard.UpdatingControls);
        loadSelectionControls();
    }
    if (c_->conValues->isVisible()) FillValuesPanel(sel);
    if (c_->conEdit->isVisible()) FillEditPanel(sel);
}

}  // namespace uvo
