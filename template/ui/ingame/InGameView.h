#pragma once

#include <string_view>

#include "platform/scene/Ref.h"
#include "template/ui/UIView.h"

namespace Platform {
class Sprite;
class Widget;
template <class E>
class EnumNames;
}  // namespace Platform

namespace Tovrik {

class ButtonsBar;
class CashBar;
class LevelProgress;

/// The two hand hints the in-game screen can show over play: a tap, or a drag.
enum class HintKind { Tap = 0, Drag = 1 };
void DescribeEnum(Platform::EnumNames<HintKind>& aNames);

/// The in-game screen: the crystal bar and the coin counter in the `top` group, which
/// keeps to the top edge (y = H/2 − h/2 + 10, H the view's height, h the group's), and
/// the button bar with the restart button. The coin counter and the crystal bar start
/// hidden; showing and hiding the view itself is immediate. The hand hints (`tapHint`,
/// `dragHint`) start hidden and show one at a time, when the level asks for them.
class InGameView : public UIView {
public:
    static constexpr float TOP_MARGIN = 10.0f;

    Platform::Ref<Platform::Widget> top;
    Platform::Ref<Tovrik::CashBar> cashBar;
    Platform::Ref<Tovrik::ButtonsBar> buttonsBar;
    Platform::Ref<Tovrik::LevelProgress> levelProgress;
    Platform::Ref<Tovrik::UIElement> tapHint;
    Platform::Ref<Tovrik::UIElement> dragHint;

    void Show() { Active(true); }
    void Hide() { Active(false); }
    /// The crystal icon's sprite.
    void SetSrpite(std::string_view aSpriteName);
    [[nodiscard]] Platform::Sprite* CrystalSprite() const;
    /// Shows the hint of that kind (and hides the other), or hides it.
    void ShowHint(HintKind aKind, bool aVisible);
    void HideHints();
    [[nodiscard]] bool IsHintShown(HintKind aKind) const;

    void UpdateVisual(glm::vec2 aScreenSize, float aScale) override;
    void Awake() override;

    static void Describe(Platform::TypeBuilder<InGameView>& aType);

private:
    Platform::Ref<Platform::Sprite> _crystalSprite;
};

}  // namespace Tovrik
