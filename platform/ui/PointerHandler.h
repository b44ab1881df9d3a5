#pragma once

#include <glm/glm.hpp>

namespace Platform {

/// What a component implements to receive the pointer from the UI camera. The camera
/// calls every enabled handler on the topmost widget's object under the pointer;
/// `UiCamera::CurrentTouchId()` names the touch during the call.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// The pointer came over (true) or left (false) the widget.
    virtual void OnHover(bool /*aIsOver*/) {}
    /// Pressed on the widget (true); released (false), wherever the pointer is then.
    virtual void OnPress(bool /*aIsDown*/) {}
    /// Released over the widget it was pressed on.
    virtual void OnClick() {}
    /// The pressed pointer moved by `aDelta` screen pixels.
    virtual void OnDrag(const glm::vec2& /*aDelta*/) {}
};

}  // namespace Platform
