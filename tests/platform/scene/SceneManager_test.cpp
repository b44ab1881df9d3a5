/*
 * Checks loading, unloading and switching of scenes, both immediate and spread over frames. The
 * fixture registers a scene "Level1" whose builder makes a Stage with a probed Ball under it, so
 * the recorder shows when its objects wake and go. Diagnostics go to a second recorder, where
 * failed requests can be counted. The world's own scene is already loaded, so scene counts start
 * at 1.
 */
#include <gtest/gtest.h>

#include "platform/base/Diagnostics.h"
#include "platform/scene/Probe.h"
#include "platform/scene/World.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

class SceneManagerTest : public TestSupport::WorldTest {
protected:
    void SetUp() override {
        SceneManager::RegisterScene("Level1", [this](Scene& aScene) {
            SceneObject& stage = aScene.CreateObject("Stage");
            World::Create("Ball", &stage.Transform())
                .AddComponent<TestSupport::Probe>(calls, "ball");
        });
        // The level is ignored, so messages of whatever level end up in errors and count towards
        // its size.
        Diagnostics::SetSink(
            [this](Diagnostics::Level, std::string_view aText) { errors.Add(std::string(aText)); });
    }
    // The sink captures this fixture, so it is removed before the fixture goes away.
    void TearDown() override { Diagnostics::SetSink({}); }
    TestSupport::Recorder calls;
    TestSupport::Recorder errors;
};

// Progress goes from 0 to 0.9 in the first frame and stays there while activation is held. Once
// allowed, the next frame creates the objects, which run their first updates in that same frame,
// and progress reaches 1. IsDone turns true one frame later still, so code must not take full
// progress to mean done.
TEST_F(SceneManagerTest, AdditiveLoadHoldsActivationThenCreatesObjectsThenReportsDone) {
    auto load = SceneManager::LoadSceneAsync("Level1");
    ASSERT_NE(load, nullptr);
    load->AllowSceneActivation(false);
    bool completed = false;
    load->completed = [&] { completed = true; };
    EXPECT_EQ(load->Progress(), 0.0f);

    world.Step();
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    world.Step(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);  // held back
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(World::Find("Ball"), nullptr);

    load->AllowSceneActivation(true);
    world.Step();
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_NE(World::Find("Stage/Ball"), nullptr);
    EXPECT_EQ(calls.Joined(), "ball.Awake ball.OnEnable ball.Start ball.Update ball.LateUpdate");

    world.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), &world.Scene());  // additive loads leave it
    EXPECT_NE(SceneManager::GetSceneByName("Level1"), nullptr);
}

TEST_F(SceneManagerTest, UnloadDestroysTheSceneObjectsAndReportsDoneOnALaterFrame) {
    SceneManager::LoadScene("Level1", LoadSceneMode::Additive);
    Ref<SceneObject> ball(World::Find("Ball"));
    ASSERT_TRUE(ball);
    calls.Clear();

    auto unload = SceneManager::UnloadSceneAsync("Level1");
    ASSERT_NE(unload, nullptr);
    // The unload takes effect before the scene's components get another Update: the trace holds
    // just OnDisable and OnDestroy. The operation itself reports done one frame later.
    world.Step();
    EXPECT_FALSE(ball);
    EXPECT_EQ(calls.Joined(), "ball.OnDisable ball.OnDestroy");
    EXPECT_FALSE(unload->IsDone());
    world.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

// No frame is stepped: a Single load has removed the old scene and made the new one active by the
// time the call returns.
TEST_F(SceneManagerTest, SingleLoadReplacesEveryScene) {
    SceneManager::LoadScene("Level1", LoadSceneMode::Single);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Level1");
    EXPECT_EQ(SceneManager::GetSceneAt(0).Name(), "Level1");
}

TEST_F(SceneManagerTest, UnknownScenesAreReportedAndNothingHappens) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Nowhere"), nullptr);
    // One message from each of the three calls; each also returns null instead of an operation or
    // scene.
    EXPECT_EQ(errors.Entries().size(), 3u);
    EXPECT_NE(errors.Entries()[0].find("Nowhere"), std::string::npos);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST_F(SceneManagerTest, ActiveSceneMovesOnWhenTheActiveOneIsUnloaded) {
    Scene& level = *SceneManager::LoadScene("Level1", LoadSceneMode::Additive);
    EXPECT_TRUE(SceneManager::SetActiveScene(level));
    // An object created without a parent goes into the active scene, here Level1 rather than the
    // world's own.
    World::Create("Spawned");
    EXPECT_EQ(World::Find("Spawned")->GetScene(), &level);
    // The returned operation is not kept, and the unload still goes ahead. The reference level
    // must not be used after the next Step, when the scene is gone and the world's own scene is
    // active again.
    SceneManager::UnloadSceneAsync("Level1");
    world.Step();
    EXPECT_EQ(SceneManager::GetActiveScene(), &world.Scene());
}

}  // namespace
