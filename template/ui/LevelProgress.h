#pragma once

#include <array>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIElement.h"

namespace Platform {
class Label;
class Sprite;
class Widget;
}  // namespace Platform

namespace Tovrik {

/// The crystal progress bar: a "current/maximum" label, a fill whose width shows the
/// progress and three stars. Setting the crystal count starts an animation in which the
/// shown progress follows the target current / maximum (0 while the maximum is 0) by
/// lerp with factor 4 × frame time, snapping when within 0.01; a star opens once the
/// target is strictly above its threshold (0.33, 0.66, 0.99) and closes only when the
/// count is set to 0. The fill is minFill + shown × (maxFill − minFill) units wide,
/// truncated toward zero.
class LevelProgress : public UIElement {
public:
    static constexpr std::array<float, 3> STAR_THRESHOLDS{0.33f, 0.66f, 0.99f};
    static constexpr float SNAP = 0.01f;
    static constexpr float SPEED = 4.0f;
    static constexpr float SLIDE = 60.0f;
    static constexpr float DURATION = 0.25f;

    Platform::Ref<Platform::Widget> container;
    Platform::Ref<Platform::Sprite> fill;
    Platform::Ref<Platform::Label> crystalLabel;
    float minFill = 0.0f;
    float maxFill = 0.0f;
    std::vector<Platform::Ref<Platform::SceneObject>> stars;

    [[nodiscard]] int CurrentCrystals() const { return _currentCrystals; }
    void CurrentCrystals(int aValue);
    [[nodiscard]] int MaxCrystals() const { return _maxCrystals; }
    void MaxCrystals(int aValue);
    [[nodiscard]] float Progress() const { return _progress; }
    /// Sets the target and the shown progress and redraws at once.
    void Progress(float aValue);
    [[nodiscard]] float DisplayProgress() const { return _displayProgress; }
    [[nodiscard]] bool IsAnimating() const { return _isAnimate; }

    /// Slides the container in from (0, 60, 0) and fades it in, or out and away,
    /// deactivating the bar when the fade out ends.
    void Show(bool aVisible);
    /// `aCount` 1 to 3 opens that star; 0 closes them all.
    void OpenStars(int aCount);

    void Update() override;

    static void Describe(Platform::TypeBuilder<LevelProgress>& aType);

private:
    [[nodiscard]] float TargetProgress() const;
    void RefreshLabel();
    void Redraw();

    float _progress = 0.0f;
    float _displayProgress = 0.0f;
    bool _isAnimate = false;
    int _currentCrystals = 0;
    int _maxCrystals = 0;
    Platform::Tween _tweenPosition;
    Platform::Tween _tweenAlpha;
};

}  // namespace Tovrik
