#pragma once

#include <string>

#include "app/Runtime.h"

namespace Platform {
class UiRoot;
class Widget;
}  // namespace Platform

namespace Tovrik {
class Menu;
class ResizeScreenHandler;
}  // namespace Tovrik

namespace App {

/// What the screens stand on, as the bootstrap leaves it, on a runtime of its own: a
/// scene "Screens" with a widget root (keeping the design width) and its camera on a
/// screen of the given size, the bootstrap object with the `ResizeScreenHandler` and the
/// bootstrapper `Tovrik::Game` (switched off: it starts nothing), an injector that knows
/// the three, and the `Menu` in the engine. For tools that show views without the game (the
/// gallery, benchmarks); one lives at a time, as runtimes do.
class ScreenStage {
public:
    ScreenStage(int aScreenWidth, int aScreenHeight);
    ScreenStage(const ScreenStage&) = delete;
    ScreenStage& operator=(const ScreenStage&) = delete;

    [[nodiscard]] Platform::UiRoot& Root() const { return *_root; }
    [[nodiscard]] Tovrik::Menu& Menu() const { return *_menu; }

    /// The view template `UI/<aView>/<aView>` made under the root, anchored to it as
    /// controllers anchor their views, and shown; null when it cannot be made.
    [[nodiscard]] Platform::Widget* ShowView(const std::string& aView) const;

private:
    Runtime _runtime;
    Platform::UiRoot* _root = nullptr;
    Tovrik::ResizeScreenHandler* _resize = nullptr;
    Tovrik::Menu* _menu = nullptr;
};

}  // namespace App
