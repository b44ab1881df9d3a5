/*
 * Checks the helpers for std::vector, above all at their limits. Taking an element from an empty
 * vector or at a bad index gives an empty result, and changes at a bad index do nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/utils/KorArray.h"
#include "platform/random/Random.h"
#include "support/TestWorld.h"

namespace {

using Korvel::Utils::KorArray;

TEST(KorArray, NoneForEmptyAndOutOfRange) {
    std::vector<int> empty;
    EXPECT_FALSE(KorArray::First(empty));
    EXPECT_FALSE(KorArray::Last(empty));
    EXPECT_FALSE(KorArray::GetRandom(empty));
    EXPECT_FALSE(KorArray::PopRandom(empty));
    std::vector<int> values{1, 2, 3};
    // Valid indexes are 0 to 2, so 3 and -1 are the nearest ones outside.
    EXPECT_FALSE(KorArray::Pop(values, 3));
    EXPECT_FALSE(KorArray::Pop(values, -1));
    // Pop also removes the element: 1 and 3 are left for the next two calls, which empty the
    // vector.
    EXPECT_EQ(KorArray::Pop(values, 1), 2);
    EXPECT_EQ(KorArray::PopFirst(values), 1);
    EXPECT_EQ(KorArray::PopLast(values), 3);
    EXPECT_TRUE(values.empty());
}

TEST(KorArray, SwapIgnoresBadIndexesAndShuffleKeepsElements) {
    const TestSupport::TestWorld world;
    std::vector<int> values{1, 2, 3, 4, 5};
    KorArray::Swap(values, 0, 4);
    KorArray::Swap(values, -1, 2);
    KorArray::Swap(values, 1, 5);
    EXPECT_EQ(values, (std::vector{5, 2, 3, 4, 1}));
    Platform::Random::Seed(1);
    auto shuffled = KorArray::Clone(values);
    KorArray::Shuffle(shuffled);
    // The shuffled order is not checked; sorting shows that no element was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector{1, 2, 3, 4, 5}));
}

TEST(KorArray, AddRemoveFind) {
    std::vector<int> values{4};
    KorArray::Add(values, 6);
    KorArray::RemoveAt(values, 0);
    KorArray::RemoveAt(values, 9);
    EXPECT_EQ(values, std::vector{6});
    EXPECT_TRUE(KorArray::Contains(values, 6));
    EXPECT_EQ(KorArray::FindIndex(values, [](int v) { return v > 5; }), 0);
    // -1 stands for not found, as 6 is not greater than 6.
    EXPECT_EQ(KorArray::FindIndex(values, [](int v) { return v > 6; }), -1);
}

}  // namespace
