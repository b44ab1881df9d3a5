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

/// A system made as a subclass of another: its own override is the one to call.
class Relabel : public Visitor {
public:
    void UpdateNode(Body* aBody, Marker* aMarker) override {
        Visitor::UpdateNode(aBody, aMarker);
        visited.back() += 100;
    }
};

/// An override the walk cannot name from outside: called through the virtual table.
class Hidden : public Visitor {
protected:
    void UpdateNode(Body* aBody, Marker* aMarker) override {
        Visitor::UpdateNode(aBody, aMarker);
        visited.back() += 100;
    }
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
    KorEntity& Register(int aId) {
        KorEntity& entity = MakeEntity<Body, Marker>("e" + std::to_string(aId));
        entity.Get<Body>()->id = aId;
        KorEngine::AddEntity(entity);
        return entity;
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

// However a system was made and added, each node reaches its most derived override.
TEST_F(SimpleSystemTest, CallsTheOverrideOfTheSystemsOwnType) {
    Register(1);
    Register(2);
    const std::vector<int> relabelled{102, 101};
    struct Case {
        const char* name;
        Visitor& (*add)();
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"made by Add", []() -> Visitor& { return KorEngine::Add<Visitor>(); }, {2, 1}},
        {"subclass made by Add", []() -> Visitor& { return KorEngine::Add<Relabel>(); },
         relabelled},
        {"subclass made elsewhere",
         []() -> Visitor& {
             auto system = std::make_shared<Relabel>();
             KorEngine::Add(system);
             return *system;
         },
         relabelled},
        {"protected override", []() -> Visitor& { return KorEngine::Add<Hidden>(); }, relabelled},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Visitor& system = test.add();
        KorEngine::Execute();
        EXPECT_EQ(system.visited, test.expected);
        KorEngine::Remove(system);
    }
}

// While the node list is locked, a node given back to the pool can be refilled for another
// entity before the unlock: the walk sees what the node holds now.
TEST_F(SimpleSystemTest, WalkOfALockedListSeesARefilledNode) {
    KorEntity& first = Register(1);
    Register(2);
    Visitor& visitor = KorEngine::Add<Visitor>();
    auto nodes = KorEngine::GetNodes<KorNode<Body, Marker>>();
    nodes->Lock();
    KorEngine::RemoveEntity(first);
    Register(3);
    KorEngine::Execute();
    EXPECT_EQ(visitor.visited, (std::vector<int>{2, 3}));
    nodes->Unlock();
    visitor.visited.clear();
    KorEngine::Execute();
    EXPECT_EQ(visitor.visited, (std::vector<int>{3, 2}));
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
