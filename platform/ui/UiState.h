#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Current.h"
#include "platform/ui/UiInput.h"

namespace Platform {

class SceneObject;
class UiRoot;
class Widget;

/// The widget toolkit's state for one runtime: the live roots and widgets, the pointer
/// queue and the pointer delivery in progress. The sprite atlas and the font never change
/// and the UI's GL objects belong to the graphics device, so they are not part of it.
struct UiState : Current<UiState> {
    // UiRoot and Widget
    std::vector<UiRoot*> roots;
    std::unordered_map<const SceneObject*, Widget*> widgets;  // the first live one per object
    // UiInput
    std::vector<UiInput::PointerEvent> posted;
    std::uint64_t lastFrameRead = 0;
    glm::vec2 lastPointer{0.0f};
    bool pointerKnown = false;  // the first frame only notes where the pointer is
    // UiCamera
    int currentTouchId = UiInput::MOUSE_ID;
    glm::vec2 currentTouchPosition{0.0f};
    bool delivered = false;  // a handler ran: the tree may have changed since it was walked
    // Sprite: unknown sprite names already reported
    std::set<std::string> unknownSprites;
};

}  // namespace Platform
