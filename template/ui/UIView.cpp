/*
 * Ties a view's lifetime to the screen-resize event: `Awake` injects the handler, subscribes and
 * lays out once, later resizes go through `ResizedHandler` to the same `UpdateVisual`, and
 * `OnDestroy` ends the subscription.
 */
#include "template/ui/UIView.h"

#include "core/inject/KorInject.h"
#include "platform/resources/TypeBuilder.h"
#include "template/ui/ResizeScreenHandler.h"

namespace Tovrik {

ResizeScreenHandler* UIView::ResizeScreenHandler() const {
    return _resizeScreenHandler.Get();
}

void UIView::ResizeScreenHandler(Platform::Ref<Tovrik::ResizeScreenHandler> aHandler) {
    _resizeScreenHandler = std::move(aHandler);
}

void UIView::Awake() {
    Initialize();
    // Injection has to come before the handler is read below. With no injector the member stays as
    // it was, and an empty one leads to the fallback layout.
    if (Korvel::Inject::KorInject::Injector() != nullptr) {
        Korvel::Inject::KorInject::Inject(static_cast<UIView&>(*this));
    }
    if (Tovrik::ResizeScreenHandler* handler = _resizeScreenHandler.Get()) {
        handler->OnResizeEvent(
            ResizeScreenHandler::ResizeScreenHandlerDelegate::Handler::Bind<&UIView::ResizedHandler>(
                *this));
        UpdateVisual({handler->Width(), handler->Height()}, handler->Scale());
    } else {
        UpdateVisual({828.0f, 1792.0f}, 1.0f);
    }
}

void UIView::OnDestroy() {
    if (Tovrik::ResizeScreenHandler* handler = _resizeScreenHandler.Get()) {
        // The subscription is matched by binding the same method and the same object as in
        // `Awake`.
        handler->EventResized.Unsubscribe(
            ResizeScreenHandler::ResizeScreenHandlerDelegate::Handler::Bind<&UIView::ResizedHandler>(
                *this));
    }
}

void UIView::ResizedHandler(glm::vec2 aScreenSize, float aScale) {
    UpdateVisual(aScreenSize, aScale);
}

void UIView::AddHandlers() {
    if (!_isHasHandlers) {
        // The flag changes before the virtual call, so a nested `AddHandlers` from inside
        // `SubscribeHandlers` does nothing.
        _isHasHandlers = true;
        SubscribeHandlers();
    }
}

void UIView::RemoveHandlers() {
    if (_isHasHandlers) {
        _isHasHandlers = false;
        UnsubscribeHandlers();
    }
}

void UIView::InjectedMembers(Korvel::Inject::Members<UIView>& aMembers) {
    aMembers.Property(&UIView::ResizeScreenHandler);
}

void UIView::Describe(Platform::TypeBuilder<UIView>& aType) {
    aType.Name("UIView").Inherit<UIElement>();
}

}  // namespace Tovrik
