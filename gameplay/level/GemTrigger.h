#pragma once

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Tovrik {

/// A gem: whatever enters its trigger (the ball, a fragment, any body) pops a coin label
/// of 1 where it entered, added to the coin counter, and the gem's object goes away.
class GemTrigger final : public Platform::Component {
public:
    static constexpr int VALUE = 1;

    void OnTriggerEnter(Platform::Collider& aOther) override;

    static void Describe(Platform::TypeBuilder<GemTrigger>& aType);
};

}  // namespace Tovrik
