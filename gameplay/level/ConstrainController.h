#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// A trigger that sets the constraint flags of the bodies entering it. The ball's depth
/// lock rewrites all but the rotation freezes on the next physics step.
class ConstrainController final : public Platform::Component {
public:
    /// `Platform::RigidbodyConstraints` bits.
    int Constraints = 0;

    void OnTriggerEnter(Platform::Collider& aOther) override;

    static void Describe(Platform::TypeBuilder<ConstrainController>& aType);

private:
    Platform::Ref<Platform::Rigidbody> _other;  // authored, not used
};
