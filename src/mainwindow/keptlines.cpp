#include "keptlines.h"

#include "widgets/viewbox.h"

#include <QApplication>
#include <QEvent>

namespace uvo {

void KeptLines::keep(int view, const QString& text)
{
    if (lines_.empty()) qApp->installEventFilter(this);
    lines_.emplace_back(view, text);
}

void KeptLines::printInto(const std::array<ViewBox*, 3>& views) const
{
    for (const auto& [view, text] : lines_)
        if (views[std::size_t(view)]) views[std::size_t(view)]->print(text);
}

bool KeptLines::eventFilter(QObject* obj, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::KeyPress && t != QEvent::Wheel) return false;
    // Only what the user does in the main window counts; a box answered
    // during the start-up does not.
    for (auto* w = qobject_cast<QWidget*>(obj); w; w = w->parentWidget()) {
        if (w == window_) {
            lines_.clear();
            qApp->removeEventFilter(this);
            break;
        }
    }
    return false;
}

}  // namespace uvo
