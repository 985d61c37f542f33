// The macro assistant: checks of the project's macro settings against the
// simulator version the designer aims at, the list of findings it builds and
// the fixes its window offers. No widgets here; the window (frmAssist) shows
// AppState::assist and calls the handlers below.
#pragma once

#include "model/appstate.h"

#include <QList>
#include <QString>
#include <array>

namespace uvo {

// Simulator versions as kept in PrefFSVersion.
constexpr int kVersionFS98 = 0;
constexpr int kVersionCFS1 = 1;
constexpr int kVersionFS2000 = 2;
constexpr int kVersionCFS2 = 3;
constexpr int kVersionCityBuilder = 5;

// Everything the checks look at.
struct AssistInputs {
    int version = 0;                 // the simulator checked for (AssistantVersion)
    bool usedLandingBase = false;
    bool usedCrashControl = false;
    bool usedColorPolygon = false;
    bool usedTransparency = false;
    bool fixedScale = false;
    bool noShadows = false;
    bool useLoadBitmap = false;
    bool noVectorJump = false;
    bool noShadowCorrection = false;
    QString designerName;
    QString compilerLog;
};

// The inputs as they stand in the program state.
AssistInputs AssistInputsFromState(const AppState& st);

// The entry of the version box that a stored version stands for: the four
// versions as they are; a value no entry carries as the entry whose checks it
// gets: above CFS 2 (the CityBuilder run's 5) FS2000, below FS98 FS98.
int AssistantVersionEntry(int version);
// The version the assistant checks for and its version box shows: the entry
// of the CityBuilder run's version, else of PrefFSVersion.
int AssistantVersion(const AppState& st);

// The findings for the inputs, in the order of the checks.
QList<AssistantItem> AssistantChecks(const AssistInputs& in);

// Rebuilds the list (mode "macro"; any other mode leaves it as it is), says
// so (StateChange::AssistantList, else AssistantEntry) and has the window
// shown when show is true. The list's selected entry, its first
// after a rebuild, is the chosen one: the window shows its text and its fix
// buttons, and a fix acts on it. True when the list holds an item
// afterwards. A call made while one is running returns false at once.
bool RunAssistantChecks(AppState& st, const QString& mode, bool show);

// The check run after an export of the given kind: a CityBuilder export checks for version 5 without touching
// the designer's chosen version. When the list is not empty it says that the
// checks found something (StateChange::AssistantFindings: the assistant
// button flashes); returns RunAssistantChecks' result.
bool AssistantAfterExport(AppState& st, MacroKind kind);

// The two fix buttons of an entry: their captions ("" = button hidden).
std::array<QString, 2> AssistantFixCaptions(const QString& key);

// The window's handlers.
// cmbVersion: the designer chose a version (0..3).
void AssistantVersionChosen(AppState& st, int version);
// lstMessages: the user chose item index; returns the fix buttons' captions.
std::array<QString, 2> AssistantItemClicked(AppState& st, int index);
// optDoIt(button): applies the fix of the chosen entry, then rebuilds and
// shows the list. False when there was nothing to apply.
bool AssistantApplyFix(AppState& st, int button);

}  // namespace uvo
