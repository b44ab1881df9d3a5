#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace Platform {

template <class T>
class TypeBuilder;

class UiDrawList;

/// The top of a widget tree. Its space is the UI's virtual space: the origin at the
/// centre of the screen, y up, the screen's height always `ActiveHeight()` units, the
/// width following the screen's aspect. With a `minimumWidth`, a screen narrower than
/// that width at the authored height gets a taller active height instead, so a layout
/// made for the design width is never cut at the sides.
class UiRoot : public Component {
public:
    static constexpr int DESIGN_HEIGHT = 1792;
    static constexpr int DESIGN_WIDTH = 828;

    /// The authored height, or the taller one `minimumWidth` asks for on this screen.
    [[nodiscard]] int ActiveHeight() const;
    /// Values below 1 are taken as 1.
    void ActiveHeight(int aHeight);
    /// Units that always fit across the screen; 0 (the default) lets the width follow.
    int minimumWidth = 0;

    /// Virtual units per screen pixel.
    [[nodiscard]] float UnitsPerPixel() const;
    /// The screen's size in virtual units: (ceil(H / screen height × screen width), H).
    [[nodiscard]] glm::vec2 VirtualSize() const;
    /// The screen's rectangle in the root's space, centred on the origin.
    [[nodiscard]] UiRect Rect() const;
    /// A screen point (pixels, origin bottom-left) in the root's space.
    [[nodiscard]] glm::vec2 ScreenToRoot(const glm::vec2& aPixel) const;
    [[nodiscard]] glm::vec2 RootToScreen(const glm::vec2& aPoint) const;

    /// Runs every active widget's anchors, parents before children.
    void Layout();
    /// Lays out, then fills `aList` with the active widgets, back to front.
    void BuildDrawList(UiDrawList& aList);

    /// Roots that are active and enabled, in the order they became so.
    [[nodiscard]] static const std::vector<UiRoot*>& All();

    /// Lays out after every per-frame update, so anchors follow moved targets and the
    /// screen before the frame is drawn.
    void LateUpdate() override { Layout(); }
    void OnEnable() override;
    void OnDisable() override;

    /// The fields scene and template files set (see UiTypes.cpp).
    static void Describe(TypeBuilder<UiRoot>& aType);

private:
    int _activeHeight = DESIGN_HEIGHT;
};

}  // namespace Platform
