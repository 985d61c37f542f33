// The program's own settings as the options dialog edits them: the seven
// folders, the credits line, the language of the next start; and the special
// options, which change the moment they are clicked. The dialog
// (dialogs/frmoptions.h) shows the values and hands them back.
#pragma once

#include "model/appstate.h"

#include <QString>
#include <array>

namespace uvo {

constexpr int kFolderCount = 7;
constexpr int kCreditsMax = 80;

// The folder settings in the order of the dialog's rows: projects, compiled
// BGL files, API macros, SCM macros, CityBuilder objects, the simulator's
// texture folder, the SCASM compiler.
extern const std::array<const char*, kFolderCount> kFolderSettings;

struct OptionsForm {
    std::array<QString, kFolderCount> folders;  // txtPath(0..6)
    QString credits;                            // txtCredits
    bool english = true;                        // optGenLang(0), else optGenLang(1)
    bool bigToolbar = false;                    // chkBigToolbar (never shown)
};

// The load: the stored folders (a folder never set stays empty: the dialog
// shows it as not set), the credits, and the language the program runs in.
OptionsForm OptionsFrom(const AppState& st);

// OK: stores only what the user changed from `loaded`, the form as the load
// gave it. A changed folder goes into its setting with its final "/", or
// empty (not set) when its box was emptied; a changed program texture folder
// is used at once (TexturePaths(0); when emptied, the program folder as at
// the start). Then the credits, the language ("1000" English, "4000" German:
// the next start's) and OptBigToolbar, each when changed. The form's folders
// become what is stored.
void ApplyOptions(AppState& st, const OptionsForm& loaded, OptionsForm& f);

// The credits as the box keeps them: one line that project files and macros
// can store (StorableText, whose dropped characters `dropped` receives), at
// most 80 characters.
QString CleanCredits(const QString& text, QString* dropped = nullptr);

// The four special option boxes: 0 "Start with Point number 0 for every
// module", 1 "Use only ground points for macro symbol calculation" (ticked
// when MacroSymbolAllPoints is off), 2 "No BitBlt in texture selection",
// 3 "Minimize macro code *".
constexpr int kSpecialOptionBoxes = 4;
std::array<bool, kSpecialOptionBoxes> SpecialOptionTicks(const Options& o);
// A box clicked: its option takes the new state at once.
void SetSpecialOption(Options& o, int box, bool ticked);

}  // namespace uvo
