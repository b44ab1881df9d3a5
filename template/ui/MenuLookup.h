#pragma once

#include "core/engine/KorEngine.h"
#include "template/ui/Menu.h"

namespace Tovrik {

/// The controller of type T in the engine's `Menu`, as screens and level pieces reach
/// each other; null without a menu (gameplay alone) or without such a controller.
template <class T>
[[nodiscard]] T* MenuController() {
    Menu* menu = Korvel::Core::KorEngine::Get<Menu>();
    return menu != nullptr ? menu->Get<T>() : nullptr;
}

}  // namespace Tovrik
