#pragma once

#include <glm/glm.hpp>
#include <string>

#include "core/engine/KorNode.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIElement.h"

namespace Platform {
class Label;
template <class E>
class EnumNames;
}  // namespace Platform

namespace Tovrik {

/// The kinds of flying label the game asks for by name.
enum class LabelKind { Default = 0, Coin = 1 };
void DescribeEnum(Platform::EnumNames<LabelKind>& aNames);

/// One pooled label of the flying-labels overlay (its object also carries an entity).
/// Life: free and invisible → shown (pops in, rises for `initialLifeTime`) → free and
/// fading (1 s, still visible and rising) → invisible. A label re-shown while fading
/// starts its life and pop-in again.
class FlyingLabel : public UIElement {
public:
    static constexpr float SHOW_ALPHA_DURATION = 0.5f;
    static constexpr float SHOW_SCALE_DURATION = 0.25f;
    static constexpr float HIDE_DURATION = 1.0f;

    /// Overwritten from the pool's table.
    std::string kind = "Default";
    float initialLifeTime = 1.0f;
    /// Widget units per second, upwards.
    float flyingSpeed = 10.0f;
    std::string prefix;
    std::string postfix;

    [[nodiscard]] int Value() const { return _value; }
    /// Writes prefix + value + postfix.
    void Value(int aValue);
    [[nodiscard]] std::string Caption() const;
    void Caption(const std::string& aCaption);

    [[nodiscard]] float LifeTime() const { return _lifeTime; }
    void LifeTime(float aLifeTime) { _lifeTime = aLifeTime; }
    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] bool IsFree() const { return _isFree; }
    [[nodiscard]] glm::vec3 WorldPosition() const { return _worldPosition; }
    void WorldPosition(const glm::vec3& aPosition) { _worldPosition = aPosition; }

    void Show();
    /// Frees the label and fades it out; it turns invisible when the fade ends.
    void Hide();

    static void Describe(Platform::TypeBuilder<FlyingLabel>& aType);

protected:
    void Initialize() override;

private:
    /// The text label on this object (initializes first).
    [[nodiscard]] Platform::Label* TextLabel();

    Platform::Ref<Platform::Label> _label;
    int _value = 0;
    float _lifeTime = 0.0f;
    bool _isVisible = false;
    bool _isFree = true;
    glm::vec3 _worldPosition{0.0f};
    Platform::Tween _tweenAlpha;
    Platform::Tween _tweenScale;
};

/// The labels in use.
using FlyingLabelNode = Korvel::Core::KorNode<FlyingLabel>;

}  // namespace Tovrik
