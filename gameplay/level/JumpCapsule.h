#pragma once

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// A jump capsule of the level; near one the ball's depth is locked. Its jump comes
/// with the boosters.
class JumpCapsule final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<JumpCapsule>& aType);
};
