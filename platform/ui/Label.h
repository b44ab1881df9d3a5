#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Widget.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// A widget that draws text with DejaVu Sans: size in UI units, colour (the widget's),
/// alignment of the lines, and an optional shadow or outline. The text block sits in
/// the widget's rectangle horizontally by its alignment and centred vertically.
class Label : public Widget {
public:
    enum class Effect { None, Shadow, Outline };
    /// `ResizeFreely` makes the widget as large as its text; `Fixed` keeps the size.
    enum class Overflow { ResizeFreely, Fixed };

    Label() = default;
    explicit Label(std::string aText, int aFontSize = 40);

    [[nodiscard]] const std::string& Text() const { return _text; }
    void Text(std::string aText);
    [[nodiscard]] int FontSize() const { return _fontSize; }
    /// Clamped to 1…512.
    void FontSize(int aSize);
    [[nodiscard]] Font::Alignment Alignment() const { return _alignment; }
    void Alignment(Font::Alignment aAlignment);
    [[nodiscard]] Overflow GetOverflow() const { return _overflow; }
    void SetOverflow(Overflow aOverflow);

    Effect effect = Effect::None;
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Offset of the shadow (right and down) or thickness of the outline, in units.
    glm::vec2 effectDistance{2.0f, 2.0f};

    /// The size the text takes.
    [[nodiscard]] glm::vec2 PrintedSize() const;

    /// Fits the size to the text read from a file.
    void Awake() override { FitSize(); }
    void Fill(UiDrawList& aList, const UiDrawState& aState) const override;

    /// The fields scene and template files set (see UiTypes.cpp).
    static void Describe(TypeBuilder<Label>& aType);

private:
    const Font::TextLayout& CurrentLayout() const;
    void FitSize();

    std::string _text;
    int _fontSize = 40;
    Font::Alignment _alignment = Font::Alignment::Center;
    Overflow _overflow = Overflow::ResizeFreely;
    // Laid-out text, rebuilt when the text, size, alignment or glyph atlas changes.
    mutable Font::TextLayout _layout;
    mutable std::uint64_t _layoutRevision = 0;
};

}  // namespace Platform
