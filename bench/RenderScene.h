/*
 * Fills the current World with a fixed scene for timing the renderer. Nothing is random, so the
 * same two counts give the same layout in each run. The camera, light and single props stay
 * constant, while the two arguments scale the opaque objects and the particle load separately.
 * Nothing is cleared first and nothing is returned: the objects are left in the World.
 */
#pragma once

#include <cmath>
#include <memory>

#include "platform/geometry/MeshBuilders.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace Bench {

/// A level-like scene: a camera looking along +z at a field of `aObjects` lit objects
/// (spheres, boxes and capsules in a few shared materials), a floor, a glass pane, a
/// ball with a blob shadow and `aParticleSystems` sparkling emitters.
inline void BuildRenderScene(int aObjects, int aParticleSystems) {
    using namespace Platform;
    auto& cameraObject = World::Create("Main Camera");
    cameraObject.Tag(Camera::MAIN_CAMERA_TAG);
    cameraObject.Transform().Position({0, 4, -14});
    // Aimed after being placed, since the direction to the target depends on the camera's
    // position.
    cameraObject.Transform().LookAt({0, 1, 6});
    cameraObject.AddComponent<Camera>().BackgroundColor({0.55f, 0.75f, 0.95f, 1});
    auto& sun = World::Create("Sun");
    sun.Transform().LookAt({0.4f, -1.0f, 0.6f});
    sun.AddComponent<Light>();
    World::Create("Probe").AddComponent<ReflectionProbe>();

    const MeshPtr meshes[] = {MeshBuilders::Sphere(0.5f, 24, 12), MeshBuilders::Box(),
                              MeshBuilders::Capsule(0.35f, 1.2f, 16, 4)};
    const glm::vec4 colors[] = {{0.95f, 0.3f, 0.35f, 1},
                                {0.3f, 0.7f, 0.95f, 1},
                                {1.0f, 0.8f, 0.25f, 1},
                                {0.5f, 0.9f, 0.5f, 1}};
    // Shared by all the field's objects, so a larger count adds draws but no new materials.
    std::shared_ptr<Material> materials[4];
    for (int i = 0; i < 4; ++i) {
        materials[i] = std::make_shared<Material>(ShaderKind::Lit, colors[i]);
    }
    const int columns = 20;
    for (int i = 0; i < aObjects; ++i) {
        auto& object = World::Create("Object");
        const int row = i / columns;
        const int column = i % columns;
        // Rows of 20, centred near x = 0 and going away from the camera: object 47 is in row 2,
        // column 7, at x = -3.3 and z = 2.8. The sine keeps heights between 0.2 and 0.8.
        object.Transform().Position(
            {(column - columns / 2) * 1.1f, 0.5f + 0.3f * std::sin(i * 0.7f), row * 1.4f});
        object.Transform().EulerAngles({i * 17.0f, i * 31.0f, 0});
        // The material changes after every three objects, so any 12 in a row show each of the 12
        // mesh and material pairs once.
        object.AddComponent<MeshRenderer>(meshes[i % 3], materials[(i / 3) % 4]);
    }
    auto& floor = World::Create("Floor");
    floor.AddComponent<MeshRenderer>(
        MeshBuilders::Plane({40, 40}),
        std::make_shared<Material>(ShaderKind::Lit, glm::vec4(0.85f, 0.85f, 0.9f, 1)));
    auto& ball = World::Create("Ball");
    ball.Transform().Position({0, 1.5f, -6});
    auto ballMaterial = std::make_shared<Material>(ShaderKind::Lit, glm::vec4(1, 0.55f, 0.1f, 1));
    ballMaterial->smoothness = 0.8f;
    ball.AddComponent<MeshRenderer>(MeshBuilders::Sphere(0.7f, 32, 16), ballMaterial);
    // Equals the ball's height of 1.5 set above.
    ball.AddComponent<BlobShadow>().fallbackDrop = 1.5f;
    auto& glass = World::Create("Glass");
    glass.Transform().Position({2.5f, 1.5f, -7});
    glass.AddComponent<MeshRenderer>(
        MeshBuilders::Box({2, 3, 0.1f}),
        std::make_shared<Material>(ShaderKind::Transparent, glm::vec4(0.6f, 0.85f, 1.0f, 0.35f)));
    for (int i = 0; i < aParticleSystems; ++i) {
        auto& emitter = World::Create("Sparks");
        // Five emitters to a row, from x = -6 to 6: emitter 7 sits at x = 0, z = 4.
        emitter.Transform().Position({(i % 5 - 2) * 3.0f, 1.5f, (i / 5) * 4.0f});
        auto& particles = emitter.AddComponent<ParticleSystem>();
        // With a lifetime of one second, this settles at about 40 live particles per emitter.
        particles.emissionRate = 40.0f;
        particles.startLifetime = 1.0f;
        particles.startSpeed = 1.5f;
        particles.startSize = 0.15f;
        particles.startColor = {1, 0.7f, 0.3f, 0.9f};
    }
}

}  // namespace Bench
