// Dragging one control onto another inside a window, as the editor's dialogs
// do it (a side's thumbnail onto another side, a colour swatch onto a cell of
// the palette). It is not the desktop's drag and drop: nothing leaves the
// window, and the target under the pointer decides what the pointer shows.
//
//  - A source in automatic mode starts a drag when the left button goes down
//    on it, and reports no click; in manual mode it is an ordinary control.
//  - Each source has a drag icon, the cursor shown while it is dragged; a
//    target may change it while the drag passes over it.
//  - A target hears the drag entering it, moving over it and leaving it, and
//    the drop when the button is released over it. A drop anywhere else, Esc,
//    or the window being hidden ends the drag without a drop.
//
// The mouse drives a drag through the events of the window's controls; tests
// drive the same drag with begin(), moveTo() and dropAt() in global
// coordinates.
#pragma once

#include <QCursor>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace uvo {

// What a drag does over a target: it enters it, leaves it, or moves over it.
enum class DragState { Enter = 0, Leave = 1, Over = 2 };

// A cursor from a picture whose texts "HotSpotX" and "HotSpotY" give its hot
// spot (the drag cursors of the resources).
QCursor CursorFromPicture(const QString& file);

class DragLayer : public QObject {
    Q_OBJECT
public:
    explicit DragLayer(QWidget* window);
    ~DragLayer() override;

    using OverHandler = std::function<void(QWidget* source, const QPoint& pos, DragState state)>;
    using DropHandler = std::function<void(QWidget* source, const QPoint& pos)>;

    // The source's drag mode (manual when never set).
    void setAutomatic(QWidget* source, bool automatic);
    bool automatic(QWidget* source) const;
    // The cursor shown while `source` is dragged, and its name.
    void setDragIcon(QWidget* source, const QString& name, const QCursor& cursor);
    QString dragIconName(QWidget* source) const;

    // A control that hears drags over it (`over` may be empty) and drops on
    // it; positions are in the target's own coordinates.
    void setTarget(QWidget* target, OverHandler over, DropHandler drop);

    // The drag itself.
    void begin(QWidget* source);
    void moveTo(const QPoint& globalPos);
    void dropAt(const QPoint& globalPos);
    void cancel();
    bool dragging() const { return !source_.isNull(); }
    QWidget* source() const { return source_; }
    // The target the drag is over, nullptr when none.
    QWidget* target() const { return over_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Source {
        bool automatic = false;
        QString iconName;
        QCursor cursor{Qt::DragMoveCursor};
    };
    struct Target {
        OverHandler over;
        DropHandler drop;
    };
    QWidget* targetAt(const QPoint& globalPos) const;
    void showIcon();
    void end();
    void watch(QWidget* w);

    QPointer<QWidget> window_;
    QHash<QWidget*, Source> sources_;
    QHash<QWidget*, Target> targets_;
    QPointer<QWidget> source_;
    QPointer<QWidget> over_;
    bool cursorShown_ = false;
};

}  // namespace uvo
