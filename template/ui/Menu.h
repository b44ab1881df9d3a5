#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "core/systems/KorBaseScenario.h"
#include "template/ui/IController.h"

namespace Tovrik {

/// The scenario "Menu" of the screen controllers. `Create<T>()` makes a controller,
/// lists it, and adds it as a system at priority 0, which runs its `AddedToEngine` (the
/// view is made then); `DestroyController<T>()` removes it again, which runs its
/// `RemovedFromEngine` (the view is destroyed then). The game reaches a controller
/// through the scenario's `Get<T>()`: `KorEngine::Get<Menu>()->Get<LobbyController>()`.
class Menu : public Korvel::Core::KorScenario {
public:
    Menu() : KorScenario("Menu") {}

    /// Constructs T, appends it to the controllers, adds it to the scenario and returns it.
    template <class T>
    T& Create() {
        static_assert(std::is_base_of_v<IController, T> &&
                          std::is_base_of_v<Korvel::Core::ISystem, T>,
                      "a controller is an IController and an ISystem");
        auto controller = std::make_shared<T>();
        T& result = *controller;
        _controllers.push_back(controller);
        Add(std::shared_ptr<Korvel::Core::ISystem>(std::move(controller)), 0);
        return result;
    }

    /// The first controller that is a T, or null.
    template <class T>
    [[nodiscard]] T* GetController() const {
        for (const auto& controller : _controllers) {
            if (auto* typed = dynamic_cast<T*>(controller.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] bool ContainsController() const {
        return GetController<T>() != nullptr;
    }

    /// Removes the first controller that is a T from the scenario and the list; nothing
    /// when there is none.
    template <class T>
    void DestroyController() {
        for (const auto& controller : _controllers) {
            if (auto* typed = dynamic_cast<T*>(controller.get())) {
                const std::shared_ptr<IController> keep = controller;  // alive to the end
                Remove(static_cast<Korvel::Core::ISystem&>(*typed));
                std::erase(_controllers, keep);
                return;
            }
        }
    }

    /// The controllers, in creation order.
    [[nodiscard]] const std::vector<std::shared_ptr<IController>>& Controllers() const {
        return _controllers;
    }

private:
    std::vector<std::shared_ptr<IController>> _controllers;
};

}  // namespace Tovrik
