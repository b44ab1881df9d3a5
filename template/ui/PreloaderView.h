#pragma once

#include <vector>

#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIElement.h"

namespace Platform {
class Sprite;
}

namespace Tovrik {

/// The dot spinner: `count` dots made from `dotTemplate` on a ring of `radius`, and a
/// light that steps backwards round the ring every `fadeTime` / 2 seconds; each lit dot
/// fades out over `fadeTime` / `fadeSpeed` seconds. Dot i starts at angle i × 360 /
/// `count` with alpha `fadeTime` / (i + 1).
class PreloaderView : public UIElement {
public:
    struct LoaderItem {
        Platform::Ref<Platform::Sprite> sprite;
        /// Remaining light of the dot.
        float time = 0.0f;
    };

    Platform::Ref<Platform::SceneObject> dotTemplate;
    float radius = 100.0f;
    int count = 8;
    float fadeTime = 0.25f;
    float fadeSpeed = 0.25f;

    /// Activates; with `aAnimate` fades in over 0.25 s (out-sine), else shows at alpha 1.
    void Show(bool aAnimate);
    /// With `aAnimate` fades out over 0.25 s (in-sine) and deactivates at the end, else
    /// deactivates at once (leaving a running fade alone).
    void Hide(bool aAnimate);

    [[nodiscard]] const std::vector<LoaderItem>& Items() const { return _items; }
    [[nodiscard]] int NextIndex() const { return _nextIndex; }

    void Start() override;
    void Update() override;

    static void Describe(Platform::TypeBuilder<PreloaderView>& aType);

private:
    void CreateDots();

    std::vector<LoaderItem> _items;
    int _nextIndex = 0;
    float _interval = 0.0f;
    bool _isInit = false;
    Platform::Tween _tweenAlpha;
};

}  // namespace Tovrik
