// The camera a player sees in a real level: Level1 replayed through the real driver, the
// main camera placed every frame by the level's follow rig and the ball's framing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "HeadlessRun.h"
#include "app/Driver.h"
#include "gameplay/level/MainBall.h"
#include "platform/fx/CameraBrain.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"

namespace {

/// What the picture showed of the rolling ball, frame by frame.
struct Framing {
    int rolling = 0;        // frames shown by the follow camera with the ball rolling ahead
    int lowerThird = 0;     // of them, with the ball in the picture's lower third
    int behindMiddle = 0;   // of them, with the ball left of the middle (the track ahead)
    float largestTurn = 0;  // degrees the view turned between two frames of one ball
};

/// Watches the main camera and the ball between frames, without giving input.
class CameraWatcher final : public Platform::InputSource {
public:
    explicit CameraWatcher(Framing& aFraming) : _framing(aFraming) {}

    void Poll(double /*aSeconds*/) override {
        const MainBall* ball = Platform::World::FindFirst<MainBall>();
        const Platform::Camera* camera = Platform::Camera::Main();
        if (ball == nullptr || camera == nullptr) {
            return;
        }
        const auto* brain = camera->Get<Platform::CameraBrain>();
        const auto* body = ball->Get<Platform::Rigidbody>();
        const glm::vec3 position = ball->Transform().Position();
        const glm::vec3 forward = camera->Transform().Forward();
        // Between two frames of the same ball (a restart moves it back to the start).
        if (_hasLast && glm::distance(position, _lastPosition) < 1.0f) {
            const float turn =
                glm::degrees(std::acos(std::clamp(glm::dot(forward, _lastForward), -1.0f, 1.0f)));
            _framing.largestTurn = std::max(_framing.largestTurn, turn);
        }
        _hasLast = true;
        _lastPosition = position;
        _lastForward = forward;
        if (brain == nullptr || brain->IsBlending() || body == nullptr ||
            body->Velocity().x < 3.0f) {
            return;
        }
        const glm::vec3 seen = camera->WorldToViewportPoint(position);
        ++_framing.rolling;
        _framing.lowerThird += seen.y > 0.0f && seen.y < 1.0f / 3.0f ? 1 : 0;
        _framing.behindMiddle += seen.x > 0.0f && seen.x < 0.5f ? 1 : 0;
    }

private:
    Framing& _framing;
    bool _hasLast = false;
    glm::vec3 _lastPosition{0.0f};
    glm::vec3 _lastForward{0.0f};
};

TEST(LevelCamera, Level1ShowsTheRollingBallInTheLowerThirdWithTheTrackAheadAndNeverSnaps) {
    TestSupport::TempFolder folder;
    App::Options options = TestSupport::HeadlessRun(folder.Path() / "data");
    options.replayFile = TestSupport::ShippedFile("scenes/Level1.replay");
    Framing framing;
    options.inputSource = std::make_shared<CameraWatcher>(framing);
    const App::RunSummary run = App::Run(options);
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.flowCounts.completed, 1u);
    ASSERT_GT(framing.rolling, 600);  // seconds of rolling over the slopes and bends
    EXPECT_EQ(framing.lowerThird, framing.rolling);
    EXPECT_EQ(framing.behindMiddle, framing.rolling);
    EXPECT_LT(framing.largestTurn, 2.0f);
}

}  // namespace
