#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "core/engine/Event.h"
#include "framework/cameras/KorCameraShakePreset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Camera;
class Routine;
template <class T>
class TypeBuilder;
}  // namespace Platform

namespace Korvel::Cameras {

/// Shakes cameras. A shake runs one routine per camera: each frame it moves the camera
/// by a damped oscillation (sine and cosine of (now − start) × `speed` per axis, signs
/// drawn once per shake), losing `decay` of its strength with each full oscillation,
/// until `numShakes` oscillations are done or the strength has died out. Shakes on one
/// camera add up: the camera takes the mean of their offsets and the average of their
/// rotations. When the last shake of a camera ends the camera is put back.
///
/// Events: `EventStartShaking` when the shaker starts shaking, `EventPreShake` and
/// `EventPostShake` at the start and end of each camera's shake, `EventEndShaking` when
/// the last one ends, `EventShakeOffset` each frame with the camera's offset and rotation,
/// `EventRumble` when a preset asks for a motor rumble.
class KorCameraShake final : public Platform::Component {
public:
    using ShakeDelegate = Delegate<void(KorCameraShake&)>;
    using ShakeRumbleDelegate = Delegate<void(int, float, float)>;
    using ShakeOffsetDelegate = Delegate<void(const glm::vec3&, const glm::quat&)>;

    static constexpr float MIN_SHAKE_VALUE = 0.001f;
    static constexpr float MIN_ROTATION_VALUE = 0.001f;

    /// One shake's contribution to its camera.
    struct ShakeState {
        ShakeType _shakeType = ShakeType::CameraMatrix;
        glm::vec3 _startPosition{0.0f};
        glm::quat _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 _shakePosition{0.0f};
        glm::quat _shakeRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    std::vector<Platform::Ref<Platform::Camera>> cameras;
    std::vector<KorCameraShakePreset*> presets;
    ShakeType shakeType = ShakeType::CameraMatrix;
    int numShakes = 2;
    glm::vec3 shakeAmount{1.0f};
    glm::vec3 rotationAmount{1.0f};
    float distance = 0.1f;
    float speed = 50.0f;
    float decay = 0.2f;
    bool multiplyByTimeScale = true;

    Event<KorCameraShake&> EventStartShaking;
    Event<KorCameraShake&> EventEndShaking;
    Event<KorCameraShake&> EventPreShake;
    Event<KorCameraShake&> EventPostShake;
    Event<int, float, float> EventRumble;
    Event<const glm::vec3&, const glm::quat&> EventShakeOffset;

    [[nodiscard]] bool IsShaking() const { return _shaking; }
    [[nodiscard]] bool IsCancelling() const { return _cancelling; }
    /// The shake states running on `aCamera` (empty when none).
    [[nodiscard]] std::vector<ShakeState> StatesOf(const Platform::Camera& aCamera) const;

    /// The shaker enabled last; null when it is gone.
    [[nodiscard]] static KorCameraShake* Current();
    /// The enabled shakers, in the order they were enabled.
    [[nodiscard]] static std::vector<KorCameraShake*> GetComponents();

    void Shake();
    void Shake(ShakeType aShakeType, int aNumShakes, const glm::vec3& aShakeAmount,
               const glm::vec3& aRotationAmount, float aDistance, float aSpeed, float aDecay,
               bool aMultiplyByTimeScale);
    /// Takes the preset's settings as the shaker's own and shakes.
    void Shake(const KorCameraShakePreset& aPreset);
    /// The preset of that asset name among `presets`; a missing one is a warning.
    void Shake(std::string_view aPresetName);
    /// Stops at once and puts every camera back.
    void CancelShake();
    /// Stops and eases every camera back over `aTime` seconds.
    void CancelShake(float aTime);

    static void ShakeAll();
    static void ShakeAll(ShakeDelegate aCallback);
    static void ShakeAll(ShakeType aShakeType, int aNumShakes, const glm::vec3& aShakeAmount,
                         const glm::vec3& aRotationAmount, float aDistance, float aSpeed,
                         float aDecay, bool aMultiplyByTimeScale);
    static void ShakeAll(ShakeType aShakeType, int aNumShakes, const glm::vec3& aShakeAmount,
                         const glm::vec3& aRotationAmount, float aDistance, float aSpeed,
                         float aDecay, bool aMultiplyByTimeScale, ShakeDelegate aCallback);
    static void CancelAllShakes();
    static void CancelAllShakes(float aTime);

    /// The average of rotations as the shaker takes it: a running sum that adds each
    /// rotation facing the same way as the sum so far and subtracts the others,
    /// normalised; the first rotation when the sum nearly vanishes.
    [[nodiscard]] static glm::quat AverageRotation(const std::vector<glm::quat>& aRotations);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Platform::TypeBuilder<KorCameraShake>& aType);

private:
    struct Settings {
        ShakeType shakeType;
        int numShakes;
        glm::vec3 shakeAmount;
        glm::vec3 rotationAmount;
        float distance;
        float speed;
        float decay;
        bool multiplyByTimeScale;
    };
    /// What the shaker keeps per camera.
    struct CameraShakes {
        Platform::Ref<Platform::Camera> camera;
        std::vector<std::shared_ptr<ShakeState>> states;
        int running = 0;
        glm::vec3 offset{0.0f};  // last applied
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    /// What a cancel over time eases back from, per camera.
    struct CancelCache {
        Platform::Ref<Platform::Camera> camera;
        glm::vec3 matrixOffset{0.0f};
        glm::quat matrixRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool usedMatrix = false;
        bool movedLocal = false;
    };

    [[nodiscard]] Settings OwnSettings() const;
    CameraShakes& ShakesOf(Platform::Camera& aCamera);
    void StartShakes(const Settings& aSettings);
    Platform::Routine ShakeRoutine(Platform::Ref<Platform::Camera> aCamera, glm::vec3 aSeed,
                                   Settings aSettings);
    void Apply(CameraShakes& aShakes, ShakeType aType);
    void EndShake(CameraShakes& aShakes, const std::shared_ptr<ShakeState>& aState);
    Platform::Routine ResetRoutine(float aTime);
    static void PutBack(Platform::Camera& aCamera, bool aUsedMatrix, bool aMovedLocal);

    bool _shaking = false;
    bool _cancelling = false;
    std::vector<CameraShakes> _perCamera;
    std::vector<CancelCache> _cancelCaches;
};

}  // namespace Korvel::Cameras
