/*
 * Checks what the framework runtime leaves behind when it ends and what it makes known to content
 * files. The first test fills a pool and starts a task manager, destroys the runtime while the
 * engine goes on, then makes a new one and looks for leftovers. The second looks up component and
 * asset types by name in the registry.
 */
#include "framework/runtime/FrameworkRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/engine/KorEngine.h"
#include "framework/pools/KorPool.h"
#include "framework/tasks/KorTaskManager.h"
#include "framework/tasks/KorTaskManagerScenario.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resource.h"
#include "support/CoreTest.h"

using Korvel::Core::KorEngine;
using Korvel::Pools::KorPool;
using Korvel::Tasks::KorTaskManager;
using Korvel::Tasks::KorTaskManagerScenario;

namespace {

/// The platform and the core first; the framework made and destroyed by the test.
class FrameworkRuntimeTest : public TestSupport::CoreTest {
protected:
    // The optional lets a test end the runtime with reset and start another with emplace;
    // std::in_place builds the first one along with the fixture.
    std::optional<Korvel::FrameworkRuntime> framework{std::in_place};
};

TEST_F(FrameworkRuntimeTest, ANewRuntimeHasNoPoolsAndNoTaskScenarioInTheEngine) {
    auto root = Platform::World::CreateTemplate("Coin");
    root->AddComponent<Korvel::Pools::KorPoolable>();
    Platform::Template coin(std::move(root));
    Korvel::Pools::KorPoolPreset::Item item;
    item.templateObject = &coin;
    item.initialSize = 1;
    KorPool::Add(item);
    const auto manager = KorTaskManager::Do();
    // The step never reports that it is done, so the manager is still running when the framework
    // is destroyed. Adding it is also what brings the scenario into the engine.
    manager->Task([] { return false; });
    ASSERT_NE(KorEngine::Get<KorTaskManagerScenario>(), nullptr);

    framework.reset();
    // The engine lives on without the framework's scenario in its root scenario.
    EXPECT_EQ(KorEngine::Get<KorTaskManagerScenario>(), nullptr);
    manager->Kill();  // a manager outliving the framework stops without it
    framework.emplace();

    // Pools are kept in static state, so Coin would still be listed here if it had outlived the
    // first runtime.
    EXPECT_TRUE(KorPool::GetPoolNames().empty());
    EXPECT_EQ(KorEngine::Get<KorTaskManagerScenario>(), nullptr);
}

TEST_F(FrameworkRuntimeTest, ContentFilesCanNameTheStateMachineAndPoolTypes) {
    const Platform::ComponentRegistry& registry = Platform::ComponentRegistry::Instance();
    for (const char* name : {"KorFsmAgent", "KorPoolable", "KorPoolLoader"}) {
        EXPECT_NE(registry.FindComponent(name), nullptr) << name;
    }
    for (const char* name : {"KorFsmPreset", "KorPoolPreset"}) {
        EXPECT_NE(registry.FindAsset(name), nullptr) << name;
    }
}

}  // namespace
