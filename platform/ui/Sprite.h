#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Widget.h"

namespace Platform {

template <class T>
class TypeBuilder;

struct SpriteInfo;

/// A widget that draws a sprite of the generated atlas by name, tinted by its colour.
/// `Simple` stretches the whole sprite over the rectangle; `Sliced` keeps the sprite's
/// borders at their size and stretches only the middle (panels, pills).
class Sprite : public Widget {
public:
    enum class Type { Simple, Sliced };

    Sprite() = default;
    explicit Sprite(std::string aSpriteName, Type aType = Type::Simple)
        : type(aType), _spriteName(std::move(aSpriteName)) {}

    [[nodiscard]] const std::string& SpriteName() const { return _spriteName; }
    /// An unknown name draws nothing (and is reported once per name).
    void SpriteName(std::string_view aName);
    /// The atlas entry, or null for an unknown name.
    [[nodiscard]] const SpriteInfo* Info() const;
    /// Sets the widget's size to the sprite's own pixel size.
    void MakePixelPerfect();

    Type type = Type::Simple;

    void Fill(UiDrawList& aList, const UiDrawState& aState) const override;

    /// The fields scene and template files set (see UiTypes.cpp).
    static void Describe(TypeBuilder<Sprite>& aType);

private:
    std::string _spriteName;
    // The atlas never changes, so the entry found for the name stays valid.
    mutable const SpriteInfo* _info = nullptr;
    mutable bool _looked = false;
};

}  // namespace Platform
