#pragma once

#include <glm/glm.hpp>
#include <map>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {

template <class T>
class TypeBuilder;

class UiRoot;
class Widget;

/// Sends the pointer to the widgets of its root: each frame it takes the pointer events
/// (`UiInput`) and routes hover, press, click and drag, per touch id, to the topmost
/// widget under the pointer that listens (its object carries a `PointerHandler`, or the
/// widget is a `raycastTarget`). Widgets on inactive objects and parts of widgets
/// clipped away by a panel are never hit, and a handler whose object was deactivated
/// since it was pressed hears nothing more.
class UiCamera : public Component {
public:
    /// The touch being routed while a handler runs (`UiInput::MOUSE_ID` for the mouse).
    [[nodiscard]] static int CurrentTouchId();
    /// Where that touch is, in screen pixels (origin bottom-left), while a handler runs.
    [[nodiscard]] static glm::vec2 CurrentTouchPosition();

    /// The topmost listening widget under a screen point, or null.
    [[nodiscard]] Widget* WidgetAt(const glm::vec2& aPixel) const;
    /// Routes the pending pointer events now (the camera does this in its `Update`).
    void ProcessInput();

    void Update() override;

    /// The fields scene and template files set (see UiTypes.cpp).
    static void Describe(TypeBuilder<UiCamera>& aType);

private:
    struct Pointer {
        Ref<SceneObject> hovered;
        Ref<SceneObject> pressed;
        glm::vec2 position{0.0f};
        bool down = false;
    };
    [[nodiscard]] UiRoot* FindRoot() const;
    void Hover(Pointer& aPointer, SceneObject* aTarget);

    std::map<int, Pointer> _pointers;
};

}  // namespace Platform
