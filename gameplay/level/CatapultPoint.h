#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// A catapult on the track: the two anchors its elastic bands stretch from. A ball that
/// comes within reach of the catapult's own position can be pulled back and launched.
class CatapultPoint final : public Platform::Component {
public:
    Platform::Ref<Platform::Transform> leftPoint;
    Platform::Ref<Platform::Transform> rightPoint;

    /// A catapult authored without an anchor is reported; its band then ends at the
    /// catapult's own position.
    void Awake() override;

    static void Describe(Platform::TypeBuilder<CatapultPoint>& aType);
};
