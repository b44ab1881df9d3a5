#pragma once

#include <gtest/gtest.h>
#include <optional>

#include "platform/geometry/MeshBuilders.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"

namespace RenderTest {

constexpr int WIDTH = 64;
constexpr int HEIGHT = 96;

/// A test world with a main camera at (0, 0, −5) looking along +z at the origin, a solid
/// background and a soft light from the upper left behind the camera.
class SceneTest : public TestSupport::WorldTest {
protected:
    static inline const glm::vec4 BACKGROUND{0.1f, 0.6f, 0.2f, 1.0f};

    void SetUp() override {
        auto& cameraObject = world.Create("Main Camera");
        cameraObject.Tag(Platform::Camera::MAIN_CAMERA_TAG);
        cameraObject.Transform().Position({0, 0, -5});
        camera = &cameraObject.AddComponent<Platform::Camera>();
        camera->BackgroundColor(BACKGROUND);
        auto& lightObject = world.Create("Sun");
        lightObject.Transform().LookAt({0.3f, -0.5f, 1.0f});
        lightObject.AddComponent<Platform::Light>();
    }

    /// The picture of the scene now, or skips the test when no GL can be had.
    std::optional<Platform::Image> Render() {
        auto image = Platform::RenderOffscreen(WIDTH, HEIGHT);
        return image;
    }

    Platform::MeshRenderer& AddSphere(const glm::vec3& aPosition, const glm::vec4& aColor,
                                      Platform::ShaderKind aKind = Platform::ShaderKind::Lit) {
        auto& object = world.Create("Sphere");
        object.Transform().Position(aPosition);
        return object.AddComponent<Platform::MeshRenderer>(
            Platform::MeshBuilders::Sphere(1.0f),
            std::make_shared<Platform::Material>(aKind, aColor));
    }

    Platform::Camera* camera = nullptr;
};

}  // namespace RenderTest

/// Renders into `aImage`, or skips the test with the reason when offscreen GL is missing.
#define RENDER_OR_SKIP(aImage)                                                            \
    auto aImage##Optional = Render();                                                     \
    if (!aImage##Optional) {                                                              \
        GTEST_SKIP() << "no offscreen OpenGL ES 3.0 on this machine (SDL offscreen/EGL)"; \
    }                                                                                     \
    const Platform::Image& aImage = *aImage##Optional;                                    \
    (void)aImage
