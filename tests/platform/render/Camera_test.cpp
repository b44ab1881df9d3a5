/*
 * Checks how a `Camera` maps between world, viewport and screen space, and which camera counts as
 * the main one. The fixture fixes the surface size and places one tagged camera at a tilted pose,
 * so mistakes that cancel out in an axis-aligned view still show. The tests then convert points
 * there and back, compare rays with converted points, override the view matrix and switch cameras
 * off.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Surface.h"
#include "support/Near.h"
#include "support/TestWorld.h"

namespace {

using Platform::Camera;
using TestSupport::Near;

constexpr float TOLERANCE = 1e-3f;

class CameraTest : public TestSupport::WorldTest {
protected:
    void SetUp() override {
        // The expected numbers rest on this size: the middle of the screen is (200, 400), and
        // unequal sides reveal swapped axes.
        Platform::Surface::Resize(400, 800);
        auto& object = world.Create("Camera");
        object.Tag(Camera::MAIN_CAMERA_TAG);
        object.Transform().Position({1, 2, -10});
        object.Transform().EulerAngles({10, 20, 0});
        camera = &object.AddComponent<Camera>();
    }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldViewportAndScreenPointsRoundTrip) {
    // All lie in front of the camera; the last is closest, at a depth of about 0.93 along the
    // tilted forward axis.
    const glm::vec3 points[] = {{0, 0, 0}, {3, -1, 5}, {-2, 4, 20}, {1, 2, -9}};
    for (const glm::vec3& world : points) {
        const glm::vec3 viewport = camera->WorldToViewportPoint(world);
        EXPECT_TRUE(Near(camera->ViewportToWorldPoint(viewport), world, TOLERANCE));
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), world, TOLERANCE));
        EXPECT_TRUE(Near(camera->ScreenToViewportPoint(screen), viewport, TOLERANCE));
        EXPECT_NEAR(screen.x, viewport.x * 400.0f, 1e-2f);
        EXPECT_NEAR(screen.y, viewport.y * 800.0f, 1e-2f);
    }
}

TEST_F(CameraTest, DepthIsTheDistanceAlongTheCameraForward) {
    // A point straight ahead lands in the middle of the viewport, and z comes back as 7 world
    // units, not as a normalised depth.
    const glm::vec3 ahead = camera->Transform().Position() + camera->Transform().Forward() * 7.0f;
    EXPECT_TRUE(Near(camera->WorldToViewportPoint(ahead), {0.5f, 0.5f, 7.0f}, TOLERANCE));
}

TEST_F(CameraTest, PictureIsNotMirrored) {
    // Looking along +z with y up, +x is on the right and +y at the top (origin bottom-left).
    camera->Transform().SetPositionAndRotation({0, 0, -10}, glm::quat(1, 0, 0, 0));
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}).x, 200.0f);
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 0}).y, 400.0f);
    EXPECT_LT(camera->WorldToScreenPoint({-1, -1, 0}).y, 400.0f);
}

TEST_F(CameraTest, RayThroughAScreenPointPassesThroughItsWorldPoints) {
    const glm::vec3 screen(100, 650, 0);
    const Platform::Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    const glm::vec3 far = camera->ScreenToWorldPoint({screen.x, screen.y, 50.0f});
    // Away from the centre a depth of 50 is less than the length along the ray, so that length is
    // found by projection, which relies on the unit direction checked above.
    const float along = glm::dot(far - ray.origin, ray.direction);
    EXPECT_TRUE(Near(ray.GetPoint(along), far, 1e-2f));
    // The centre ray is the forward axis.
    const Platform::Ray centre = camera->ScreenPointToRay({200, 400, 0});
    EXPECT_TRUE(Near(centre.direction, camera->Transform().Forward(), TOLERANCE));
}

TEST_F(CameraTest, MatrixOverrideMovesThePictureUntilReset) {
    const glm::vec3 target(0, 0, 5);
    const glm::vec3 before = camera->WorldToScreenPoint(target);
    // An offset applied in camera space, as a shake does.
    camera->WorldToCameraMatrix(glm::translate(glm::mat4(1.0f), glm::vec3(0.5f, 0, 0)) *
                                camera->WorldToCameraMatrix());
    // The offset moves everything by +0.5 along the camera's x axis, so the target shifts right
    // although the camera's transform has not changed.
    EXPECT_GT(camera->WorldToScreenPoint(target).x, before.x + 1.0f);
    camera->ResetWorldToCameraMatrix();
    EXPECT_TRUE(Near(camera->WorldToScreenPoint(target), before, TOLERANCE));
}

TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
    auto& other = world.Create("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    camera->Enabled(false);
    EXPECT_EQ(Camera::Main(), &other);  // no tagged camera left: the first live one
    // Deactivating the object must rule a camera out just as disabling the component did above.
    other.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
