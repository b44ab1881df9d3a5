// Crystal counting through the frame loop, with crystals broken by the ball or by their
// own demolish call as the skills and triggers make it.
#include "gameplay/systems/CrystalSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "gameplay/level/CrystalGem.h"
#include "gameplay/level/DestructableObstacle.h"
#include "gameplay/level/Markers.h"
#include "gameplay/nodes/LevelNodes.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/fx/BreakableBody.h"
#include "platform/geometry/MeshBuilders.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "template/game/GameData.h"
#include "template/game/MainSettings.h"

using namespace GameplayTesting;
using Korvel::Core::KorEngine;

namespace {

class CrystalSystemTest : public GameplayTest {
protected:
    CrystalSystemTest() {
        UseSettings(main);
        data = Platform::World::FindFirst<GameData>();
    }

    /// A crystal as the level piece makes it: a breakable icosphere inside a trigger,
    /// prepared to break and registered with the engine.
    DestructableObstacle& MakeCrystal(const glm::vec3& aAt) {
        Platform::SceneObject& crystal = Create("Crystal");
        crystal.SetActive(false);
        crystal.Transform().Position(aAt);
        auto& trigger = crystal.AddComponent<Platform::SphereCollider>();
        trigger.Radius(0.5f);
        trigger.IsTrigger(true);
        crystal.AddComponent<Platform::BreakableBody>().mesh =
            Platform::MeshBuilders::Icosphere(0.4f, 1);
        crystal.AddComponent<Crystal>();
        auto& obstacle = crystal.AddComponent<DestructableObstacle>();
        obstacle.isInitByMethod = true;
        obstacle.isStatic = true;
        crystal.AddComponent<CrystalGem>();
        crystal.AddComponent<Korvel::Core::KorEntity>();
        crystal.SetActive(true);
        obstacle.Init();
        KorEngine::AddEntity(crystal);
        return obstacle;
    }
    /// `aCount` crystals in a row far above the ball's way.
    std::vector<DestructableObstacle*> MakeRow(int aCount) {
        std::vector<DestructableObstacle*> row;
        for (int i = 0; i < aCount; ++i) {
            row.push_back(&MakeCrystal({10.0f + 2.0f * static_cast<float>(i), 40, 0}));
        }
        return row;
    }
    [[nodiscard]] int Current() const { return data->SessionData.currentCrystals; }
    [[nodiscard]] int Max() const { return data->SessionData.maxCrystals; }

    MainSettings main;
    GameData* data = nullptr;
};

TEST_F(CrystalSystemTest, TheLevelsCrystalsAreCountedAtTheFirstLateUpdateAndEachBreakAddsOne) {
    data->SessionData = {5, 9};  // the previous level's
    const std::vector<DestructableObstacle*> row = MakeRow(12);
    DestructableObstacle& first = MakeCrystal({3, 1, 0});
    KorEngine::Initialize();
    EXPECT_EQ(Current(), 5);  // not before the late update
    world.Step();
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(Max(), 13);

    Ball ball = MakeBall({0, 1, 0}, false);
    ball.body->Velocity({3, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return first.isReadyToDemolish; }, 120));
    world.Step(30);
    EXPECT_EQ(Current(), 1);  // once, though the crystal stays ready to break
    EXPECT_EQ(Max(), 13);
    EXPECT_EQ(KorEngine::GetNodes<CrystalNode>()->Count(), 12);
}

TEST_F(CrystalSystemTest, CrystalsBrokenInTheSameFrameAllCount) {
    const std::vector<DestructableObstacle*> row = MakeRow(4);
    KorEngine::Initialize();
    world.Step();
    row[0]->Demolish();
    row[1]->Demolish();
    row[3]->Demolish();
    world.Step();
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(Max(), 4);
    EXPECT_EQ(KorEngine::GetNodes<CrystalNode>()->Count(), 1);
}

TEST_F(CrystalSystemTest, CrystalsThatAppearAfterTheLoadAreCountedWhenFirstSeen) {
    KorEngine::Initialize();
    world.Step(5);
    const std::vector<DestructableObstacle*> row = MakeRow(3);
    world.Step();
    EXPECT_EQ(Max(), 3);
    MakeRow(2);  // the count was taken: later ones do not raise it
    world.Step();
    EXPECT_EQ(Max(), 3);
}

TEST_F(CrystalSystemTest, ALevelWithoutCrystalsStartsAtNoneOfNone) {
    const std::vector<DestructableObstacle*> row = MakeRow(3);
    KorEngine::Initialize();
    world.Step();
    row[0]->Demolish();
    world.Step();
    ASSERT_EQ(Current(), 1);
    ASSERT_EQ(Max(), 3);

    // The next level has none: the previous counts are neither shown nor kept.
    for (DestructableObstacle* crystal : row) {
        if (auto* entity = crystal->Get<Korvel::Core::KorEntity>()) {
            KorEngine::RemoveEntity(*entity);
        }
    }
    KorEngine::Initialize();
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(Max(), 0);
}

TEST_F(CrystalSystemTest, GlassIsNeverCounted) {
    DestructableObstacle& glass = MakeGlass({0, 30, 0});
    MakeRow(1);
    KorEngine::Initialize();
    world.Step();
    glass.Demolish();
    world.Step(3);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(Max(), 1);
}

}  // namespace
