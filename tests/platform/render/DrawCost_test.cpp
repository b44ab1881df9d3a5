// What the renderer leaves out to draw a frame cheaper, without changing the picture: lit
// programs that run only the steps a draw needs, and lighter stand-ins for small meshes.
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "platform/render/GlLitPrograms.h"
#include "platform/resources/MeshField.h"
#include "platform/resources/ReadContext.h"

namespace {

using Platform::ShaderKind;
using Platform::Gl::LitPrograms;
using RenderTest::HEIGHT;
using RenderTest::WIDTH;

float Brightness(const glm::vec4& aColor) {
    return aColor.r + aColor.g + aColor.b;
}

class DrawCostTest : public RenderTest::SceneTest {};

TEST_F(DrawCostTest, EveryCombinationOfLitStepsBuilds) {
    RENDER_OR_SKIP(context);  // opens the GL context
    for (unsigned bits = 0; bits < 64; ++bits) {
        for (int directional = 0; directional <= Platform::Light::MAX_DIRECTIONAL; ++directional) {
            LitPrograms::Features features;
            features.texture = (bits & 1u) != 0;
            features.specular = (bits & 2u) != 0;
            features.sheen = (bits & 4u) != 0;
            features.reflection = (bits & 8u) != 0;
            features.fog = (bits & 16u) != 0;
            features.points = (bits & 32u) != 0;
            features.directional = directional;
            const Platform::Result<GLuint> linked = LitPrograms::Link(features);
            ASSERT_TRUE(linked) << "steps " << bits << ", " << directional
                                << " directional: " << linked.Error();
            glDeleteProgram(*linked);
        }
    }
}

TEST_F(DrawCostTest, SurfacesOfDifferentProgramsAreEachLitByTheCurrentLight) {
    // A matte, a shiny and a rimmed ball side by side, 2.5 before the camera (each about
    // 8 pixels in radius, 20 apart): three programs in one frame.
    Platform::MeshRenderer* balls[] = {&AddSphere({-0.6f, 0, -2.5f}, {0.8f, 0.8f, 0.8f, 1}),
                                       &AddSphere({0, 0, -2.5f}, {0.8f, 0.8f, 0.8f, 1}),
                                       &AddSphere({0.6f, 0, -2.5f}, {0.8f, 0.8f, 0.8f, 1})};
    balls[0]->Material()->smoothness = 0.0f;
    balls[1]->Material()->smoothness = 1.0f;
    balls[2]->Material()->rim = 1.0f;
    for (Platform::MeshRenderer* ball : balls) {
        ball->Transform().LocalScale(glm::vec3(0.5f));
    }
    auto& sun = Platform::World::Find("Sun")->Transform();
    const int xs[] = {WIDTH / 2 - 20, WIDTH / 2, WIDTH / 2 + 20};
    // Each ball's upper and lower part, 5 pixels above and below its middle.
    auto upperOverLower = [&](const Platform::Image& aImage, int aX) {
        return Brightness(aImage.ColorAt(aX, HEIGHT / 2 + 5)) -
               Brightness(aImage.ColorAt(aX, HEIGHT / 2 - 5));
    };
    sun.LookAt(sun.Position() + glm::vec3(0, -1, 0.2f));  // from above
    RENDER_OR_SKIP(fromAbove);
    sun.LookAt(sun.Position() + glm::vec3(0, 1, 0.2f));  // from below, the next frame
    RENDER_OR_SKIP(fromBelow);
    for (const int x : xs) {
        EXPECT_GT(upperOverLower(fromAbove, x), 0.2f) << "ball at " << x;
        EXPECT_LT(upperOverLower(fromBelow, x), -0.2f) << "ball at " << x;
    }
}

TEST_F(DrawCostTest, SmallOrFarMeshesAreDrawnFromTheirDistantStandIn) {
    auto full = Platform::MeshBuilders::Sphere(0.5f, 32, 16);
    full->distant = Platform::MeshBuilders::Sphere(0.5f, 8, 4);
    full->distantBelowPixels = 10.0f;
    auto& sphere = world.Create("Sphere");
    auto& renderer = sphere.AddComponent<Platform::MeshRenderer>(
        full, std::make_shared<Platform::Material>(ShaderKind::Lit));
    const struct {
        glm::vec3 position;
        float scale;
        bool distant;
    } cases[] = {
        {{0, 0, -3}, 1.0f, false},   // 2 in front of the camera: ≈ 20 pixels in radius
        {{0, 0, 25}, 1.0f, true},    // 30 in front: ≈ 1.4 pixels
        {{0, 0, -3}, 0.1f, true},    // near but small
        {{0, 0, 25}, 30.0f, false},  // far but large
    };
    for (const auto& each : cases) {
        sphere.Transform().Position(each.position);
        sphere.Transform().LocalScale(glm::vec3(each.scale));
        RENDER_OR_SKIP(image);
        const Platform::Mesh& drawn = each.distant ? *full->distant : *full;
        EXPECT_EQ(Platform::Graphics::LastFrame().triangles, drawn.TriangleCount())
            << "at z " << each.position.z << ", scale " << each.scale;
    }
    // Without a stand-in the mesh itself is drawn however small.
    renderer.Mesh(Platform::MeshBuilders::Sphere(0.5f, 32, 16));
    RENDER_OR_SKIP(plain);
    EXPECT_EQ(Platform::Graphics::LastFrame().triangles, full->TriangleCount());
}

TEST_F(DrawCostTest, BuiltInStandInsKeepTheShapeWithFewerTriangles) {
    for (const char* name : {"Sphere", "Icosphere", "Capsule"}) {
        Platform::ReadContext context("test.json");
        Platform::MeshPtr mesh;
        Platform::FieldCodec<Platform::MeshPtr>::Read(Platform::Json(name), mesh, context);
        ASSERT_TRUE(mesh && mesh->distant) << name;
        const Platform::Mesh& distant = *mesh->distant;
        EXPECT_LT(distant.TriangleCount(), mesh->TriangleCount() / 3) << name;
        EXPECT_EQ(distant.submeshes.size(), mesh->submeshes.size()) << name;
        const Platform::Bounds full = mesh->GetBounds();
        const Platform::Bounds lighter = distant.GetBounds();
        for (int axis = 0; axis < 3; ++axis) {
            // A facet's corners lie on the shape, so the bounds shrink by a facet's sag at most.
            EXPECT_NEAR(lighter.min[axis], full.min[axis], 0.04f) << name << " axis " << axis;
            EXPECT_NEAR(lighter.max[axis], full.max[axis], 0.04f) << name << " axis " << axis;
        }
    }
}

}  // namespace
