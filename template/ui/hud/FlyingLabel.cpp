/*
 * Handles the text and the show and hide animations of one pooled label. Show makes it visible and
 * not free; Hide frees it at once but leaves it visible until the fade completes. In between, the
 * label can be shown again, so Show and Hide share one alpha tween and stop the old one before
 * starting the next.
 */
#include "template/ui/hud/FlyingLabel.h"

#include "platform/resources/EnumNames.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/ui/Label.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

void DescribeEnum(Platform::EnumNames<LabelKind>& aNames) {
    aNames.Type("LabelKind").Value("Default", LabelKind::Default).Value("Coin", LabelKind::Coin);
}

void FlyingLabel::Initialize() {
    if (IsInitialized()) {
        return;
    }
    UIElement::Initialize();
    _label = Object().Get<Platform::Label>();
}

Platform::Label* FlyingLabel::TextLabel() {
    Initialize();
    return _label.Get();
}

void FlyingLabel::Value(int aValue) {
    _value = aValue;
    // With prefix "+", an empty postfix and the value 5, the text becomes "+5".
    Caption(prefix + std::to_string(aValue) + postfix);
}

std::string FlyingLabel::Caption() const {
    // Being const, this cannot initialize the label first, so it returns an empty string until
    // something else has.
    const Platform::Label* label = _label.Get();
    return label != nullptr ? label->Text() : std::string();
}

void FlyingLabel::Caption(const std::string& aCaption) {
    if (Platform::Label* label = TextLabel()) {
        label->Text(aCaption);
    }
}

void FlyingLabel::Show() {
    _isVisible = true;
    _isFree = false;
    _lifeTime = initialLifeTime;
    // A fade from Hide may still be running; left alone, its completion would deactivate the label
    // that is being shown.
    _tweenAlpha.Kill();
    _tweenScale.Kill();
    if (Platform::Label* label = TextLabel()) {
        _tweenAlpha = UILabelExtension::DoAlpha(*label, 0.0f, 1.0f, SHOW_ALPHA_DURATION)
                          .SetEase(Platform::Ease::OutCirc);
        _tweenScale = UILabelExtension::DoScale(*label, glm::vec3(0.0f), glm::vec3(1.0f),
                                                SHOW_SCALE_DURATION)
                          .SetEase(Platform::Ease::OutBack);
    }
}

void FlyingLabel::Hide() {
    _isFree = true;
    _tweenAlpha.Kill();
    Platform::Label* label = TextLabel();
    // With no text to fade there is no completion to wait for, so the label turns invisible right
    // away.
    if (label == nullptr) {
        Active(false);
        _isVisible = false;
        return;
    }
    _tweenAlpha = UILabelExtension::DoAlpha(*label, 0.0f, HIDE_DURATION)
                      .SetEase(Platform::Ease::InCubic)
                      .OnComplete([this] {
                          // Free and invisible is the state in which LabelStep removes the entity
                          // and Find can hand the label out as new.
                          Active(false);
                          _isVisible = false;
                      });
}

void FlyingLabel::Describe(Platform::TypeBuilder<FlyingLabel>& aType) {
    aType.Name("FlyingLabel")
        .Inherit<UIElement>()
        .Field("kind", &FlyingLabel::kind)
        .Field("initialLifeTime", &FlyingLabel::initialLifeTime)
        .Field("flyingSpeed", &FlyingLabel::flyingSpeed)
        .Field("prefix", &FlyingLabel::prefix)
        .Field("postfix", &FlyingLabel::postfix);
}

}  // namespace Tovrik
