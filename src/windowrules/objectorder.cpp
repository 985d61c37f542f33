/*
 * Lists the objects in slot order, describes one, swaps two and passes on the final selection. An
 * object's place in the order is its slot number, so reordering means exchanging slot contents.
 */
#include "objectorder.h"

#include "model/objects.h"
#include "platform/convert.h"

#include <utility>

namespace uvo {

QStringList ObjectOrderNames(const AppState& st)
{
    QStringList names;
    const int n = ObjectCount(st.doc.scene());
    for (int i = 0; i < n; ++i) names << st.doc.scene().Objects[i].ObjectName;
    return names;
}

QStringList ObjectInfoRows(const AppState& st, int slot)
{
    if (slot < 0 || slot >= kObjectSlots) return {};
    const ObjectRecord& o = st.doc.scene().Objects[slot];
    // May be null for a type without a catalogue entry; the last row then has no name.
    const CatalogEntry* type = st.cat.entryOf(o);
    return {PlainInt(slot + 1) + QStringLiteral(". ") + o.ObjectName,
            QString(),
            QStringLiteral("X = ") + PlainInt(o.X),
            QStringLiteral("Y = ") + PlainInt(o.Y),
            QStringLiteral("Z = ") + PlainInt(o.Z),
            st.text(596),
            QStringLiteral(" - ") + PlainInt(o.RZ) + QStringLiteral("°"),
            st.text(597),
            QStringLiteral(" - ") + (type ? type->DisplayName : QString())};
}

int MoveObjectInOrder(AppState& st, int slot, int by)
{
    const int n = ObjectCount(st.doc.scene());
    const int other = slot + by;
    // Both slots must hold objects and have an outline entry. Slot 0 with by = -1 gives -1, so 0
    // is returned before an edit opens.
    if (slot < 0 || slot >= n || other < 0 || other >= n || other >= kShapeSlots || slot >= kShapeSlots)
        return slot;
    auto e = st.doc.edit(Change::ObjectList);
    std::swap(e.scene().Objects[slot], e.scene().Objects[other]);
    // Outlines belong to objects by slot number alone; without this swap each object would take on
    // the other's outline.
    std::swap(e.scene().CustomShapes[slot], e.scene().CustomShapes[other]);
    return other;
}

void ObjectOrderClosed(AppState& st, int highlighted)
{
    // The list, the controls and the views show the order and the object
    // that is selected now rather than the one that lay in its slot before.
    auto e = st.doc.edit(Change::Selection);
    // Otherwise the selection stays as it is.
    if (highlighted >= 0 && highlighted < ObjectCount(st.doc.scene())) SelectSceneObject(st, highlighted);
}

}  // namespace uvo
