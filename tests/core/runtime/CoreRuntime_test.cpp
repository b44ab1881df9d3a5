#include "core/runtime/CoreRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/delayed/KorDelayed.h"
#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "core/engine/KorNode.h"
#include "core/inject/KorInject.h"
#include "core/inject/KorInjectContainer.h"
#include "core/logger/A.h"
#include "core/systems/KorDebugScenario.h"
#include "platform/resources/ComponentRegistry.h"
#include "support/TestWorld.h"

using namespace Korvel::Core;

namespace {

class Body : public Platform::Cloneable<Body> {};

/// A component that cancels its pending call when it goes, as the skills do.
class Canceller : public Platform::Cloneable<Canceller> {
public:
    ~Canceller() override {
        if (call) {
            call->Kill();
        }
    }
    std::shared_ptr<DelayedCall> call;
};

/// The platform first; the core made and destroyed by the test, as often as it likes.
class CoreRuntimeTest : public TestSupport::WorldTest {
protected:
    std::optional<CoreRuntime> core{std::in_place};
};

TEST_F(CoreRuntimeTest, ANewRuntimeStartsEveryCoreFacadeOver) {
    Platform::SceneObject& object = world.Create("e");
    object.AddComponent<Body>();
    auto& entity = object.AddComponent<KorEntity>();
    KorEngine::AddEntity(entity);
    const auto nodes = KorEngine::GetNodes<KorNode<Body>>();  // held past the runtime
    ASSERT_EQ(nodes->Count(), 1);
    KorEngine::Scenario().Name("Changed");
    A::verbosity = Verbosity::Errors;
    A::editorVerbosity = Verbosity::None;
    A::enabled = false;
    A::stripHtmlTags = true;
    KorDebugScenario::avgResetDuration = AvgResetDuration::Always;
    Korvel::Inject::KorInject::SetInjector(std::make_shared<Korvel::Inject::KorInjectContainer>());
    KorDelayed::Call(10.0f, [] {});

    core.reset();
    EXPECT_FALSE(entity.IsAddedToEngine());  // let go without events
    core.emplace();

    EXPECT_EQ(KorEngine::EntityCount(), 0);
    EXPECT_EQ(KorEngine::FamilyCount(), 0);
    EXPECT_EQ(KorEngine::Scenario().Name(), "Systems");
    EXPECT_TRUE(KorEngine::Scenario().Systems().empty());
    EXPECT_EQ(KorEngine::Get<KorDelayedCallScenario>(), nullptr);
    EXPECT_EQ(static_cast<Verbosity>(A::verbosity), Verbosity::Normal);
    EXPECT_EQ(static_cast<Verbosity>(A::editorVerbosity), Verbosity::Normal);
    EXPECT_TRUE(A::enabled);
    EXPECT_FALSE(A::stripHtmlTags);
    EXPECT_EQ(static_cast<AvgResetDuration>(KorDebugScenario::avgResetDuration),
              AvgResetDuration::Never);
    EXPECT_EQ(Korvel::Inject::KorInject::Injector(), nullptr);
}

TEST_F(CoreRuntimeTest, ScenesDestroyedAfterTheCoreTouchNothingOfIt) {
    // The platform's scenes outlive the core's runtime: a registered entity and a
    // component that cancels its delayed call are destroyed with the world afterwards.
    Platform::SceneObject& object = world.Create("Ball");
    auto& entity = object.AddComponent<KorEntity>();
    object.AddComponent<Body>();
    object.AddComponent<Canceller>().call = KorDelayed::Call(10.0f, [] {});
    KorEngine::AddEntity(entity);
    ASSERT_TRUE(entity.IsAddedToEngine());

    core.reset();
    EXPECT_FALSE(entity.IsAddedToEngine());
    Platform::World::Destroy(object);
    world.Step();  // destroyed at the end of the frame, with no core alive
    EXPECT_EQ(Platform::World::Find("Ball"), nullptr);
}

TEST_F(CoreRuntimeTest, ContentFilesCanNameTheEntityComponent) {
    EXPECT_NE(Platform::ComponentRegistry::Instance().FindComponent("KorEntity"), nullptr);
}

TEST_F(CoreRuntimeTest, KillingACallBeforeAnyWasScheduledAddsNothingToTheEngine) {
    DelayedCall call;
    call.Kill();
    EXPECT_EQ(KorEngine::Get<KorDelayedCallScenario>(), nullptr);
}

}  // namespace
