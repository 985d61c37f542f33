// The File menu of the main window: New, Open, Save, Save As, the recent
// projects, the three macro exports, the BGL preview, the view of the last
// macro and Exit; the file toolbar Toolbar1 (New / Open / Save); and the
// flash of the assistant button after an export whose checks found something.
//
// The commands work on the program state; dialogs and messages go through
// st.uiRef(). What belongs to the main window (zoom, view scroll bars, the
// project settings dialog, the BGL preview, the exit) is reached through the
// hooks, so the commands run in tests without a main window.
#pragma once

#include "model/appstate.h"

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace uvo {

// The actions BuildFileMenu puts into the File menu.
struct FileMenuActions {
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuSaveAPI = nullptr;
    QAction* mnuSaveAPIFS2k = nullptr;
    QAction* mnuSaveMacro = nullptr;
    QAction* mnuSaveCityBuilder = nullptr;
    QAction* mnuViewMacro = nullptr;
    QAction* mnuBGLPrev = nullptr;
    std::array<QAction*, 6> mnuRecent{};
    QAction* mnuEnd = nullptr;
    // Ctrl+J: the CityBuilder export, offered although its menu item is hidden.
    QAction* cityBuilderShortcut = nullptr;
};

class FileCommands : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> zoomNothing;         // Zoom("nothing"); default: redraw
        std::function<void()> resetViewScroll;     // ResetViewScroll; default: redraw
        std::function<void(int)> showFileProperties;  // default: st.uiRef().showFileProperties
        std::function<void()> bglPreview;          // File > Preview (FS2000); default: BglPreview
        std::function<void()> exitProgram;         // File > Exit (ExitProgram with the question)
        // Opens a file in the text editor; false with the message to show.
        std::function<bool(const QString& file, QString& message)> openTextEditor;  // default: OpenInTextEditor
    };

    // `dialogParent` owns the menu's window shortcuts (may be null in tests).
    FileCommands(AppState& st, QWidget* dialogParent = nullptr, QObject* parent = nullptr);

    Hooks hooks;

    // Builds the File menu's items into `menu` (captions in the current
    // language, shortcuts, visibility) and connects them to the commands.
    // Also adds the Ctrl+J action to the dialog parent. Connects the menu's
    // opening to mnuFile_Click.
    const FileMenuActions& BuildFileMenu(QMenu* menu);
    const FileMenuActions& actions() const { return actions_; }
    // A window that builds its File menu itself hands its items over, so that
    // mnuFile_Click, UpdateRecentItems and ShowViewMacroItem act on them
    // (nothing is connected; the window calls the commands from its handlers).
    void UseFileMenu(const FileMenuActions& items) { actions_ = items; }
    // Toolbar1: the buttons "new", "open" and "save".
    QToolBar* BuildToolbar1(QWidget* parent);
    QToolBar* toolbar1() const { return toolbar1_; }

    // The assistant button and the button whose face colour is the normal one.
    void setAssistantButtons(QPushButton* butMacroAssist, QWidget* but3dPrev);
    QTimer& timMacroAssist() { return timMacroAssist_; }
    int flashCounter() const { return flashCounter_; }

    // The output path of an export of `kind` (0 API, 1 ASD, 2 CityBuilder):
    // the folder setting, the project's base name and the extension.
    QString ExportPath(MacroKind kind) const;

public slots:
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuRecent_Click(int index);
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuSaveAPI_Click();
    void mnuSaveMacro_Click();
    void mnuSaveCityBuilder_Click();
    void mnuViewMacro_Click();
    void mnuBGLPrev_Click();
    void mnuEnd_Click();
    // The File menu opens: caption and state of the last-macro item, recent items.
    void mnuFile_Click();
    // The recent items show the tags again (RecentFiles changed them).
    void UpdateRecentItems();
    // The macro writer showed or hid the last-macro item.
    void ShowViewMacroItem(bool visible);
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_MouseMove();
    // Starts the flash unless it runs already.
    void startAssistantFlash();
    void timMacroAssist_Timer();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    bool busy() const;
    void exportMacro(MacroKind kind);
    void readProject(const QString& path);
    void afterOpen();
    void setAssistFace(bool flash);
    QString caption(int n) const;

    AppState& st_;
    QPointer<QWidget> dialogParent_;
    FileMenuActions actions_;
    QPointer<QToolBar> toolbar1_;
    QPointer<QPushButton> butMacroAssist_;
    QPointer<QWidget> but3dPrev_;
    QTimer timMacroAssist_;
    short flashCounter_ = 0;
};

}  // namespace uvo
