#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "template/ui/UIElement.h"

namespace Tovrik {

/// A cross-hair's recoil: `ShotAnimation` throws every item out to its `outPos`, then
/// over `animationTime` of game time each item comes back toward its `defaultPos` by the
/// curve (k = clamp01(curve(elapsed / animationTime)), position = out + (default − out) × k).
/// Positions are local ones.
class CrossChair : public UIElement {
public:
    struct Item {
        Platform::Ref<Platform::Transform> transform;
        glm::vec3 defaultPos{0.0f};
        glm::vec3 outPos{0.0f};

        static void Describe(Platform::TypeBuilder<Item>& aType);
    };

    Platform::AnimationCurve animationCurve;
    float animationTime = 0.0f;
    std::vector<Item> items;

    [[nodiscard]] bool IsAnimating() const { return _isAnimate; }

    void ShotAnimation();

    void Update() override;

    static void Describe(Platform::TypeBuilder<CrossChair>& aType);

private:
    bool _isAnimate = false;
    float _time = 0.0f;
};

}  // namespace Tovrik
