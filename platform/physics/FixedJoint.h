#pragma once

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {

template <class T>
class TypeBuilder;

namespace PhysicsDetail {
class PhysicsWorld;
}

/// Holds the connected body in the pose it had relative to this object's body when it
/// was connected. No connected body: the joint holds nothing. Needs a `Rigidbody` on its
/// own object. Setting the connected body (even to the same one) takes the current poses
/// as the new hold.
class FixedJoint final : public Component {
public:
    FixedJoint() = default;
    ~FixedJoint() override;

    /// Null when none is set or it was destroyed.
    [[nodiscard]] Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void ConnectedBody(Rigidbody* aBody);

    static void Describe(TypeBuilder<FixedJoint>& aType);

private:
    friend class PhysicsDetail::PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> _connectedBody;
    // Runtime state, never copied.
    bool _registered = false;
    bool _dirty = false;
};

}  // namespace Platform
