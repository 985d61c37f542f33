/*
 * Builds the object list's entries from the scene, fills the combo box with them and turns a
 * chosen entry's key back into a selection. The keys tie the two directions together: "o" plus a
 * slot or "g" plus a group is written when the entries are made, looked up to find the current
 * row, and parsed again on a click. The list is rebuilt whole on each fill, so a key can outlive
 * the object or group it names.
 */
#include "objectlist.h"

#include "model/objects.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace uvo {

namespace {

// Draws a group member's entry moved to the right by its indentation.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kStep = 8;  // pixels per indentation step

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        // An indent of 2 moves the entry 16 pixels to the right; an entry without the role reads
        // as 0.
        o.rect.adjust(index.data(kObjectListIndentRole).toInt() * kStep, 0, 0, 0);
        QStyledItemDelegate::paint(p, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // Widened by the same amount as the shift in paint, so the hint leaves room for the moved
        // text.
        s.rwidth() += index.data(kObjectListIndentRole).toInt() * kStep;
        return s;
    }
};

// The slots in use: 0 up to the first slot whose InUse is clear.
int UsedSlots(const Scene& s)
{
    // Counting stops at the first free slot, so an object stored behind a gap would not be listed;
    // the used slots have to stay contiguous.
    int n = 0;
    while (n < kObjectSlots && s.Objects[n].InUse) ++n;
    return n;
}

ObjectListEntry ObjectEntry(const AppState& st, int slot, int indent)
{
    const ObjectRecord& o = st.doc.scene().Objects[slot];
    const CatalogEntry* e = st.cat.entryOf(o);
    // An object without a catalogue entry is still listed, with an empty image key.
    return {QStringLiteral("o%1").arg(slot), o.ObjectName, e ? e->TypeKey : QString(), indent};
}

}  // namespace

QString NoObjectsText() { return QStringLiteral("No objects"); }

QList<ObjectListEntry> ObjectListEntries(const AppState& st)
{
    QList<ObjectListEntry> out;
    const int n = UsedSlots(st.doc.scene());
    for (int i = 0; i < n; ++i)
        if (st.doc.scene().Objects[i].Group == -1) out << ObjectEntry(st, i, 0);
    // The heading is written at a group's first member, so a used group without members adds
    // nothing. With slots 0 and 2 ungrouped and 1 and 3 in group 4, the keys come out as o0, o2,
    // g4, o1, o3.
    for (int g = 0; g < kGroupCount; ++g) {
        if (!st.doc.scene().Groups[g].GroupUsed) continue;
        bool headed = false;
        for (int i = 0; i < n; ++i) {
            if (st.doc.scene().Objects[i].Group != g) continue;
            if (!headed) {
                out << ObjectListEntry{QStringLiteral("g%1").arg(g), st.doc.scene().Groups[g].GroupName,
                                       QStringLiteral("group"), 0};
                headed = true;
            }
            out << ObjectEntry(st, i, 2);
        }
    }
    return out;
}

QString ObjectListSelectedKey(const AppState& st)
{
    const int sel = st.doc.selection().SelectedObject;
    // The range test guards the array access. A selection of -1 ends up as "o-1", which matches no
    // entry.
    const int group = sel >= 0 && sel < kObjectSlots ? st.doc.scene().Objects[sel].Group : -1;
    if (st.doc.selection().GroupMode && group != -1) return QStringLiteral("g%1").arg(group);
    return QStringLiteral("o%1").arg(sel);
}

void ObjectListFill(QComboBox* combo, const AppState& st, const QHash<QString, QIcon>& icons)
{
    if (!combo) return;
    // Clearing, adding and setting the current index would otherwise signal a change to the
    // combo's listeners; the block lasts until the function returns.
    const QSignalBlocker block(combo);
    // Installed on the first fill only; the combo is its parent and deletes it.
    if (!dynamic_cast<IndentDelegate*>(combo->itemDelegate()))
        combo->setItemDelegate(new IndentDelegate(combo));

    combo->clear();
    const QList<ObjectListEntry> entries = ObjectListEntries(st);
    for (const ObjectListEntry& e : entries) {
        // The key is stored as the item's user data, which is the role findData searches below.
        combo->addItem(icons.value(e.imageKey), e.text, e.key);
        const int row = combo->count() - 1;
        combo->setItemData(row, e.indent, kObjectListIndentRole);
        combo->setItemData(row, e.imageKey, kObjectListImageRole);
    }

    if (entries.isEmpty()) {
        combo->setPlaceholderText(NoObjectsText());
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) combo->setEditText(NoObjectsText());
        combo->setEnabled(false);
    } else {
        combo->setPlaceholderText(QString());
        combo->setEnabled(true);
        // A selection that names no listed entry leaves the list without a
        // current entry; it stays usable.
        combo->setCurrentIndex(combo->findData(ObjectListSelectedKey(st), kObjectListKeyRole));
        if (combo->currentIndex() < 0 && combo->isEditable()) combo->setEditText(QString());
    }
    combo->update();
}

int ObjectListClick(AppState& st, const QString& key)
{
    if (key.size() < 2) return -1;
    bool ok = false;
    // The part after the letter must be a whole number: "g12" gives 12, while "o1x" is refused.
    const int number = key.mid(1).toInt(&ok);
    if (!ok) return -1;
    int slot = -1;
    // One change of the selection, told once.
    auto e = st.doc.edit();
    if (key.at(0) == QLatin1Char('o')) {
        if (number < 0 || number >= kObjectSlots) return -1;
        slot = number;
        // Marked only after the range check, so a refused key leaves the selection as it was.
        e.add(Change::Selection);
        e.selection().GroupMode = false;
    } else if (key.at(0) == QLatin1Char('g')) {
        // The lowest matching slot wins, which is also the first member shown under the group's
        // heading.
        for (int i = 0; i < kObjectSlots; ++i) {
            if (st.doc.scene().Objects[i].InUse && st.doc.scene().Objects[i].Group == number) {
                slot = i;
                e.add(Change::Selection);
                e.selection().GroupMode = true;
                break;
            }
        }
        // The list offers only groups with members; a stale key selects nothing.
        if (slot < 0) return -1;
    } else {
        return -1;
    }
    // The branches above set only the group mode; the slot itself is handed over here, while the
    // edit is still open.
    SelectSceneObject(st, slot);
    return slot;
}

void ObjectToolbarClick(AppState& st, int typeNumber) { NewSceneObject(st, typeNumber); }

void ObjectToolbarHint(AppState& st) { st.uiRef().setHintText(st.text(501)); }

}  // namespace uvo
