#pragma once

#include "dialogs/frmstart.h"
#include "editor.h"
#include "model/install.h"
#include "model/lamps.h"
#include "model/projectfile.h"
#include "model/recent.h"
#include "model/startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace uvo {
// Runs the editor: start-up, message loop, shut-down. Returns the exit code.
int RunEditor(QApplication& app);
// The unload of the exit: the loaded dialogs in their fixed order, shown or
// hidden, except the palette and the assistant window; then the main window.
void UnloadWindows(QWidget* mainWindow);

// The editor's side of the start-up and the exit.
class EditorHost : public AppHost {
public:
    explicit EditorHost(AppState& st) : st_(st) {}

    Editor* editor() const { return editor_; }
    // Answers the editor's message boxes without showing them (tests).
    std::function<MsgResult(const QString&, MsgButtons)> answer;

    void showSplash(bool ownedByEditor) override
    {
        if (!splash_) splash_ = std::make_unique<frmStart>();
        if (ownedByEditor && editor_) {
            splash_->setParent(editor_, splash_->windowFlags());
            splash_->move(editor_->geometry().center() - splash_->rect().center());
        }
        splash_->show();
        splash_->raise();
    }
    void hideSplash() override
    {
        if (splash_) {
            splash_->hide();
            splash_.reset();
        }
    }
    void loadEditor(int w, int h) override
    {
        if (!editor_) {
            editor_ = new Editor(st_);
            editor_->setAttribute(Qt::WA_DeleteOnClose, false);
            if (answer) editor_->answer = answer;
            st_.ui = editor_;
            editor_->closeHook = [this](QCloseEvent* e) { closeRequest(e); };
            editor_->exitHook = [this] { ExitProgram(st_, *this, true); };
            editor_->resize(w, h);
            editor_->FormLoad();
        } else {
            editor_->resize(w, h);
        }
    }
    bool editorShown() const override { return editor_ && editor_->isVisible(); }
    void setWindowState(int state) override { editor_->setWindowStateValue(state); }
    void setWindowTop(double t) override { editor_->setWindowTopTwips(t); }
    void setWindowLeft(double t) override { editor_->setWindowLeftTwips(t); }
    void setWindowHeight(double t) override { editor_->setWindowHeightTwips(t); }
    void setWindowWidth(double t) override { editor_->setWindowWidthTwips(t); }
    void showEditor() override { editor_->show(); }
    void printInView(int view, const QString& text) override
    {
        editor_->printInView(view, text);
        printed_.push_back({view, text});
    }
    void selectFirstTab() override { editor_->selectFirstTab(); }
    void fadeStep(int blue) override { editor_->fadeStep(blue); }
    // The redraw after the fade would wipe what the start-up printed into the
    // views after the new project (a command-line file not found): print it again.
    void endFade() override
    {
        editor_->endFade();
        for (const auto& [view, text] : printed_) editor_->printInView(view, text);
    }
    void hideViewMacroItem() override { editor_->hideViewMacroItem(); }

    void installObjectPictures() override { InstallObjectPictures(st_); }
    void moveDataFiles() override { MoveDataFiles(st_); }
    void recentFilesUpdate() override { RecentFiles(st_, QStringLiteral("update"), QString()); }
    void resetProject() override
    {
        printed_.clear();  // the new project's redraw clears the views
        ResetProject(st_);
    }
    QString openProjectFile(const QString& f) override { return OpenProjectFile(st_, f); }
    bool importProjectFile(const QString& f) override { return ImportProjectFile(st_, f); }
    void zoomNothing() override { editor_->Zoom(QStringLiteral("nothing")); }
    void resetViewScroll() override { editor_->ResetViewScroll(); }
    void showTipOfDay() override { ShowTipOfDay(st_); }
    void lampAnimation() override { LampAnimation(st_); }
    bool askSaveChanges() override { return AskSaveChanges(st_); }
    void appendCaption(const QString& text) override
    {
        editor_->setWindowCaption(editor_->windowTitle() + text);
    }
    int windowState() const override { return editor_->windowStateValue(); }
    double windowTop() const override { return editor_->windowTopTwips(); }
    double windowLeft() const override { return editor_->windowLeftTwips(); }
    double windowHeight() const override { return editor_->windowHeightTwips(); }
    double windowWidth() const override { return editor_->windowWidthTwips(); }
    void unloadWindows() override { UnloadWindows(editor_); }
    void quit() override { QCoreApplication::exit(0); }

    // The close box of the main window: ask to save (unless the exit is
    // already running), then leave through ExitProgram.
    void closeRequest(QCloseEvent* e)
    {
        if (st_.guard.Exiting) {
            e->accept();
            return;
        }
        e->ignore();
        if (askSaveChanges()) ExitProgram(st_, *this, false);
    }

private:
    AppState& st_;
    QPointer<Editor> editor_;
    std::unique_ptr<frmStart> splash_;
    std::vector<std::pair<int, QString>> printed_;
};

}  // namespace uvo
