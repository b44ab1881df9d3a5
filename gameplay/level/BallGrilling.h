#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class GameData;
namespace Korvel::Inject {
template <class T>
class Members;
}
namespace Platform {
class Collider;
class FluidEmitter;
class FluidEmitterSphereShape;
class Rigidbody;
class Routine;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// The ball's part in the grill hazard. `StartGrill` (once): fluid streams out under the
/// ball, the ball sinks, loses its collider and leaves the engine (the systems let go of
/// it, the running skill stops), the in-game screen hides and the failure is reported;
/// then it flattens (1.5 s) and shrinks away (2 s + 0.5 s), and the same level is reloaded
/// behind the transition cover, after which the lobby shows again.
///
/// The fluid comes from the scene object named "Emitter" and is drawn by the main
/// camera's fluid renderer; without either, those steps are skipped. The level is
/// reloaded through the level manager of the loaded scenes, found when the reload is
/// due (the gameplay-only bootstrapper registers none to inject).
class BallGrilling final : public Platform::Component {
public:
    /// Injected before the first frame: the report names the saved level number.
    Platform::Ref<::GameData> GameData;

    /// Set once the grill has caught the ball.
    bool isGrilling = false;

    /// Only the first call acts.
    void StartGrill();

    void Awake() override;
    void Start() override;

    static void InjectedMembers(Korvel::Inject::Members<BallGrilling>& aMembers);
    static void Describe(Platform::TypeBuilder<BallGrilling>& aType);

    static constexpr float EMITTER_DROP = 0.25f;
    static constexpr float SINK_DEPTH = 1.0f;
    static constexpr float SINK_TIME = 5.0f;
    static constexpr float FLATTEN_TIME = 1.5f;
    static constexpr float SHRINK_TIME = 2.0f;
    static constexpr float SHRUNK_WAIT = 2.5f;

private:
    Platform::Routine GrillRoutine();

    Platform::Ref<Platform::Transform> _emitterTransfom;
    Platform::Ref<Platform::FluidEmitter> _emitter;
    Platform::Ref<Platform::FluidEmitterSphereShape> _emitterShape;
    Platform::Ref<Platform::Collider> _collider;
    Platform::Ref<Platform::Rigidbody> _rigidbody;
};
