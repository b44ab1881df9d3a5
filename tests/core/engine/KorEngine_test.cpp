#include "core/engine/KorEngine.h"
#include "core/systems/KorSimpleSystem.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

using namespace Korvel::Core;

namespace {
class Body : public Platform::Cloneable<Body> {};
class Sys : public KorSimpleSystem<Body> {
public:
    void UpdateNode(Body*) override { ++count; }
    int count = 0;
};
}  // namespace

class Smoke : public TestSupport::WorldTest {};

TEST_F(Smoke, Compiles) {
    KorEngine::ResetForTests();
    auto& o = world.Create("e");
    o.AddComponent<KorEntity>();
    o.AddComponent<Body>();
    auto& s = KorEngine::Add<Sys>();
    KorEngine::AddEntity(o);
    KorEngine::Execute();
    EXPECT_EQ(s.count, 1);
    KorEngine::ResetForTests();
}
