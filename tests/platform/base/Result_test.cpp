/*
 * Checks a result type that holds either a value or a failure message, and a guard object that
 * runs a callable when its scope ends. Make supplies both outcomes with a move-only value, so the
 * tests also show that the result can be returned and emptied without copying.
 */
#include "platform/base/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "platform/base/ScopeExit.h"

namespace {

using Platform::Failure;
using Platform::Result;

Result<std::unique_ptr<int>> Make(bool aFail) {
    if (aFail) {
        return Failure{"no number"};
    }
    return std::make_unique<int>(7);
}

TEST(ResultTest, HoldsTheValueOrTheMessage) {
    Result<std::unique_ptr<int>> made = Make(false);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made.Error().empty());
    // The first star reaches the unique_ptr inside the result, the second the int it owns.
    EXPECT_EQ(**made, 7);
    const std::unique_ptr<int> taken = std::move(made).Value();  // move-only values move out
    EXPECT_EQ(*taken, 7);

    const Result<std::unique_ptr<int>> failed = Make(true);
    EXPECT_FALSE(failed.Ok());
    EXPECT_EQ(failed.Error(), "no number");
    EXPECT_THROW((void)failed.Value(), std::bad_variant_access);
}

TEST(ResultTest, AFailureWithoutAMessageIsStillAFailure) {
    const Result<void> done;
    EXPECT_TRUE(done);
    const Result<void> refused = Failure{};
    EXPECT_FALSE(refused);
    EXPECT_FALSE(Result<int>(Failure{}).Ok());
}

TEST(ScopeExitTest, RunsOnEveryWayOut) {
    int closed = 0;
    // The guard is a local of this lambda, so the count rises before run returns or the exception
    // reaches EXPECT_THROW: one early return and one throw give 2.
    auto run = [&closed](bool aEarly) {
        const Platform::ScopeExit close([&closed] { ++closed; });
        if (aEarly) {
            return;
        }
        throw std::runtime_error("late");
    };
    run(true);
    EXPECT_THROW(run(false), std::runtime_error);
    EXPECT_EQ(closed, 2);
}

}  // namespace
