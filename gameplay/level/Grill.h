#pragma once

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// The grill: the ball (tagged "Player", with its `BallGrilling`) that enters it is
/// grilled and the level fails.
class Grill final : public Platform::Component {
public:
    void OnTriggerEnter(Platform::Collider& aOther) override;

    static void Describe(Platform::TypeBuilder<Grill>& aType);
};
