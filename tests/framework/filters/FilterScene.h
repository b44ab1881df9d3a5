/*
 * Gives the filter tests a ready scene, a way to put filters on its camera and a way to draw it
 * off screen. A test class derives from the fixture, adds filters or objects on top of SetUp,
 * steps the world so that they run, then reads material parameters, the collected warnings or a
 * rendered picture. Collecting starts in SetUp and ends in TearDown, so warnings covers one test
 * unless that test clears it. Pictures come back as an optional, which the macro at the end turns
 * into a plain reference or a skipped test.
 */
#pragma once

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "core/logger/A.h"
#include "platform/geometry/MeshBuilders.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "support/FrameworkTest.h"

namespace FilterTest {

constexpr int WIDTH = 48;
constexpr int HEIGHT = 80;

/// A framework world with a main camera looking at four coloured balls on a mid-grey
/// background under one light, and the log's warnings collected.
class FilterScene : public TestSupport::FrameworkTest {
protected:
    static inline const glm::vec4 BACKGROUND{0.45f, 0.5f, 0.55f, 1.0f};

    // The sink goes in before the objects are created, so warnings raised while the scene is built
    // are collected too. Log lines of other kinds are dropped.
    void SetUp() override {
        Korvel::Core::A::SetSink([this](Korvel::Core::A::LogKind aKind, std::string_view aText,
                                        Korvel::Core::A::Context) {
            if (aKind == Korvel::Core::A::LogKind::Warning) {
                warnings.emplace_back(aText);
            }
        });
        auto& cameraObject = world.Create("Main Camera");
        cameraObject.Tag(Platform::Camera::MAIN_CAMERA_TAG);
        cameraObject.Transform().Position({0, 0, -6});
        camera = &cameraObject.AddComponent<Platform::Camera>();
        camera->BackgroundColor(BACKGROUND);
        auto& light = world.Create("Sun");
        light.Transform().LookAt({0.3f, -0.5f, 1.0f});
        light.AddComponent<Platform::Light>();
        const struct {
            glm::vec3 position;
            glm::vec4 color;
        } balls[] = {
            {{-0.9f, 1.2f, 0}, {0.9f, 0.15f, 0.1f, 1}},
            {{0.9f, 1.2f, 0}, {0.1f, 0.8f, 0.2f, 1}},
            {{-0.9f, -1.2f, 0}, {0.15f, 0.25f, 0.9f, 1}},
            {{0.9f, -1.2f, 0}, {0.95f, 0.95f, 0.9f, 1}},
        };
        for (const auto& ball : balls) {
            auto& object = world.Create("Ball");
            object.Transform().Position(ball.position);
            object.AddComponent<Platform::MeshRenderer>(
                Platform::MeshBuilders::Sphere(0.8f),
                std::make_shared<Platform::Material>(Platform::ShaderKind::Lit, ball.color));
        }
    }

    // The sink's lambda holds this, so it has to be taken away before the fixture is destroyed.
    void TearDown() override { Korvel::Core::A::SetSink(nullptr); }

public:
    /// A filter of kind T on the camera.
    template <class T>
    T& AddFilter() {
        // The filter goes on the camera's own object, so SetUp must have filled camera first.
        // Public because table functions outside the class call it through a FilterScene&.
        return camera->Object().AddComponent<T>();
    }
    void StepFrames(int aFrames) { world.Step(aFrames); }

protected:
    /// The picture of the scene now; nullopt without offscreen GL.
    static std::optional<Platform::Image> Render() {
        return Platform::RenderOffscreen(WIDTH, HEIGHT);
    }

    [[nodiscard]] int WarningsWith(const std::string& aText) const {
        int count = 0;
        for (const std::string& warning : warnings) {
            // A warning counts once however often it holds the text.
            count += warning.find(aText) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    Platform::Camera* camera = nullptr;
    std::vector<std::string> warnings;
};

}  // namespace FilterTest

/// Renders into `aImage`, or skips the test when offscreen GL is missing.
#define FILTER_RENDER_OR_SKIP(aImage)                                                     \
    auto aImage##Optional = Render();                                                     \
    if (!aImage##Optional) {                                                              \
        GTEST_SKIP() << "no offscreen OpenGL ES 3.0 on this machine (SDL offscreen/EGL)"; \
    }                                                                                     \
    const Platform::Image& aImage = *aImage##Optional
