#include "platform/scene/ComponentSlab.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

struct Position : Component {
    float x = 0.0f;
};
struct Velocity : Component {
    double dx = 0.0;
    double dy = 0.0;
};
struct Huge : Component {
    std::array<std::uint64_t, 512> words{};
};
struct Refusing : Component {
    Refusing() { throw std::runtime_error("refused"); }
};

std::uintptr_t Address(const void* aPointer) {
    return reinterpret_cast<std::uintptr_t>(aPointer);
}

using ComponentSlabTest = TestSupport::WorldTest;

// Components of a kind made one after another sit one slot apart in creation order, even
// with other kinds made in between, and a freed slot is taken by the next of its kind.
TEST_F(ComponentSlabTest, AKindsComponentsSitTogetherInCreationOrder) {
    if (!ComponentSlab::UsesSlabs()) {
        GTEST_SKIP() << "components use the heap in sanitizer builds";
    }
    std::unique_ptr<SceneObject> holder = World::CreateTemplate("Holder");
    std::vector<Position*> positions;
    for (int i = 0; i < 100; ++i) {
        positions.push_back(&holder->AddComponent<Position>());
        holder->AddComponent<Velocity>();
    }
    const std::size_t slot = ComponentSlab::Of<Position>().SlotSize();
    ASSERT_GE(slot, sizeof(Position));
    int together = 0;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        together += Address(positions[i]) - Address(positions[i - 1]) == slot ? 1 : 0;
    }
    // Only the step into a new chunk may break the run.
    EXPECT_GE(together, 98);

    auto loose = NewComponent<Position>();
    Position* const freed = loose.get();
    loose.reset();
    EXPECT_EQ(NewComponent<Position>().get(), freed);
}

// Whatever way a component is made (its kind's slab, a plain `new`, too large for a slot,
// a constructor that throws), it keeps its values while others come and go, and frees.
TEST_F(ComponentSlabTest, ComponentsKeepTheirValuesWhileOthersComeAndGo) {
    std::vector<std::unique_ptr<Component>> kept;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<Component>> passing;
        for (int i = 0; i < 2000; ++i) {
            auto position = NewComponent<Position>();
            position->x = static_cast<float>(i);
            auto velocity = std::unique_ptr<Velocity>(new Velocity());
            velocity->dx = i;
            auto huge = NewComponent<Huge>();
            huge->words.back() = static_cast<std::uint64_t>(i);
            (i % 3 == round ? kept : passing).push_back(std::move(position));
            (i % 5 == round ? kept : passing).push_back(std::move(velocity));
            if (i % 100 == 0) {
                kept.push_back(std::move(huge));
            }
            EXPECT_THROW((void)NewComponent<Refusing>(), std::runtime_error);
        }
    }
    std::vector<int> positions(2000, 0);
    std::vector<int> velocities(2000, 0);
    std::vector<int> huge(2000, 0);
    for (const auto& component : kept) {
        if (const auto* p = dynamic_cast<const Position*>(component.get())) {
            ++positions[static_cast<std::size_t>(p->x)];
        } else if (const auto* v = dynamic_cast<const Velocity*>(component.get())) {
            ++velocities[static_cast<std::size_t>(v->dx)];
        } else if (const auto* h = dynamic_cast<const Huge*>(component.get())) {
            ++huge[static_cast<std::size_t>(h->words.back())];
        }
    }
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(positions[i], 1) << i;
        ASSERT_EQ(velocities[i], i % 5 < 3 ? 1 : 0) << i;
        ASSERT_EQ(huge[i], i % 100 == 0 ? 3 : 0) << i;
    }
}

}  // namespace
