// Driving a modal window in a GUI test: `opener` shows it (and waits in its
// loop); `body` runs inside that loop once the window shows, with the window,
// and whatever the body leaves open is closed, so that a failing check never
// leaves the test waiting. An opener that shows no modal window runs the body
// with nullptr after it returned. Header only: for the window tests.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include <gtest/gtest.h>

namespace uvo::test {

inline void InModal(const std::function<void()>& opener, const std::function<void(QWidget*)>& body)
{
    bool ran = false;
    QTimer wait;  // the opener may let window events run before its window shows
    wait.setInterval(0);
    QObject::connect(&wait, &QTimer::timeout, [&] {
        QPointer<QWidget> w = QApplication::activeModalWidget();
        if (!w) return;
        wait.stop();
        ran = true;
        body(w);
        if (w && w->isVisible()) w->close();
    });
    wait.start();
    opener();
    if (!ran) body(nullptr);
}

// The same for a window of kind W; a body whose window is of another kind
// (or none) fails the test.
template <typename W>
void InModal(const std::function<void()>& opener, const std::function<void(W&)>& body)
{
    InModal(opener, [&](QWidget* w) {
        W* d = qobject_cast<W*>(w);
        if (d) body(*d);
        else ADD_FAILURE() << "no modal " << W::staticMetaObject.className() << " but " << (w ? w->metaObject()->className() : "none");
    });
}

}  // namespace uvo::test
