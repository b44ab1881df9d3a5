/*
 * Looks up effect components by name in the registry, as content would, and checks that they can
 * be created and that their default values list an expected field. The table pairs a component
 * name with one such field.
 */
#include "platform/fx/FxTypes.h"

#include <gtest/gtest.h>

#include "platform/fx/VirtualCamera.h"
#include "platform/resources/ComponentRegistry.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

TEST(FxTypes, EveryComponentCanBeNamedInContentWithItsFields) {
    TestSupport::TestWorld world;  // its runtime registers the platform's types
    const struct {
        const char* name;
        const char* field;  // one field the defaults must show ("" for none)
    } cases[] = {
        {"VirtualCamera", "priority"},   {"CameraBrain", "blendTime"},
        {"FluidEmitter", "emission"},    {"FluidEmitterSphereShape", "radius"},
        {"FluidParticleRenderer", ""},   {"FluidRenderer", "particleColor"},
        {"BreakableBody", "depthLimit"}, {"RagdollController", "state"},
    };
    for (const auto& entry : cases) {
        // A null type stops the test here, since the next check calls through the pointer.
        const ComponentType* type = ComponentRegistry::Instance().FindComponent(entry.name);
        ASSERT_NE(type, nullptr) << entry.name;
        EXPECT_NE(type->create(), nullptr);
        const Json defaults = ComponentRegistry::Instance().Defaults(entry.name);
        // An empty field name skips this check, so that component is only looked up and created.
        if (*entry.field != '\0') {
            EXPECT_TRUE(defaults.contains(entry.field)) << entry.name << ": " << defaults.dump();
        }
    }
    // Checks one actual value, not just that the field is there.
    EXPECT_EQ(ComponentRegistry::Instance().Defaults("VirtualCamera")["priority"], 10);
}

}  // namespace
