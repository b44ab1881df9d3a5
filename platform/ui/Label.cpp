/*
 * Draws text by caching a layout from the shared font and emitting one quad per glyph, plus copies
 * for a shadow or outline. Setters that affect the layout reset its recorded revision to 0, and
 * CurrentLayout rebuilds it when next asked. With ResizeFreely, FitSize asks at once, because the
 * widget's size follows the text.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/DrawList.h"

namespace Platform {

Label::Label(std::string aText, int aFontSize) : _text(std::move(aText)) {
    FontSize(aFontSize);
    FitSize();
}

void Label::Text(std::string aText) {
    if (aText != _text) {
        _text = std::move(aText);
        _layoutRevision = 0;
        FitSize();
    }
}

void Label::FontSize(int aSize) {
    _fontSize = std::clamp(aSize, 1, 512);
    _layoutRevision = 0;
    FitSize();
}

void Label::Alignment(Font::Alignment aAlignment) {
    _alignment = aAlignment;
    // Alignment moves lines within the block without changing its size, so no refit is needed.
    _layoutRevision = 0;
}

void Label::SetOverflow(Overflow aOverflow) {
    _overflow = aOverflow;
    FitSize();
}

glm::vec2 Label::PrintedSize() const {
    const Font::TextLayout& layout = CurrentLayout();
    return {layout.width, layout.height};
}

const Font::TextLayout& Label::CurrentLayout() const {
    Font& font = Font::Default();
    // Font revisions start at 1, so a recorded 0 forces a rebuild.
    if (_layoutRevision != font.Revision()) {
        _layout = font.Layout(_text, _fontSize, _alignment);
        // Laying out may have added glyphs; the layout stays valid until the atlas is
        // cleared, which is what the revision after the layout records.
        _layoutRevision = font.Revision();
    }
    return _layout;
}

void Label::FitSize() {
    if (_overflow == Overflow::ResizeFreely) {
        const glm::vec2 size = PrintedSize();
        // Rounded up so the text fits within whole units: a width of 61.5 gives 62.
        Width(std::ceil(size.x));
        Height(std::ceil(size.y));
    }
}

void Label::Fill(UiDrawList& aList, const UiDrawState& aState) const {
    const Font::TextLayout& layout = CurrentLayout();
    if (layout.glyphs.empty()) {
        return;
    }
    const UiRect rect = LocalRect();
    const float x = _alignment == Font::Alignment::Left     ? rect.left
                    : _alignment == Font::Alignment::Center ? rect.Center().x - layout.width / 2
                                                            : rect.right - layout.width;
    // Layout rectangles hang down from the block's top-left corner, so the origin is that corner.
    // With the top at 20, a height of 40 and text 30 high, it sits at y = 15.
    const glm::vec2 origin{std::round(x),
                           std::round(rect.top - (rect.Height() - layout.height) / 2)};
    auto draw = [&](const glm::vec2& aOffset, const glm::vec4& aColor) {
        for (const Font::GlyphQuad& glyph : layout.glyphs) {
            const glm::vec2 at = origin + aOffset;
            aList.AddRect(aState, UiTexture::Glyphs,
                          {glyph.rect.left + at.x, glyph.rect.bottom + at.y,
                           glyph.rect.right + at.x, glyph.rect.top + at.y},
                          glyph.uv, aColor);
        }
    };
    glm::vec4 shade = effectColor;
    // Fades the effect along with the text.
    shade.a *= Color().a;
    const glm::vec2 d = effectDistance;
    if (effect == Effect::Shadow) {
        // y points up here while effectDistance counts downwards, hence the minus.
        draw({d.x, -d.y}, shade);
    } else if (effect == Effect::Outline) {
        // Eight shifted copies surround the text, so an outlined label emits nine quads per glyph.
        const glm::vec2 offsets[] = {{-d.x, 0},    {d.x, 0},    {0, -d.y},   {0, d.y},
                                     {-d.x, -d.y}, {d.x, -d.y}, {-d.x, d.y}, {d.x, d.y}};
        for (const glm::vec2& offset : offsets) {
            draw(offset, shade);
        }
    }
    // Goes last because the list is drawn back to front and the text must cover its effect.
    draw({0, 0}, Color());
}

}  // namespace Platform
