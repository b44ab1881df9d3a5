#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <utility>
#include <type_traits>

#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "template/ui/UIButtonTrigger.h"

namespace Tovrik {

/// The tween helpers every show and hide animation goes through: one property of one
/// target, a new tween returned unconfigured (the library's default ease, no delay, no
/// callback) for the caller to set up, keep and kill. The "from" forms write the start
/// value at once, so a view shown in the same frame never flashes its old value. Alpha
/// is the widget's own (a sprite and a label are widgets); a `UIButtonTrigger`'s goes
/// through its `Alpha` property. Position and scale are the target's local ones. Each
/// tween is tied to its target and stops quietly when that is destroyed.
template <class TTarget>
class UITweenExtension {
public:
    static Platform::Tween DoAlpha(TTarget& aTarget, float aAlpha, float aDuration) {
        if constexpr (IS_BUTTON) {
            UIButtonTrigger* button = &aTarget;
            return Platform::Tweens::To<float>([button] { return button->Alpha(); },
                                               [button](float aValue) { button->Alpha(aValue); },
                                               aAlpha, aDuration)
                .SetTarget(aTarget);
        } else {
            return Platform::DoAlpha(aTarget, aAlpha, aDuration);
        }
    }
    static Platform::Tween DoAlpha(TTarget& aTarget, float aFromAlpha, float aToAlpha,
                                   float aDuration) {
        if constexpr (IS_BUTTON) {
            UIButtonTrigger* button = &aTarget;
            return Platform::Tweens::FromTo<float>(
                       [button](float aValue) { button->Alpha(aValue); }, aFromAlpha, aToAlpha,
                       aDuration)
                .SetTarget(aTarget);
        } else {
            return Platform::DoAlpha(aTarget, aFromAlpha, aToAlpha, aDuration);
        }
    }
    static Platform::Tween DoPosition(TTarget& aTarget, const glm::vec3& aPosition,
                                      float aDuration) {
        return Platform::DoLocalPosition(aTarget.Transform(), aPosition, aDuration);
    }
    static Platform::Tween DoPosition(TTarget& aTarget, const glm::vec3& aFromPosition,
                                      const glm::vec3& aToPosition, float aDuration) {
        return Platform::DoLocalPosition(aTarget.Transform(), aFromPosition, aToPosition,
                                         aDuration);
    }
    static Platform::Tween DoScale(TTarget& aTarget, const glm::vec3& aScale, float aDuration) {
        return Platform::DoLocalScale(aTarget.Transform(), aScale, aDuration);
    }
    static Platform::Tween DoScale(TTarget& aTarget, const glm::vec3& aFromScale,
                                   const glm::vec3& aToScale, float aDuration) {
        return Platform::DoLocalScale(aTarget.Transform(), aFromScale, aToScale, aDuration);
    }

private:
    static constexpr bool IS_BUTTON = std::is_same_v<TTarget, UIButtonTrigger>;
    static_assert(IS_BUTTON || std::is_base_of_v<Platform::Widget, TTarget>,
                  "a widget, a sprite, a label or a UIButtonTrigger");
};

using UIWidgetExtension = UITweenExtension<Platform::Widget>;
using UISpriteExtension = UITweenExtension<Platform::Sprite>;
using UILabelExtension = UITweenExtension<Platform::Label>;
using UIButtonTriggerExtension = UITweenExtension<UIButtonTrigger>;

/// The bars' hide: `aWidget` slides to (0, `aRise`, 0) and fades to 0 over `aDuration`,
/// both ease in-sine, each tween killing the previous one of its kind; `aDone` runs when
/// the fade completes (the bars deactivate themselves there).
inline void SlideUpAndFadeOut(Platform::Widget& aWidget, float aRise, float aDuration,
                              Platform::Tween& aPosition, Platform::Tween& aAlpha,
                              std::function<void()> aDone) {
    aPosition.Kill();
    aPosition = UIWidgetExtension::DoPosition(aWidget, {0, aRise, 0}, aDuration)
                    .SetEase(Platform::Ease::InSine);
    aAlpha.Kill();
    aAlpha = UIWidgetExtension::DoAlpha(aWidget, 0.0f, aDuration)
                 .SetEase(Platform::Ease::InSine)
                 .OnComplete(std::move(aDone));
}

}  // namespace Tovrik
