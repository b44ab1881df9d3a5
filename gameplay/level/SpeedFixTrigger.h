#pragma once

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// Slows the ball that enters it down to `maxSpeed`; 0 stops it.
class SpeedFixTrigger final : public Platform::Component {
public:
    float maxSpeed = 0.0f;

    void OnTriggerEnter(Platform::Collider& aOther) override;

    static void Describe(Platform::TypeBuilder<SpeedFixTrigger>& aType);
};

/// Speed data authored on curve objects; grouped by `CurveNode`, read by no system.
class CurveSpeedFixer final : public Platform::Component {
public:
    float maxSpeed = 0.0f;
    bool isZFixed = false;

    static void Describe(Platform::TypeBuilder<CurveSpeedFixer>& aType);
};
