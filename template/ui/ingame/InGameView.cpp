/*
 * Holds the elements of the in-game screen and switches them on and off. Waking hides both bars
 * and both hints, and the controller turns them on later through the references. Layout is limited
 * to the top group, which is placed again when the visual update runs. The references may be
 * empty, and each use checks for that.
 */
#include "template/ui/ingame/InGameView.h"

#include "platform/resources/EnumNames.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "template/ui/ButtonsBar.h"
#include "template/ui/LevelProgress.h"
#include "template/ui/ingame/CashBar.h"

namespace Tovrik {

void DescribeEnum(Platform::EnumNames<HintKind>& aNames) {
    aNames.Type("HintKind").Value("Tap", HintKind::Tap).Value("Drag", HintKind::Drag);
}

void InGameView::Awake() {
    // The base class wakes first, before the children are touched.
    UIView::Awake();
    if (CashBar* bar = cashBar.Get()) {
        bar->Active(false);
    }
    if (LevelProgress* progress = levelProgress.Get()) {
        progress->Active(false);
    }
    HideHints();
}

void InGameView::ShowHint(HintKind aKind, bool aVisible) {
    UIElement* shown = (aKind == HintKind::Tap ? tapHint : dragHint).Get();
    UIElement* other = (aKind == HintKind::Tap ? dragHint : tapHint).Get();
    // The other hint is hidden just when this one is being shown; hiding one leaves the other as
    // it is, which is why HideHints makes two calls.
    if (aVisible && other != nullptr) {
        other->Active(false);
    }
    if (shown != nullptr) {
        shown->Active(aVisible);
    }
}

void InGameView::HideHints() {
    ShowHint(HintKind::Tap, false);
    ShowHint(HintKind::Drag, false);
}

bool InGameView::IsHintShown(HintKind aKind) const {
    const UIElement* hint = (aKind == HintKind::Tap ? tapHint : dragHint).Get();
    // Reports the hint's own active state; a missing hint counts as not shown.
    return hint != nullptr && hint->Active();
}

Platform::Sprite* InGameView::CrystalSprite() const {
    return _crystalSprite.Get();
}

void InGameView::SetSrpite(std::string_view aSpriteName) {
    if (Platform::Sprite* sprite = _crystalSprite.Get()) {
        sprite->SpriteName(aSpriteName);
    }
}

void InGameView::UpdateVisual(glm::vec2 /*aScreenSize*/, float /*aScale*/) {
    Platform::Widget* own = Widget();
    Platform::Widget* group = top.Get();
    if (own == nullptr || group == nullptr) {
        return;
    }
    own->UpdateAnchors();  // the height follows the screen: read it laid out
    // For a view 1280 high and a group 100 high, y is 640 − 50 + 10 = 600. The margin is added, so
    // a larger one raises y.
    const float y = own->Height() / 2.0f - group->Height() / 2.0f + TOP_MARGIN;
    group->Transform().LocalPosition({0.0f, y, 0.0f});
}

void InGameView::Describe(Platform::TypeBuilder<InGameView>& aType) {
    aType.Name("InGameView")
        .Inherit<UIView>()
        .Field("top", &InGameView::top)
        .Field("cashBar", &InGameView::cashBar)
        .Field("buttonsBar", &InGameView::buttonsBar)
        .Field("levelProgress", &InGameView::levelProgress)
        .Field("tapHint", &InGameView::tapHint)
        .Field("dragHint", &InGameView::dragHint)
        .Field("_crystalSprite", &InGameView::_crystalSprite);
}

}  // namespace Tovrik
