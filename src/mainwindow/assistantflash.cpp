/*
 * Blinks a button from a repeating timer: start() arms it, each tick raises a count whose parity
 * picks the face, and the last tick stops the timer.
 */
#include "assistantflash.h"

#include <QPushButton>
#include <QStyle>

namespace uvo {

AssistantFlash::AssistantFlash(AppState& st, QPushButton* button, QWidget* normalFace, QObject* parent)
    : QObject(parent), st_(st), button_(button), normalFace_(normalFace)
{
    timer_.setInterval(500);
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, &AssistantFlash::tick);
}

void AssistantFlash::start()
{
    // Enabling a running timer changes nothing.
    if (!timer_.isActive()) timer_.start();
}

void AssistantFlash::setFace(bool flash)
{
    // The QPointer is null once the button is destroyed, so a later tick changes no face.
    if (!button_) return;
    QPalette pal = button_->palette();
    // Read on each call, so a changed palette is followed; without normalFace_ the style's
    // standard palette gives the colour.
    const QColor normal = normalFace_ ? normalFace_->palette().color(QPalette::Button)
                                      : button_->style()->standardPalette().color(QPalette::Button);
    pal.setColor(QPalette::Button, flash ? QColor(0, 255, 0) : normal);
    button_->setPalette(pal);
    button_->setAutoFillBackground(flash);
    QFont f = button_->font();
    f.setBold(flash);
    button_->setFont(f);
    button_->update();
}

void AssistantFlash::tick()
{
    UiServices& ui = st_.uiRef();
    ui.processEvents();
    ++ticks_;
    setFace(ticks_ % 2 == 0);
    // The interval is never set back: every later flash starts with 300 ms.
    if (ticks_ < 5) timer_.setInterval(300);
    ui.processEvents();
    if (ticks_ == 5) {
        timer_.stop();
        // Without this the next flash would count on from 6, past the stop test.
        ticks_ = 0;
        setFace(false);
    }
    ui.processEvents();
}

}  // namespace uvo
