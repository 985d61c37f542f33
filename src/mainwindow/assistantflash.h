// The flash of the assistant button (timMacroAssist) after an export whose
// checks found something: the button turns bright green with a bold caption
// on the second and fourth tick and back to the normal face on the others;
// after the fifth tick the timer stops. The first tick comes after 500 ms,
// every later one after 300 ms, and as nothing sets the interval back, every
// later flash also starts with a 300 ms tick.
#pragma once

#include "model/appstate.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QPushButton;
class QWidget;

namespace uvo {

class AssistantFlash : public QObject {
    Q_OBJECT
public:
    // `button` flashes; `normalFace` is a button whose face colour is the normal one.
    AssistantFlash(AppState& st, QPushButton* button, QWidget* normalFace, QObject* parent = nullptr);

    // Starts the flash unless it runs already.
    void start();
    QTimer& timer() { return timer_; }
    int ticks() const { return ticks_; }
    // timMacroAssist_Timer: one tick; pending window events run on each.
    void tick();

private:
    void setFace(bool flash);

    AppState& st_;
    QPointer<QPushButton> button_;
    QPointer<QWidget> normalFace_;
    QTimer timer_;
    short ticks_ = 0;
};

}  // namespace uvo
