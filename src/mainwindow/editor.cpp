// The main window as the program's UiServices, its events and the accessors
// of its controls.
#include "editor.h"

#include "assistantflash.h"
#include "keptlines.h"
#include "editor_controls.h"
#include "keypreview.h"
#include "runeditor.h"

#include "dialogs/frmassist.h"
#include "dialogs/frmfileprop.h"
#include "dialogs/frmstart.h"
#include "model/fileio.h"
#include "model/hints.h"
#include "model/scopedflag.h"
#include "model/startup.h"
#include "model/texteditor.h"
#include "texture/frmtexture.h"
#include "widgets/standarddialogs.h"
#include "widgets/translations.h"
#include "widgets/twips.h"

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
}

Editor::~Editor() = default;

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

// ---- UiServices: messages, status, hint box and progress ---------------------------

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

MsgResult Editor::messageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return ShowMessageBox(dialogOwner(), text, buttons, icon, title, std::nullopt,
                          splash_ && splash_->isVisible());
}

MsgResult Editor::messageBoxWithDefault(const QString& text, MsgButtons buttons, MsgIcon icon,
                                        const QString& title, MsgResult defaultButton)
{
    return ShowMessageBox(dialogOwner(), text, buttons, icon, title, defaultButton,
                          splash_ && splash_->isVisible());
}

QString Editor::inputBox(const QString& prompt, const QString& title, const QString& def)
{
    return ShowInputBox(dialogOwner(), prompt, title, def);
}

void Editor::beep() { QApplication::beep(); }

void Editor::processEvents() { QApplication::processEvents(); }

void Editor::waitForEvents(int maxMs)
{
    // The timer ends the sleep when nothing else does.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(std::max(0, maxMs));
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The hint box lays out a bounded part of a long text (HintBoxText).
void Editor::setHintText(const QString& text) { c_->txtHelp->setPlainText(HintBoxText(text)); }

void Editor::setProgress(bool visible, int value)
{
    QProgressBar* bar = c_->Progbar;
    bar->setValue(std::clamp(value, 0, 100));
    bar->setVisible(visible);
    if (visible) bar->raise();
}

// ---- UiServices: files --------------------------------------------------------------

QString Editor::saveFileDialog(const QString& filter, const QString& initDir, const QString& defaultName)
{
    // The one common dialog: its name box keeps the last chosen name.
    const QString seed = defaultName.isEmpty() ? Fso::GetFileName(cmdFileName_) : defaultName;
    const QString r = ShowSaveFileDialog(dialogOwner(), filter, initDir, seed);
    if (!r.isEmpty()) cmdFileName_ = r;
    return r;
}

QString Editor::openFileDialog(const QString& filter, const QString& initDir)
{
    const QString r = ShowOpenFileDialog(dialogOwner(), filter, initDir);
    if (!r.isEmpty()) cmdFileName_ = r;
    return r;
}

bool Editor::openTextEditor(const QString& file, QString& message) { return OpenInTextEditor(st_, file, message); }
bool Editor::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }
QString Editor::chooseFolder(const QString& title) { return ShowFolderDialog(dialogOwner(), title); }

// ---- UiServices: the main window ------------------------------------------------------

void Editor::setWindowCaption(const QString& caption) { setWindowTitle(caption + captionSuffix_); }

void Editor::appendCaption(const QString& text)
{
    captionSuffix_ += text;
    setWindowTitle(windowTitle() + text);
}

void Editor::showViewMacroItem(bool visible) { c_->mnuViewMacro->setVisible(visible); }

void Editor::recentFilesChanged() { updateRecentItems(); }

void Editor::zoomNothing() { Zoom(QStringLiteral("nothing")); }

void Editor::resetViewScroll() { ResetViewScroll(); }

void Editor::printInView(int view, const QString& text)
{
    if (view >= 0 && view < 3) c_->V[view]->print(text);
}

void Editor::printKeptInView(int view, const QString& text)
{
    if (view < 0 || view > 2) return;
    keptLines_->keep(view, text);
    c_->V[view]->print(text);
}

void Editor::fillLampCombo(const QStringList& entries)
{
    c_->cmbEditLamp->clear();
    c_->cmbEditLamp->addItems(entries);
}

void Editor::setTipOfDay(const QString& caption) { c_->labTipOfDay->setText(caption); }

// The start-up's own choice of the Pos. tab, like the selection of a project
// named on the command line before it, is no action of the user's: the tab
// clicks empty the hint box, and the start's hint (data/Hints.dat) is shown
// again, to stay until the first hover or command replaces it.
void Editor::selectFirstTab()
{
    c_->boxTabs->select(0);
    c_->txtHelp->setPlainText(HintBoxText(c_->txtHelpTag));
}

void Editor::startAssistantFlash() { flash_->start(); }

void Editor::setConversionProgress(const QString& text)
{
    if (frmTexture* w = FirstUse<frmTexture>::loaded()) w->setConversionProgress(text);
}

// The read-outs in metres of the object on show follow a changed scale.
void Editor::showFileProperties(int tab)
{
    ShowFileProperties(st_, this, tab);
    const int sel = st_.sel.SelectedObject;
    if (!loaded_ || !SlotInUse(st_.scene, sel)) return;
    {
        ScopedFlag updating(st_.guard.UpdatingControls);
        loadSelectionControls();
    }
    if (c_->conValues->isVisible()) FillValuesPanel(sel);
    if (c_->conEdit->isVisible()) FillEditPanel(sel);
}

void Editor::assistantUpdate(bool rebuilt, bool show) { frmAssist::of(st_, this).assistantUpdate(rebuilt, show); }

// ---- UiServices: the start-up and the exit ----------------------------------------------

void Editor::languageChosen(int languageOffset)
{
    UseQtTranslation(languageOffset);
    if (splash_) splash_->setCredit(st_.text(2552));
}

// The splash, in the middle of the screen at both showings, the same window
// both times; shown again over the main window, it belongs to it. It is kept
// in front of the windows (frmStart), the main window shown later included.
void Editor::showSplash(bool ownedByEditor)
{
    if (!splash_) splash_ = std::make_unique<frmStart>();
    if (ownedByEditor) {
        splash_->setCredit(st_.text(2552));  // the language is known by now
        splash_->createWinId();
        winId();
        splash_->windowHandle()->setTransientParent(windowHandle());
    }
    Twips::centreWindow(splash_.get());
    splash_->show();
    splash_->raise();
    // At its first showing the splash is drawn before the start-up goes on:
    // the window manager maps it a moment later, so this waits (a quarter of
    // a second at most) for its first paint.
    if (!ownedByEditor) {
        QElapsedTimer waited;
        waited.start();
        while (!splash_->painted() && waited.elapsed() < 250) waitForEvents(10);
    }
}

void Editor::hideSplash()
{
    if (!splash_) return;
    splash_->hide();
    splash_.reset();
}

// The design size is the whole window's; until the stored placement moves
// it, the window stands in the middle of the screen.
void Editor::loadEditor(int widthPx, int heightPx)
{
    Twips::centreWindow(this, QSizeF(Twips::fromPxX(widthPx), Twips::fromPxY(heightPx)));
    FormLoad();
}

void Editor::showEditor() { show(); }

bool Editor::editorShown() const { return isVisible(); }

int Editor::mainWindowState() const
{
    if (isMinimized()) return 1;
    if (isMaximized()) return 2;
    return 0;
}

double Editor::mainWindowTop() const { return Twips::windowTop(this); }
double Editor::mainWindowLeft() const { return Twips::windowLeft(this); }
double Editor::mainWindowHeight() const { return Twips::windowHeight(this); }
double Editor::mainWindowWidth() const { return Twips::windowWidth(this); }

void Editor::setMainWindowState(int state)
{
    if (state == 2) QMainWindow::setWindowState(Qt::WindowMaximized);
    else if (state == 1) QMainWindow::setWindowState(Qt::WindowMinimized);
    else QMainWindow::setWindowState(Qt::WindowNoState);
}

// A stored value is brought within the screen with the others, the window
// no smaller than its minimum of 4000 × 4000 twips where the screen allows.
namespace {
const QSizeF kMinimumWindow(4000, 4000);
}
void Editor::setMainWindowTop(double twips) { Twips::setWindowTop(this, twips, kMinimumWindow); }
void Editor::setMainWindowLeft(double twips) { Twips::setWindowLeft(this, twips, kMinimumWindow); }
void Editor::setMainWindowHeight(double twips) { Twips::setWindowHeight(this, twips, kMinimumWindow); }
void Editor::setMainWindowWidth(double twips) { Twips::setWindowWidth(this, twips, kMinimumWindow); }

// A view's new background colour clears what was drawn into it, so each
// step of the fade shows on the screen.
void Editor::fadeStep(int blue)
{
    const QColor c(0, 0, std::clamp(blue, 0, 255));
    for (ViewBox* v : {c_->V[2], c_->V[0]}) {
        v->clearPicture();
        v->setBackColor(c);
    }
    c_->V[2]->repaint();  // the top view first
    c_->V[0]->repaint();
}

void Editor::endFade()
{
    c_->V[2]->setBackColor(c_->V[1]->backColor());
    c_->V[0]->setBackColor(c_->V[1]->backColor());
    redraw();
}

double Editor::secondsSinceMidnight() const
{
    return timeOfDay_ ? timeOfDay_() : UiServices::secondsSinceMidnight();
}

void Editor::unloadWindows() { UnloadWindows(this); }

void Editor::quit() { QCoreApplication::exit(0); }

// ---- controls ---------------------------------------------------------------------------

namespace {
template <typename T, std::size_t N>
T at(const std::array<T, N>& a, int i)
{
    return i >= 0 && i < int(N) ? a[std::size_t(i)] : nullptr;
}
}  // namespace

ViewBox* Editor::V(int i) const { return at(c_->V, i); }
QLabel* Editor::labDesc(int i) const { return at(c_->labDesc, i); }
QToolButton* Editor::butMaxV(int i) const { return at(c_->butMaxV, i); }
ChangeOnSetScrollBar* Editor::scrVh(int i) const { return at(c_->scrVh, i); }
ChangeOnSetScrollBar* Editor::scrVv(int i) const { return at(c_->scrVv, i); }
QWidget* Editor::conV() const { return c_->conV; }
QLabel* Editor::labTipOfDay() const { return c_->labTipOfDay; }
QFrame* Editor::fraTabs() const { return c_->fraTabs; }
QToolButton* Editor::BoxTab(int i) const { return at(c_->BoxTab, i); }
QToolButton* Editor::butBoxHelp() const { return c_->butBoxHelp; }
QFrame* Editor::shpBoxTab() const { return c_->shpBoxTab; }
QWidget* Editor::conLibrary() const { return c_->conLibrary; }
QWidget* Editor::conProp() const { return c_->conProp; }
QWidget* Editor::conValues() const { return c_->conValues; }
QWidget* Editor::conOptions() const { return c_->conOptions; }
QWidget* Editor::conEdit() const { return c_->conEdit; }
QGroupBox* Editor::conPoints() const { return c_->conPoints; }
QLabel* Editor::labValue(int i) const { return i == 99 ? c_->labValue99 : at(c_->labValue, i); }
QLineEdit* Editor::txtValue(int i) const { return i == 99 ? c_->txtValue99 : at(c_->txtValue, i); }
ChangeOnSetScrollBar* Editor::SldValue(int i) const { return i == 99 ? c_->SldValue99 : at(c_->SldValue, i); }
QLabel* Editor::labValueMeters(int i) const
{
    return i == 99 ? c_->labValueMeters99 : at(c_->labValueMeters, i);
}
QComboBox* Editor::cmbZBias() const { return c_->cmbZBias; }
QComboBox* Editor::cmbShading() const { return c_->cmbShading; }
QWidget* Editor::ToolTop() const { return c_->ToolTop; }
QWidget* Editor::ToolLeft() const { return c_->ToolLeft; }
QWidget* Editor::ToolBottom() const { return c_->ToolBottom; }
QToolBar* Editor::Toolbar1() const { return c_->Toolbar1; }
QToolBar* Editor::Toolbar2() const { return c_->Toolbar2; }
QWidget* Editor::TbrObjects() const { return c_->TbrObjects; }
QList<QToolButton*> Editor::objectButtons() const { return c_->tbrObjectButtons; }
const QHash<QString, QIcon>& Editor::objectImages() const { return c_->imlObjects; }
QComboBox* Editor::icbObject() const { return c_->icbObject; }
ChangeOnSetCheckBox* Editor::chkGrid() const { return c_->chkGrid; }
ChangeOnSetCheckBox* Editor::Check1() const { return c_->Check1; }
QPlainTextEdit* Editor::txtHelp() const { return c_->txtHelp; }
QString Editor::txtHelpTag() const { return c_->txtHelpTag; }
QPushButton* Editor::but3dPrev() const { return c_->but3dPrev; }
QPushButton* Editor::butAPI() const { return c_->butAPI; }
QPushButton* Editor::butSCM() const { return c_->butSCM; }
QPushButton* Editor::butPreview() const { return c_->butPreview; }
QPushButton* Editor::butMacroAssist() const { return c_->butMacroAssist; }

}  // namespace uvo
