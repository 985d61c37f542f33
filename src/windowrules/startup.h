// Start-up and shut-down of the editor.
#pragma once

#include "model/appstate.h"

#include <QString>
#include <QStringList>

namespace uvo {

enum class StartResult {
    Done,            // the editor runs
    StoppedShown,    // "No" in the error question with the editor on the screen
    StoppedHidden,   // "No" before the editor was shown: the program ends
    Ended,           // the exit ran during the start-up (its window closed): the program ends
};

// The command text from the arguments after the program name.
struct CommandLine {
    QString projectFile;   // "" none
    bool bltYes = false;
    bool bltNo = false;
    QString text;          // the command text as given
};
CommandLine ParseCommandLine(const QStringList& argsAfterProgram);

// Main: brings the editor up: the windows through st.uiRef(), the other
// routines called directly. `st.settings` and `st.AppPath` must be set. When
// the exit runs in one of the start-up's message-loop turns, the start-up
// stops there and gives StartResult::Ended.
StartResult RunMain(AppState& st, const QStringList& argsAfterProgram);

// The splash's minimum time: the message loop runs, three turns a round (the
// first sleeping until something happens), until 1.5 seconds have passed
// since `startMs` on the clock that does not wrap, or until `ended` (when
// given) says that the exit has run meanwhile.
void SplashWait(UiServices& ui, qint64 startMs, const bool* ended = nullptr);

// ExitProgram: returns false when the user cancelled the save question;
// otherwise the settings are stored, the windows unloaded and the program ends
// (st.guard.Ended, UiServices::quit).
bool ExitProgram(AppState& st, bool askSave);

// The main window's close request (its close box): while the exit runs the
// window closes; otherwise the save question, and unless it is cancelled the
// exit without a second question. Returns whether the window closes now.
bool MainWindowQueryUnload(AppState& st);

// The list of converted bitmaps (st.BmpCacheList, entry 0 the newest): "open"
// reads it from the settings, "save" writes it, "add" moves a name to the
// front in lower case; a new name deletes the copy of the oldest entry from
// the cache folder. The action is compared in lower case.
void BMPCache(AppState& st, const QString& name, const QString& action);

}  // namespace uvo
