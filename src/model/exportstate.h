// State of the macro export that outlives one export.
#pragma once

#include <QList>
#include <QString>

namespace uvo {

// The three kinds of macro the export writes. The values are the numbers the
// kinds have in the settings' and the assistant's terms.
enum class MacroKind { Api = 0, Asd = 1, CityBuilder = 2 };

struct ExportState {
    MacroKind Kind = MacroKind::Api;  // the kind of the export under way or last made
    QString LastMacroFile;        // "" before the first macro of the run
    QString CompilerLog;
    bool Busy = false;            // an export is running
    // Usage flags of the last export, read by the macro assistant.
    bool UsedLandingBase = false;
    bool UsedCrashControl = false;
    bool UsedColorPolygon = false;
    bool UsedTransparency = false;
    // Number of the first macro point of the next module; carries over from
    // one export to the next within a run.
    short PointCounter = 0;
};

}  // namespace uvo

namespace uvo {

// One finding of the macro assistant.
struct AssistantItem {
    QString key;      // names the check and its fix
    QString kind;     // icon: "info", "question", "warning", "stop"
    QString message;
};

// The macro assistant's list as last built, and what the user last clicked.
struct AssistantState {
    QList<AssistantItem> items;
    int selected = -1;          // the list's selected item, -1 none
    QString clickedKey;         // key of the chosen item (clicked, or selected by a rebuild), "" none
    bool busy = false;          // a check run is under way
    int versionOverride = -1;   // simulator version of a CityBuilder check run, -1 none
};

}  // namespace uvo
