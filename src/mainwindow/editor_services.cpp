// The main window's side of the one channel from the core: what the core asks
// of the user (message and input boxes, file dialogs, the dialogs it opens),
// what it shows of its work (status line, hint box, progress bar, texts in
// the views), the start-up's windows, the exit and the clocks. Each service
// is declared in UiServices and written here once; the window's own commands
// do not go through it.
#include "editor.h"

#include "assistantflash.h"
#include "editor_controls.h"
#include "keptlines.h"
#include "runeditor.h"

#include "dialogs/frmassist.h"
#include "dialogs/frmstart.h"
#include "platform/desktoptexteditor.h"
#include "platform/fileio.h"
#include "texture/frmtexture.h"
#include "widgets/formdialog.h"
#include "widgets/standarddialogs.h"
#include "widgets/translations.h"
#include "widgets/twips.h"
#include "widgets/viewbox.h"
#include "windowrules/hints.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace uvo {

namespace {
// A stored window size is brought within the screen with the others, the
// window no smaller than its minimum of 4000 × 4000 twips where the screen allows.
const QSizeF kMinimumWindow(4000, 4000);
}  // namespace

class EditorServices final : public UiServices {
public:
    explicit EditorServices(Editor& ed) : ed_(ed) {}

    // ---- messages, status, hint box and progress ----
    void setStatusText(const QString& text) override { ed_.setStatusText(text); }
    MsgResult messageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override
    {
        return ShowMessageBox(ed_.dialogOwner(), text, buttons, icon, title, std::nullopt, splashShows());
    }
    MsgResult messageBoxWithDefault(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                                    MsgResult defaultButton) override
    {
        return ShowMessageBox(ed_.dialogOwner(), text, buttons, icon, title, defaultButton, splashShows());
    }
    QString inputBox(const QString& prompt, const QString& title, const QString& def) override
    {
        return ShowInputBox(ed_.dialogOwner(), prompt, title, def);
    }
    void beep() override { QApplication::beep(); }
    void processEvents() override { QApplication::processEvents(); }
    void waitForEvents(int maxMs) override
    {
        // The timer ends the sleep when nothing else does.
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(std::max(0, maxMs));
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The hint box lays out a bounded part of a long text (HintBoxText).
    void setHintText(const QString& text) override { ed_.c_->txtHelp->setPlainText(HintBoxText(text)); }
    void setProgress(bool visible, int value) override
    {
        QProgressBar* bar = ed_.c_->Progbar;
        bar->setValue(std::clamp(value, 0, 100));
        bar->setVisible(visible);
        if (visible) bar->raise();
    }

    // ---- files ----
    // Each kind of dialog keeps its own last folder and name.
    QString saveFileDialog(FileDialogKind kind, const QString& filter, const QString& initDir,
                           const QString& defaultName) override
    {
        const FileDialogMemory::Start start = ed_.fileDialogs_.start(kind, initDir, defaultName);
        const QString r = ShowSaveFileDialog(ed_.dialogOwner(), filter, start.folder, start.name);
        ed_.fileDialogs_.chosen(kind, r);
        return r;
    }
    QString openFileDialog(FileDialogKind kind, const QString& filter, const QString& initDir) override
    {
        const QString r = ShowOpenFileDialog(ed_.dialogOwner(), filter, ed_.fileDialogs_.start(kind, initDir).folder);
        ed_.fileDialogs_.chosen(kind, r);
        return r;
    }
    bool openTextEditor(const QString& file, QString& message) override
    {
        return OpenInTextEditor(ed_.st_, file, message);
    }
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
    QString chooseFolder(const QString& title) override { return ShowFolderDialog(ed_.dialogOwner(), title); }

    // ---- the main window ----
    void appendCaption(const QString& text) override
    {
        ed_.captionSuffix_ += text;
        ed_.setWindowTitle(ed_.windowTitle() + text);
    }
    void printTopView(const QString& text) override { ed_.printTopView(text); }
    void printInView(int view, const QString& text) override
    {
        if (view >= 0 && view < 3) ed_.c_->V[view]->print(text);
    }
    void printKeptInView(int view, const QString& text) override
    {
        if (view < 0 || view > 2) return;
        ed_.keptLines_->keep(view, text);
        ed_.c_->V[view]->print(text);
    }
    void setTipOfDay(const QString& caption) override { ed_.c_->labTipOfDay->setText(caption); }

    // ---- dialogs ----
    void showFileProperties(int tab) override { ed_.showFileProperties(tab); }
    void setConversionProgress(const QString& text) override
    {
        if (frmTexture* w = FirstUse<frmTexture>::loaded()) w->setConversionProgress(text);
    }
    void showAssistant() override { frmAssist::of(ed_.st_, &ed_).showWindow(); }

    // ---- the start-up and the exit ----
    void languageChosen(int languageOffset) override
    {
        UseQtTranslation(languageOffset);
        if (ed_.splash_) ed_.splash_->setCredit(ed_.st_.text(2552));
    }
    // The splash, in the middle of the screen at both showings, the same
    // window both times; shown again over the main window, it belongs to it.
    // It is kept in front of the windows (frmStart), the main window shown
    // later included.
    void showSplash(bool ownedByEditor) override
    {
        auto& splash = ed_.splash_;
        if (!splash) splash = std::make_unique<frmStart>();
        if (ownedByEditor) {
            splash->setCredit(ed_.st_.text(2552));  // the language is known by now
            splash->createWinId();
            ed_.winId();
            splash->windowHandle()->setTransientParent(ed_.windowHandle());
        }
        Twips::centreWindow(splash.get());
        splash->show();
        splash->raise();
        // At its first showing the splash is drawn before the start-up goes
        // on: the window manager maps it a moment later, so this waits (a
        // quarter of a second at most) for its first paint.
        if (!ownedByEditor) {
            QElapsedTimer waited;
            waited.start();
            while (!splash->painted() && waited.elapsed() < 250) waitForEvents(10);
        }
    }
    void hideSplash() override
    {
        if (!ed_.splash_) return;
        ed_.splash_->hide();
        ed_.splash_.reset();
    }
    // The design size is the whole window's; until the stored placement moves
    // it, the window stands in the middle of the screen.
    void loadEditor(int widthPx, int heightPx) override
    {
        Twips::centreWindow(&ed_, QSizeF(Twips::fromPxX(widthPx), Twips::fromPxY(heightPx)));
        ed_.FormLoad();
    }
    void showEditor() override { ed_.show(); }
    bool editorShown() const override { return ed_.isVisible(); }
    int mainWindowState() const override
    {
        if (ed_.isMinimized()) return 1;
        if (ed_.isMaximized()) return 2;
        return 0;
    }
    double mainWindowTop() const override { return Twips::windowTop(&ed_); }
    double mainWindowLeft() const override { return Twips::windowLeft(&ed_); }
    double mainWindowHeight() const override { return Twips::windowHeight(&ed_); }
    double mainWindowWidth() const override { return Twips::windowWidth(&ed_); }
    void setMainWindowState(int state) override
    {
        if (state == 2) ed_.setWindowState(Qt::WindowMaximized);
        else if (state == 1) ed_.setWindowState(Qt::WindowMinimized);
        else ed_.setWindowState(Qt::WindowNoState);
    }
    void setMainWindowTop(double twips) override { Twips::setWindowTop(&ed_, twips, kMinimumWindow); }
    void setMainWindowLeft(double twips) override { Twips::setWindowLeft(&ed_, twips, kMinimumWindow); }
    void setMainWindowHeight(double twips) override { Twips::setWindowHeight(&ed_, twips, kMinimumWindow); }
    void setMainWindowWidth(double twips) override { Twips::setWindowWidth(&ed_, twips, kMinimumWindow); }
    // A view's new background colour clears what was drawn into it, so each
    // step of the fade shows on the screen.
    void fadeStep(int blue) override
    {
        const QColor c(0, 0, std::clamp(blue, 0, 255));
        for (ViewBox* v : {ed_.c_->V[2], ed_.c_->V[0]}) {
            v->clearPicture();
            v->setBackColor(c);
        }
        ed_.c_->V[2]->repaint();  // the top view first
        ed_.c_->V[0]->repaint();
    }
    void endFade() override
    {
        ed_.c_->V[2]->setBackColor(ed_.c_->V[1]->backColor());
        ed_.c_->V[0]->setBackColor(ed_.c_->V[1]->backColor());
        ed_.redraw();
    }
    void unloadWindows() override { UnloadWindows(&ed_); }
    // The message loop ends. Before it runs (the exit of a window closed
    // during the start-up) there is none to end: the start-up sees the exit
    // itself, and the application is left as it is, so that no later loop
    // ends at once.
    void quit() override
    {
        if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
    }

    // ---- clocks ----
    double secondsSinceMidnight() const override
    {
        return ed_.timeOfDay_ ? ed_.timeOfDay_() : UiServices::secondsSinceMidnight();
    }

private:
    bool splashShows() const { return ed_.splash_ && ed_.splash_->isVisible(); }
    Editor& ed_;
};

std::unique_ptr<UiServices> Editor::makeServices() { return std::make_unique<EditorServices>(*this); }

}  // namespace uvo
