#pragma once

#include "platform/scene/Transform.h"

namespace Korvel::Extensions {

/// Sets one component of a transform's world position, local position or local scale;
/// activates children.
class TransformExtension {
public:
    static void SetX(Platform::Transform& aTransform, float aX);
    static void SetY(Platform::Transform& aTransform, float aY);
    static void SetZ(Platform::Transform& aTransform, float aZ);
    static void SetLocalX(Platform::Transform& aTransform, float aX);
    static void SetLocalY(Platform::Transform& aTransform, float aY);
    static void SetLocalZ(Platform::Transform& aTransform, float aZ);
    /// Uniform scale.
    static void SetLocalScale(Platform::Transform& aTransform, float aScale);
    static void SetLocalScaleX(Platform::Transform& aTransform, float aX);
    static void SetLocalScaleY(Platform::Transform& aTransform, float aY);
    static void SetLocalScaleZ(Platform::Transform& aTransform, float aZ);
    /// Activates every direct child that is not active itself; deeper descendants and
    /// the transform itself are left alone.
    static void ActivateAll(Platform::Transform& aTransform);
};

}  // namespace Korvel::Extensions
