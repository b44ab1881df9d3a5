#pragma once

#include <glm/glm.hpp>
#include <string>

#include "core/engine/KorEngine.h"
#include "core/inject/KorInjectContainer.h"
#include "platform/ui/UiRoot.h"
#include "support/GameTest.h"
#include "support/Recorder.h"
#include "template/game/Game.h"
#include "template/ui/Menu.h"
#include "template/ui/ResizeScreenHandler.h"

namespace Tovrik {
class UIButtonTrigger;
}

namespace ScreenTest {

/// Fresh layers (platform, core, framework, game) with what screens stand on, as the
/// bootstrap leaves it:
/// a widget root with its camera on a design-sized screen (828 × 1792 pixels), the
/// bootstrap object with the `ResizeScreenHandler` and the bootstrapper `Tovrik::Game`
/// (switched off: it found the root, and starts nothing), an injector that knows the
/// three, the `Menu` in the engine, the
/// screen components registered, and the logger recorded without markup. Templates are
/// read from `aAssets` (the game's by default).
class ScreenFixture : public TestSupport::GameTest {
protected:
    explicit ScreenFixture(const char* aAssets = nullptr);

    /// The screen as the input layer reports it, from now on.
    static void SetScreen(int aWidth, int aHeight);
    /// Presses the pointer on the button's centre (one frame), then releases it there
    /// (another frame), as a finger would.
    void Press(const Tovrik::UIButtonTrigger& aButton);
    void Release(const Tovrik::UIButtonTrigger& aButton);
    void Tap(const Tovrik::UIButtonTrigger& aButton);

    Platform::UiRoot& root;
    Tovrik::ResizeScreenHandler& resize;
    Tovrik::Game& game;
    Tovrik::Menu& menu;
    TestSupport::Recorder log;

private:
    [[nodiscard]] glm::vec2 ScreenPointOf(const Tovrik::UIButtonTrigger& aButton) const;
};

}  // namespace ScreenTest
