/*
 * Drives a separate InputSystem by hand and checks that it takes up the pointer position only once
 * a ball exists.
 */
#include "gameplay/systems/InputSystem.h"

#include <gtest/gtest.h>

#include "core/engine/KorEngine.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/input/Input.h"

using namespace GameplayTesting;

namespace {

using InputSystemTest = GameplayTest;

TEST_F(InputSystemTest, FollowsThePointerOnlyWhileABallIsInPlay) {
    auto* system = Korvel::Core::KorEngine::Scenario().Get<InputSystem>();
    ASSERT_EQ(system, nullptr);  // it lives in the gameplay scenario, not the root
    // AddedToEngine comes before the first Execute; stepping the world only brings the fed pointer
    // events up to date for this instance.
    InputSystem own;
    own.AddedToEngine();

    Press({50, 60});
    world.Step();
    own.Execute();
    EXPECT_EQ(own.LastPosition(), glm::vec2(0.0f));  // no ball: nothing happens

    MakeBall({0, 5, 0}, false);
    // The pointer is still held from the press above, so only its position changes.
    Platform::Input::Feed(
        Platform::DeviceEvent::Pointer(Platform::DeviceEvent::Type::PointerMove, {70, 80}));
    world.Step();
    own.Execute();
    EXPECT_EQ(own.LastPosition(), glm::vec2(70, 80));
    EXPECT_EQ(own.CurrentPosition(), glm::vec2(0.0f));
}

}  // namespace
