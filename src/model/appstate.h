// The program-wide state of the editor in one place. The editor owns one
// instance for its whole run; a test builds its own. Its program folder,
// language, settings store and channel to the windows are its ProgramContext,
// which is all that the platform services take.
#pragma once

#include "catalog.h"
#include "document.h"
#include "exportstate.h"
#include "lamps.h"
#include "project.h"
#include "records.h"
#include "statechanges.h"
#include "viewstate.h"

#include "platform/programcontext.h"

#include <QString>
#include <array>

namespace uvo {

// Special options, set at start from the settings.
struct Options {
    bool NoBltFeature = false;
    bool MinimizeMacroCode = true;
    bool MacroSymbolAllPoints = true;
    Byte MacroSymbolType = 0;     // 0 "Airport 2.6", 1 "SCC"
    bool StartWithPointNullForEveryModule = false;
    bool OptBigToolbar = false;
    Int16 PrefFSVersion = 0;      // 0 FS98, 1 CFS 1, 2 FS2000, 3 CFS 2, 5 CityBuilder
    std::array<QString, 2> TexturePaths;  // each ends in "/"
};

struct GuardFlags {
    bool UpdatingControls = false;
    bool SuppressEditEvents = false;
    bool KeyboardActive = true;
    bool Exiting = false;
    // The exit has run: the program ends, and a start-up still under way
    // (the main window closed while the splash shows) goes no further.
    bool Ended = false;
    // The window loads the group toggle: its change handler only shows.
    bool UpdatingSelGroup = false;
};

struct AppState : ProgramContext {
    // The scene, the project header, the file, the mark and the selection.
    Document doc;
    CatalogState cat;
    Options opts;
    GuardFlags guard;
    ViewState view;
    ExportState exp;
    AssistantState assist;        // the macro assistant's list
    LampAnimTable lamps;          // the lamp animations of data/lamp.dat
    // Told what changed of the state beside the document (the recent files,
    // the last macro, the lamp table, the assistant's list).
    StateListeners stateChanges;

    CustomShape CustEditBuffer;

    // Recent lists: the tags of the File menu's recent items and of the
    // texture dialog's recent-texture items; the converted-bitmap list.
    std::array<QString, 6> RecentFileTags;
    std::array<QString, 10> RecentTexTags;
    std::array<QString, 16> BmpCacheList;
    // A texture bitmap is being prepared (a conversion lets window events run).
    bool PreparingBitmap = false;
    // The side being edited in the texture dialog when its copy dialog opened.
    Int16 TexDialogSide = 0;
    // The colour last confirmed in the palette dialog (only its OK writes it).
    RGBBytes PaletteResult;

    std::array<std::array<Int16, 2>, 3> ValueLimits{};
    double CameraDistance = 1000;
    // A project file is being read: no other command may run meanwhile.
    bool ProjectReadBusy = false;
};

}  // namespace uvo
