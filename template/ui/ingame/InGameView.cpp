#include "template/ui/ingame/InGameView.h"

#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "template/ui/ButtonsBar.h"
#include "template/ui/LevelProgress.h"
#include "template/ui/ingame/CashBar.h"

namespace Tovrik {

void InGameView::Awake() {
    UIView::Awake();
    if (CashBar* bar = cashBar.Get()) {
        bar->Active(false);
    }
    if (LevelProgress* progress = levelProgress.Get()) {
        progress->Active(false);
    }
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
        .Field("_crystalSprite", &InGameView::_crystalSprite);
}

}  // namespace Tovrik
