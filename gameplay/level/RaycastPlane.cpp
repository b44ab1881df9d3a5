/*
 * Moves its own object to the ball's x and y each frame with depth fixed at 0; without a ball it
 * stays where it is.
 */
#include "gameplay/level/RaycastPlane.h"

#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"

void RaycastPlane::Update() {
    if (Platform::Transform* ball = mainBall.Get()) {
        const glm::vec3 at = ball->Position();
        Transform().Position({at.x, at.y, 0.0f});
    }
}

void RaycastPlane::Describe(Platform::TypeBuilder<RaycastPlane>& aType) {
    aType.Name("RaycastPlane").Field("mainBall", &RaycastPlane::mainBall);
}
