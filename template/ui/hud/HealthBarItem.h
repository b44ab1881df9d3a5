#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "template/ui/UIElement.h"

namespace Platform {
class Sprite;
template <class E>
class EnumNames;
}  // namespace Platform

namespace Tovrik {

enum class HealthBarKind { Player = 0, Enemy = 1 };
void DescribeEnum(Platform::EnumNames<HealthBarKind>& aNames);

/// One health bar. The fill is `offset` + round(`width` × value / max) pixels wide and
/// jumps to a new value at once; the trailing `previousFill` slides from the old value
/// to the new one along `fillCurve` over `fillDuration` (unclamped, so an overshooting
/// curve overshoots). A player bar set below `activateBlinkPercent` of its maximum cycles
/// its background through `blinkColors` every `blinkInterval`; blinking starts and stops
/// only when a value is set.
class HealthBarItem : public UIElement {
public:
    struct VisualItem {
        HealthBarKind kind = HealthBarKind::Player;
        std::string spriteName;
        static void Describe(Platform::TypeBuilder<VisualItem>& aType);
    };

    int offset = 16;
    int width = 168;
    Platform::Ref<Platform::Sprite> background;
    Platform::Ref<Platform::Sprite> fill;
    Platform::Ref<Platform::Sprite> previousFill;
    float fillDuration = 0.25f;
    Platform::AnimationCurve fillCurve;
    float activateBlinkPercent = 0.2f;
    float blinkInterval = 0.25f;
    glm::vec4 defaultColor{1.0f};
    std::vector<glm::vec4> blinkColors;
    std::vector<VisualItem> visuals;

    [[nodiscard]] HealthBarKind Kind() const { return _kind; }
    [[nodiscard]] glm::vec3 Position() const;
    void Position(const glm::vec3& aPosition);
    [[nodiscard]] float MaxValue() const { return _maxValue; }
    void MaxValue(float aMaxValue);
    [[nodiscard]] float Value() const { return _value; }
    /// Value and trailing value both jump to `aValue`; no animation.
    void Value(float aValue);
    /// The value the trailing fill shows.
    [[nodiscard]] float VisualValue() const { return _visualValue; }
    [[nodiscard]] bool IsBlinking() const { return _isBlink; }
    [[nodiscard]] bool IsAnimating() const { return _isAnimate; }

    /// Stores the kind; the first `visuals` entry of it names the fill's sprite.
    void SetKind(HealthBarKind aKind);
    /// The animated set: the fill jumps, the trailing fill follows.
    void SetValue(float aValue);

    void Update() override;

    static void Describe(Platform::TypeBuilder<HealthBarItem>& aType);

private:
    [[nodiscard]] bool ShouldBlink(float aValue) const;
    void UpdateVisual();

    HealthBarKind _kind = HealthBarKind::Player;
    float _value = 1.0f;
    float _visualValue = 1.0f;
    float _prevValue = 1.0f;
    float _maxValue = 1.0f;
    float _time = 0.0f;
    bool _isAnimate = false;
    float _blinkInterval = 0.0f;
    int _blinkIndex = 0;
    bool _isBlink = false;
};

}  // namespace Tovrik
