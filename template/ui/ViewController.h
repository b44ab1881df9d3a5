#pragma once

#include "core/inject/KorInject.h"
#include "core/inject/Members.h"
#include "core/systems/ISystem.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRoot.h"
#include "template/game/Game.h"
#include "template/ui/IController.h"
#include "template/ui/ObjectFactory.h"

namespace Tovrik {

/// Where a controller's view comes from and how it is placed at creation.
struct ViewPlacement {
    /// The view's template, "UI/LobbyView/LobbyView".
    const char* path;
    /// Anchored 10 units outside the widget root on every side; else only parented.
    bool anchored = true;
    /// Deactivated until the first `Show()`.
    bool hidden = true;
};

/// The life cycle every screen controller shares, written once. `TSelf` is the
/// controller (it is injected as itself, so its own injected members are filled) and
/// names its view's template in `static constexpr ViewPlacement VIEW`. The injected
/// member is the bootstrapper `Game`, whose widget root the view goes under; a controller
/// that injects the root itself instead lists `UiRoot` in its own `InjectedMembers`.
///  1. `AddedToEngine`: inject; make the view from its template under the widget root;
///     anchor it (−10, 10, 10, −10) and deactivate it as placed; then `ViewCreated()`.
///  2. `Show()` / `Hide()` (the controller's): `AddHandlers()` / `RemoveHandlers()`,
///     guarded so a handler is never subscribed or removed twice.
///  3. `RemovedFromEngine`: `ViewRemoving()`, handlers removed, the view's object
///     destroyed and `_view` cleared.
/// A view that cannot be made is reported by `ObjectFactory`; the controller then has
/// no view.
template <class TSelf, class TView>
class ViewController : public IController, public Korvel::Core::ISystem {
public:
    [[nodiscard]] TView* View() const { return _view.Get(); }
    [[nodiscard]] bool HasHandlers() const { return _isHasHandlers; }

    /// The bootstrapper (injected).
    [[nodiscard]] Tovrik::Game* Game() const { return _game.Get(); }
    void Game(Platform::Ref<Tovrik::Game> aGame) { _game = std::move(aGame); }
    /// The widget root the view is made under: the one injected itself, else the game's.
    [[nodiscard]] Platform::UiRoot* UiRoot() const {
        if (Platform::UiRoot* root = _uiRoot.Get()) {
            return root;
        }
        const Tovrik::Game* game = _game.Get();
        return game != nullptr ? game->UiRoot() : nullptr;
    }
    void UiRoot(Platform::Ref<Platform::UiRoot> aRoot) { _uiRoot = std::move(aRoot); }

    void AddedToEngine() override {
        Korvel::Inject::KorInject::Inject(static_cast<TSelf&>(*this));
        Platform::UiRoot* root = UiRoot();
        Platform::Transform* parent = root != nullptr ? &root->Transform() : nullptr;
        _view = ObjectFactory::Create<TView>(TSelf::VIEW.path, parent);
        if (TView* view = _view.Get()) {
            if (TSelf::VIEW.anchored && parent != nullptr) {
                view->SetAnchor(*parent, -10, 10, 10, -10);
            }
            if (TSelf::VIEW.hidden) {
                view->Active(false);
            }
        }
        ViewCreated();
    }

    void RemovedFromEngine() override {
        ViewRemoving();
        RemoveHandlers();
        if (TView* view = _view.Get()) {
            Platform::World::Destroy(view->Object());
        }
        _view = nullptr;
    }

    static void InjectedMembers(Korvel::Inject::Members<ViewController>& aMembers) {
        aMembers.Property(&ViewController::Game);
    }

protected:
    /// Screen-specific wiring once the view exists (subscriptions to other controllers).
    virtual void ViewCreated() {}
    /// Undoes `ViewCreated`, before the view goes.
    virtual void ViewRemoving() {}
    /// Subscribe and unsubscribe the controller's handlers to its view's events.
    virtual void SubscribeHandlers() {}
    virtual void UnsubscribeHandlers() {}

    void AddHandlers() {
        if (!_isHasHandlers) {
            _isHasHandlers = true;
            SubscribeHandlers();
        }
    }
    void RemoveHandlers() {
        if (_isHasHandlers) {
            _isHasHandlers = false;
            UnsubscribeHandlers();
        }
    }

    Platform::Ref<TView> _view;
    bool _isHasHandlers = false;

private:
    Platform::Ref<Tovrik::Game> _game;
    Platform::Ref<Platform::UiRoot> _uiRoot;
};

}  // namespace Tovrik
