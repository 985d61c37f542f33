// The one channel from the core to the windows: what the core asks of the
// user (message and input boxes, file dialogs, the dialogs it opens) and what
// it shows of its work (the status line, the hint box, the progress bar, texts
// printed into the views), the start-up's windows and the clocks. The core
// never orders a redraw: the windows follow the document's notification
// (model/document.h) and that of the state beside it (model/statechanges.h).
// The main window implements it; a test uses a stand-in
// (tests/support/recording_ui.h). Every service does nothing here, and a
// message box gives its default answer, so that a core routine runs without
// any window (ProgramContext::uiRef).
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

namespace uvo {

enum class MsgIcon { None, Information, Question, Warning, Critical };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };
// The file dialogs of the program; each keeps its own last folder and name.
enum class FileDialogKind { Project, Picture };

// The answer a message box gives when nobody answers it: OK, Yes for a
// Yes/No question and No for a question that can be cancelled.
MsgResult DefaultAnswer(MsgButtons buttons);

class UiServices {
public:
    virtual ~UiServices() = default;

    // ---- messages, the status line, the hint box and the progress bar ----
    // The main window's status line (StatusBar1).
    virtual void setStatusText(const QString& text) {}
    // A message box; an empty title stands for the program's title "UVO".
    virtual MsgResult messageBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                                 MsgIcon icon = MsgIcon::None, const QString& title = QString())
    {
        return DefaultAnswer(buttons);
    }
    // A message box whose default button (the one Enter presses) is
    // `defaultButton`; a window that does not set one shows the plain box.
    virtual MsgResult messageBoxWithDefault(const QString& text, MsgButtons buttons, MsgIcon icon,
                                            const QString& title, MsgResult defaultButton)
    {
        return messageBox(text, buttons, icon, title);
    }
    // An input box; returns "" when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& def) { return def; }
    virtual void beep() {}
    // Lets the message loop run once.
    virtual void processEvents() {}
    // Lets the message loop sleep until something happens, at most `maxMs`
    // milliseconds, and handle what came (without a loop: sleeps).
    virtual void waitForEvents(int maxMs);
    virtual void setHintText(const QString& text) {}
    virtual void setProgress(bool visible, int value) {}

    // ---- files ----
    // The file dialogs; "" when cancelled. Filters are written as
    // "Description|*.ext|...". A dialog of each kind starts in the folder it
    // was left in last (else in `initDir`); the save dialog proposes
    // `defaultName`, else the name this kind of dialog was given last.
    virtual QString saveFileDialog(FileDialogKind kind, const QString& filter, const QString& initDir,
                                   const QString& defaultName)
    {
        return QString();
    }
    virtual QString openFileDialog(FileDialogKind kind, const QString& filter, const QString& initDir)
    {
        return QString();
    }
    // Opens a file in the desktop's text editor (started with an argument
    // list, never through a shell, without waiting); false when there is no
    // editor or it could not be started, `message` then being the text to show.
    virtual bool openTextEditor(const QString& file, QString& message) { return false; }
    // Hands a file or web address to the desktop, which opens it with its
    // default program, without waiting; false when the desktop refused it.
    virtual bool openUrl(const QUrl& url) { return false; }
    // The desktop's folder chooser with `title` above it; the chosen folder's
    // full path, or "" when cancelled.
    virtual QString chooseFolder(const QString& title) { return QString(); }

    // ---- the main window ----
    // Appends a text to the window's caption, where it stays for the run:
    // every later caption ends with it too.
    virtual void appendCaption(const QString& text) {}
    // Clears the top view and prints text into it from the top left corner.
    virtual void printTopView(const QString& text) {}
    // Prints text into a view (0 south, 1 east, 2 top) below what it shows;
    // the next redraw clears it.
    virtual void printInView(int view, const QString& text) {}
    // Prints text into a view and keeps it there: every redraw prints it
    // again, until the user's first click or key in the main window.
    virtual void printKeptInView(int view, const QString& text) { printInView(view, text); }
    // The caption of the tip-of-the-day label over the views (labTipOfDay).
    virtual void setTipOfDay(const QString& caption) {}

    // ---- dialogs ----
    // The project settings dialog on one of its tabs (1 Scale .. 4 File information).
    virtual void showFileProperties(int tab) {}
    // A bitmap conversion is under way: the texture dialog's format line shows `text`.
    virtual void setConversionProgress(const QString& text) {}
    // The macro assistant window (frmAssist) appears in front, showing the
    // list in AppState::assist.
    virtual void showAssistant() {}

    // ---- the start-up and the exit ----
    // The language of the run is chosen (LanguageOffset 1000 English, 4000
    // German): the system's own texts in the windows (the buttons of the
    // message boxes, the file dialogs) follow it.
    virtual void languageChosen(int languageOffset) {}
    // The splash window (frmStart): shown without owner, or over the main window.
    virtual void showSplash(bool ownedByEditor) {}
    virtual void hideSplash() {}
    // The main window's first use: its size in pixels, then its load (once).
    virtual void loadEditor(int widthPx, int heightPx) {}
    virtual void showEditor() {}
    virtual bool editorShown() const { return false; }
    // The main window's placement: state 0 normal, 1 minimised, 2 maximised;
    // the rectangle in twips (see Twips::windowLeft).
    virtual int mainWindowState() const { return 0; }
    virtual double mainWindowTop() const { return 0; }
    virtual double mainWindowLeft() const { return 0; }
    virtual double mainWindowHeight() const { return 0; }
    virtual double mainWindowWidth() const { return 0; }
    virtual void setMainWindowState(int state) {}
    virtual void setMainWindowTop(double twips) {}
    virtual void setMainWindowLeft(double twips) {}
    virtual void setMainWindowHeight(double twips) {}
    virtual void setMainWindowWidth(double twips) {}
    // The start fade: views 0 and 2 get RGB(0, 0, blue) and are repainted;
    // at its end they get the colour of view 1 and the views are redrawn.
    virtual void fadeStep(int blue) {}
    virtual void endFade() {}
    // The exit: the loaded dialogs in their fixed order, then the main window;
    // then the program ends.
    virtual void unloadWindows() {}
    virtual void quit() {}

    // ---- clocks ----
    // Seconds since midnight, and a clock in milliseconds that does not wrap.
    virtual double secondsSinceMidnight() const;
    virtual qint64 monotonicMs() const;
};

}  // namespace uvo
