#pragma once

#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// Switches a figure between being animated and going limp. In state `ANIMATED` (0)
/// every rigid body below it (the limbs) is kinematic and follows the animation; in
/// state `DEAD` (1) the limbs become dynamic with gravity and fall, and an animator on
/// the controller's object stops driving them.
class RagdollController : public Component {
public:
    static constexpr int ANIMATED = 0;
    static constexpr int DEAD = 1;

    [[nodiscard]] int State() const { return _state; }
    /// `ANIMATED` or `DEAD`; other values are refused with an error.
    void State(int aState);

    void Awake() override { Apply(); }
    static void Describe(TypeBuilder<RagdollController>& aType);

private:
    void Apply();

    int _state = ANIMATED;
};

}  // namespace Platform
