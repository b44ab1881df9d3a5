/*
 * Checks that ParseVerbosity takes level names in differing letter case, with hyphens between
 * words, or digits, and gives an empty optional for an unknown word, an empty string or 5.
 */
#include "core/logger/Verbosity.h"

#include <gtest/gtest.h>

using Korvel::Core::ParseVerbosity;
using Korvel::Core::Verbosity;

TEST(Verbosity, ParsesNamesAndNumbers) {
    EXPECT_EQ(ParseVerbosity("Verbose"), Verbosity::Verbose);
    EXPECT_EQ(ParseVerbosity("errors-and-warnings"), Verbosity::ErrorsAndWarnings);
    EXPECT_EQ(ParseVerbosity("ERRORS"), Verbosity::Errors);
    EXPECT_EQ(ParseVerbosity("0"), Verbosity::None);
    EXPECT_EQ(ParseVerbosity("normal"), Verbosity::Normal);
    EXPECT_FALSE(ParseVerbosity("loud").has_value());
    EXPECT_FALSE(ParseVerbosity("").has_value());
    EXPECT_FALSE(ParseVerbosity("5").has_value());
}
