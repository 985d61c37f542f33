/*
 * Joins two translated phrases, the selection and the shown count, reading the count that
 * DrawViews left in the canvas.
 */
#include "viewdescription.h"

namespace uvo {

namespace {
constexpr int kTextSelectedObject = 721;  // "Selected object: "
constexpr int kTextNoSelection = 2623;
constexpr int kTextOneShown = 2624;
constexpr int kTextShown = 2625;
}  // namespace

QString ViewsDescription(const AppState& st, const ViewCanvas& canvas)
{
    const int selected = st.doc.selection().SelectedObject;
    // The range test comes first because it guards the index; an unused slot counts as no
    // selection.
    const bool hasSelection =
        selected >= 0 && selected < kObjectSlots && st.doc.scene().Objects[size_t(selected)].InUse;
    const QString selection = hasSelection ? st.text(kTextSelectedObject) + st.doc.scene().Objects[size_t(selected)].ObjectName
                                           : st.text(kTextNoSelection);
    // Only exactly 1 takes the singular text; 0 goes through the numbered one.
    const QString shown = canvas.shownObjects == 1 ? st.text(kTextOneShown)
                                                   : st.text(kTextShown).arg(canvas.shownObjects);
    return selection + QLatin1String(", ") + shown;
}

}  // namespace uvo
