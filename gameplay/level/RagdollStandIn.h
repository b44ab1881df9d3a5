#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// On a ragdoll that waits switched off beside the animated figure it replaces: when the
/// ragdoll is switched on (a knock-out), the figure is switched off, so one body is seen.
class RagdollStandIn final : public Platform::Component {
public:
    /// The animated figure (authored).
    Platform::Ref<Platform::SceneObject> figure;

    void OnEnable() override;

    static void Describe(Platform::TypeBuilder<RagdollStandIn>& aType);
};
