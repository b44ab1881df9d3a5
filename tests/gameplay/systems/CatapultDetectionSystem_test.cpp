/*
 * Checks which catapult is handed to the ball's catapult skill as the ball moves and catapults are
 * added or unregistered. Each test places objects directly, steps one frame and reads
 * nearestCatapult, so an expectation reflects a single detection pass.
 */
#include "gameplay/systems/CatapultDetectionSystem.h"

#include <gtest/gtest.h>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "gameplay/level/CatapultPoint.h"
#include "gameplay/skills/CatapultSkill.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/scene/Transform.h"

using namespace GameplayTesting;

namespace {

using CatapultDetectionTest = GameplayTest;

TEST_F(CatapultDetectionTest, ACatapultIsWithinReachOnlyCloserThanOneAndAHalf) {
    struct Case {
        glm::vec3 offset;
        bool inReach;
    };
    // The limit itself is excluded: 1.5 is out, 1.49 is in. The diagonal row follows a hit, so it
    // also proves that an earlier catapult is cleared.
    const Case cases[] = {{{1.5f, 0, 0}, false},
                          {{1.49f, 0, 0}, true},
                          {{0, -1.49f, 0}, true},
                          {{1.2f, 0, 1.2f}, false},  // 1.70 away, though each axis is near
                          {{0, 0, 0}, true}};
    CatapultPoint& catapult = MakeCatapult({10, 2, 0});
    Ball ball = MakeBall({0, 0, 0}, false);
    for (const Case& c : cases) {
        // With gravity off the ball keeps this exact offset during the step.
        ball.object->Transform().Position(glm::vec3(10, 2, 0) + c.offset);
        world.Step();
        EXPECT_EQ(ball.catapult->nearestCatapult.Get(), c.inReach ? &catapult : nullptr)
            << c.offset.x << " " << c.offset.y << " " << c.offset.z;
    }
}

TEST_F(CatapultDetectionTest, WithSeveralCatapultsTheLastInReachWins) {
    CatapultPoint& first = MakeCatapult({0, 0, 0});
    CatapultPoint& second = MakeCatapult({20, 0, 0});
    Ball ball = MakeBall({0.5f, 0, 0}, false);
    world.Step();
    EXPECT_EQ(ball.catapult->nearestCatapult.Get(), &first);  // the far one does not hide it

    // The first catapult is only 0.5 from the ball, yet the third is expected: registration order
    // decides, not distance.
    CatapultPoint& third = MakeCatapult({1.5f, 0, 0});  // registered last, 1.0 away
    world.Step();
    EXPECT_EQ(ball.catapult->nearestCatapult.Get(), &third);

    // Leaving every catapult's reach clears it; the next one is found on arrival.
    ball.object->Transform().Position({10, 0, 0});
    world.Step();
    EXPECT_EQ(ball.catapult->nearestCatapult.Get(), nullptr);
    // One unit from the second catapult and 17.5 from the third.
    ball.object->Transform().Position({19, 0, 0});
    world.Step();
    EXPECT_EQ(ball.catapult->nearestCatapult.Get(), &second);

    // An unregistered catapult is no longer offered.
    Korvel::Core::KorEngine::RemoveEntity(*second.Object().Get<Korvel::Core::KorEntity>());
    // The catapult object still stands within reach; only its registration is gone.
    world.Step();
    EXPECT_EQ(ball.catapult->nearestCatapult.Get(), nullptr);
}

}  // namespace
