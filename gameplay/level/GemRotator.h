#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Tovrik {

/// Floats and sways a gem: each frame its local y = levitation.offset +
/// cos(time × levitation.speed) × levitation.amplitude and its local y angle =
/// rotation.offset + cos(time × rotation.speed) × rotation.amplitude, the other axes kept.
/// Each gem starts at a random time in [0, 5.5), so gems do not move in step.
class GemRotator final : public Platform::Component {
public:
    static constexpr float MAX_START_TIME = 5.5f;

    /// One cosine motion: offset + cos(time × speed) × amplitude.
    struct AnimItem {
        float speed = 0.0f;
        float amplitude = 0.0f;
        float offset = 1.0f;

        [[nodiscard]] float At(float aTime) const;
        static void Describe(Platform::TypeBuilder<AnimItem>& aType);
    };

    AnimItem levitation;
    AnimItem rotation;

    [[nodiscard]] float Time() const { return _time; }

    void Awake() override;
    void Update() override;

    static void Describe(Platform::TypeBuilder<GemRotator>& aType);

private:
    Platform::Ref<Platform::Transform> _t;
    float _time = 0.0f;
};

}  // namespace Tovrik
