/*
 * Carries out a drag between widgets of one window by filtering their events. A left press on an
 * automatic source calls begin(), which puts the filter on the whole application; mouse moves then
 * go to moveTo(), and the release, Esc or loss of the window leads through dropAt() or cancel() to
 * end(). The guarded pointer source_ doubles as the "dragging" state, and over_ holds the target
 * that was last told of the drag. Handlers are outside code that may end the drag, so the state is
 * updated before they run and tested again after.
 */
#include "draglayer.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

namespace uvo {

QCursor CursorFromPicture(const QString& file)
{
    const QImage img(file);
    if (img.isNull()) return QCursor(Qt::ArrowCursor);
    bool okX = false, okY = false;
    const int x = img.text(QStringLiteral("HotSpotX")).toInt(&okX);
    const int y = img.text(QStringLiteral("HotSpotY")).toInt(&okY);
    // A coordinate of -1 makes Qt use the picture's centre, so a missing or unreadable text
    // affects its own axis only.
    return QCursor(QPixmap::fromImage(img), okX ? x : -1, okY ? y : -1);
}

DragLayer::DragLayer(QWidget* window) : QObject(window), window_(window)
{
    if (window) window->installEventFilter(this);
}

DragLayer::~DragLayer()
{
    // end() calls no handlers, so targets hear no Leave when the layer is destroyed in mid-drag;
    // the override cursor is still restored.
    if (dragging()) end();
}

void DragLayer::watch(QWidget* w)
{
    // An entry in either hash means the widget is already watched, so callers must call this
    // before they add theirs.
    if (sources_.contains(w) || targets_.contains(w)) return;
    w->installEventFilter(this);
    connect(w, &QObject::destroyed, this, [this, w] {
        sources_.remove(w);
        targets_.remove(w);
        // Once the dragged widget is gone source_ is null and dragging() is false, so cancel()
        // would do nothing. What the drag left behind, a cursor or a target, shows that end() is
        // still due.
        if (source_.isNull() && (cursorShown_ || over_)) end();
    });
}

void DragLayer::setAutomatic(QWidget* source, bool automatic)
{
    if (!source) return;
    watch(source);
    sources_[source].automatic = automatic;
}

bool DragLayer::automatic(QWidget* source) const
{
    const auto it = sources_.constFind(source);
    return it != sources_.constEnd() && it->automatic;
}

void DragLayer::setDragIcon(QWidget* source, const QString& name, const QCursor& cursor)
{
    if (!source) return;
    watch(source);
    Source& s = sources_[source];
    s.iconName = name;
    s.cursor = cursor;
    // Lets a target's handler change the pointer in the middle of a drag.
    if (source == source_) showIcon();
}

QString DragLayer::dragIconName(QWidget* source) const
{
    const auto it = sources_.constFind(source);
    return it != sources_.constEnd() ? it->iconName : QString();
}

void DragLayer::setTarget(QWidget* target, OverHandler over, DropHandler drop)
{
    if (!target) return;
    watch(target);
    targets_[target] = Target{std::move(over), std::move(drop)};
}

QWidget* DragLayer::targetAt(const QPoint& globalPos) const
{
    if (!window_) return nullptr;
    QWidget* w = window_->childAt(window_->mapFromGlobal(globalPos));
    // childAt() finds no child over the window's bare background, so the window itself is tried as
    // a target.
    if (!w && window_->rect().contains(window_->mapFromGlobal(globalPos))) w = window_;
    for (; w; w = w->parentWidget()) {
        // The nearest registered ancestor decides. When it is disabled the search stops, and an
        // enabled target further out does not get the drag.
        if (targets_.contains(w)) return w->isEnabled() ? w : nullptr;
        if (w == window_) break;
    }
    return nullptr;
}

void DragLayer::begin(QWidget* source)
{
    if (!source) return;
    // The old drag is cancelled first, so its target hears Leave before the new drag starts.
    if (dragging()) cancel();
    watch(source);
    source_ = source;
    over_ = nullptr;
    qApp->installEventFilter(this);
    showIcon();
}

void DragLayer::moveTo(const QPoint& globalPos)
{
    if (!dragging()) return;
    QPointer<QWidget> t = targetAt(globalPos);
    if (t != over_) {
        if (QPointer<QWidget> left = over_) {
            // Cleared before the handler runs, so a cancel() from inside it sends no second Leave.
            over_ = nullptr;
            const Target& tg = targets_.value(left);
            if (tg.over) tg.over(source_, left->mapFromGlobal(globalPos), DragState::Leave);
        }
        // The Leave handler may have ended the drag; no Enter must follow then.
        if (!dragging()) return;
        over_ = t;
        if (t) {
            // A copy, so the handler can replace or remove its own registration while it runs. The
            // first move onto a target sends Enter alone; Over starts with the next one.
            const Target tg = targets_.value(t);
            if (tg.over) tg.over(source_, t->mapFromGlobal(globalPos), DragState::Enter);
        }
    } else if (t) {
        const Target tg = targets_.value(t);
        if (tg.over) tg.over(source_, t->mapFromGlobal(globalPos), DragState::Over);
    }
    // Showing the icon after a handler has ended the drag would set an override cursor that no
    // end() is due to restore.
    if (dragging()) showIcon();
}

void DragLayer::dropAt(const QPoint& globalPos)
{
    if (!dragging()) return;
    QPointer<QWidget> t = targetAt(globalPos);
    QPointer<QWidget> src = source_;
    // The drag is over before the drop handler runs, so the handler sees the normal cursor and may
    // open a dialog or begin another drag. The source is saved above because end() clears it. The
    // target gets the drop without a Leave.
    end();
    if (!t) return;
    const Target tg = targets_.value(t);
    if (tg.drop) tg.drop(src, t->mapFromGlobal(globalPos));
}

void DragLayer::cancel()
{
    if (!dragging()) return;
    if (QPointer<QWidget> left = over_) {
        over_ = nullptr;
        const Target tg = targets_.value(left);
        if (tg.over) tg.over(source_, left->mapFromGlobal(QCursor::pos()), DragState::Leave);
    }
    end();
}

void DragLayer::showIcon()
{
    const QCursor c = sources_.value(source_).cursor;
    // Qt stacks override cursors. Only the first call pushes one and later calls change it, so the
    // single restore in end() is enough.
    if (cursorShown_) {
        QApplication::changeOverrideCursor(c);
    } else {
        QApplication::setOverrideCursor(c);
        cursorShown_ = true;
    }
}

void DragLayer::end()
{
    if (cursorShown_) {
        QApplication::restoreOverrideCursor();
        cursorShown_ = false;
    }
    qApp->removeEventFilter(this);
    source_ = nullptr;
    over_ = nullptr;
}

bool DragLayer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!dragging()) {
        if (type != QEvent::MouseButtonPress) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        auto* me = static_cast<QMouseEvent*>(event);
        if (!w || me->button() != Qt::LeftButton || !automatic(w) || !w->isEnabled()) return false;
        begin(w);
        // Reports the starting position at once, so a source that is itself a target, or lies
        // inside one, gets Enter on the press.
        moveTo(me->globalPosition().toPoint());
        return true;  // a control being dragged reports no click
    }

    // A watched widget's event can arrive twice, through the application's filter and its own.
    // After the first cancel() the second pass finds no drag and lets the event through.
    if (watched == window_ && (type == QEvent::Hide || type == QEvent::WindowDeactivate)) {
        cancel();
        return false;
    }
    // During a drag the layer takes the mouse and Esc from every control of
    // its window (not from the window system's windows, which keep their own
    // record of the pressed button).
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != window_) return false;
    switch (type) {
    case QEvent::MouseMove:
        moveTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        // Releasing another button is swallowed and the drag goes on.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return true;
        dropAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Qt sends ShortcutOverride ahead of the key press. Accepting it keeps Esc from firing
            // a shortcut, and the drag must last until the KeyPress, which is then swallowed too;
            // cancelled earlier, the drag would let that Esc through to the dialog.
            if (type == QEvent::KeyPress) cancel();
            event->accept();
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace uvo
