// Start-up and shut-down of the editor.
#pragma once

#include "appstate.h"

#include <QString>
#include <QStringList>

namespace uvo {

// What the start-up and the shut-down ask of the rest of the program: the
// windows, and the routines of the other parts of the editor. The editor
// implements it; a test uses its own.
class AppHost {
public:
    virtual ~AppHost() = default;

    // Windows
    virtual void showSplash(bool ownedByEditor) {}
    virtual void hideSplash() {}
    virtual void loadEditor(int widthPx, int heightPx) {}  // first use of the main window
    virtual bool editorShown() const { return false; }
    virtual void setWindowState(int state) {}              // 0 normal, 2 maximised
    virtual void setWindowTop(double twips) {}
    virtual void setWindowLeft(double twips) {}
    virtual void setWindowHeight(double twips) {}
    virtual void setWindowWidth(double twips) {}
    virtual void showEditor() {}
    virtual void printInView(int view, const QString& text) {}
    virtual void appendCaption(const QString& text) {}
    virtual void selectFirstTab() {}
    virtual void fadeStep(int blue) {}   // views 0 and 2 get RGB(0, 0, blue) and are repainted
    virtual void endFade() {}            // views 2 and 0 get the colour of view 1; repaint
    virtual void hideViewMacroItem() {}

    // Window placement at exit: 0 normal, 1 minimised, 2 maximised; rectangle in twips.
    virtual int windowState() const { return 0; }
    virtual double windowTop() const { return 0; }
    virtual double windowLeft() const { return 0; }
    virtual double windowHeight() const { return 0; }
    virtual double windowWidth() const { return 0; }
    virtual void unloadWindows() {}       // the loaded dialogs, then the main window
    virtual void quit() {}                // the program ends

    // Routines of the other parts that the start-up and the exit call.
    virtual void installObjectPictures() {}
    virtual void moveDataFiles() {}
    virtual void recentFilesUpdate() {}
    virtual void resetProject() {}
    virtual QString openProjectFile(const QString& fileName) { return QStringLiteral("error"); }
    virtual bool importProjectFile(const QString& fileName) { return false; }  // true when read
    virtual void zoomNothing() {}
    virtual void resetViewScroll() {}
    virtual void showTipOfDay() {}
    virtual void lampAnimation() {}
    virtual bool askSaveChanges() { return true; }

    // Clocks: seconds since midnight, and a clock that does not wrap.
    virtual double secondsSinceMidnight() const;
    virtual qint64 monotonicMs() const;
};

enum class StartResult {
    Done,            // the editor runs
    StoppedShown,    // "No" in the error question with the editor on the screen
    StoppedHidden,   // "No" before the editor was shown: the program ends
};

// The command text from the arguments after the program name.
struct CommandLine {
    QString projectFile;   // "" none
    bool bltYes = false;
    bool bltNo = false;
    QString text;          // the command text as given
};
CommandLine ParseCommandLine(const QStringList& argsAfterProgram);

// Main: brings the editor up. `st.settings` and `st.AppPath` must be set.
StartResult RunMain(AppState& st, AppHost& host, const QStringList& argsAfterProgram);

// ExitProgram: returns false when the user cancelled the save question;
// otherwise the settings are stored, the windows unloaded and host.quit() called.
bool ExitProgram(AppState& st, AppHost& host, bool askSave);

// The list of converted bitmaps (st.BmpCacheList, entry 0 the newest): "open"
// reads it from the settings, "save" writes it, "add" moves a name to the
// front in lower case; a new name deletes the copy of the oldest entry from
// the cache folder. The action is compared in lower case.
void BMPCache(AppState& st, const QString& name, const QString& action);

}  // namespace uvo
