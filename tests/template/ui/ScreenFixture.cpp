/*
 * Builds the small world that the screen tests share and turns button positions into touches. The
 * constructor sets up the root, the resize handler, the game and the menu, then the screen size,
 * the injector and the log sink, all before a test creates its first screen. Touches go through
 * the input layer, and each is followed by a frame so that the interface can react to it.
 */
#include "ScreenFixture.h"

#include "core/inject/KorInject.h"
#include "core/logger/A.h"
#include "platform/input/Input.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "template/ui/UIButtonTrigger.h"

namespace ScreenTest {

namespace {

Platform::UiRoot& MakeRoot(TestSupport::TestWorld& aWorld) {
    Platform::SceneObject& object = aWorld.Create("UIRoot");
    object.AddComponent<Platform::UiCamera>();
    return object.AddComponent<Platform::UiRoot>();
}

/// The bootstrapper, awake (it has found the scene's objects) but never started.
Tovrik::Game& MakeGame(Tovrik::ResizeScreenHandler& aResize) {
    auto& game = aResize.Object().AddComponent<Tovrik::Game>();
    game.Enabled(false);
    return game;
}

}  // namespace

// The root is made before the resize handler, which looks for it as soon as it is added and logs
// an assertion if there is none. A null aAssets leaves the assets root as it is.
ScreenFixture::ScreenFixture(const char* aAssets)
    : root(MakeRoot(world)),
      resize(world.Create("Game").AddComponent<Tovrik::ResizeScreenHandler>()),
      game(MakeGame(resize)),
      menu(Korvel::Core::KorEngine::Add<Tovrik::Menu>(0)) {
    if (aAssets != nullptr) {
        Platform::Resources::SetAssetsRoot(aAssets);
    }
    SetScreen(828, 1792);
    // Each fixture installs a container of its own, so registrations from an earlier test don't
    // carry over.
    auto container = std::make_shared<Korvel::Inject::KorInjectContainer>();
    container->RegisterSingleton<Platform::UiRoot>(&root);
    container->RegisterSingleton<Tovrik::ResizeScreenHandler>(&resize);
    container->RegisterSingleton<Tovrik::Game>(&game);
    Korvel::Inject::KorInject::SetInjector(container);
    Korvel::Core::A::stripHtmlTags = true;
    // The sink captures this fixture, so it may be called only while the fixture lives. The text
    // is copied because it arrives as a view.
    Korvel::Core::A::SetSink([this](Korvel::Core::A::LogKind, std::string_view aText,
                                    Korvel::Core::A::Context) { log.Add(std::string(aText)); });
}

// Feeds the size and begins an input frame at once, without stepping the world; the resize handler
// announces the change only in the next world step.
void ScreenFixture::SetScreen(int aWidth, int aHeight) {
    Platform::Input::Feed(Platform::DeviceEvent::Screen(aWidth, aHeight));
    Platform::Input::BeginFrame();
}

// Takes the centre of the button's rectangle in root units and converts it to screen pixels. The
// button's own object must carry a widget.
glm::vec2 ScreenFixture::ScreenPointOf(const Tovrik::UIButtonTrigger& aButton) const {
    const Platform::Widget* widget = aButton.Object().Get<Platform::Widget>();
    const Platform::UiRect rect = widget->RectInRoot();
    return root.RootToScreen(
        {(rect.left + rect.right) / 2.0f, (rect.bottom + rect.top) / 2.0f});
}

void ScreenFixture::Press(const Tovrik::UIButtonTrigger& aButton) {
    using Type = Platform::DeviceEvent::Type;
    Platform::Input::Feed(Platform::DeviceEvent::Pointer(Type::PointerDown, ScreenPointOf(aButton)));
    world.Step();
}

// The position is worked out anew, so a button that moved since the press is released where it is
// now.
void ScreenFixture::Release(const Tovrik::UIButtonTrigger& aButton) {
    using Type = Platform::DeviceEvent::Type;
    Platform::Input::Feed(Platform::DeviceEvent::Pointer(Type::PointerUp, ScreenPointOf(aButton)));
    world.Step();
}

void ScreenFixture::Tap(const Tovrik::UIButtonTrigger& aButton) {
    Press(aButton);
    Release(aButton);
}

}  // namespace ScreenTest
