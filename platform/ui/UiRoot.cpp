/*
 * Relates screen pixels to the virtual units of a widget tree, and runs the layout and drawing of
 * that tree. The conversions all rest on ActiveHeight and the current screen size, so they follow
 * a resize without stored state. Enabled roots are listed in the shared UiState.
 */
#include "platform/ui/UiRoot.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/UiGlRenderer.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiState.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/Widget.h"

namespace Platform {

namespace {

UiState& U() {
    return Current<UiState>::Get();
}

void LayoutBelow(const SceneObject& aObject, const UiRoot& aRoot) {
    for (const auto& child : aObject.Children()) {
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        if (auto* widget = Widget::LiveOn(*child)) {
            // A widget is placed before its children, because their matrices include its new
            // position. Objects without a live widget are still descended through.
            widget->UpdateAnchors(&aRoot);
        }
        LayoutBelow(*child, aRoot);
    }
}

}  // namespace

int UiRoot::ActiveHeight() const {
    const glm::ivec2 screen = UiInput::ScreenSize();
    if (minimumWidth <= 0 || screen.x <= 0 || screen.y <= 0) {
        return _activeHeight;
    }
    // The height at which minimumWidth units just span the screen: 828 units on a 1000 by 2500
    // screen need 828 × 2500 / 1000 = 2070, which replaces an authored 1792.
    const double fitting = static_cast<double>(minimumWidth) * screen.y / screen.x;
    return std::max(_activeHeight, static_cast<int>(std::ceil(fitting - 1e-6)));
}

void UiRoot::ActiveHeight(int aHeight) {
    _activeHeight = std::max(aHeight, 1);
}

float UiRoot::UnitsPerPixel() const {
    return static_cast<float>(ActiveHeight()) / static_cast<float>(UiInput::ScreenSize().y);
}

glm::vec2 UiRoot::VirtualSize() const {
    const glm::ivec2 screen = UiInput::ScreenSize();
    const int height = ActiveHeight();
    const double width = static_cast<double>(height) / screen.y * screen.x;
    // The tolerance keeps an exact fit (828 on an 828-pixel-wide design screen) from
    // rounding up by one.
    return {static_cast<float>(std::ceil(width - 1e-6)), static_cast<float>(height)};
}

UiRect UiRoot::Rect() const {
    // The width isn't rounded up here, unlike in VirtualSize, so the edges match the screen
    // exactly.
    const glm::vec2 half = glm::vec2(UiInput::ScreenSize()) * UnitsPerPixel() / 2.0f;
    return {-half.x, -half.y, half.x, half.y};
}

glm::vec2 UiRoot::ScreenToRoot(const glm::vec2& aPixel) const {
    return (aPixel - glm::vec2(UiInput::ScreenSize()) / 2.0f) * UnitsPerPixel();
}

glm::vec2 UiRoot::RootToScreen(const glm::vec2& aPoint) const {
    return aPoint / UnitsPerPixel() + glm::vec2(UiInput::ScreenSize()) / 2.0f;
}

void UiRoot::Layout() {
    LayoutBelow(Object(), *this);
}

void UiRoot::BuildDrawList(UiDrawList& aList) {
    // Must come before Collect, which copies each widget's matrix and clip into its visit.
    Layout();
    aList.Clear();
    aList.size = glm::vec2(UiInput::ScreenSize()) * UnitsPerPixel();
    for (const UiTree::Visit& visit : UiTree::Collect(*this)) {
        visit.widget->Fill(aList, visit.state);
    }
}

// The live list itself: enabling or disabling a root changes it during iteration.
const std::vector<UiRoot*>& UiRoot::All() {
    return U().roots;
}

void UiRoot::OnEnable() {
    U().roots.push_back(this);
    UiGlRenderer::Install();  // drawn over the cameras from now on
}

void UiRoot::OnDisable() {
    std::erase(U().roots, this);
}

}  // namespace Platform
