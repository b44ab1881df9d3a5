#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include <functional>

#include "gameplay/level/LevelScreens.h"
#include "support/GameTest.h"
#include "support/Recorder.h"

namespace Platform {
class Camera;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace Platform
class CatapultPoint;
class CatapultSkill;
class ClamberSkill;
class DestructableObstacle;
class MainSettings;
namespace Platform {
class Spline;
}
class DemolishSkill;
class RopePoint;
class RopeSkill;
class MainBallNode;
class SkillActivator;

namespace GameplayTesting {

/// Screens that record what the level asked of them; the transition's callback is kept
/// for the test to run.
class ScreensProbe final : public Platform::Cloneable<ScreensProbe, LevelScreens> {
public:
    TestSupport::Recorder calls;
    std::function<void()> onShowComplete;

    void HideInGame() override { calls.Add("hide-in-game"); }
    void ShowDebriefing() override { calls.Add("debriefing"); }
    void ReportLevelFailed(int aLevelNumber) override {
        calls.Add("failed:" + std::to_string(aLevelNumber));
    }
    void ShowTransition(std::function<void()> aOnShowComplete) override {
        calls.Add("transition");
        onShowComplete = std::move(aOnShowComplete);
    }
    void HideTransition() override { calls.Add("hide-transition"); }
    void ShowLobby() override { calls.Add("lobby"); }
    [[nodiscard]] std::string FlowLine(LevelFlow aFlow) const override {
        return std::string(LevelFlowName(aFlow));
    }
};

/// The parts of a ball built in code, as a level template authors it.
struct Ball {
    Platform::SceneObject* object = nullptr;
    Platform::Rigidbody* body = nullptr;
    SkillActivator* activator = nullptr;
    ClamberSkill* clamber = nullptr;
    DemolishSkill* demolish = nullptr;
    Platform::Transform* hagehog = nullptr;  // the clamber spikes' parent
    Platform::Transform* shell = nullptr;    // the demolish spikes' parent
    RopeSkill* rope = nullptr;
    Platform::Transform* ropeSegments = nullptr;  // the rope's parent of segments
    CatapultSkill* catapult = nullptr;
    Platform::Transform* leftBand = nullptr;  // the catapult bands, four segments each
    Platform::Transform* rightBand = nullptr;
    [[nodiscard]] glm::vec3 Position() const;
};

/// A level scene (active, named like a level) with the gameplay scenario in a fresh
/// engine, driven every frame and physics step by the frame loop; the pointer is fed
/// through the input layer.
class GameplayTest : public TestSupport::GameTest {
protected:
    /// `aDriveEngine` false leaves the scenario and the engine's phases to the test (a
    /// bootstrapper under test). The scene's name gives the level number that opens the
    /// skills: by level 4 the authored settings open every one.
    explicit GameplayTest(std::string aSceneName = "Level4", bool aDriveEngine = true);

    /// A ball at `aAt`, registered with the engine: rigid body, sphere collider (radius
    /// 0.5), tag "Player", every skill, spikes with two segments each, a rope of four
    /// segments, catapult bands.
    Ball MakeBall(const glm::vec3& aAt, bool aUseGravity = true);
    /// Screens that record the level's calls, on an object of their own.
    ScreensProbe& MakeScreens();
    /// A new object in the level scene, or under `aParent`.
    Platform::SceneObject& Create(std::string aName, Platform::Transform* aParent = nullptr);

    /// A rope point from the level piece "Pieces/RopePoint" at `aAt`, registered with the
    /// engine.
    RopePoint& MakeRopePoint(const glm::vec3& aAt, float aMaxRadius = 5.0f,
                             float aNormalRadius = 2.0f);
    /// A glass pane (layer "Glass", 0.2 thick, 2 × 2) at `aAt`, prepared to break.
    DestructableObstacle& MakeGlass(const glm::vec3& aAt);
    /// An escalator: two rails under `aPoints` (a ball resting on them has its centre on
    /// the spline), its generator marked as climbable.
    Platform::Spline& MakeEscalator(std::vector<glm::vec3> aPoints, bool aIsEscalator = true);
    /// Makes `aSettings` the game's main settings: a `GameSettings` and a `GameData` in the
    /// level scene, registered for injection, and the gameplay scenario added anew so its
    /// systems receive them.
    void UseSettings(MainSettings& aSettings);

    /// A catapult entity at `aAt` with its anchors at `aAt` + the offsets.
    CatapultPoint& MakeCatapult(const glm::vec3& aAt, const glm::vec3& aLeftAnchor = {1, 1, 0.5f},
                                const glm::vec3& aRightAnchor = {1, 1, -0.5f});
    /// The pointer's view of the ball's plane: a main camera at `aCameraAt` looking along +z
    /// and a large pointer plane (layer "BallPlane") following `aBall` at depth 0.
    Platform::Camera& MakePointerView(const Ball& aBall, const glm::vec3& aCameraAt);

    void Press(glm::vec2 aAt = {200.0f, 400.0f});
    void MovePointer(glm::vec2 aTo);
    void Release();

    /// Steps frames until `aDone` holds, at most `aMaxFrames`; whether it held.
    template <class Done>
    bool StepUntil(Done aDone, int aMaxFrames = 600) {
        for (int i = 0; i < aMaxFrames && !aDone(); ++i) {
            world.Step();
        }
        return aDone();
    }

    Platform::SceneObject* level = nullptr;
};

}  // namespace GameplayTesting
