/*
 * Loads whole scenes from the test content folder and compares the objects built with what the
 * files say. The longest test walks through one scene value by value: transforms, each kind of
 * field, references between objects, and template instances with and without overrides. The others
 * cover loading over several frames, loading the same scene twice, and which names SceneManager
 * accepts. Objects are looked up in the world by path after a load.
 */
#include "platform/resources/SceneFiles.h"

#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

using namespace Platform;
using namespace ContentTest;

namespace {

class SceneFilesTest : public ContentFixture {};

TEST_F(SceneFilesTest, NestedSceneLoadsWithEveryValueInPlace) {
    Scene* scene = SceneManager::LoadScene("Nested", LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    // The streamed text is evaluated just when the check fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(reports.empty()) << reports.front();
    ASSERT_EQ(scene->RootCount(), 2);
    EXPECT_EQ(scene->GetRoot(0).Name(), "Stage");
    EXPECT_EQ(scene->GetRoot(1).Name(), "Camera");

    SceneObject* ball = World::Find("Stage/Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->ActiveInHierarchy());
    EXPECT_EQ(ball->Tag(), "Player");
    EXPECT_EQ(ball->Transform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(ball->Transform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(ball->Transform().LocalScale(), glm::vec3(2, 2, 2));

    // Fetched by its derived type, since boost is checked as well as the fields inherited from
    // Spinner.
    auto* spinner = ball->Get<FastSpinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->flag);
    EXPECT_EQ(spinner->count, -7);
    EXPECT_EQ(spinner->speed, 0.25f);
    EXPECT_EQ(spinner->label, "ball");
    EXPECT_EQ(spinner->size, glm::vec2(3, 4));
    EXPECT_EQ(spinner->axis, glm::vec3(1, 0, 0));
    EXPECT_EQ(spinner->weights, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(spinner->tilt, glm::quat(1, 0, 0, 0));  // normalised
    EXPECT_EQ(spinner->tint, glm::vec4(0.5f, 0.25f, 1.0f, 0.75f));
    EXPECT_EQ(spinner->mode, Mode::Wobble);
    EXPECT_EQ(spinner->notches, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(spinner->steps.size(), 1u);
    EXPECT_EQ(spinner->steps[0].mode, Mode::Spin);
    EXPECT_EQ(spinner->steps[0].priority, 4);
    EXPECT_EQ(spinner->boost, 8.0f);
    ASSERT_NE(spinner->tuning, nullptr);
    EXPECT_EQ(spinner->tuning, Resources::Load<Tuning>("Data/Tuning"));  // loaded once, kept
    EXPECT_EQ(spinner->prefab, Resources::Load<Template>("Pieces/Crystal"));
    ASSERT_NE(spinner->greeting, nullptr);
    EXPECT_EQ(spinner->greeting->Bytes().substr(0, 5), "Hello");

    // Cross references: an inactive object, and a component inside a template instance.
    SceneObject* goal = World::Find("Stage/Goal");
    EXPECT_EQ(goal, nullptr);  // inactive objects are not found by path...
    ASSERT_NE(spinner->target.Get(), nullptr);
    EXPECT_EQ(spinner->target->Name(), "Goal");  // ...but the reference holds it
    EXPECT_FALSE(spinner->target->ActiveSelf());
    EXPECT_EQ(spinner->target->Layer(), Layers::ENEMY);
    // The child of the inactive goal is reached through its parent's transform, as a search by
    // path would not find it.
    EXPECT_EQ(spinner->target->Transform().GetChild(0).Object().Layer(), 3);
    SceneObject* crystal1 = World::Find("Stage/Crystal1");
    ASSERT_NE(crystal1, nullptr);
    // Looks below this instance alone, because the second crystal has a `Shard` too.
    Spinner* shard1 = crystal1->Transform().Find("Shard")->Object().Get<Spinner>();
    EXPECT_EQ(spinner->partner.Get(), shard1);

    // The instance: template values, overrides on the root and on a child, an extra child.
    EXPECT_EQ(crystal1->Tag(), "Crystal");
    EXPECT_EQ(crystal1->Transform().LocalPosition(), glm::vec3(10, 0, 0));
    Spinner* root1 = crystal1->Get<Spinner>();
    EXPECT_EQ(root1->speed, 9.0f);
    EXPECT_EQ(root1->target.Get(), &shard1->Object());  // template-internal, moved to the copy
    EXPECT_EQ(root1->partner.Get(), shard1);
    EXPECT_EQ(shard1->speed, 5.0f);
    EXPECT_EQ(shard1->label, "overridden");
    // An override may point out of the template: this target is an object of the scene.
    EXPECT_EQ(shard1->target.Get(), ball);
    EXPECT_EQ(shard1->Transform().LocalPosition(), glm::vec3(0, 0.5f, 0));
    // The template's own child keeps index 0, and the child added by the scene follows it.
    ASSERT_EQ(crystal1->Transform().ChildCount(), 2);
    EXPECT_EQ(crystal1->Transform().GetChild(1).Object().Name(), "Extra");

    // The second instance keeps the template's values.
    SceneObject* crystal2 = World::Find("Stage/Crystal2");
    ASSERT_NE(crystal2, nullptr);
    // The file's overrides set 9 on the first crystal; 2 here shows that they changed that copy
    // and not the shared template.
    EXPECT_EQ(crystal2->Get<Spinner>()->speed, 2.0f);
    EXPECT_EQ(crystal2->Transform().Find("Shard")->Object().Get<Spinner>()->label, "shard");
    // The partner lies below this instance, so internal references were moved for each copy
    // separately.
    EXPECT_EQ(crystal2->Get<Spinner>()->partner->Object().Parent(), crystal2);

    // A disabled component stays off; defaults stand where the file says nothing.
    Spinner* camera = World::Find("Camera")->Get<Spinner>();
    EXPECT_FALSE(camera->Enabled());
    EXPECT_FALSE(camera->IsActiveAndEnabled());
    EXPECT_EQ(camera->count, 3);
    EXPECT_EQ(camera->label, "spin");
}

TEST_F(SceneFilesTest, AsynchronousLoadReadsTheFileToo) {
    auto operation = SceneManager::LoadSceneAsync("Nested");
    ASSERT_NE(operation, nullptr);
    // The load is spread over frames, so the world has to be stepped before the operation is done
    // and its objects can be found.
    world.Step(3);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_NE(World::Find("Stage/Ball"), nullptr);
}

// Loads the scene twice additively, so both stay open together. That makes the comparison of
// addresses meaningful: objects alive at the same time cannot share one.
TEST_F(SceneFilesTest, EachLoadBuildsFreshObjects) {
    Scene* first = SceneManager::LoadScene("Nested", LoadSceneMode::Additive);
    Scene* second = SceneManager::LoadScene("Nested", LoadSceneMode::Additive);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(&first->GetRoot(0), &second->GetRoot(0));
    // The second load did not add its roots to the first scene or take any from it.
    EXPECT_EQ(second->RootCount(), 2);
}

TEST_F(SceneFilesTest, NameWithoutFileIsUnknownToTheSceneManager) {
    EXPECT_FALSE(SceneManager::CanLoad("NoSuchScene"));
    // Followed from the scenes folder, this path would lead to the existing Nested file. It is
    // refused because of the name itself, not for want of a file.
    EXPECT_FALSE(SceneManager::CanLoad("../scenes/Nested"));
    EXPECT_TRUE(SceneManager::CanLoad("Nested"));
}

}  // namespace
