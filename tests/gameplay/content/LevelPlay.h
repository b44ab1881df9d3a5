#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "support/TestWorld.h"

namespace Platform {
class Rigidbody;
class SceneObject;
}  // namespace Platform

namespace ContentTesting {

/// Plays a level scene file as the game does between lobby and finish: the scene loaded
/// and active, the entities below "Stage" registered with the engine and initialised,
/// breakable glass and crystals prepared (the palette set-up's part), the gameplay
/// scenario driven by the frame loop; the first press releases the start area (the
/// lobby's part). Input goes through the input layer as a device would give it.
class LevelPlay : public TestSupport::WorldTest {
protected:
    LevelPlay();
    ~LevelPlay() override;

    /// Loads `aScene`; false (with the reason reported) when it cannot be loaded.
    bool Load(std::string_view aScene);

    void Press(glm::vec2 aAt = {207.0f, 448.0f});
    void Move(glm::vec2 aTo);
    void Release();

    /// The level's ball (its `MainBall` object) and its rigid body.
    [[nodiscard]] Platform::SceneObject& BallObject() const;
    [[nodiscard]] Platform::Rigidbody& BallBody() const;
    [[nodiscard]] glm::vec3 BallPosition() const;

    /// Steps frames until `aDone` holds, at most `aMaxFrames`; whether it held.
    template <class Done>
    bool StepUntil(Done aDone, int aMaxFrames = 600) {
        for (int i = 0; i < aMaxFrames && !aDone(); ++i) {
            world.Step();
        }
        return aDone();
    }

private:
    bool _isStarted = false;
};

}  // namespace ContentTesting
