// The object list (icbObject) of the top tool panel and the object toolbar
// (TbrObjects) of the left tool panel: the list shows every object and every
// group with the current selection; a toolbar button creates an object of its
// type.
#pragma once

#include "model/appstate.h"

#include <QHash>
#include <QIcon>
#include <QString>

class QComboBox;

namespace uvo {

// Item data roles of the list's entries.
constexpr int kObjectListKeyRole = Qt::UserRole;         // "o<slot>" or "g<group>"
constexpr int kObjectListIndentRole = Qt::UserRole + 1;  // 0, or 2 for a group member
constexpr int kObjectListImageRole = Qt::UserRole + 2;   // TypeKey or "group"

// The text the empty list shows.
QString NoObjectsText();

// One entry of the list as ObjectListFill makes it.
struct ObjectListEntry {
    QString key;
    QString text;
    QString imageKey;
    int indent = 0;
    bool operator==(const ObjectListEntry&) const = default;
};

// The entries for the scene: the ungrouped objects by slot, then every used
// group that has members, each followed by its members by slot.
QList<ObjectListEntry> ObjectListEntries(const AppState& st);

// The key of the entry to be shown selected: the group's entry in group mode
// when the selected object has a group, else the selected object's entry.
QString ObjectListSelectedKey(const AppState& st);

// ObjectListFill: rebuilds `combo` from the scene. `icons` holds the type
// pictures keyed by TypeKey plus "group". An empty list shows "No objects"
// and is disabled. When the entry to be selected is missing, no entry is
// selected and the list stays enabled. Filling raises no activation signal.
void ObjectListFill(QComboBox* combo, const AppState& st, const QHash<QString, QIcon>& icons);

// icbObject_Click: the user chose the entry with `key`. An object key selects
// that object (group mode off); a group key selects the group's first member
// in group mode. Then SelectSceneObject and a redraw. The caller gives the
// focus to the first view. Returns the slot selected, -1 for a key that names
// nothing.
int ObjectListClick(AppState& st, const QString& key);

// TbrObjects_ButtonClick: a new object of the 1-based catalogue type
// `typeNumber` (the button's 1-based index), then one more redraw.
void ObjectToolbarClick(AppState& st, int typeNumber);

// TbrObjects_MouseMove: the hint box gets text 501.
void ObjectToolbarHint(AppState& st);

}  // namespace uvo
