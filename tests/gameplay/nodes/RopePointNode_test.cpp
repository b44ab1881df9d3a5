/*
 * Checks that the engine's node list for rope points gains an entry when a point is made and loses
 * it as soon as its Rigidbody is removed, with no frame run in between.
 */
#include "gameplay/nodes/RopePointNode.h"

#include <gtest/gtest.h>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "gameplay/level/RopePoint.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/physics/Rigidbody.h"

using namespace GameplayTesting;
using Korvel::Core::KorEngine;

namespace {

using RopePointNodeTest = GameplayTest;

TEST_F(RopePointNodeTest, ARopePointIsANodeOnlyWithItsBody) {
    // Fetched before the point exists, so the counts below show this same list following later
    // changes.
    auto points = KorEngine::GetNodes<RopePointNode>();
    RopePoint& point = MakeRopePoint({0, 2, 0});
    ASSERT_EQ(points->Count(), 1);
    EXPECT_EQ(points->Item(0).RopePoint(), &point);
    EXPECT_EQ(points->Item(0).Rigidbody(), point.Object().Get<Platform::Rigidbody>());

    point.Object().Get<Korvel::Core::KorEntity>()->Remove<Platform::Rigidbody>();
    EXPECT_EQ(points->Count(), 0);
}

}  // namespace
