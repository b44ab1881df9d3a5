#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "support/GameTest.h"

namespace Platform {
class Rigidbody;
class SceneObject;
}  // namespace Platform

namespace ContentTesting {

/// A level scene file as the game holds it between lobby and finish: the scene loaded and
/// active, the entities below "Stage" registered with the engine and initialised,
/// breakable glass and crystals prepared (the palette set-up's part), the gameplay
/// scenario driven by the frame loop. The ball waits in the start area.
class LevelPlay : public TestSupport::GameTest {
protected:
    LevelPlay();

    /// Loads `aScene`; false (with the reason reported) when it cannot be loaded.
    bool Load(std::string_view aScene);

    /// The level's ball (its `MainBall` object) and its rigid body.
    [[nodiscard]] Platform::SceneObject& BallObject() const;
    [[nodiscard]] Platform::Rigidbody& BallBody() const;
    [[nodiscard]] glm::vec3 BallPosition() const;
};

}  // namespace ContentTesting
