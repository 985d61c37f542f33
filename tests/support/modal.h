// Driving a modal window in a GUI test: `opener` shows it (and waits in its
// loop); `body` runs inside that loop once the window shows, with the window,
// and whatever the body leaves open is closed, so that a failing check never
// leaves the test waiting. An opener that shows no modal window runs the body
// with nullptr after it returned. Header only: for the window tests.
#pragma once

#include "widgets/formdialog.h"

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

// Runs `steps` on the dialog of kind W as soon as it shows (a dialog that a
// click inside another modal run opens in its own); whatever still shows
// after the steps is hidden. It keeps looking until the dialog shows.
template <typename W>
void WhenShown(const std::function<void(W&)>& steps, bool* shown = nullptr)
{
    auto* t = new QTimer;
    t->setSingleShot(true);
    QObject::connect(t, &QTimer::timeout, [t, steps, shown] {
        W* w = FirstUse<W>::loaded();
        if (!w || !w->isVisible()) {
            t->start(0);
            return;
        }
        t->deleteLater();
        if (shown) *shown = true;
        steps(*w);
        if (W* still = FirstUse<W>::loaded(); still && still->isVisible()) still->hide();
    });
    t->start(0);
}

// The same for the dialog that the next call shows, looking only as long as
// this object lives: `shown()` tells afterwards whether it showed.
template <typename W>
class OnShow {
public:
    explicit OnShow(const std::function<void(W&)>& steps)
    {
        t_.setSingleShot(true);
        QObject::connect(&t_, &QTimer::timeout, [this, steps] {
            W* w = FirstUse<W>::loaded();
            if (!w || !w->isVisible()) return t_.start(0);
            shown_ = true;
            if (steps) steps(*w);
            if (W* still = FirstUse<W>::loaded(); still && still->isVisible()) still->hide();
        });
        t_.start(0);
    }
    bool shown() const { return shown_; }

private:
    QTimer t_;
    bool shown_ = false;
};

}  // namespace uvo::test
