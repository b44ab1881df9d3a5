#include "platform/render/AnimationEvents.h"

#include <map>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {
struct Registration {
    std::type_index kind;
    std::function<bool(Component&)> handler;
};
// Registrations describe component kinds, not scene state, so they outlive runtime resets.
std::multimap<std::string, Registration, std::less<>>& Handlers() {
    static std::multimap<std::string, Registration, std::less<>> handlers;
    return handlers;
}
}  // namespace

void AnimationEvents::Add(std::string aName, std::type_index aKind, Handler aHandler) {
    const auto [first, last] = Handlers().equal_range(aName);
    for (auto it = first; it != last; ++it) {
        if (it->second.kind == aKind) {
            return;  // registered already: a second one would call the operation twice
        }
    }
    Handlers().emplace(std::move(aName), Registration{aKind, std::move(aHandler)});
}

bool AnimationEvents::Invoke(SceneObject& aObject, std::string_view aName) {
    const auto [first, last] = Handlers().equal_range(aName);
    // A snapshot: an operation may add components to the object.
    std::vector<Component*> components;
    for (const auto& component : aObject.Components()) {
        components.push_back(component.get());
    }
    bool called = false;
    for (Component* component : components) {
        if (!component->Enabled()) {
            continue;
        }
        for (auto it = first; it != last; ++it) {
            called = it->second.handler(*component) || called;
        }
    }
    if (!called) {
        Diagnostics::Warning("Animation event '" + std::string(aName) + "' on '" + aObject.Name() +
                             "' has no receiver.");
    }
    return called;
}

}  // namespace Platform
