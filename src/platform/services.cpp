/*
 * Fallbacks for running without a window: fixed answers, a plain sleep and clocks.
 */
#include "services.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTime>

namespace uvo {

MsgResult DefaultAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::OkCancel: return MsgResult::Ok;
    case MsgButtons::YesNo: return MsgResult::Yes;
    case MsgButtons::YesNoCancel: return MsgResult::No;
    }
    return MsgResult::Ok;
}

void UiServices::waitForEvents(int maxMs)
{
    // A negative wait cast to ulong would become a huge one.
    if (maxMs > 0) QThread::msleep(ulong(maxMs));
}

double UiServices::secondsSinceMidnight() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

qint64 UiServices::monotonicMs() const
{
    static QElapsedTimer clock;
    // The first call starts the clock, shared by all instances, and returns about 0.
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

}  // namespace uvo
