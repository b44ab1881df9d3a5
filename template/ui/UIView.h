#pragma once

#include <glm/glm.hpp>

#include "core/inject/Members.h"
#include "platform/scene/Ref.h"
#include "template/ui/UIElement.h"

namespace Tovrik {

class ResizeScreenHandler;

/// Base of every screen's view. At creation: the element's initialisation, injection
/// of the `ResizeScreenHandler`, `UpdateVisual` subscribed to its resize event and
/// called once at once (with the design size when there is no handler). Button
/// subscriptions go through `AddHandlers` / `RemoveHandlers`, guarded like the
/// controllers'. Destroying the view unsubscribes it from the handler.
class UIView : public UIElement {
public:
    [[nodiscard]] Tovrik::ResizeScreenHandler* ResizeScreenHandler() const;
    void ResizeScreenHandler(Platform::Ref<Tovrik::ResizeScreenHandler> aHandler);

    /// Re-lays the view out for a screen of `aScreenSize` units at `aScale`.
    virtual void UpdateVisual(glm::vec2 /*aScreenSize*/, float /*aScale*/) {}

    void Awake() override;
    void OnDestroy() override;

    static void InjectedMembers(Korvel::Inject::Members<UIView>& aMembers);
    static void Describe(Platform::TypeBuilder<UIView>& aType);

protected:
    virtual void SubscribeHandlers() {}
    virtual void UnsubscribeHandlers() {}
    void AddHandlers();
    void RemoveHandlers();
    [[nodiscard]] bool HasHandlers() const { return _isHasHandlers; }

private:
    void ResizedHandler(glm::vec2 aScreenSize, float aScale);

    Platform::Ref<Tovrik::ResizeScreenHandler> _resizeScreenHandler;
    bool _isHasHandlers = false;
};

}  // namespace Tovrik
