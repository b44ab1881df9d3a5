#include "core/logger/A.h"

#include <gtest/gtest.h>

TEST(A, Compiles) {
    EXPECT_TRUE(Korvel::Core::A::enabled);
}
