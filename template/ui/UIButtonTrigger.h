#pragma once

#include <string>

#include "core/engine/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandler.h"

namespace Platform {
template <class T>
class TypeBuilder;
class Label;
class Sprite;
class Widget;
}  // namespace Platform

namespace Tovrik {

class PreloaderView;

/// Every tappable button: re-raises the toolkit's pointer calls as plain events, plays
/// the press animation (scale to 0.9 over 0.1 s on press, back to 1 over 0.25 s on
/// release, out-cubic) and shows its disabled (alpha 0.5, swallows every event) and
/// loading (preloader shown, icon hidden) states.
class UIButtonTrigger : public Platform::Component,
                        public Platform::PointerHandler {
public:
    using TriggerDelegate = Korvel::Event<>;

    static constexpr float PRESSED_SCALE = 0.9f;
    static constexpr float PRESS_DURATION = 0.1f;
    static constexpr float RELEASE_DURATION = 0.25f;

    TriggerDelegate EventOver;
    TriggerDelegate EventOut;
    TriggerDelegate EventDown;
    TriggerDelegate EventUp;
    TriggerDelegate EventClick;

    /// Press animation on or off.
    bool isAnimate = true;
    Platform::Ref<Platform::Label> label;
    Platform::Ref<PreloaderView> preloader;
    Platform::Ref<Platform::Sprite> icon;

    [[nodiscard]] bool IsLoading() const { return _isLoading; }
    void IsLoading(bool aIsLoading);
    [[nodiscard]] bool IsDisabled() const { return _isDisabled; }
    void IsDisabled(bool aIsDisabled);
    [[nodiscard]] float Alpha();
    void Alpha(float aAlpha);
    /// The local scale's x; setting writes the value to x, y and z.
    [[nodiscard]] float Scale();
    void Scale(float aScale);
    [[nodiscard]] Platform::Widget* Widget();
    [[nodiscard]] bool Active() const { return _isActive; }
    void Active(bool aActive);
    /// The label's text, or "" without a label; setting without a label warns.
    [[nodiscard]] std::string Caption() const;
    void Caption(const std::string& aText);

    /// Caches transform and widget and takes the press animation over from a toolkit
    /// button on the same object. Runs once.
    virtual void Initialize();

    void Awake() override { Initialize(); }
    void OnHover(bool aIsOver) override;
    void OnPress(bool aIsDown) override;
    void OnClick() override;

    static void Describe(Platform::TypeBuilder<UIButtonTrigger>& aType);

private:
    void RefreshVisual();
    void ScaleTo(float aScale, float aDuration);

    Platform::Tween _tween;
    bool _isActive = true;
    bool _isDisabled = false;
    bool _isLoading = false;
    Platform::Ref<Platform::Transform> _t;
    Platform::Ref<Platform::Widget> _widget;
    bool _isInitialized = false;
};

}  // namespace Tovrik
