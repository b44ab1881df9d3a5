/*
 * Checks when a node list changes and when it tells its handlers, with and without a lock. The
 * fixture fetches the list before any entity exists, so each Register() sends a node through the
 * engine into the list and an event into the recorder. Events fire before the change itself, hence
 * "(out)" on adding and "(in)" on removal. Under a lock changes are queued, and the outermost
 * Unlock replays them in call order.
 */
#include "core/engine/KorNodeList.h"

#include <gtest/gtest.h>

#include "core/engine/EngineFixture.h"
#include "support/Recorder.h"

using namespace Korvel::Core;
using namespace CoreTest;
using Strings = std::vector<std::string>;

namespace {

using BodyNode = KorNode<Body>;

/// Records node events with the entity's name and whether the node is in the list.
struct NodeRecorder {
    KorNodeList<BodyNode>* list;
    TestSupport::Recorder recorder;

    // Compares addresses, not entities, because a node object may be refilled for another entity.
    bool InList(BodyNode& aNode) const {
        for (int i = 0; i < list->Count(); ++i) {
            if (&(*list)[i] == &aNode) {
                return true;
            }
        }
        return false;
    }
    void Added(BodyNode& aNode) {
        recorder.Add("+" + aNode.Entity()->Object().Name() + (InList(aNode) ? "(in)" : "(out)"));
    }
    void Removed(BodyNode& aNode) {
        // A removed node must still hold its components while handlers run; "(cleared)" would
        // appear in the record if its slots had been emptied first.
        const bool slotsSet = aNode.Component1() == aNode.Entity()->Get<Body>();
        recorder.Add("-" + aNode.Entity()->Object().Name() + (InList(aNode) ? "(in)" : "(out)") +
                     (slotsSet ? "" : "(cleared)"));
    }
};

class NodeListTest : public EngineTest {
protected:
    NodeListTest() : nodes(KorEngine::GetNodes<BodyNode>()) {
        events.list = nodes.get();
        nodes->EventNodeAdded.Subscribe<&NodeRecorder::Added>(events);
        nodes->EventNodeRemoved.Subscribe<&NodeRecorder::Removed>(events);
    }
    KorEntity& Register(const std::string& aName) {
        KorEntity& entity = MakeEntity<Body>(aName);
        KorEngine::AddEntity(entity);
        return entity;
    }

    std::shared_ptr<KorNodeList<BodyNode>> nodes;
    NodeRecorder events;
};

TEST_F(NodeListTest, EventsComeBeforeTheChange) {
    KorEntity& a = Register("a");
    KorEngine::RemoveEntity(a);
    EXPECT_EQ(events.recorder.Joined(), "+a(out) -a(in)");
}

TEST_F(NodeListTest, NestedLocksDeferUntilTheLastUnlock) {
    KorEntity& a = Register("a");
    events.recorder.Clear();
    nodes->Lock();
    nodes->Lock();
    Register("b");
    Register("c");
    KorEngine::RemoveEntity(a);
    // Neither the two additions nor the removal has been applied, so the list still holds just
    // "a".
    EXPECT_EQ(nodes->Count(), 1);
    nodes->Unlock();
    EXPECT_TRUE(events.recorder.Empty()) << "the inner unlock applies nothing";
    EXPECT_EQ(Names(*nodes), (Strings{"a"}));
    nodes->Unlock();
    EXPECT_EQ(events.recorder.Joined(), "+b(out) +c(out) -a(in)");
    EXPECT_EQ(Names(*nodes), (Strings{"b", "c"}));
    nodes->Unlock();  // an extra unlock does not leave the depth negative
    EXPECT_FALSE(nodes->IsLocked());
    nodes->Lock();
    EXPECT_TRUE(nodes->IsLocked());
    nodes->Unlock();
}

TEST_F(NodeListTest, PooledNodeRemovedAndReAddedBeforeTheUnlock) {
    KorEntity& a = Register("a");
    Register("b");
    BodyNode* nodeOfA = &(*nodes)[0];
    events.recorder.Clear();

    nodes->Lock();
    KorEngine::RemoveEntity(a);    // a's node goes back to the pool...
    KorEntity& c = Register("c");  // ...and is refilled for c
    nodes->Unlock();

    ASSERT_EQ(Names(*nodes), (Strings{"b", "c"}));
    EXPECT_EQ(&(*nodes)[1], nodeOfA) << "the pool hands the last returned node out first";
    EXPECT_EQ((*nodes)[1].Component1(), c.Get<Body>()) << "every slot is overwritten";
    // The queued removal and addition refer to one node object, already refilled for c when the
    // replay starts, so both events read c. The removal takes it from the front of [a, b] and the
    // addition appends it, giving [b, c].
    EXPECT_EQ(events.recorder.Joined(), "-c(in) +c(out)");
}

TEST_F(NodeListTest, RangeForVisitsInInsertionOrder) {
    Register("a");
    KorEntity& b = Register("b");
    Register("c");
    KorEngine::RemoveEntity(b);
    std::string order;
    for (BodyNode& node : *nodes) {
        order += node.Entity()->Object().Name();
    }
    EXPECT_EQ(order, "ac");
}

TEST_F(NodeListTest, RemovingANodeThatIsNotListedChangesNothing) {
    Register("a");
    // This node was never handed to the list, so Remove must find no match and raise no event.
    BodyNode stranger;
    events.recorder.Clear();
    nodes->Remove(stranger);
    EXPECT_EQ(nodes->Count(), 1);
    EXPECT_TRUE(events.recorder.Empty());
    EXPECT_THROW((void)(*nodes)[1], std::out_of_range);
}

TEST_F(NodeListTest, HandlerMayChangeTheListDuringTheReplay) {
    KorEntity& a = Register("a");
    KorEntity& b = Register("b");
    // Removing a makes the handler unregister b as well, under a lock of its own.
    struct Cascade {
        KorNodeList<BodyNode>* list;
        KorEntity* a;
        KorEntity* b;
        void Removed(BodyNode& aNode) {
            // Removing b raises this event again, and the test for a stops the handler from
            // recursing.
            if (aNode.Entity() == a) {
                // This pair runs inside the outer replay of +c and -a. Its Unlock must neither
                // drop the remaining queue nor lose the removal of b, so that c alone is left.
                list->Lock();
                KorEngine::RemoveEntity(*b);
                list->Unlock();
            }
        }
    } cascade{nodes.get(), &a, &b};
    nodes->EventNodeRemoved.Subscribe<&Cascade::Removed>(cascade);
    nodes->Lock();
    Register("c");
    KorEngine::RemoveEntity(a);
    nodes->Unlock();
    EXPECT_EQ(Names(*nodes), (Strings{"c"})) << "no queued change is lost";
}

}  // namespace
