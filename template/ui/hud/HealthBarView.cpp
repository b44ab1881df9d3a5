/*
 * Hands out health bars from a growing list and fades the overlay that holds them. A bar's active
 * flag is the sole record of whether it is in use: RequestBar looks for an inactive one before
 * cloning the template, and ReleaseBar just clears the flag. The operations on a single bar go
 * through Bar, so a failed request's -1 can be passed on and is ignored.
 */
#include "template/ui/hud/HealthBarView.h"

#include "platform/resources/TypeBuilder.h"
#include "platform/scene/World.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

void HealthBarView::Show() {
    Active(true);
    // Stops an unfinished Hide, whose completion would deactivate the view just shown.
    _tweenAlpha.Kill();
    if (Platform::Widget* widget = Widget()) {
        _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, 0.0f, 1.0f, FADE_DURATION);
    }
}

void HealthBarView::Hide() {
    _tweenAlpha.Kill();
    if (Platform::Widget* widget = Widget()) {
        _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, 0.0f, FADE_DURATION).OnComplete([this] {
            Active(false);
        });
    } else {
        Active(false);
    }
}

// Also null when the stored reference no longer resolves, so callers test the pointer, not the
// index.
HealthBarItem* HealthBarView::Bar(int aIndex) const {
    if (aIndex < 0 || aIndex >= BarCount()) {
        return nullptr;
    }
    return _healthBars[static_cast<std::size_t>(aIndex)].Get();
}

// SetKind touches neither value nor position, so a reused bar needs both set by the caller.
int HealthBarView::RequestBar(HealthBarKind aKind) {
    for (int i = 0; i < BarCount(); ++i) {
        HealthBarItem* bar = Bar(i);
        if (bar != nullptr && !bar->Active()) {
            bar->Active(true);
            bar->SetKind(aKind);
            return i;
        }
    }
    const Platform::SceneObject* original = healthBarItemTemplate.Get();
    if (original == nullptr) {
        return -1;
    }
    Platform::SceneObject& copy = Platform::World::Instantiate(*original, container.Get());
    HealthBarItem* bar = copy.Get<HealthBarItem>();
    if (bar == nullptr) {
        // A template without a HealthBarItem is no use as a bar; the copy is removed so that it
        // does not stay under the container.
        Platform::World::Destroy(copy);
        return -1;
    }
    // A bar handed out is in use, even when the template is kept inactive.
    bar->Active(true);
    bar->SetKind(aKind);
    _healthBars.emplace_back(bar);
    return BarCount() - 1;
}

void HealthBarView::ReleaseBar(int aIndex) {
    if (HealthBarItem* bar = Bar(aIndex)) {
        bar->Active(false);
    }
}

void HealthBarView::SetPosition(int aIndex, const glm::vec3& aPosition) {
    if (HealthBarItem* bar = Bar(aIndex)) {
        bar->Position(aPosition);
    }
}

void HealthBarView::SetValue(int aIndex, float aValue) {
    if (HealthBarItem* bar = Bar(aIndex)) {
        bar->SetValue(aValue);
    }
}

void HealthBarView::UpdateBar(int aIndex, float aValue, const glm::vec3& aPosition) {
    if (HealthBarItem* bar = Bar(aIndex)) {
        bar->Position(aPosition);
        // SetValue rewinds the slide's clock, so repeating it each frame with the same value would
        // keep the trail from finishing.
        if (aValue != bar->Value()) {
            bar->SetValue(aValue);
        }
    }
}

void HealthBarView::Describe(Platform::TypeBuilder<HealthBarView>& aType) {
    aType.Name("HealthBarView")
        .Inherit<UIView>()
        .Field("healthBarItemTemplate", &HealthBarView::healthBarItemTemplate)
        .Field("container", &HealthBarView::container);
}

}  // namespace Tovrik
