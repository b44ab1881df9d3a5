/*
 * Turns queued pointer events into hover, press, drag and click calls on the handlers of the
 * widget that was hit. ProcessInput takes the events, lays out the root, and for each event
 * searches the collected widgets from front to back before passing the target to Send. What a
 * pointer hovers and has pressed is kept per touch id between frames, while the touch being routed
 * and the delivered flag sit in the shared UiState. Send raises that flag when a handler runs, and
 * ProcessInput then collects the tree again before the next hit test.
 */
#include "platform/ui/UiCamera.h"

#include <functional>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiState.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/Widget.h"

namespace Platform {

namespace {

UiState& U() {
    return Current<UiState>::Get();
}

// A disabled handler does not count, so unless its widget is a raycastTarget the pointer falls
// through to whatever lies beneath.
bool Listens(const SceneObject& aObject) {
    for (const auto& component : aObject.Components()) {
        if (dynamic_cast<const PointerHandler*>(component.get()) != nullptr &&
            component->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

/// Calls `aCall` on every live handler of `aObject`. Handlers are gathered first (a
/// handler may add or remove components) and each is checked again before its call.
void Send(SceneObject* aObject, int aTouchId, const std::function<void(PointerHandler&)>& aCall) {
    if (aObject == nullptr || !aObject->ActiveInHierarchy()) {
        return;
    }
    std::vector<Ref<Component>> handlers;
    for (const auto& component : aObject->Components()) {
        if (dynamic_cast<PointerHandler*>(component.get()) != nullptr) {
            handlers.emplace_back(component.get());
        }
    }
    // The id is put back at the end so that a handler which causes another Send still leaves the
    // outer call with its own touch.
    const int outer = U().currentTouchId;
    U().currentTouchId = aTouchId;
    for (const Ref<Component>& handler : handlers) {
        if (handler && handler->IsActiveAndEnabled()) {
            // Set only when a handler is really about to run, so events that nobody hears do not
            // cost a new walk of the tree.
            U().delivered = true;
            aCall(*dynamic_cast<PointerHandler*>(handler.Get()));
        }
    }
    U().currentTouchId = outer;
}

/// The topmost listening widget of `aVisits` (in draw order) under a screen point.
Widget* HitIn(const std::vector<UiTree::Visit>& aVisits, const UiRoot& aRoot,
              const glm::vec2& aPixel) {
    const glm::vec2 point = aRoot.ScreenToRoot(aPixel);
    const std::vector<UiTree::Visit>& visits = aVisits;
    for (auto it = visits.rbegin(); it != visits.rend(); ++it) {
        Widget& widget = *it->widget;
        // A raycastTarget without a handler is still returned as the hit. It hears nothing, but it
        // blocks the widgets below it.
        if (!widget.raycastTarget && !Listens(widget.Object())) {
            continue;
        }
        // Clip rectangles are in root space, so they are tested before the point is moved into the
        // widget's space.
        if (it->state.clip.enabled && !it->state.clip.rect.Contains(point)) {
            continue;
        }
        // Undoing the widget's transform lets a rotated or scaled widget be tested against its
        // plain local rectangle.
        const glm::vec4 local = glm::inverse(it->state.toRoot) * glm::vec4(point, 0.0f, 1.0f);
        if (widget.LocalRect().Contains({local.x, local.y})) {
            return &widget;
        }
    }
    return nullptr;
}

}  // namespace

int UiCamera::CurrentTouchId() {
    return U().currentTouchId;
}

glm::vec2 UiCamera::CurrentTouchPosition() {
    return U().currentTouchPosition;
}

// A root among the camera's parents wins; otherwise the first live root is used, or null if there
// is none.
UiRoot* UiCamera::FindRoot() const {
    if (auto* root = Object().GetInParent<UiRoot>()) {
        return root;
    }
    return UiRoot::All().empty() ? nullptr : UiRoot::All().front();
}

// Collects the tree afresh on each call but does not run Layout itself, unlike ProcessInput.
Widget* UiCamera::WidgetAt(const glm::vec2& aPixel) const {
    const UiRoot* root = FindRoot();
    return root != nullptr ? HitIn(UiTree::Collect(*root), *root, aPixel) : nullptr;
}

void UiCamera::Update() {
    ProcessInput();
}

void UiCamera::Hover(Pointer& aPointer, SceneObject* aTarget) {
    SceneObject* previous = aPointer.hovered.Get();
    if (previous == aTarget) {
        return;
    }
    // Stored before the calls, so a handler that asks for routing again meets the new target. The
    // old object hears the leave before the new one hears the enter, and Send ignores a null on
    // either side.
    aPointer.hovered = aTarget;
    const int id = U().currentTouchId;
    Send(previous, id, [](PointerHandler& aHandler) { aHandler.OnHover(false); });
    Send(aTarget, id, [](PointerHandler& aHandler) { aHandler.OnHover(true); });
}

void UiCamera::ProcessInput() {
    const std::vector<UiInput::PointerEvent> events = UiInput::TakeEvents();
    if (events.empty()) {
        return;
    }
    UiRoot* root = FindRoot();
    if (root != nullptr) {
        root->Layout();  // hit-test the layout of this frame
    }
    std::vector<UiTree::Visit> visits;
    bool walked = false;
    for (const UiInput::PointerEvent& event : events) {
        Pointer& pointer = _pointers[event.touchId];
        // One walk serves every event until a handler runs (it may change the tree).
        if (root != nullptr && (!walked || U().delivered)) {
            visits = UiTree::Collect(*root);
            walked = true;
            // For example, two moves that reach no handler share one walk, while a move after a
            // heard press gets a new one.
            U().delivered = false;
        }
        // Without a root the target is null, but the event still runs through the switch, so a
        // held pointer is released properly.
        Widget* hit = root != nullptr ? HitIn(visits, *root, event.position) : nullptr;
        SceneObject* target = hit != nullptr ? &hit->Object() : nullptr;
        const int id = event.touchId;
        const int outer = U().currentTouchId;
        // Set before the switch because Hover reads the id from here rather than taking it as an
        // argument.
        U().currentTouchId = id;
        U().currentTouchPosition = event.position;
        switch (event.phase) {
            case UiInput::Phase::Down:
                Hover(pointer, target);
                pointer.down = true;
                pointer.pressed = target;
                Send(target, id, [](PointerHandler& aHandler) { aHandler.OnPress(true); });
                break;
            case UiInput::Phase::Move:
                if (pointer.down && event.position != pointer.position) {
                    // The stored position is still that of the previous event: going from (100,
                    // 50) to (104, 47) gives (4, -3). The drag goes to the object that was
                    // pressed, even after the pointer has left it.
                    const glm::vec2 delta = event.position - pointer.position;
                    Send(pointer.pressed.Get(), id,
                         [delta](PointerHandler& aHandler) { aHandler.OnDrag(delta); });
                }
                Hover(pointer, target);
                break;
            case UiInput::Phase::Up:
            case UiInput::Phase::Cancel: {
                // The pointer's press state is cleared before the handlers run, so the pressed
                // object is kept in a local for the release and the click.
                SceneObject* pressed = pointer.pressed.Get();
                pointer.down = false;
                pointer.pressed = nullptr;
                Send(pressed, id, [](PointerHandler& aHandler) { aHandler.OnPress(false); });
                // A cancelled touch (the system took it) releases without clicking.
                if (event.phase == UiInput::Phase::Up && pressed != nullptr && pressed == target) {
                    Send(pressed, id, [](PointerHandler& aHandler) { aHandler.OnClick(); });
                }
                // A lifted finger hovers nothing; the mouse keeps hovering.
                Hover(pointer, id == UiInput::MOUSE_ID ? target : nullptr);
                break;
            }
        }
        U().currentTouchId = outer;
        pointer.position = event.position;
        // Dropping idle entries keeps old touch ids from piling up; a mouse over a widget keeps
        // its entry.
        if (!pointer.down && !pointer.hovered) {
            _pointers.erase(event.touchId);
        }
    }
}

}  // namespace Platform
