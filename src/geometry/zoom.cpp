/*
 * Turns a command text into a relative or absolute step, to which the second overload applies the
 * limits and for which it chooses the status.
 */
#include "zoom.h"

#include "platform/convert.h"

namespace uvo {

ZoomChange ZoomStep(double current, const QString& command)
{
    if (command == QLatin1String("+")) return ZoomStep(current, false, current / 10);
    if (command == QLatin1String("++")) return ZoomStep(current, false, current / 6);
    if (command == QLatin1String("-")) return ZoomStep(current, false, -current / 10);
    if (command == QLatin1String("--")) return ZoomStep(current, false, -current / 6);
    if (IsNumeric(command)) return ZoomStep(current, true, LocaleToDouble(command));
    return ZoomStep(current, false, 0);
}

ZoomChange ZoomStep(double current, bool absolute, double step)
{
    ZoomChange r;
    double zoom = absolute ? 0 : current;
    if (step < 0 && zoom + step < 0.05) {
        r.zoom = current;
        r.status = ZoomChange::Status::Refused;
        return r;
    }
    if (step >= 0) r.status = ZoomChange::Status::Cleared;
    // An absolute 20 becomes 0 + 0 here, so the next test brings back the current zoom; a step of
    // 1.7 at 17 leaves 17.
    if (zoom + step >= 18) step = 0;
    // A result of 0 or below keeps the old zoom.
    if (zoom + step <= 0) {
        zoom = current;
        step = 0;
    }
    r.zoom = zoom + step;
    return r;
}

}  // namespace uvo
