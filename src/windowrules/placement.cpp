#include "placement.h"

#include <algorithm>
#include <cmath>

namespace uvo {

namespace {

constexpr int kNoScreenLimit = 16384;

// One axis: a length within [least, most] and a start that keeps it within
// [from, from + span). All arithmetic in double; only the results become int.
void Axis(double start, double length, int from, int span, int least, int& outStart, int& outLength)
{
    const double most = double(std::max(span, 1));
    const double low = std::min(double(std::max(least, 1)), most);
    const double len = std::isfinite(length) ? std::clamp(std::round(length), low, most) : low;
    const double first = double(from);
    const double last = first + most - len;
    const double pos = std::isfinite(start) ? std::clamp(std::round(start), first, last) : first;
    outStart = int(pos);
    outLength = int(len);
}

}  // namespace

QRect ClampWindowRect(double left, double top, double width, double height, const QRect& available,
                      const QSize& minimum)
{
    const QRect area = available.isValid() && !available.isEmpty()
                           ? available
                           : QRect(-kNoScreenLimit, -kNoScreenLimit, 3 * kNoScreenLimit, 3 * kNoScreenLimit);
    int x = 0, y = 0, w = 0, h = 0;
    Axis(left, available.isEmpty() ? std::min(width, double(kNoScreenLimit)) : width, area.x(), area.width(),
         minimum.width(), x, w);
    Axis(top, available.isEmpty() ? std::min(height, double(kNoScreenLimit)) : height, area.y(), area.height(),
         minimum.height(), y, h);
    return QRect(x, y, w, h);
}

}  // namespace uvo
