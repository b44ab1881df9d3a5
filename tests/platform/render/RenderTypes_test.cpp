/*
 * Loads materials, animator controllers and a whole scene from the test content folder and checks
 * the objects that come out. Diagnostics are redirected into a list, so the tests can read the
 * text of a refusal as well as see the null result. Scene content is checked first as components,
 * then by stepping the world, and last as pixels. One test bypasses files and calls the mesh field
 * codec directly, where a bad name arrives as an exception and not as a report.
 */
#include "platform/render/RenderTypes.h"

#include <gtest/gtest.h>

#include "platform/base/Diagnostics.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace {

using namespace Platform;

// SetUp points resource loading at the test content and collects each diagnostic text in
// `reports`, whatever its level. The text is copied because the sink receives only a view of it.
class RenderContentTest : public TestSupport::WorldTest {
protected:
    void SetUp() override {
        Resources::SetAssetsRoot(KORVEL_RENDER_TEST_CONTENT);
        Diagnostics::SetSink(
            [this](Diagnostics::Level, std::string_view aText) { reports.emplace_back(aText); });
    }
    // The sink holds a pointer to this fixture, which is destroyed after the test, so it must be
    // replaced before then.
    void TearDown() override { Diagnostics::SetSink({}); }
    std::vector<std::string> reports;
};

TEST_F(RenderContentTest, MaterialFilesAreSharedResources) {
    auto* red = Resources::Load<MaterialAsset>("Materials/Red");
    ASSERT_NE(red, nullptr) << (reports.empty() ? "" : reports[0]);
    EXPECT_EQ(red->material->kind, ShaderKind::Lit);
    EXPECT_EQ(red->material->color, glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(red->material->smoothness, 0.3f);
    EXPECT_EQ(red->material->name, "Materials/Red");
    // Compares pointers, not values: a second load must hand out the same material object, so a
    // change made through one user is seen by the others.
    EXPECT_EQ(Resources::Load<MaterialAsset>("Materials/Red")->material, red->material);
    EXPECT_EQ(Resources::Load<MaterialAsset>("Materials/Glass")->material->kind,
              ShaderKind::Transparent);
}

TEST_F(RenderContentTest, BadMaterialOrControllerIsRefusedWithItsPlace) {
    EXPECT_EQ(Resources::Load<MaterialAsset>("Materials/Bad"), nullptr);
    // Fatal on purpose, since the next lines index `reports[0]`.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Materials/Bad.material.json"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("/kind"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("Lit, Unlit, Transparent, Additive"), std::string::npos)
        << reports[0];

    // Empties the list so the second refusal is counted on its own.
    reports.clear();
    EXPECT_EQ(Resources::Load<AnimatorControllerAsset>("Figures/Broken"), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("unknown state `Nowhere`"), std::string::npos) << reports[0];
}

TEST_F(RenderContentTest, SceneFileBuildsRenderersCamerasLightsParticlesAndAnimators) {
    Scene* scene = SceneManager::LoadScene("RedBall", LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr) << (reports.empty() ? "" : reports[0]);
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->BackgroundColor().g, 0.6f, 0.01f);
    auto* renderer = World::Find("Ball")->Get<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->Mesh(), nullptr);
    EXPECT_EQ(renderer->Mesh()->name, "Sphere");
    // Pointer equality again: the renderer built from the scene uses the shared material, not a
    // copy of it.
    EXPECT_EQ(renderer->Material(), Resources::Load<MaterialAsset>("Materials/Red")->material);
    auto* particles = World::Find("Ball")->Get<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->startColor, glm::vec4(1, 1, 0, 1));
    ASSERT_EQ(particles->bursts.size(), 1u);

    auto* animator = World::Find("Booster")->Get<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("Hammer");
    // The trigger takes effect as the world steps; 0.3 s must be enough both to reach the new
    // state and to lift the plate above 0.4.
    world.StepSeconds(0.3f);
    EXPECT_EQ(animator->CurrentStateName(), "Boost");
    EXPECT_GT(World::Find("Booster/Plate")->Transform().LocalPosition().y, 0.4f);
    // No component of the booster has AddForce: reported, not fatal.
    bool reported = false;
    // Searches the whole list, because the position and number of other reports are not fixed
    // here.
    for (const std::string& report : reports) {
        reported = reported || report.find("AddForce") != std::string::npos;
    }
    EXPECT_TRUE(reported);

    // Needs OpenGL, so it comes last: on a machine without it the checks above have already run.
    const auto image = RenderOffscreen(48, 64);
    if (!image) {
        GTEST_SKIP() << "no offscreen OpenGL ES 3.0 on this machine (SDL offscreen/EGL)";
    }
    const glm::vec4 middle = image->ColorAt(24, 32);
    EXPECT_GT(middle.r, 0.5f);
    EXPECT_LT(middle.g, 0.25f);
    EXPECT_NEAR(image->ColorAt(1, 62).g, 0.6f, 0.03f);  // background in the corner
}

TEST_F(RenderContentTest, UnknownMeshNameListsTheBuiltIns) {
    ReadContext context("test.json");
    MeshPtr mesh;
    try {
        // Read must throw. If it returns, FAIL records the failure and leaves the test.
        FieldCodec<MeshPtr>::Read(Json("Teapot"), mesh, context);
        FAIL() << "a teapot is not built in";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("Sphere, Icosphere, Box, Cylinder, Capsule, Plane, Quad"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
