#pragma once

#include "platform/fx/LocalEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class BreakableBody;
class Routine;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// A breakable object of the game (glass, crystals): prepared by `Init`, broken one frame
/// after `Demolish`, its fragments burst upward and mostly toward negative depth.
class DestructableObstacle final : public Platform::Component {
public:
    /// Range of the fragments' upward launch speed.
    float minYPower = 2.0f;
    float yPower = 8.0f;
    /// The object takes part in the game's breaking; when false `Init` and `Demolish`
    /// do nothing and it never breaks.
    bool isInitByMethod = false;
    /// Held in place until broken (the breakable body is static after `Init`).
    bool isStatic = false;
    /// The breakable body among the children, found at creation.
    Platform::Ref<Platform::BreakableBody> rigid;
    /// Set by `Demolish`; the crystal system counts the crystals that carry it.
    bool isReadyToDemolish = false;

    DestructableObstacle() = default;

    void Init();
    void Demolish();
    /// Launches every fragment of the demolished body.
    void DemolishListener(Platform::BreakableBody& aBody);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Platform::TypeBuilder<DestructableObstacle>& aType);

private:
    Platform::Routine DemolishNextFrame();

    Platform::Ref<Platform::BreakableBody> _subscribedTo;
    Platform::LocalEvent<Platform::BreakableBody&>::Id _subscription = 0;
};
