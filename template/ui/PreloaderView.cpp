/*
 * Builds a ring of dots once in `Start` and animates it in `Update`, where each dot's `time` is
 * turned into alpha and then drained, while the `_interval` countdown decides when the next dot is
 * refilled. `Show` and `Hide` are separate from this: they fade the whole widget through the
 * shared `_tweenAlpha` and switch the object on and off.
 */
#include "template/ui/PreloaderView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "platform/resources/TypeBuilder.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Sprite.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

void PreloaderView::Show(bool aAnimate) {
    Active(true);
    if (aAnimate && Widget() != nullptr) {
        // Stops a fade-out still running, whose completion would deactivate the object just shown.
        _tweenAlpha.Kill();
        _tweenAlpha = UIWidgetExtension::DoAlpha(*Widget(), 0.0f, 1.0f, 0.25f)
                          .SetEase(Platform::Ease::OutSine);
    } else {
        Alpha(1.0f);
    }
}

void PreloaderView::Hide(bool aAnimate) {
    if (!aAnimate || Widget() == nullptr) {
        Active(false);
        return;
    }
    _tweenAlpha.Kill();
    _tweenAlpha = UIWidgetExtension::DoAlpha(*Widget(), 0.0f, 0.25f)
                      .SetEase(Platform::Ease::InSine)
                      .OnComplete([this] { Active(false); });
}

void PreloaderView::Start() {
    if (_isInit) {
        return;
    }
    _isInit = true;
    _interval = fadeTime / 2.0f;
    _nextIndex = 0;
    CreateDots();
}

void PreloaderView::CreateDots() {
    const Platform::SceneObject* original = dotTemplate.Get();
    if (original == nullptr) {
        return;
    }
    // A `count` of 0 or less makes no dots and never reaches the division below.
    for (int i = 0; i < count; ++i) {
        Platform::SceneObject& dot = Platform::World::Instantiate(*original, &Transform());
        dot.SetActive(true);
        // With 8 dots the step is 45 degrees: dot 2 gets 90 degrees and, at radius 100, sits at
        // (0, 100). The same angle turns the dot, so its local x axis points away from the centre.
        const float degrees = static_cast<float>(i) * 360.0f / static_cast<float>(count);
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        dot.Transform().LocalRotation(glm::angleAxis(a, glm::vec3(0, 0, 1)));
        dot.Transform().LocalPosition({radius * std::cos(a), radius * std::sin(a), 0.0f});
        LoaderItem item;
        item.sprite = dot.Get<Platform::Sprite>();
        if (Platform::Sprite* sprite = item.sprite.Get()) {
            // Gives the ring a falling gradient at the start: with `fadeTime` 0.25 the first dots
            // get 0.25, 0.125 and 0.083.
            sprite->Alpha(fadeTime / static_cast<float>(i + 1));
            item.time = sprite->Alpha();
        }
        _items.push_back(item);
    }
}

void PreloaderView::Update() {
    const float dt = Platform::Time::DeltaTime();
    for (LoaderItem& item : _items) {
        if (Platform::Sprite* sprite = item.sprite.Get()) {
            // A freshly lit dot (`time` equal to `fadeTime`) gets 1.1 and a spent one 0.1, so dark
            // dots stay faintly visible.
            sprite->Alpha(item.time / fadeTime + 0.1f);
        }
        item.time = std::max(0.0f, item.time - fadeSpeed * dt);
    }
    _interval -= dt;
    if (_interval < 0.0f && !_items.empty()) {
        // The overshoot is dropped, so a long frame still advances the light by one dot. The empty
        // test above protects the index, which would become -1 without dots.
        _interval = fadeTime / 2.0f;
        // With 8 dots the light starts from index 0 and visits 7, 6, 5 and so on down to 0, then 7
        // again.
        _nextIndex = _nextIndex - 1 < 0 ? static_cast<int>(_items.size()) - 1 : _nextIndex - 1;
        _items[static_cast<std::size_t>(_nextIndex)].time = fadeTime;
    }
}

void PreloaderView::Describe(Platform::TypeBuilder<PreloaderView>& aType) {
    aType.Name("PreloaderView")
        .Inherit<UIElement>()
        .Field("dotTemplate", &PreloaderView::dotTemplate)
        .Field("radius", &PreloaderView::radius)
        .Field("count", &PreloaderView::count)
        .Field("fadeTime", &PreloaderView::fadeTime)
        .Field("fadeSpeed", &PreloaderView::fadeSpeed);
}

}  // namespace Tovrik
