/*
 * Steps a world frame by frame and checks that a camera shake moves the right thing, ends when it
 * should and leaves the camera exactly where it was. The fixture keeps the view matrix of the
 * still camera and records the shaker's events, so a test can compare both once the shaking is
 * over. Shakes end by themselves, through a cancel at once, or through a cancel that eases back
 * over time. The last test builds its own world, because the fixture always makes a camera.
 */
#include "framework/cameras/KorCameraShake.h"

#include <gtest/gtest.h>

#include "core/logger/A.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "support/FrameworkTest.h"
#include "support/Recorder.h"

namespace {

using Korvel::Cameras::KorCameraShake;
using Korvel::Cameras::ShakeType;

/// A main camera at (0, 0, −5) under a rig at the origin, with a shaker on the camera.
class KorCameraShakeTest : public TestSupport::FrameworkTest {
protected:
    void SetUp() override {
        // The sink captures the fixture, so TearDown has to take it out before the fixture is
        // destroyed.
        Korvel::Core::A::SetSink([this](Korvel::Core::A::LogKind, std::string_view aText,
                                        Korvel::Core::A::Context) { log.Add(std::string(aText)); });
        auto& rig = world.Create("Rig");
        // The rig carries the offset, so the camera's own local position is zero at rest.
        rig.Transform().Position({0, 0, -5});
        auto& object = world.Create("Main Camera", &rig.Transform());
        object.Tag(Platform::Camera::MAIN_CAMERA_TAG);
        camera = &object.AddComponent<Platform::Camera>();
        shaker = &object.AddComponent<KorCameraShake>();
        shaker->EventStartShaking.Subscribe<&KorCameraShakeTest::OnStart>(*this);
        shaker->EventPreShake.Subscribe<&KorCameraShakeTest::OnPre>(*this);
        shaker->EventPostShake.Subscribe<&KorCameraShakeTest::OnPost>(*this);
        shaker->EventEndShaking.Subscribe<&KorCameraShakeTest::OnEnd>(*this);
        world.Step(1);
        // Read after one frame and before any shake, as the reference for AtRest.
        rest = camera->WorldToCameraMatrix();
    }
    void TearDown() override { Korvel::Core::A::SetSink(nullptr); }

    void OnStart(KorCameraShake&) { events.Add("start"); }
    void OnPre(KorCameraShake&) { events.Add("pre"); }
    void OnPost(KorCameraShake&) { events.Add("post"); }
    void OnEnd(KorCameraShake&) {
        events.Add("end");
        ++ended;
    }

    /// Frames stepped until the shaker stops shaking (at most `aLimit`).
    int FramesUntilStill(int aLimit = 600) {
        // The state is tested before the first step, so a shake that ended inside Shake itself
        // counts as 0 frames. The limit keeps a shake that does not end from hanging the test.
        int frames = 0;
        while (shaker->IsShaking() && frames < aLimit) {
            world.Step(1);
            ++frames;
        }
        return frames;
    }

    // An exact comparison: even a tiny offset left behind by a shake fails it.
    [[nodiscard]] bool AtRest() const { return camera->WorldToCameraMatrix() == rest; }

    Platform::Camera* camera = nullptr;
    KorCameraShake* shaker = nullptr;
    glm::mat4 rest{1.0f};
    TestSupport::Recorder events;
    TestSupport::Recorder log;
    int ended = 0;
};

TEST_F(KorCameraShakeTest, EnablingFindsTheCameraAndRegistersTheShaker) {
    ASSERT_EQ(shaker->cameras.size(), 1u);
    EXPECT_EQ(shaker->cameras.front().Get(), camera);
    EXPECT_EQ(KorCameraShake::Current(), shaker);
    EXPECT_EQ(KorCameraShake::GetComponents(), std::vector<KorCameraShake*>{shaker});

    auto& elsewhere = world.Create("Director").AddComponent<KorCameraShake>();
    // The new shaker is enabled by this frame. Its object has no camera, so it falls back on the
    // one tagged as main.
    world.Step(1);
    EXPECT_EQ(elsewhere.cameras.front().Get(), camera);  // the main camera
    EXPECT_EQ(KorCameraShake::Current(), &elsewhere);
    // Disabling takes the shaker off the shared list at once, with no frame in between.
    elsewhere.Enabled(false);
    EXPECT_EQ(KorCameraShake::GetComponents(), std::vector<KorCameraShake*>{shaker});
}

TEST_F(KorCameraShakeTest, ShakingMovesTheCameraMatrixOnlyAndPutsItBack) {
    const glm::vec3 place = camera->Transform().Position();
    shaker->Shake();
    EXPECT_TRUE(shaker->IsShaking());
    world.Step(3);
    EXPECT_FALSE(AtRest());
    // The shake is applied to the view matrix alone, so code that reads the transform sees a still
    // camera.
    EXPECT_EQ(camera->Transform().Position(), place);
    EXPECT_EQ(shaker->StatesOf(*camera).size(), 1u);
    FramesUntilStill();
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_TRUE(AtRest());
    EXPECT_TRUE(shaker->StatesOf(*camera).empty());
    // The pre and post events come once for a shake, not once for each frame of it.
    EXPECT_EQ(events.Joined(), "start pre post end");
}

TEST_F(KorCameraShakeTest, LocalPositionShakesMoveTheCameraUnderItsRigAndReturnIt) {
    shaker->Shake(ShakeType::LocalPosition, 2, glm::vec3(1), glm::vec3(0), 0.5f, 50, 0.2f, true);
    world.Step(2);
    EXPECT_GT(glm::length(camera->Transform().LocalPosition()), 0.01f);
    FramesUntilStill();
    // Compared exactly, so the position must be put back and not merely decay towards zero.
    EXPECT_EQ(camera->Transform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(camera->Transform().LocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(KorCameraShakeTest, AShakeEndsByItsOscillationsItsRotationOrItsDistanceSetting) {
    // One oscillation lasts 2π / speed seconds: 2π / 50 ≈ 0.126 s, 8 frames at 60 a second.
    const struct {
        const char* name;
        int numShakes;
        glm::vec3 shakeAmount;
        glm::vec3 rotationAmount;
        float distance;
        // The share of strength lost with each oscillation: 0.95 leaves 0.05, then 0.0025, then
        // 0.000125, which is the first value below 0.001.
        float decay;
        // Eight whole frames for each oscillation: 16 for two, 24 for three, 32 for four. The
        // upper bound allows a few frames more.
        int minFrames;
        int maxFrames;
    } cases[] = {
        {"two oscillations", 2, glm::vec3(1), glm::vec3(1), 0.1f, 0.2f, 16, 18},
        {"no oscillation at all", 0, glm::vec3(1), glm::vec3(1), 0.1f, 0.2f, 0, 0},
        {"rotation dies after three: 0.05, 0.0025, then below 0.001", 10, glm::vec3(1),
         glm::vec3(1), 0.1f, 0.95f, 24, 27},
        {"without rotation the strength is not tested", 4, glm::vec3(1), glm::vec3(0), 0.1f, 0.9f,
         32, 36},
        // The distance setting itself, not the decaying shake distance, ends a shake...
        {"a tiny distance setting ends at once", 4, glm::vec3(1), glm::vec3(0), 0.0005f, 0.2f, 0,
         0},
        {"the limit itself is tiny", 4, glm::vec3(1), glm::vec3(0), 0.001f, 0.2f, 0, 0},
        // ...but only when there is a shake amount, and above 0.00001.
        {"no shake amount", 2, glm::vec3(0), glm::vec3(1), 0.0005f, 0.2f, 16, 18},
        {"a distance of zero", 2, glm::vec3(1), glm::vec3(0), 0.0f, 0.2f, 16, 18},
        {"just above the limit", 2, glm::vec3(1), glm::vec3(0), 0.0011f, 0.2f, 16, 18},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The rows share one fixture, so the count starts again for each.
        ended = 0;
        shaker->Shake(ShakeType::CameraMatrix, each.numShakes, each.shakeAmount,
                      each.rotationAmount, each.distance, 50.0f, each.decay, true);
        const int frames = FramesUntilStill();
        EXPECT_GE(frames, each.minFrames);
        EXPECT_LE(frames, each.maxFrames);
        // Holds for the rows of 0 frames as well: there the end event is raised inside Shake,
        // before any frame is stepped.
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(AtRest());
    }
}

TEST_F(KorCameraShakeTest, ShakesOnOneCameraAddUpAndTheLastOneEndsTheShaking) {
    shaker->Shake(ShakeType::CameraMatrix, 1, glm::vec3(1), glm::vec3(0), 0.1f, 50, 0, true);
    world.Step(2);
    // Joins the shake already running. It lasts four oscillations, about 32 frames, against about
    // 8 for the first.
    shaker->Shake(ShakeType::CameraMatrix, 4, glm::vec3(1), glm::vec3(0), 0.1f, 50, 0, true);
    world.Step(1);
    EXPECT_EQ(shaker->StatesOf(*camera).size(), 2u);
    world.Step(10);  // the first has ended, the second runs on
    EXPECT_EQ(shaker->StatesOf(*camera).size(), 1u);
    EXPECT_TRUE(shaker->IsShaking());
    FramesUntilStill();
    // Start and end frame the shaking as a whole, while pre and post come for each of the two
    // shakes.
    EXPECT_EQ(events.Joined(), "start pre pre post post end");
}

TEST_F(KorCameraShakeTest, TheAverageRotationAddsLikeFacingRotationsAndNormalises) {
    // A quaternion and its negative are the same turn, so each one is added or subtracted
    // depending on which side of the running sum it lies. For 0.4 and 0.2 about y, the first is
    // subtracted, the second then faces away from the sum and is subtracted too, and normalising
    // gives the negative of 0.3.
    const glm::quat turn = glm::angleAxis(0.4f, glm::vec3(0, 1, 0));
    const glm::quat other = glm::angleAxis(0.2f, glm::vec3(0, 1, 0));
    const struct {
        const char* name;
        std::vector<glm::quat> rotations;
        glm::quat expected;
    } cases[] = {
        {"none", {}, glm::quat(1, 0, 0, 0)},
        {"one", {turn}, -turn},  // the sum starts at zero, so the first is subtracted
        {"the same rotation from both sides", {turn, -turn}, -turn},
        {"two about one axis", {turn, other}, -glm::angleAxis(0.3f, glm::vec3(0, 1, 0))},
        {"opposites cancel: the first is kept",
         {glm::quat(1, 0, 0, 0), glm::quat(0, 0, 0, 0)},
         -glm::quat(1, 0, 0, 0)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const glm::quat average = KorCameraShake::AverageRotation(each.rotations);
        for (int i = 0; i < 4; ++i) {
            // Compared part by part, so the sign counts even though both signs describe the same
            // turn.
            EXPECT_NEAR(average[i], each.expected[i], 1e-5f);
        }
    }
}

TEST_F(KorCameraShakeTest, CancellingAtOncePutsTheCameraBack) {
    shaker->Shake();
    world.Step(3);
    shaker->CancelShake();
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_TRUE(AtRest());
    // Later frames must not bring the cancelled shake back.
    world.Step(30);
    EXPECT_TRUE(AtRest());
    // A cancelled shake does not raise the end event.
    EXPECT_EQ(ended, 0);
}

TEST_F(KorCameraShakeTest, CancellingOverTimeEasesTheCameraBack) {
    // Twenty oscillations last about 2.5 s and a decay of 0 keeps the strength up, so the calm at
    // the end of this test can only come from the cancel.
    shaker->Shake(ShakeType::CameraMatrix, 20, glm::vec3(1), glm::vec3(0), 0.5f, 50, 0, true);
    world.Step(3);
    const auto offsetOf = [this] {
        // Column 3 of a glm matrix holds the translation, so this is the distance from the resting
        // place.
        return glm::length(glm::vec3(camera->WorldToCameraMatrix()[3] - rest[3]));
    };
    const float start = offsetOf();
    ASSERT_GT(start, 0.01f);
    shaker->CancelShake(0.5f);
    EXPECT_TRUE(shaker->IsCancelling());
    // Half of the 0.5 s has passed. An even ease leaves about half of the offset, which is under
    // the 0.6 bound.
    world.StepSeconds(0.25f);
    EXPECT_LT(offsetOf(), start * 0.6f);
    EXPECT_GT(offsetOf(), 0.0f);
    // Brings the total to 0.55 s, just past the end of the ease.
    world.StepSeconds(0.3f);
    EXPECT_FALSE(shaker->IsCancelling());
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_TRUE(AtRest());
}

TEST_F(KorCameraShakeTest, PresetsAreFoundByNameTakeTheirSettingsAndRumble) {
    Korvel::Cameras::KorCameraShakePreset preset;
    preset.numShakes = 1;
    preset.distance = 0.3f;
    preset.ignoreTimeScale = true;
    preset.rumble = true;
    preset.motorId = 2;
    preset.motorForce = 0.7f;
    preset.motorDuration = 0.4f;
    struct Motor {
        std::string last;
        void Rumble(int aId, float aForce, float aDuration) {
            // std::to_string writes six decimals, so three characters of "0.700000" give "0.7".
            last = std::to_string(aId) + " " + std::to_string(aForce).substr(0, 3) + " " +
                   std::to_string(aDuration).substr(0, 3);
        }
    } motor;
    shaker->EventRumble.Subscribe<&Motor::Rumble>(motor);
    shaker->Shake(preset);
    // No frame has been stepped, so the rumble is sent from within Shake.
    EXPECT_EQ(motor.last, "2 0.7 0.4");
    // The preset's ignoreTimeScale arrives as the opposite value in the shaker's field.
    EXPECT_FALSE(shaker->multiplyByTimeScale);
    EXPECT_FLOAT_EQ(shaker->distance, 0.3f);
    EXPECT_TRUE(shaker->IsShaking());

    // No preset has this name, so the call only logs the failure.
    shaker->Shake("Earthquake");
    EXPECT_NE(log.Joined().find("Can't find `Earthquake` preset!"), std::string::npos);
}

void Counted(KorCameraShake& aShaker) {
    aShaker.numShakes += 100;  // marks each shaker the callback reached
}

TEST_F(KorCameraShakeTest, ShakeAllShakesEveryEnabledShakerAndCallsBackAtItsEnd) {
    auto& second = world.Create("Director").AddComponent<KorCameraShake>();
    world.Step(1);
    // The callback is handed to each enabled shaker and runs when that shaker's own shake ends.
    KorCameraShake::ShakeAll(KorCameraShake::ShakeDelegate(&Counted));
    EXPECT_TRUE(shaker->IsShaking());
    EXPECT_TRUE(second.IsShaking());
    world.Step(60);
    // The starting value of 2 plus 100 from the callback, which shows that it ran exactly once for
    // each shaker.
    EXPECT_EQ(shaker->numShakes, 102);
    EXPECT_EQ(second.numShakes, 102);

    KorCameraShake::ShakeAll();
    world.Step(2);
    KorCameraShake::CancelAllShakes();
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_FALSE(second.IsShaking());
    EXPECT_TRUE(AtRest());
}

TEST(KorCameraShakeAlone, WithoutAnyCameraItWarnsInTheEditorLog) {
    // The world is made first and the framework last, so they are destroyed in the opposite order,
    // each before what it was built on.
    TestSupport::TestWorld world;
    Korvel::Core::CoreRuntime core;
    Korvel::FrameworkRuntime framework;
    std::string logged;
    Korvel::Core::A::SetSink(
        [&](Korvel::Core::A::LogKind, std::string_view aText, auto) { logged += aText; });
    auto& shaker = world.Create("Shaker").AddComponent<KorCameraShake>();
    world.Step(1);
    // The sink holds a reference to the local string, so it is removed before the string goes out
    // of scope.
    Korvel::Core::A::SetSink(nullptr);
    EXPECT_TRUE(shaker.cameras.empty());
    EXPECT_NE(logged.find("Can't find the Cameras!"), std::string::npos);
    // With no camera found, Shake starts nothing and the shaker stays idle.
    shaker.Shake();
    EXPECT_FALSE(shaker.IsShaking());
}

}  // namespace
