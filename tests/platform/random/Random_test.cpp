/*
 * Checks that random draws can be replayed: a seed fixes the sequence, ranges keep their bounds,
 * vectors use up draws in a set order, and effects have a stream of their own. The generator is
 * shared static state, so each test sets up a world and then seeds before it draws. Loading a
 * scene seeds again from the world's seed, which the last test relies on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"

using Platform::Random;

namespace {

TEST(Random, SameSeedReplaysTheSameSequence) {
    const TestSupport::TestWorld world;
    Random::Seed(42);
    std::vector<float> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(Random::Value());
    }
    Random::Seed(42);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Random::Value(), first[i]);
    }
    Random::Seed(43);
    EXPECT_NE(Random::Value(), first[0]);
}

TEST(Random, RangesStayInBounds) {
    const TestSupport::TestWorld world;
    Random::Seed(7);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // Integer ranges leave out the upper bound, so 3 to 6 yields 3, 4 or 5, while float ranges
        // may return both ends.
        const int n = Random::Range(3, 6);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);
        sawLow |= n == 3;
        sawHigh |= n == 5;
        const float f = Random::Range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        // The small allowance covers rounding in the length of a point near the surface.
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-6f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

// A vector is drawn component by component, the last first, whatever order a compiler
// gives a call's arguments: the same seed makes the same vector on every build.
TEST(Random, VectorsAreDrawnLastComponentFirst) {
    const TestSupport::TestWorld world;
    Random::Seed(11);
    const float z = Random::Range(-20.0f, 2.0f);
    const float y = Random::Range(2.0f, 8.0f);
    const float x = Random::Range(-1.0f, 1.0f);
    const float v = Random::Range(5.0f, 6.0f);
    const float u = Random::Range(0.0f, 1.0f);
    // One seed serves both vectors, so the second matches only if the first used up exactly three
    // draws.
    Random::Seed(11);
    EXPECT_EQ(Random::Range(glm::vec3(-1.0f, 2.0f, -20.0f), glm::vec3(1.0f, 8.0f, 2.0f)),
              glm::vec3(x, y, z));
    EXPECT_EQ(Random::Range(glm::vec2(0.0f, 5.0f), glm::vec2(1.0f, 6.0f)), glm::vec2(u, v));
}

}  // namespace

namespace {

// Takes its numbers from the game's stream and so moves that stream on by the given count.
std::vector<float> Draws(int aCount) {
    std::vector<float> values;
    for (int i = 0; i < aCount; ++i) {
        values.push_back(Random::Value());
    }
    return values;
}

TEST(Random, EffectsDrawFromTheirOwnStreamAndLeaveTheGamesAlone) {
    const TestSupport::TestWorld world;
    Random::Seed(9);
    const std::vector<float> alone = Draws(10);
    Random::Seed(9);
    std::vector<float> mixed;
    // The effect draws grow from none to nine per pass, 45 in all; a single one leaking into the
    // game's stream would shift the later values.
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < i; ++j) {
            (void)Random::Effects().OnUnitSphere();  // a frame's particles, as many as shown
        }
        mixed.push_back(Random::Value());
    }
    EXPECT_EQ(mixed, alone);
    Random::Seed(9);
    EXPECT_NE(Random::Effects().Value(), alone[0]) << "the two streams are not one sequence";
}

TEST(Random, EverySceneIsBuiltFromTheSeedWhateverWasDrawnBefore) {
    const TestSupport::TestWorld world(21);
    std::vector<float> built;
    // The builder draws once per load and records the number, so the list shows where the stream
    // stood as each scene was built.
    Platform::SceneManager::RegisterScene(
        "Draws", [&built](Platform::Scene& /*aScene*/) { built.push_back(Random::Value()); });
    Random::Seed(21);
    const float first = Random::Value();
    (void)Draws(5);  // a menu's worth of numbers
    (void)Random::Effects().Value();
    ASSERT_NE(Platform::SceneManager::LoadScene("Draws", Platform::LoadSceneMode::Additive),
              nullptr);
    (void)Draws(3);  // a level played
    ASSERT_NE(Platform::SceneManager::LoadScene("Draws", Platform::LoadSceneMode::Additive),
              nullptr);
    EXPECT_EQ(built, (std::vector<float>{first, first}));
}

}  // namespace
