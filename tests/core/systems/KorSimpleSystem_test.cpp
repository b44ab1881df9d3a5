#include "core/systems/KorSimpleSystem.h"

#include <gtest/gtest.h>

#include "core/engine/EngineFixture.h"

using namespace Korvel::Core;
using namespace CoreTest;

namespace {

/// Visits the nodes of entities with a Body and a Marker; unregisters the ones told to.
class Visitor : public KorSimpleSystem<Body, Marker> {
public:
    void UpdateNode(Body* aBody, Marker* aMarker) override {
        visited.push_back(aBody->id);
        EXPECT_EQ(aMarker, aBody->Object().Get<Marker>());
        if (aBody->id == unregisterAt) {
            KorEngine::RemoveEntity(*aBody->Object().Get<KorEntity>());
        }
    }
    std::vector<int> visited;
    int unregisterAt = -1;
};

class Extra : public Platform::Component {};

class SixSlots : public KorSimpleSystem<Body, Marker, Shape, Sphere, Extra, Platform::Transform> {
public:
    void UpdateNode(Body* a1, Marker* a2, Shape* a3, Sphere* a4, Extra* a5,
                    Platform::Transform* a6) override {
        ok = a1 && a2 && a3 == a4 && a5->Get<Body>() == a1 && &a5->Transform() == a6;
        ++calls;
    }
    bool ok = false;
    int calls = 0;
};

class SimpleSystemTest : public EngineTest {
protected:
    void Register(int aId) {
        KorEntity& entity = MakeEntity<Body, Marker>("e" + std::to_string(aId));
        entity.Get<Body>()->id = aId;
        KorEngine::AddEntity(entity);
    }
};

TEST_F(SimpleSystemTest, WalksFromTheLastNodeAndSurvivesUnregistering) {
    for (int id = 0; id < 5; ++id) {
        Register(id);
    }
    Visitor& visitor = KorEngine::Add<Visitor>();
    visitor.unregisterAt = 2;
    KorEngine::Execute();
    EXPECT_EQ(visitor.visited, (std::vector<int>{4, 3, 2, 1, 0})) << "none skipped";
    visitor.visited.clear();
    KorEngine::Execute();
    EXPECT_EQ(visitor.visited, (std::vector<int>{4, 3, 1, 0}));
}

TEST_F(SimpleSystemTest, TakesAndReleasesItsNodesWithTheScenario) {
    Register(1);
    Visitor& visitor = KorEngine::Add<Visitor>();
    EXPECT_EQ(KorEngine::FamilyCount(), 1);
    KorEngine::Remove(visitor);
    EXPECT_EQ(KorEngine::FamilyCount(), 0);
}

TEST_F(SimpleSystemTest, SixComponentsInSlotOrder) {
    KorEntity& entity = MakeEntity<Body, Marker, Sphere, Extra>("six");
    KorEngine::AddEntity(entity);
    SixSlots& system = KorEngine::Add<SixSlots>();
    KorEngine::Execute();
    EXPECT_EQ(system.calls, 1);
    EXPECT_TRUE(system.ok);
}

}  // namespace
