#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// A catapult on the track: the two anchors its elastic bands stretch from. A ball that
/// comes within reach of the catapult's own position can be pulled back and launched.
class CatapultPoint final : public Platform::Cloneable<CatapultPoint> {
public:
    Platform::Ref<Platform::Transform> leftPoint;
    Platform::Ref<Platform::Transform> rightPoint;

    static void Describe(Platform::TypeBuilder<CatapultPoint>& aType);
};
