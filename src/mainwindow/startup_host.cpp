/*
 * Connects the start-up and exit logic of the model with the real windows. RunEditor hands a host
 * object to RunMain, which works through the AppHost interface; the host creates the splash and
 * the editor on demand and passes the calls on to them or to model functions. Loading the editor
 * also publishes it as the state's user interface and hooks its close and exit requests, which
 * lead to ExitProgram. Once the message loop ends, RunEditor deletes the editor.
 */
#include "startup_host.h"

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
#include <QScreen>
#include <memory>

namespace uvo {

// The loaded dialogs, shown or hidden, in this order (the texture dialog's
// unload stores the recent textures); the palette and the assistant window
// stay. Then any other window still shown, and last the main window.
void UnloadWindows(QWidget* mainWindow)
{
    static const char* const order[] = {"frmAbout",   "frmCustObj", "frmFileProp",
                                        "frmObjList", "frmOptions", "frmRender",
                                        "frmTexCopy", "frmReport",  "frmTexture"};
    const auto formName = [](QWidget* w) {
        const QString n = QString::fromLatin1(w->metaObject()->className());
        // "uvo::frmTexture" gives "frmTexture"; a name without a colon is kept whole, because -1 +
        // 1 starts at 0.
        return n.mid(n.lastIndexOf(QLatin1Char(':')) + 1);
    };
    // The list is taken before anything closes. Closing one window may delete others, and the
    // guarded pointers then turn null instead of dangling.
    QList<QPointer<QWidget>> tops;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != mainWindow) tops << w;
    // Visibility is not tested here: close() sends its close event to a hidden window too, so its
    // unload code still runs.
    for (const char* name : order)
        for (const QPointer<QWidget>& w : tops)
            if (w && formName(w) == QLatin1String(name)) w->close();
    for (const QPointer<QWidget>& w : tops) {
        // Leaves out the dialogs that the first pass has already closed.
        if (!w || !w->isVisible()) continue;
        const QString n = formName(w);
        if (n == QLatin1String("frmPalette") || n == QLatin1String("frmAssist")) continue;
        w->close();
    }
    if (mainWindow) mainWindow->close();
}

namespace {

// The editor's side of the start-up and the exit.
class EditorHost : public AppHost {
public:
    explicit EditorHost(AppState& st) : st_(st) {}

    Editor* editor() const { return editor_; }

    void showSplash(bool ownedByEditor) override
    {
        // One splash serves repeated calls until hideSplash destroys it.
        if (!splash_) splash_ = std::make_unique<frmStart>();
        if (ownedByEditor && editor_) {
            // The flags are passed again because setParent without them would turn the splash into
            // a child widget inside the editor. setParent also hides it, so show() has to come
            // afterwards.
            splash_->setParent(editor_, splash_->windowFlags());
            // Centres the splash: with the editor's centre at (600, 400) and a splash of 400 by
            // 200, whose own centre is (199, 99), the corner goes to (401, 301).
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
        // Only the first call builds the editor; later ones just resize it.
        if (!editor_) {
            editor_ = new Editor(st_);
            // Closing must not delete the editor, since RunEditor does that after the loop.
            editor_->setAttribute(Qt::WA_DeleteOnClose, false);
            // The interface pointer, the hooks and the size are in place before FormLoad, so code
            // it runs can rely on them.
            st_.ui = editor_;
            editor_->closeHook = [this](QCloseEvent* e) { closeRequest(e); };
            editor_->exitHook = [this] { ExitProgram(st_, *this, true); };
            editor_->resize(w, h);
            editor_->FormLoad();
        } else {
            editor_->resize(w, h);
        }
    }
    // Can be asked before the editor exists. The calls below that go straight to the editor need
    // loadEditor to have run.
    bool editorShown() const override { return editor_ && editor_->isVisible(); }
    void setWindowState(int state) override { editor_->setWindowStateValue(state); }
    void setWindowTop(double t) override { editor_->setWindowTopTwips(t); }
    void setWindowLeft(double t) override { editor_->setWindowLeftTwips(t); }
    void setWindowHeight(double t) override { editor_->setWindowHeightTwips(t); }
    void setWindowWidth(double t) override { editor_->setWindowWidthTwips(t); }
    void showEditor() override { editor_->show(); }
    void printInView(int view, const QString& text) override { editor_->printInView(view, text); }
    void selectFirstTab() override { editor_->selectFirstTab(); }
    void fadeStep(int blue) override { editor_->fadeStep(blue); }
    void endFade() override { editor_->endFade(); }
    void hideViewMacroItem() override { editor_->hideViewMacroItem(); }

    void installObjectPictures() override { InstallObjectPictures(st_); }
    void moveDataFiles() override { MoveDataFiles(st_); }
    void recentFilesUpdate() override { RecentFiles(st_, QStringLiteral("update"), QString()); }
    void resetProject() override { ResetProject(st_); }
    QString openProjectFile(const QString& f) override { return OpenProjectFile(st_, f); }
    bool importProjectFile(const QString& f) override { return ImportProjectFile(st_, f); }
    void zoomNothing() override { editor_->Zoom(QStringLiteral("nothing")); }
    void resetViewScroll() override { editor_->ResetViewScroll(); }
    void showTipOfDay() override { ShowTipOfDay(st_); }
    void lampAnimation() override { LampAnimation(st_); }
    bool askSaveChanges() override { return AskSaveChanges(st_); }
    void appendCaption(const QString& text) override
    {
        // Adds to the present title, so a second call appends a second text.
        editor_->setWindowCaption(editor_->windowTitle() + text);
    }
    int windowState() const override { return editor_->windowStateValue(); }
    double windowTop() const override { return editor_->windowTopTwips(); }
    double windowLeft() const override { return editor_->windowLeftTwips(); }
    double windowHeight() const override { return editor_->windowHeightTwips(); }
    double windowWidth() const override { return editor_->windowWidthTwips(); }
    void unloadWindows() override { UnloadWindows(editor_); }
    // Ends the running message loop, so app.exec() in RunEditor returns 0.
    void quit() override { QCoreApplication::exit(0); }

    // The close box of the main window: ask to save (unless the exit is
    // already running), then leave through ExitProgram.
    void closeRequest(QCloseEvent* e)
    {
        // UnloadWindows closes the main window as well, which leads back here; with the flag up
        // the close goes through without a second question.
        if (st_.guard.Exiting) {
            e->accept();
            return;
        }
        // Refused first, so the window stays open when the user cancels; otherwise ExitProgram
        // takes over the closing.
        e->ignore();
        if (askSaveChanges()) ExitProgram(st_, *this, false);
    }

private:
    AppState& st_;
    // Turns null by itself when the editor is deleted.
    QPointer<Editor> editor_;
    std::unique_ptr<frmStart> splash_;
};

}  // namespace

int RunEditor(QApplication& app)
{
    static SettingsStore settings;
    // Static, so the state outlives the host and the editor, which both refer to it.
    static AppState st;
    st.settings = &settings;
    st.AppPath = QCoreApplication::applicationDirPath();
    EditorHost host(st);
    QStringList args = QCoreApplication::arguments();
    // The first argument is the program's name.
    args.removeFirst();
    const StartResult r = RunMain(st, host, args);
    // The message loop is never entered in this case.
    if (r == StartResult::StoppedHidden) return 0;
    const int code = app.exec();
    // Done while the host still exists, because the editor's hooks point to it.
    delete host.editor();
    return code;
}

}  // namespace uvo
