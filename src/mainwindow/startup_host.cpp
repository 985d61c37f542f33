#include "startup_host.h"

#include "dialogs/frmstart.h"
#include "editor.h"
#include "model/startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <memory>

namespace uvo {

namespace {

double twipsPerPixelX(const QWidget* w)
{
    const QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? 1440.0 / s->logicalDotsPerInchX() : 15.0;
}
double twipsPerPixelY(const QWidget* w)
{
    const QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? 1440.0 / s->logicalDotsPerInchY() : 15.0;
}

// The editor's side of the start-up and the exit.
class EditorHost : public AppHost, public QObject {
public:
    explicit EditorHost(AppState& st) : st_(st) {}

    Editor* editor() const { return editor_; }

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
            st_.ui = editor_;
            editor_->installEventFilter(this);
        }
        editor_->resize(w, h);
    }
    bool editorShown() const override { return editor_ && editor_->isVisible(); }
    void setWindowState(int state) override
    {
        if (state == 2) editor_->setWindowState(Qt::WindowMaximized);
        else if (state == 1) editor_->setWindowState(Qt::WindowMinimized);
        else editor_->setWindowState(Qt::WindowNoState);
    }
    void setWindowTop(double t) override { editor_->move(editor_->x(), int(t / twipsPerPixelY(editor_))); }
    void setWindowLeft(double t) override { editor_->move(int(t / twipsPerPixelX(editor_)), editor_->y()); }
    void setWindowHeight(double t) override
    {
        editor_->resize(editor_->width(), int(t / twipsPerPixelY(editor_)));
    }
    void setWindowWidth(double t) override
    {
        editor_->resize(int(t / twipsPerPixelX(editor_)), editor_->height());
    }
    void showEditor() override { editor_->show(); }
    void appendCaption(const QString& text) override
    {
        editor_->setWindowCaption(editor_->windowTitle() + text);
    }
    int windowState() const override
    {
        if (editor_->isMinimized()) return 1;
        if (editor_->isMaximized()) return 2;
        return 0;
    }
    double windowTop() const override { return float(editor_->y() * twipsPerPixelY(editor_)); }
    double windowLeft() const override { return float(editor_->x() * twipsPerPixelX(editor_)); }
    double windowHeight() const override { return float(editor_->height() * twipsPerPixelY(editor_)); }
    double windowWidth() const override { return float(editor_->width() * twipsPerPixelX(editor_)); }
    void unloadWindows() override
    {
        // Top-level dialogs other than the palette and the assistant window.
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget* w : tops) {
            if (w == editor_ || !w->isVisible()) continue;
            const QString n = QString::fromLatin1(w->metaObject()->className());
            if (n.contains(QLatin1String("frmPalette")) || n.contains(QLatin1String("frmAssist"))) continue;
            w->close();
        }
        editor_->close();
    }
    void quit() override { QCoreApplication::exit(0); }

    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        // The close box of the main window: ask to save (unless the exit is
        // already running), then leave through ExitProgram.
        if (obj == editor_ && ev->type() == QEvent::Close) {
            if (st_.guard.Exiting) return false;
            ev->ignore();
            if (askSaveChanges()) ExitProgram(st_, *this, false);
            return true;
        }
        return false;
    }

private:
    AppState& st_;
    QPointer<Editor> editor_;
    std::unique_ptr<frmStart> splash_;
};

}  // namespace

int RunEditor(QApplication& app)
{
    static SettingsStore settings;
    static AppState st;
    st.settings = &settings;
    st.AppPath = QCoreApplication::applicationDirPath();
    EditorHost host(st);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const StartResult r = RunMain(st, host, args);
    if (r == StartResult::StoppedHidden) return 0;
    const int code = app.exec();
    delete host.editor();
    return code;
}

}  // namespace uvo
