/*
 * Checks listing, naming, parsing and random choice of enum values, all based on the names given
 * in DescribeEnum.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/utils/KorEnum.h"
#include "platform/random/Random.h"
#include "support/TestWorld.h"

namespace EnumTest {
// The numbers are out of order and have gaps, so a list sorted by number, starting with Pear,
// would differ from the declared order.
enum class Fruit { Apple = 3, Pear = 1, Plum = 7 };
inline void DescribeEnum(Platform::EnumNames<Fruit>& aNames) {
    aNames.Type("Fruit")
        .Value("Apple", Fruit::Apple)
        .Value("Pear", Fruit::Pear)
        .Value("Plum", Fruit::Plum);
}
}  // namespace EnumTest

namespace {

using EnumTest::Fruit;
using Korvel::Utils::KorEnum;

TEST(KorEnum, ValuesAndNamesInDeclarationOrder) {
    EXPECT_EQ(KorEnum<Fruit>::GetValues(), (std::vector{Fruit::Apple, Fruit::Pear, Fruit::Plum}));
    EXPECT_EQ(KorEnum<Fruit>::GetStringValues(),
              (std::vector<std::string>{"Apple", "Pear", "Plum"}));
    EXPECT_EQ(KorEnum<Fruit>::Name(Fruit::Pear), "Pear");
    // A value without a name is written as its number.
    EXPECT_EQ(KorEnum<Fruit>::Name(static_cast<Fruit>(9)), "9");
}

TEST(KorEnum, ParseByName) {
    EXPECT_EQ(KorEnum<Fruit>::Parse("Plum"), Fruit::Plum);
    EXPECT_THROW((void)KorEnum<Fruit>::Parse("Kiwi"), std::invalid_argument);
    EXPECT_EQ(KorEnum<Fruit>::Parse("Kiwi", Fruit::Pear), Fruit::Pear);
    // Upper and lower case differ, so apple does not match Apple.
    EXPECT_FALSE(KorEnum<Fruit>::TryParse("apple"));
}

TEST(KorEnum, RandomValueCoversEveryValue) {
    const TestSupport::TestWorld world;
    Platform::Random::Seed(5);
    std::set<Fruit> seen;
    // With equal chances, 200 draws practically cannot miss one of three values, and the seed
    // makes the sequence repeatable.
    for (int i = 0; i < 200; ++i) {
        seen.insert(KorEnum<Fruit>::GetRandomValue());
    }
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
