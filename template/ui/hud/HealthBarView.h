#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIView.h"
#include "template/ui/hud/HealthBarItem.h"

namespace Platform {
class SceneObject;
class Transform;
}  // namespace Platform

namespace Tovrik {

/// The overlay of health bars. Bars are pooled by index: a bar's index in the list is its
/// handle, the list only grows, and a released bar (deactivated) is handed out again by
/// the next request. Every operation taking an index ignores one outside the list.
class HealthBarView : public UIView {
public:
    static constexpr float FADE_DURATION = 0.25f;

    /// The template of one bar (carries a `HealthBarItem`).
    Platform::Ref<Platform::SceneObject> healthBarItemTemplate;
    /// Parents the bars.
    Platform::Ref<Platform::Transform> container;

    /// Activates, then fades in; `Hide` fades out, then deactivates.
    void Show();
    void Hide();

    /// The first bar not in use, else a new one from the template; -1 without a template.
    int RequestBar(HealthBarKind aKind);
    void ReleaseBar(int aIndex);
    void SetPosition(int aIndex, const glm::vec3& aPosition);
    /// The animated set.
    void SetValue(int aIndex, float aValue);
    /// Moves the bar; sets the value only when it differs (an unchanged value leaves the
    /// trailing animation running).
    void UpdateBar(int aIndex, float aValue, const glm::vec3& aPosition);

    /// The bar of a handle, or null.
    [[nodiscard]] HealthBarItem* Bar(int aIndex) const;
    [[nodiscard]] int BarCount() const { return static_cast<int>(_healthBars.size()); }

    static void Describe(Platform::TypeBuilder<HealthBarView>& aType);

private:
    std::vector<Platform::Ref<HealthBarItem>> _healthBars;
    Platform::Tween _tweenAlpha;
};

}  // namespace Tovrik
