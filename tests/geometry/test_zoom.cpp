// The zoom rule of the views, without a window.
#include "geometry/zoom.h"

#include <gtest/gtest.h>

namespace uvo {
namespace {

TEST(ZoomRule, StepsLimitsAndTheStatusLine)
{
    using S = ZoomChange::Status;
    struct Case {
        double start;
        const char* command;
        double expected;
        S status;
    };
    const Case cases[] = {
        {1.0, "+", 1.1, S::Cleared},
        {1.0, "-", 0.9, S::Kept},
        {1.2, "++", 1.4, S::Cleared},
        {1.2, "--", 1.0, S::Kept},
        {0.05, "-", 0.05, S::Refused},
        {0.06, "-", 0.054, S::Kept},
        {16.0, "++", 16.0, S::Cleared},
        {2.0, "nothing", 2.0, S::Cleared},
        {2.0, "5", 5.0, S::Cleared},
        {2.0, "bogus", 2.0, S::Cleared},
        // Numbers that would leave a zoom of 0 or below, or of 18 and more, keep the old zoom.
        {2.0, "20", 2.0, S::Cleared},
        {2.0, "0", 2.0, S::Cleared},
        {2.0, "-3", 2.0, S::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const ZoomChange z = ZoomStep(c.start, QString::fromLatin1(c.command));
        EXPECT_NEAR(z.zoom, c.expected, 1e-9);
        EXPECT_EQ(z.status, c.status);
        EXPECT_EQ(z.applied(), c.status != S::Refused);
    }
    EXPECT_NEAR(ZoomStep(2.0, true, 0.5).zoom, 0.5, 1e-12);
    EXPECT_NEAR(ZoomStep(17.9, false, 0.2).zoom, 17.9, 1e-12);
}

}  // namespace
}  // namespace uvo
