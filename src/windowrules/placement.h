// The main window's stored position and size, brought within the screen
// before they are used.
#pragma once

#include <QRect>
#include <QSize>

namespace uvo {

// The window rectangle (pixels; any values, as read from the settings) within
// the available area of the screen: the size no larger than the area and no
// smaller than `minimum` (as far as the area allows), the position such that
// the whole window lies on the area. A value that is no finite number counts
// as the area's edge (position) or the minimum (size). Without a screen area
// (an empty `available`) the size is still bounded, to 16384 pixels.
QRect ClampWindowRect(double left, double top, double width, double height, const QRect& available,
                      const QSize& minimum = QSize());

}  // namespace uvo
