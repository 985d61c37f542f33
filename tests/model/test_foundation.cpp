#include "model/convert.h"

#include <gtest/gtest.h>

using namespace uvo;

TEST(Convert, Smoke) { EXPECT_EQ(RoundHalfEven(2.5), 2); }
