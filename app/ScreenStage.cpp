/*
 * Builds a small scene in which views can be shown without running the game. The constructor goes
 * in order: screen size, widget root, bootstrap object, injector, menu; each step uses what the
 * earlier ones made. `ShowView` then hangs views under that root. `_runtime` is a member, so it
 * exists before the constructor's body runs, and the other members are plain pointers that the
 * stage does not delete.
 */
#include "app/ScreenStage.h"

#include <memory>

#include "core/engine/KorEngine.h"
#include "core/inject/KorInject.h"
#include "core/inject/KorInjectContainer.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "template/game/Game.h"
#include "template/ui/Menu.h"
#include "template/ui/ObjectFactory.h"
#include "template/ui/ResizeScreenHandler.h"

namespace App {

ScreenStage::ScreenStage(int aScreenWidth, int aScreenHeight) {
    Platform::SceneManager::CreateScene("Screens");
    // Fed and taken in by `BeginFrame` before the root and camera are created, so they start on a
    // screen of the given size.
    Platform::Input::Feed(Platform::DeviceEvent::Screen(aScreenWidth, aScreenHeight));
    Platform::Input::BeginFrame();
    Platform::SceneObject& rootObject = Platform::World::Create("UIRoot");
    rootObject.AddComponent<Platform::UiCamera>();
    _root = &rootObject.AddComponent<Platform::UiRoot>();
    _root->minimumWidth = Platform::UiRoot::DESIGN_WIDTH;
    _resize = &Platform::World::Create("Game").AddComponent<Tovrik::ResizeScreenHandler>();
    // The bootstrapper that controllers inject, awake (it found the root) but never started.
    auto& game = _resize->Object().AddComponent<Tovrik::Game>();
    game.Enabled(false);
    auto container = std::make_shared<Korvel::Inject::KorInjectContainer>();
    container->RegisterSingleton<Platform::UiRoot>(_root);
    container->RegisterSingleton<Tovrik::ResizeScreenHandler>(_resize);
    container->RegisterSingleton<Tovrik::Game>(&game);
    // In place before the menu is added, so whatever is injected from then on finds the three
    // objects registered above.
    Korvel::Inject::KorInject::SetInjector(container);
    _menu = &Korvel::Core::KorEngine::Add<Tovrik::Menu>(0);
}

Platform::Widget* ScreenStage::ShowView(const std::string& aView) const {
    // The name serves as both folder and file: `Lobby` gives `UI/Lobby/Lobby`.
    auto* view = Tovrik::ObjectFactory::Create<Platform::Widget>("UI/" + aView + "/" + aView,
                                                                 &_root->Transform());
    if (view != nullptr) {
        view->SetAnchor(_root->Transform(), -10, -10, 10, 10);
        view->Object().SetActive(true);
    }
    return view;
}

}  // namespace App
