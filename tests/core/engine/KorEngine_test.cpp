/*
 * Checks that the engine keeps its registered entities and its node lists in step through
 * hierarchy walks, single registrations, component changes, destruction and the release of a
 * family. Creating a scene object registers nothing, so the tests build objects in a fresh world,
 * pass them to the engine and then read back names through Registered() or Names(), where order
 * matters. Lists fetched early are read again after a change, because the engine updates them in
 * place for as long as their family exists.
 */
#include "core/engine/KorEngine.h"

#include <gtest/gtest.h>

#include "core/engine/EngineFixture.h"
#include "core/engine/Exception.h"
#include "platform/scene/World.h"

using namespace Korvel::Core;
using namespace CoreTest;
using Strings = std::vector<std::string>;

namespace {

using BodyNode = KorNode<Body>;

Strings Registered() {
    Strings names;
    for (int i = 0; i < KorEngine::EntityCount(); ++i) {
        names.push_back(KorEngine::EntityAt(i).Object().Name());
    }
    return names;
}

// Stage
// ├─ a (entity)
// │  └─ a1 (entity)
// ├─ plain (no entity)
// │  └─ p1 (entity)
// └─ off (entity, inactive)
//    └─ deep (entity, active)
class HierarchyTest : public EngineTest {
protected:
    HierarchyTest() {
        stage = &world.Create("Stage");
        stage->AddComponent<KorEntity>();
        Platform::Transform& root = stage->Transform();
        KorEntity& a = MakeEntity<Body>("a", &root);
        MakeEntity<Body>("a1", &a.Transform());
        Platform::SceneObject& plain = world.Create("plain", &root);
        MakeEntity<Body>("p1", &plain.Transform());
        KorEntity& off = MakeEntity<Body>("off", &root);
        MakeEntity<Body>("deep", &off.Transform());
        // "deep" keeps its own active flag, so its absence from the results below shows that an
        // inactive object hides its whole subtree.
        off.Object().SetActive(false);
    }
    Platform::SceneObject* stage;
};

TEST_F(HierarchyTest, WalkSkipsInactiveSubtreesAndNeverTheParent) {
    KorEngine::AddEntitiesFromHierarchy(stage->Transform());
    // The order is depth first with a parent before its children. p1 is reached although "plain"
    // has no entity, since this walk passes through such objects.
    EXPECT_EQ(Registered(), (Strings{"a", "a1", "p1"}));
    // Stage has an entity of its own, yet the walk starts at the children of the given transform.
    EXPECT_FALSE(stage->Get<KorEntity>()->IsAddedToEngine());

    KorEngine::RemoveEntitiesFromHierarchy("Stage");
    EXPECT_TRUE(Registered().empty());
}

TEST_F(HierarchyTest, ByNameFindsTheContainerOrReportsIt) {
    KorEngine::AddEntitiesFromHierarchy("Stage");
    EXPECT_EQ(Registered(), (Strings{"a", "a1", "p1"}));
    EXPECT_TRUE(log.empty());

    KorEngine::AddEntitiesFromHierarchy("Nowhere");
    KorEngine::RemoveEntitiesFromHierarchy("Nowhere");
    EXPECT_EQ(Registered(), (Strings{"a", "a1", "p1"}));
    // One line comes from the add and one from the remove; neither call throws or touches what is
    // registered.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("Can't find `Nowhere` object on scene."), std::string::npos) << log[0];
}

TEST_F(HierarchyTest, AddEntityWithChildrenStopsAtObjectsWithoutEntity) {
    Platform::Transform& plain = *stage->Transform().Find("plain");
    KorEngine::AddEntity(plain, true);
    EXPECT_TRUE(Registered().empty()) << "no entity: its entity children are not visited";

    KorEngine::AddEntity(*stage, true);
    // p1 is absent here, unlike after the container walk: the recursion needs an entity at every
    // level and ends at "plain".
    EXPECT_EQ(Registered(), (Strings{"Stage", "a", "a1"}));

    KorEngine::AddEntity(*stage->Transform().Find("off"), true);
    EXPECT_EQ(Registered(), (Strings{"Stage", "a", "a1"})) << "inactive: nothing";
}

TEST_F(HierarchyTest, DeactivatedEntityStaysRegisteredThroughRemoval) {
    KorEngine::AddEntitiesFromHierarchy("Stage");
    // Removal walks the hierarchy by the same rule as adding. With "a" inactive, the walk passes
    // over both "a" and "a1", so p1 is the one entity it unregisters.
    stage->Transform().Find("a")->Object().SetActive(false);
    KorEngine::RemoveEntitiesFromHierarchy("Stage");
    EXPECT_EQ(Registered(), (Strings{"a", "a1"}));
}

TEST_F(EngineTest, LateFamilyIsFilledAtOnceInRegistrationOrder) {
    MakeEntity<Body, Marker>("first");
    MakeEntity<Body>("body only");
    // The components are attached in the opposite order to "first", which shows that matching goes
    // by kind and not by position on the object.
    MakeEntity<Marker, Body>("second");
    for (const char* name : {"first", "body only", "second"}) {
        KorEngine::AddEntity(*Platform::World::Find(name));
    }
    auto nodes = KorEngine::GetNodes<BodyMarkerNode>();
    EXPECT_EQ(Names(*nodes), (Strings{"first", "second"}));
    const BodyMarkerNode& node = (*nodes)[1];
    EXPECT_EQ(node.Body(), node.Entity()->Get<Body>());
    EXPECT_EQ(node.Marker(), node.Entity()->Get<Marker>());
    EXPECT_EQ(KorEngine::GetNodes<AnyNode>()->Count(), 3) << "an Entity-only node matches all";
}

TEST_F(EngineTest, ReleasedFamilyKeepsItsListButStopsUpdating) {
    KorEngine::AddEntity(MakeEntity<Body>("one"));
    auto first = KorEngine::GetNodes<BodyNode>();
    auto same = KorEngine::GetNodes<BodyNode>();
    EXPECT_EQ(first.get(), same.get());

    // One release ends the family even though GetNodes was called twice, so requests are not
    // counted. The shared pointer in first keeps the old list alive, but it is frozen from here
    // on.
    KorEngine::ReleaseNodes(same);
    EXPECT_EQ(KorEngine::FamilyCount(), 0);
    KorEngine::AddEntity(MakeEntity<Body>("two"));
    EXPECT_EQ(Names(*first), (Strings{"one"})) << "the old list receives no changes";

    auto fresh = KorEngine::GetNodes<BodyNode>();
    EXPECT_NE(fresh.get(), first.get());
    EXPECT_EQ(Names(*fresh), (Strings{"one", "two"}));
    // The Body of "one" is the same object in both lists; a new family matches the registered
    // entities again and copies no components.
    EXPECT_EQ(first->Item(0).Component1(), fresh->Item(0).Component1());
}

TEST_F(EngineTest, ComponentChangesThroughTheEntity) {
    KorEntity& entity = MakeEntity<Body>("e");
    KorEngine::AddEntity(entity);
    auto nodes = KorEngine::GetNodes<BodyMarkerNode>();
    EXPECT_EQ(nodes->Count(), 0);

    Marker& marker = entity.Add<Marker>();
    ASSERT_EQ(nodes->Count(), 1) << "adding the missing kind creates the node at once";
    EXPECT_EQ((*nodes)[0].Marker(), &marker);

    entity.Add<Sphere>();
    entity.Remove<Sphere>();
    EXPECT_EQ(nodes->Count(), 1) << "a kind the node does not use leaves it";

    // The pointer returned is still valid at this point, because the component lives on until the
    // Step below.
    EXPECT_EQ(entity.Remove<Marker>(), &marker);
    EXPECT_EQ(nodes->Count(), 0) << "dropped in the same call";
    EXPECT_TRUE(entity.Has<Marker>()) << "the platform destroys it at the end of the frame";
    world.Step();
    EXPECT_FALSE(entity.Has<Marker>());
    EXPECT_EQ(entity.Remove<Marker>(), nullptr) << "nothing to remove: nothing happens";
}

TEST_F(EngineTest, DirectPlatformChangesAreNotSeenUntilReRegistration) {
    KorEntity& entity = MakeEntity<Body>("e");
    KorEngine::AddEntity(entity);
    auto nodes = KorEngine::GetNodes<BodyMarkerNode>();
    // Attaching through the scene object bypasses KorEntity::Add, so no event reaches the engine
    // and the list stays empty although both kinds are now present.
    entity.Object().AddComponent<Marker>();
    EXPECT_EQ(nodes->Count(), 0);

    KorEngine::RemoveEntity(entity);
    KorEngine::AddEntity(entity);
    EXPECT_EQ(nodes->Count(), 1) << "re-registration rebuilds the nodes";
}

TEST_F(EngineTest, SlotOfABaseKindHoldsTheDerivedComponent) {
    KorEntity& entity = MakeEntity<Sphere>("ball");
    KorEngine::AddEntity(entity);
    auto nodes = KorEngine::GetNodes<KorNode<Shape>>();
    ASSERT_EQ(nodes->Count(), 1);
    Sphere* sphere = entity.Get<Sphere>();
    EXPECT_EQ((*nodes)[0].Component1(), sphere);

    // The component is removed as a Sphere while the node's slot is declared as Shape, so the
    // engine has to recognise the held instance and not just compare exact kinds.
    entity.Remove(*sphere);
    EXPECT_EQ(nodes->Count(), 0) << "the node's own component went";
}

TEST_F(EngineTest, RegistrationEventsAndFlag) {
    KorEntity& entity = MakeEntity<Body>("e");
    std::vector<std::string> seen;
    struct Listener {
        std::vector<std::string>* seen;
        void Added(KorEntity& aEntity) {
            // The flag is read inside the handler, so the digit shows its state when the event
            // fires: already 1 on adding and already 0 on removal.
            seen->push_back("added " + std::to_string(aEntity.IsAddedToEngine()));
        }
        void Removed(KorEntity& aEntity) {
            seen->push_back("removed " + std::to_string(aEntity.IsAddedToEngine()));
        }
    } listener{&seen};
    entity.EventEntityAddedToEngine.Subscribe<&Listener::Added>(listener);
    entity.EventEntityRemovedFromEngine.Subscribe<&Listener::Removed>(listener);

    KorEngine::RemoveEntity(entity);  // never registered: still reported
    KorEngine::AddEntity(entity);
    KorEngine::RemoveEntity(entity);
    EXPECT_EQ(seen, (Strings{"removed 0", "added 1", "removed 0"}));
    EXPECT_EQ(KorEngine::EntityCount(), 0);
}

TEST_F(EngineTest, DestroyedEntityUnregistersItself) {
    KorEntity& entity = MakeEntity<Body>("doomed");
    KorEngine::AddEntity(entity);
    KorEngine::AddEntity(MakeEntity<Body>("kept"));
    auto nodes = KorEngine::GetNodes<BodyNode>();
    // Destroy just marks the object. The entity goes during the Step and unregisters itself then,
    // so the reference must not be used afterwards; the checks compare names instead.
    Platform::World::Destroy(entity.Object());
    world.Step();
    EXPECT_EQ(Registered(), (Strings{"kept"}));
    EXPECT_EQ(Names(*nodes), (Strings{"kept"}));
}

TEST_F(EngineTest, NodeTypeRepeatingAKindHasNoFamily) {
    struct Twice : KorNode<> {
        // Both slots have the kind Body, which is what the engine refuses.
        Body* a = nullptr;
        Body* b = nullptr;
        static KorSlotTable Slots() { return KorSlotTable::Of<&Twice::a, &Twice::b>(); }
    };
    EXPECT_THROW(KorEngine::GetNodes<Twice>(), Korvel::Exception);
    // Every node already has a slot for its entity, so naming KorEntity as a component repeats
    // that kind too.
    EXPECT_THROW(KorEngine::GetNodes<KorNode<KorEntity>>(), Korvel::Exception);
    // A refused node type must leave no half-made family behind.
    EXPECT_EQ(KorEngine::FamilyCount(), 0);
}

}  // namespace

namespace {

// A node-removed handler that drops another family mid-walk must not make the engine
// skip the family after it (which would keep a node of an unregistered entity).
TEST_F(EngineTest, FamilyDroppedDuringAWalkSkipsNoOther) {
    KorEntity& entity = MakeEntity<Body, Marker, Sphere>("e");
    KorEngine::AddEntity(entity);
    auto first = KorEngine::GetNodes<KorNode<Body>>();
    auto second = KorEngine::GetNodes<KorNode<Marker>>();
    auto third = KorEngine::GetNodes<KorNode<Sphere>>();
    struct Dropper {
        // Walking [Body, Marker, Sphere] by index, dropping Body while at index 1 would move
        // Sphere down to 1, and the step to index 2 would pass it by.
        void Removed(KorNode<Marker>&) { KorEngine::ReleaseNodes<KorNode<Body>>(); }
    } dropper;
    second->EventNodeRemoved.Subscribe<&Dropper::Removed>(dropper);
    KorEngine::RemoveEntity(entity);
    EXPECT_EQ(second->Count(), 0);
    EXPECT_EQ(third->Count(), 0);
    // Marker and Sphere remain; the handler released Body.
    EXPECT_EQ(KorEngine::FamilyCount(), 2);
}

}  // namespace
