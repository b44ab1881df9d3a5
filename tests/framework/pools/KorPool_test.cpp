/*
 * Checks the named object pools through their static interface: a test registers a template with
 * Add, takes copies by name with Get, and hands them back through the KorPoolable component on the
 * copy itself. The pools are reached by name from static calls, so the tests rely on the fixture
 * to start them with none registered. Failures show up as null results and as warnings, which are
 * looked for in the captured log lines.
 */
#include "framework/pools/KorPool.h"

#include <gtest/gtest.h>

#include <set>

#include "PoolFixture.h"

namespace {

using Korvel::Pools::KorPool;
using Korvel::Pools::KorPoolable;
using PoolTest::Coin;

class KorPoolTest : public PoolTest::PoolFixture {};

TEST_F(KorPoolTest, FixedPoolGivesItsObjectsThenNullUntilOneIsReturned) {
    KorPool::Add(Item(MakeTemplate("Coin"), 3));
    // A set keeps distinct pointers, so a size of 3 proves that no object was handed out twice.
    std::set<Platform::SceneObject*> taken;
    for (int i = 0; i < 3; ++i) {
        Platform::SceneObject* object = KorPool::Get("Coin");
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->ActiveSelf());
        EXPECT_EQ(object->Name(), "Coin");
        taken.insert(object);
    }
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_EQ(KorPool::Get("Coin"), nullptr);
    (*taken.begin())->Get<KorPoolable>()->ReturnToPool();
    // The other two copies are still out, so the returned one is the only candidate, whichever
    // address the set puts first.
    EXPECT_EQ(KorPool::Get("Coin"), *taken.begin());
    EXPECT_EQ(KorPool::GetContainer("Coin")->GrowCount(), 3);
}

TEST_F(KorPoolTest, CapacityLimitsGrowth) {
    KorPool::Add(Item(MakeTemplate("Coin"), 3, true, 5));
    int given = 0;
    // The bound of 10 ends the loop even if the pool kept growing.
    while (KorPool::Get("Coin") != nullptr && given < 10) {
        ++given;
    }
    EXPECT_EQ(given, 5);
    // The count includes the initial copies: 3 made by Add and 2 on demand make 5.
    EXPECT_EQ(KorPool::GetContainer("Coin")->GrowCount(), 5);
    KorPool::DebugInfo();
    EXPECT_TRUE(Logged("Pool `Coin` grew by 5"));
}

TEST_F(KorPoolTest, ReturnedObjectComesBackFirstAndActivatedWithItsCallbackOnce) {
    KorPool::Add(Item(MakeTemplate("Coin"), 2));
    Platform::SceneObject* object = KorPool::Get("Coin", glm::vec3(1, 2, 3));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Transform().Position(), glm::vec3(1, 2, 3));
    auto& poolable = *object->Get<KorPoolable>();
    int extracted = 0;
    int returned = 0;
    int placedEvents = 0;
    struct Counter {
        int* count;
        void Add() { ++*count; }
    } placed{&placedEvents};
    poolable.EventPlacedToPool.Subscribe<&Counter::Add>(placed);
    // The object is already out here, so the Get above is not counted. The return and the next Get
    // use up one callback each; the second round leaves both counts at 1, while the event, which
    // stays subscribed, reaches 2.
    poolable.OnExtracted([&] { ++extracted; }).OnReturned([&] { ++returned; });
    poolable.ReturnToPool();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(placedEvents, 1);
    // The pool of 2 still holds a copy that was never taken, yet the returned one is given first.
    EXPECT_EQ(KorPool::Get<Coin>("Coin"), object->Get<Coin>());
    EXPECT_TRUE(object->ActiveSelf());
    poolable.ReturnToPool();
    (void)KorPool::Get("Coin");
    EXPECT_EQ(extracted, 1);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(placedEvents, 2);
}

TEST_F(KorPoolTest, UnknownNamesAndBadTemplatesWarnAndGiveNull) {
    EXPECT_EQ(KorPool::Get("Nothing"), nullptr);
    EXPECT_TRUE(Logged("Can't find the `Nothing` in the pool!"));
    // Growth is on, so the null below comes from the missing component and not from a pool that
    // ran out. The container still exists under its name.
    KorPool::Add(Item(MakeTemplate("Plain", false), 1, true));
    EXPECT_EQ(KorPool::Get("Plain"), nullptr);
    EXPECT_TRUE(Logged("has no KorPoolable component"));
    KorPool::GetContainer("Plain")->Add(nullptr);
    EXPECT_TRUE(Logged("Can't add object into pool because it is null!"));
}

TEST_F(KorPoolTest, ObjectOutsideAnyPoolWarnsOnReturn) {
    auto& loose = world.Create("Loose").AddComponent<KorPoolable>();
    loose.ReturnToPool();
    EXPECT_TRUE(Logged("Object `Loose` is not polled and trying to returning to the pool."));
    EXPECT_TRUE(loose.Object().ActiveSelf());
}

TEST_F(KorPoolTest, CopiesDestroyedInThePoolAreSkipped) {
    KorPool::Add(Item(MakeTemplate("Coin"), 2));
    auto* first = KorPool::Get("Coin");
    auto* second = KorPool::Get("Coin");
    first->Get<KorPoolable>()->ReturnToPool();
    second->Get<KorPoolable>()->ReturnToPool();
    Platform::World::Destroy(*second);
    // Both copies are in the pool when one is destroyed. After this frame one live copy is left,
    // so the first Get finds it and the second gives null instead of the destroyed object.
    world.Step();
    EXPECT_EQ(KorPool::Get("Coin"), first);
    EXPECT_EQ(KorPool::Get("Coin"), nullptr);
}

TEST_F(KorPoolTest, PoolNamesAndKindTest) {
    KorPool::Add(Item(MakeTemplate("Coin"), 1));
    // Rock has no initial copies and no Coin component: it is listed by name, but the Coin filter
    // leaves it out.
    KorPool::Add(Item(MakeTemplate("Rock", false), 0));
    EXPECT_EQ(KorPool::GetPoolNames(), (std::vector<std::string>{"Coin", "Rock"}));
    EXPECT_EQ(KorPool::GetPoolNames<Coin>(), std::vector<std::string>{"Coin"});
}

}  // namespace
