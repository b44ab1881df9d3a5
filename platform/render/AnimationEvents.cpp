#include "platform/render/AnimationEvents.h"

#include <map>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/render/RenderState.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {
std::multimap<std::string, AnimationEvents::Handler, std::less<>>& Handlers() {
    return Current<RenderState>::Get().animationEvents;
}
}  // namespace

void AnimationEvents::Add(std::string aName, Handler aHandler) {
    Handlers().emplace(std::move(aName), std::move(aHandler));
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
            called = it->second(*component) || called;
        }
    }
    if (!called) {
        Diagnostics::Warning("Animation event '" + std::string(aName) + "' on '" + aObject.Name() +
                             "' has no receiver.");
    }
    return called;
}

}  // namespace Platform
