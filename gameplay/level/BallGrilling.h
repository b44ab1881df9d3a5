#pragma once

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// The ball's part in the grill hazard. The grilling itself comes with the hazards; the
/// component stands on the ball already because the ball's node needs it.
class BallGrilling final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<BallGrilling>& aType);
};
