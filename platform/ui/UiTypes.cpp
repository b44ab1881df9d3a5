/*
 * Describes the toolkit's components to the resource system, so that scene and template files can
 * name them and set their fields. Each Describe binds file names to members, DescribeEnum does the
 * same for enum values, and RegisterUiTypes adds the components to a registry. The codecs at the
 * top check numbers that have a limited range as they are read. The strings are the files'
 * vocabulary: members can be renamed freely, but changing a string breaks files that use it.
 */
#include "platform/ui/UiTypes.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/FieldCodec.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"

namespace Platform {

namespace {

/// A float that must lie in [aLow, aHigh]; anything else is refused with the range.
template <int LOW, int HIGH>
struct BoundedFloatCodec {
    static constexpr FieldKind KIND = FieldKind::Float;
    static std::string TypeName() {
        // A HIGH of 0 stands for no upper limit, so the text reads "number from 0 to 1" for
        // AlphaCodec and "number from 0 up" for SizeCodec. The bounds are integers, which
        // to_string prints without decimals.
        return "number from " + std::to_string(LOW) +
               (HIGH > 0 ? " to " + std::to_string(HIGH) : " up");
    }
    static void Read(const Json& aValue, float& aOut, ReadContext& aContext) {
        const float value = CodecDetail::ReadNumber(aValue, aContext);
        // Both ends are allowed: AlphaCodec takes 0 and 1 but refuses 1.5. The upper test is
        // skipped when HIGH is 0.
        if (value < LOW || (HIGH > 0 && value > HIGH)) {
            aContext.Fail("expected a " + TypeName() + ", found " + DescribeJson(aValue));
        }
        aOut = value;
    }
    static Json Write(const float& aValue) { return aValue; }
};
using AlphaCodec = BoundedFloatCodec<0, 1>;
using SizeCodec = BoundedFloatCodec<0, 0>;  // 0 and up

// Leaves the parsing to the plain int codec and adds only the range, so 1 and 512 pass while 0 and
// 513 are refused. The limits appear both in the type name and in the test, and must be changed
// together.
struct FontSizeCodec {
    static constexpr FieldKind KIND = FieldKind::Int;
    static std::string TypeName() { return "font size from 1 to 512"; }
    static void Read(const Json& aValue, int& aOut, ReadContext& aContext) {
        int value = 0;
        FieldCodec<int>::Read(aValue, value, aContext);
        if (value < 1 || value > 512) {
            aContext.Fail("expected a " + TypeName() + ", found " + DescribeJson(aValue));
        }
        aOut = value;
    }
    static Json Write(const int& aValue) { return aValue; }
};

}  // namespace

void DescribeEnum(EnumNames<Sprite::Type>& aNames) {
    aNames.Type("SpriteType")
        .Value("Simple", Sprite::Type::Simple)
        .Value("Sliced", Sprite::Type::Sliced);
}

void DescribeEnum(EnumNames<Font::Alignment>& aNames) {
    aNames.Type("TextAlignment")
        .Value("Left", Font::Alignment::Left)
        .Value("Center", Font::Alignment::Center)
        .Value("Right", Font::Alignment::Right);
}

void DescribeEnum(EnumNames<Label::Effect>& aNames) {
    aNames.Type("LabelEffect")
        .Value("None", Label::Effect::None)
        .Value("Shadow", Label::Effect::Shadow)
        .Value("Outline", Label::Effect::Outline);
}

void DescribeEnum(EnumNames<Label::Overflow>& aNames) {
    aNames.Type("LabelOverflow")
        .Value("ResizeFreely", Label::Overflow::ResizeFreely)
        .Value("Fixed", Label::Overflow::Fixed);
}

void DescribeEnum(EnumNames<ScaleTween::Style>& aNames) {
    aNames.Type("TweenStyle")
        .Value("Once", ScaleTween::Style::Once)
        .Value("Loop", ScaleTween::Style::Loop)
        .Value("PingPong", ScaleTween::Style::PingPong);
}

void DescribeEnum(EnumNames<Ease>& aNames) {
    aNames.Type("Ease");
    // Relies on the Ease values running without gaps from 0 to InOutBounce as the last one. An
    // ease added after it is not registered until this bound moves. The names come from EaseName,
    // so they aren't repeated here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        aNames.Value(std::string(EaseName(ease)), ease);
    }
}

// Describes one edge's anchor as a nested value; Widget uses it four times, once for each side.
void Widget::AnchorPoint::Describe(TypeBuilder<AnchorPoint>& aType) {
    aType.Name("Anchor")
        .Field("target", &AnchorPoint::target)
        .Field("relative", &AnchorPoint::relative)
        .Field("absolute", &AnchorPoint::absolute);
}

// Alpha and size are bound straight to the members, past the setters that clamp them. Their codecs
// guard the same ranges instead, but by refusing a bad value: Alpha(1.5f) stores 1, while 1.5 in a
// file is an error.
void Widget::Describe(TypeBuilder<Widget>& aType) {
    aType.Name("Widget")
        .Field<AlphaCodec>("alpha", &Widget::_alpha)
        .Field<SizeCodec>("width", &Widget::_width)
        .Field<SizeCodec>("height", &Widget::_height)
        .Colour("color", &Widget::_color)
        .Field("depth", &Widget::_depth)
        .Field("pivot", &Widget::_pivot)
        .Field("raycastTarget", &Widget::raycastTarget)
        .Field("leftAnchor", &Widget::leftAnchor)
        .Field("bottomAnchor", &Widget::bottomAnchor)
        .Field("rightAnchor", &Widget::rightAnchor)
        .Field("topAnchor", &Widget::topAnchor);
}

// Inherit brings in the fields described for Widget, so only the sprite's own are listed. Label
// and Panel do the same.
void Sprite::Describe(TypeBuilder<Sprite>& aType) {
    aType.Name("Sprite")
        .Inherit<Widget>()
        .Field("spriteName", &Sprite::_spriteName)
        .Field("type", &Sprite::type);
}

void Label::Describe(TypeBuilder<Label>& aType) {
    aType.Name("Label")
        .Inherit<Widget>()
        .Field("text", &Label::_text)
        .Field<FontSizeCodec>("fontSize", &Label::_fontSize)
        .Field("alignment", &Label::_alignment)
        .Field("overflow", &Label::_overflow)
        .Field("effect", &Label::effect)
        .Colour("effectColor", &Label::effectColor)
        .Field("effectDistance", &Label::effectDistance);
}

void Panel::Describe(TypeBuilder<Panel>& aType) {
    aType.Name("Panel").Inherit<Widget>().Field("clipping", &Panel::clipping);
}

void UiRoot::Describe(TypeBuilder<UiRoot>& aType) {
    aType.Name("UiRoot")
        .Field("activeHeight", &UiRoot::_activeHeight)
        .Field("minimumWidth", &UiRoot::minimumWidth);
}

// Has no fields to set, but still needs a type name for files to refer to.
void UiCamera::Describe(TypeBuilder<UiCamera>& aType) {
    aType.Name("UiCamera");
}

// Lists no widget fields, since it doesn't inherit Widget's description; size, depth and anchors
// belong to a widget component.
void Button::Describe(TypeBuilder<Button>& aType) {
    aType.Name("Button")
        .Field("tweenTarget", &Button::_tweenTarget)
        .Field("hoverScale", &Button::hoverScale)
        .Field("pressedScale", &Button::pressedScale)
        .Field("duration", &Button::duration)
        .Field("isEnabled", &Button::isEnabled);
}

void ScaleTween::Describe(TypeBuilder<ScaleTween>& aType) {
    aType.Name("ScaleTween")
        .Field("from", &ScaleTween::from)
        .Field("to", &ScaleTween::to)
        .Field("duration", &ScaleTween::duration)
        .Field("ease", &ScaleTween::ease)
        .Field("style", &ScaleTween::style)
        .Field("ignoreTimeScale", &ScaleTween::ignoreTimeScale);
}

// A new component needs its line here as well as a Describe above.
void RegisterUiTypes(ComponentRegistry& aRegistry) {
    aRegistry.AddComponent<UiRoot>()
        .AddComponent<UiCamera>()
        .AddComponent<Widget>()
        .AddComponent<Sprite>()
        .AddComponent<Label>()
        .AddComponent<Panel>()
        .AddComponent<Button>()
        .AddComponent<ScaleTween>();
}

}  // namespace Platform
