// The mouse on a window's controls, as the window system delivers it: an
// event for `receiver` (the control that has the mouse, or the one pressed
// during a drag) at the centre of `over`, in global coordinates.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace uvo::test {

inline void MouseAt(QWidget* receiver, QEvent::Type type, QWidget* over, Qt::MouseButtons held)
{
    const QPoint global = over->mapToGlobal(over->rect().center());
    QMouseEvent e(type, receiver->mapFromGlobal(global), global,
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &e);
}

// A press and release of the left button on the control.
inline void ClickOn(QWidget* w)
{
    MouseAt(w, QEvent::MouseButtonPress, w, Qt::LeftButton);
    MouseAt(w, QEvent::MouseButtonRelease, w, Qt::NoButton);
}

}  // namespace uvo::test
