// The end of a track: the ball entering it, and nothing else, reaches it.
#include "gameplay/level/TrackEnd.h"

#include <gtest/gtest.h>

#include "gameplay/support/GameplayTest.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

using namespace GameplayTesting;

namespace {

// The subscribed handler is a plain function with no state of its own, so the count is kept at
// namespace scope.
int g_reached = 0;
void CountReached() {
    ++g_reached;
}

using TrackEndTest = GameplayTest;

TEST_F(TrackEndTest, TheBallFallingIntoItReachesTheEndAndAnyOtherBodyDoesNot) {
    auto end = [&](const char* aName, float aX) -> TrackEnd& {
        Platform::SceneObject& object = Create(aName);
        // The two ends are 2 wide and 10 apart, so each body can only fall into its own.
        object.Transform().Position({aX, 0, 0});
        auto& box = object.AddComponent<Platform::BoxCollider>();
        box.Size({2, 2, 2});
        box.IsTrigger(true);
        return object.AddComponent<TrackEnd>();
    };
    TrackEnd& forBall = end("BallEnd", 0.0f);
    TrackEnd& forCrate = end("CrateEnd", 10.0f);
    // The counter outlives the test, so it is cleared before anything can raise the event.
    g_reached = 0;
    forBall.EventReached.Subscribe(&CountReached);
    // Both ends feed the same counter, so a crate that counted would make the total 2.
    forCrate.EventReached.Subscribe(&CountReached);

    MakeBall({0, 4, 0});
    Platform::SceneObject& crate = Create("Crate");
    crate.Transform().Position({10, 4, 0});
    crate.AddComponent<Platform::BoxCollider>();
    crate.AddComponent<Platform::Rigidbody>();

    EXPECT_FALSE(forBall.Reached());
    // Long enough to fall from y = 4 through the box, which spans y from -1 to 1.
    world.Step(90);
    EXPECT_TRUE(forBall.Reached());
    EXPECT_FALSE(forCrate.Reached());
    EXPECT_EQ(g_reached, 1);  // the ball fell through once; the crate counts for nothing
}

}  // namespace
