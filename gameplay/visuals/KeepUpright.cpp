/*
 * Resets the rotation to identity in LateUpdate, after the frame's physics steps and updates have
 * turned the object.
 */
#include "gameplay/visuals/KeepUpright.h"

#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"

void KeepUpright::LateUpdate() {
    // glm::quat takes w first, so this is the identity.
    Transform().Rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void KeepUpright::Describe(Platform::TypeBuilder<KeepUpright>& aType) {
    aType.Name("KeepUpright");
}
