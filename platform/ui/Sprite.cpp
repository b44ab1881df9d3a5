/*
 * Turns a sprite name into textured rectangles on the UI draw list. The name is looked up in the
 * default atlas when it is set, which warns about an unknown one, and again when the widget is
 * filled, which then draws nothing. Filling adds one stretched rectangle or up to nine, cut along
 * the sprite's borders.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <set>

#include "platform/base/Diagnostics.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiState.h"

namespace Platform {

namespace {

// insert().second is true only for a name not yet in the set, so one UiState gets one warning per
// name. An empty name stays silent.
void ReportUnknown(const std::string& aName) {
    std::set<std::string>& reported = Current<UiState>::Get().unknownSprites;
    if (!aName.empty() && reported.insert(aName).second) {
        Diagnostics::Warning("Unknown sprite \"" + aName + "\" in the UI atlas.");
    }
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void Sprite::SpriteName(std::string_view aName) {
    _spriteName = aName;
    _looked = false;
    if (Info() == nullptr) {
        ReportUnknown(_spriteName);
    }
}

const SpriteInfo* Sprite::Info() const {
    return SpriteAtlas::Default().Find(_spriteName);
}

// The size is in UI units: 256 pixels at 4 per unit give 64. An unknown name leaves the widget's
// size as it was.
void Sprite::MakePixelPerfect() {
    if (const SpriteInfo* info = Info()) {
        Width(static_cast<float>(info->size.x));
        Height(static_cast<float>(info->size.y));
    }
}

void Sprite::Fill(UiDrawList& aList, const UiDrawState& aState) const {
    const SpriteInfo* info = Info();
    if (info == nullptr) {
        return;
    }
    const UiRect rect = LocalRect();
    if (type == Type::Simple || info->border == glm::vec4(0.0f)) {
        aList.AddRect(aState, UiTexture::Sprites, rect, info->uv, Color());
        return;
    }
    // Nine slices. Borders shrink together when the widget is smaller than they are.
    glm::vec4 border = info->border;
    // Two 44-unit borders on a widget 44 units wide give fitX 0.5: each takes 22 and the middle
    // column is empty. The 1e-6 avoids dividing by zero.
    const float fitX = std::min(1.0f, rect.Width() / std::max(border.x + border.z, 1e-6f));
    const float fitY = std::min(1.0f, rect.Height() / std::max(border.y + border.w, 1e-6f));
    const float xs[] = {rect.left, rect.left + border.x * fitX, rect.right - border.z * fitX,
                        rect.right};
    const float ys[] = {rect.bottom, rect.bottom + border.y * fitY, rect.top - border.w * fitY,
                        rect.top};
    const UiRect& uv = info->uv;
    // The texture is cut at the full borders, so shrunk corners are squeezed, not cropped.
    const float us[] = {uv.left, Lerp(uv.left, uv.right, border.x / info->size.x),
                        Lerp(uv.left, uv.right, 1.0f - border.z / info->size.x), uv.right};
    const float vs[] = {uv.bottom, Lerp(uv.bottom, uv.top, border.y / info->size.y),
                        Lerp(uv.bottom, uv.top, 1.0f - border.w / info->size.y), uv.top};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) {
                continue;
            }
            aList.AddRect(aState, UiTexture::Sprites,
                          {xs[column], ys[row], xs[column + 1], ys[row + 1]},
                          {us[column], vs[row], us[column + 1], vs[row + 1]}, Color());
        }
    }
}

}  // namespace Platform
