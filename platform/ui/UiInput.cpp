#include "platform/ui/UiInput.h"

#include <utility>

namespace Platform {

namespace {

constexpr glm::ivec2 DESIGN_SCREEN{828, 1792};

glm::ivec2 g_screen = DESIGN_SCREEN;
std::vector<UiInput::PointerEvent> g_events;

}  // namespace

glm::ivec2 UiInput::ScreenSize() {
    return g_screen;
}

void UiInput::SetScreenSize(int aWidth, int aHeight) {
    if (aWidth >= 1 && aHeight >= 1) {
        g_screen = {aWidth, aHeight};
    }
}

void UiInput::PointerDown(int aTouchId, const glm::vec2& aPosition) {
    g_events.push_back({aTouchId, Phase::Down, aPosition});
}

void UiInput::PointerMove(int aTouchId, const glm::vec2& aPosition) {
    g_events.push_back({aTouchId, Phase::Move, aPosition});
}

void UiInput::PointerUp(int aTouchId, const glm::vec2& aPosition) {
    g_events.push_back({aTouchId, Phase::Up, aPosition});
}

std::vector<UiInput::PointerEvent> UiInput::TakeEvents() {
    return std::exchange(g_events, {});
}

void UiInput::Reset() {
    g_screen = DESIGN_SCREEN;
    g_events.clear();
}

}  // namespace Platform
