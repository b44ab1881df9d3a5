#include "core/engine/KorFamily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/engine/EngineFixture.h"
#include "core/engine/KorEngine.h"
#include "platform/scene/World.h"

using namespace Korvel::Core;
using namespace CoreTest;

namespace {

// Every slot of every listed node must point at a component that its entity's object
// still holds. Each slot is read as well, so that the sanitizers report a dangling one.
template <class Node>
void ExpectEverySlotHeld(const std::shared_ptr<KorNodeList<Node>>& aNodes) {
    if (!aNodes) {
        return;
    }
    const KorSlotTable table = Node::Slots();
    for (int i = 0; i < aNodes->Count(); ++i) {
        const Node& node = (*aNodes)[i];
        ASSERT_NE(node.Entity(), nullptr);
        const auto held = node.Entity()->Object().Components();
        for (const KorSlot& slot : table.Slots()) {
            const Platform::Component* component = slot.get(node);
            ASSERT_NE(component, nullptr);
            EXPECT_TRUE(std::any_of(held.begin(), held.end(),
                                    [&](const auto& aHeld) { return aHeld.get() == component; }))
                << "node " << i << " holds a component of kind " << slot.kind->Name()
                << " that is gone";
            EXPECT_NE(component->InstanceId(), 0u);
        }
    }
}

struct Lists {
    std::shared_ptr<KorNodeList<BodyMarkerNode>> pairs;
    std::shared_ptr<KorNodeList<KorNode<Marker>>> markers;
    std::shared_ptr<KorNodeList<AnyNode>> any;

    void ExpectEverySlotHeld() const {
        ::ExpectEverySlotHeld(pairs);
        ::ExpectEverySlotHeld(markers);
        ::ExpectEverySlotHeld(any);
    }
};

struct Removal {
    const char* name;
    void (*remove)(KorEntity& aEntity);
};
struct SameFrame {
    const char* name;
    bool familyMadeAfterwards;
    void (*act)(KorEntity& aEntity, Lists& aLists);
};

// A removed Marker is destroyed at the end of the frame; whatever else happens in that
// frame, no node may hold it then. Through the entity the node goes at once; through the
// platform (no event) it goes when the component is destroyed.
TEST_F(EngineTest, NoNodeHoldsAComponentOnceItIsDestroyed) {
    const Removal removals[] = {
        {"removed through the entity", [](KorEntity& aEntity) { aEntity.Remove<Marker>(); }},
        {"destroyed through the platform",
         [](KorEntity& aEntity) { Platform::World::Destroy(*aEntity.Get<Marker>()); }},
    };
    const SameFrame sameFrames[] = {
        {"and nothing else", false, [](KorEntity&, Lists&) {}},
        {"then a component added through the entity", false,
         [](KorEntity& aEntity, Lists&) { aEntity.Add<Sphere>(); }},
        {"then unregistered and registered again", false,
         [](KorEntity& aEntity, Lists&) {
             KorEngine::RemoveEntity(aEntity);
             KorEngine::AddEntity(aEntity);
         }},
        {"then a family made with GetNodes", true,
         [](KorEntity&, Lists& aLists) {
             aLists.markers = KorEngine::GetNodes<KorNode<Marker>>();
         }},
    };
    for (const Removal& removal : removals) {
        for (const SameFrame& sameFrame : sameFrames) {
            SCOPED_TRACE(std::string(removal.name) + " " + sameFrame.name);
            KorEntity& entity = MakeEntity<Body, Marker>("e");
            KorEngine::AddEntity(entity);
            Lists lists{KorEngine::GetNodes<BodyMarkerNode>(), nullptr,
                        KorEngine::GetNodes<AnyNode>()};
            if (!sameFrame.familyMadeAfterwards) {
                lists.markers = KorEngine::GetNodes<KorNode<Marker>>();
            }
            ASSERT_EQ(lists.pairs->Count(), 1);

            removal.remove(entity);
            sameFrame.act(entity, lists);
            world.Step();

            EXPECT_FALSE(entity.Has<Marker>());
            lists.ExpectEverySlotHeld();
            EXPECT_EQ(lists.pairs->Count(), 0);
            EXPECT_EQ(lists.markers->Count(), 0);
            EXPECT_EQ(lists.any->Count(), 1) << "the entity itself stays registered";

            // Start the next case without the families or the entity.
            KorEngine::RemoveEntity(entity);
            KorEngine::ReleaseNodes<BodyMarkerNode>();
            KorEngine::ReleaseNodes<KorNode<Marker>>();
            KorEngine::ReleaseNodes<AnyNode>();
            ASSERT_EQ(KorEngine::FamilyCount(), 0);
            Platform::World::Destroy(entity.Object());
            world.Step();
        }
    }
}

// Matching takes the first component of each kind that is not waiting to be destroyed.
TEST_F(EngineTest, AMatchSkipsComponentsWaitingToBeDestroyed) {
    KorEntity& entity = MakeEntity<Body, Marker, Marker, Sphere, Sphere>("e");
    KorEngine::AddEntity(entity);
    const auto markers = entity.Object().GetAll<Marker>();
    const auto spheres = entity.Object().GetAll<Sphere>();
    auto pairs = KorEngine::GetNodes<BodyMarkerNode>();
    auto shapes = KorEngine::GetNodes<KorNode<Shape>>();

    entity.Remove(*markers[0]);
    Platform::World::Destroy(*spheres[0]);
    KorEngine::RemoveEntity(entity);
    KorEngine::AddEntity(entity);
    ASSERT_EQ(pairs->Count(), 1);
    ASSERT_EQ(shapes->Count(), 1);
    EXPECT_EQ((*pairs)[0].Marker(), markers[1]);
    EXPECT_EQ((*shapes)[0].Component1(), spheres[1]);

    world.Step();
    ExpectEverySlotHeld(pairs);
    ExpectEverySlotHeld(shapes);
    EXPECT_EQ((*shapes)[0].Component1(), spheres[1]);
}

// A component destroyed through the platform leaves its node when it is destroyed (the
// node-removed handler still finds it whole), and the entity is matched again from what
// remains.
TEST_F(EngineTest, DestructionThroughThePlatformRefreshesTheNodesThatHoldIt) {
    KorEntity& entity = MakeEntity<Sphere, Sphere>("e");
    KorEngine::AddEntity(entity);
    const auto spheres = entity.Object().GetAll<Sphere>();
    auto shapes = KorEngine::GetNodes<KorNode<Shape>>();
    struct Watcher {
        std::vector<std::string> seen;
        std::vector<Sphere*> spheres;
        std::string Which(KorNode<Shape>& aNode) const {
            return aNode.Component1() == spheres[0] ? "first" : "second";
        }
        void Added(KorNode<Shape>& aNode) { seen.push_back("added " + Which(aNode)); }
        void Removed(KorNode<Shape>& aNode) {
            seen.push_back("removed " + Which(aNode) +
                           (aNode.Component1()->IsAlive() ? " alive" : " dead"));
        }
    } watcher{{}, spheres};
    shapes->EventNodeAdded.Subscribe<&Watcher::Added>(watcher);
    shapes->EventNodeRemoved.Subscribe<&Watcher::Removed>(watcher);

    Platform::World::Destroy(*spheres[0]);
    EXPECT_EQ((*shapes)[0].Component1(), spheres[0]) << "no event: held until destroyed";
    world.Step();
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"removed first alive", "added second"}));
    ASSERT_EQ(shapes->Count(), 1);
    EXPECT_EQ((*shapes)[0].Component1(), spheres[1]);

    Platform::World::Destroy(*spheres[1]);
    world.Step();
    EXPECT_EQ(shapes->Count(), 0);
    EXPECT_EQ(KorEngine::EntityCount(), 1);
}

}  // namespace
