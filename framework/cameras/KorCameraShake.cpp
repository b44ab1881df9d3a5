/*
 * Shakes cameras along sine curves and puts them back afterwards. Every Shake overload ends in
 * StartShakes, which starts one ShakeRoutine per live camera. Each frame a routine updates its own
 * ShakeState, and Apply averages all states of that camera and writes the result to the view
 * matrix or the local transform. The last routine on a camera restores it through EndShake, while
 * CancelShake does so at once or, given a time, eases it back in ResetRoutine. Enabled shakers are
 * listed in CamerasState, which the static calls for all shakers go through.
 */
#include "framework/cameras/KorCameraShake.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "core/logger/A.h"
#include "framework/cameras/CamerasState.h"
#include "framework/utils/KorAssetName.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Korvel::Cameras {

namespace {

CamerasState& S() {
    return Platform::Current<CamerasState>::Get();
}

// The quaternion constructor takes w first, so this is the identity.
const glm::quat NO_ROTATION{1.0f, 0.0f, 0.0f, 0.0f};

/// The world-to-camera matrix of a camera moved by `aOffset` and turned by `aRotation` in
/// its own space (GL's camera space: z flipped).
glm::mat4 ShakenMatrix(const Platform::Camera& aCamera, const glm::vec3& aOffset,
                       const glm::quat& aRotation) {
    // Read from right to left: a point in the camera's local space has its z flipped, is turned
    // and is then shifted.
    const glm::mat4 shake = glm::translate(glm::mat4(1.0f), aOffset) * glm::mat4_cast(aRotation) *
                            glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    // Built from the transform and not from the camera's present matrix, so one frame's shake
    // never adds to that of the frame before.
    return shake * aCamera.Transform().WorldToLocalMatrix();
}

}  // namespace

// Lookups ------------------------------------------------------------------------------

KorCameraShake* KorCameraShake::Current() {
    return S().current.Get();
}

// Returns a fresh list, so the calls that walk all shakers are not disturbed when a shaker is
// enabled or disabled on the way. References whose shaker is gone are left out.
std::vector<KorCameraShake*> KorCameraShake::GetComponents() {
    std::vector<KorCameraShake*> shakers;
    for (const auto& shaker : S().shakers) {
        if (shaker) {
            shakers.push_back(shaker.Get());
        }
    }
    return shakers;
}

// The states are copied, so the caller's values don't change as the shake goes on. The result is
// empty for a camera that isn't being shaken.
std::vector<KorCameraShake::ShakeState> KorCameraShake::StatesOf(
    const Platform::Camera& aCamera) const {
    std::vector<ShakeState> states;
    for (const CameraShakes& shakes : _perCamera) {
        if (shakes.camera.Get() == &aCamera) {
            for (const auto& state : shakes.states) {
                states.push_back(*state);
            }
        }
    }
    return states;
}

// Finds the camera's entry or creates it, dropping entries of destroyed cameras before it adds
// one. The reference points into a vector and can dangle after the next addition, which is why
// ShakeRoutine looks it up again after each wait.
KorCameraShake::CameraShakes& KorCameraShake::ShakesOf(Platform::Camera& aCamera) {
    for (CameraShakes& shakes : _perCamera) {
        if (shakes.camera.Get() == &aCamera) {
            return shakes;
        }
    }
    std::erase_if(_perCamera, [](const CameraShakes& aShakes) { return !aShakes.camera; });
    CameraShakes& added = _perCamera.emplace_back();
    added.camera = aCamera;
    return added;
}

// Enabling -----------------------------------------------------------------------------

void KorCameraShake::OnEnable() {
    S().current = this;
    // A camera on the same object wins over the main camera. The one found is stored in the list,
    // so a later enable doesn't search again.
    if (cameras.empty()) {
        if (auto* own = Object().Get<Platform::Camera>()) {
            cameras.emplace_back(own);
        } else if (auto* main = Platform::Camera::Main()) {
            cameras.emplace_back(main);
        }
    }
    if (cameras.empty()) {
        Core::A::Editor::Warning("Can't find the Cameras!");
    }
    // The shaker is listed even without cameras; until it gets some, Shake starts no routines.
    S().shakers.emplace_back(this);
}

void KorCameraShake::OnDisable() {
    // Routines stop with the object: a shake left half-way would hold its cameras.
    CancelShake();
    // Scenes may outlive the framework's state at the end of a run.
    if (CamerasState* state = Platform::Current<CamerasState>::Find()) {
        // References to shakers that no longer exist are swept out along with this one.
        std::erase_if(state->shakers,
                      [this](const auto& aShaker) { return !aShaker || aShaker.Get() == this; });
    }
}

// Shaking ------------------------------------------------------------------------------

KorCameraShake::Settings KorCameraShake::OwnSettings() const {
    // The values are matched by position, so their order must follow Settings. Being a copy, it
    // shields running shakes from later changes to the fields.
    return {shakeType, numShakes, shakeAmount, rotationAmount,
            distance,  speed,     decay,       multiplyByTimeScale};
}

void KorCameraShake::Shake() {
    StartShakes(OwnSettings());
}

// Uses the arguments for this shake only and leaves the shaker's own fields as they were, unlike
// the preset overload.
void KorCameraShake::Shake(ShakeType aShakeType, int aNumShakes, const glm::vec3& aShakeAmount,
                           const glm::vec3& aRotationAmount, float aDistance, float aSpeed,
                           float aDecay, bool aMultiplyByTimeScale) {
    StartShakes({aShakeType, aNumShakes, aShakeAmount, aRotationAmount, aDistance, aSpeed, aDecay,
                 aMultiplyByTimeScale});
}

// The preset is copied into the shaker's own fields, so a later Shake() without arguments repeats
// it.
void KorCameraShake::Shake(const KorCameraShakePreset& aPreset) {
    shakeType = aPreset.shakeType;
    numShakes = aPreset.numShakes;
    shakeAmount = aPreset.shakeAmount;
    rotationAmount = aPreset.rotationAmount;
    distance = aPreset.distance;
    speed = aPreset.speed;
    decay = aPreset.decay;
    multiplyByTimeScale = !aPreset.ignoreTimeScale;
    // Rumble is raised once per shake, not once per camera, and even when there is no camera to
    // move.
    if (aPreset.rumble) {
        EventRumble.Raise(aPreset.motorId, aPreset.motorForce, aPreset.motorDuration);
    }
    Shake();
}

// The first preset with a matching name is used and empty slots are skipped. Without a match
// nothing shakes and a warning is logged.
void KorCameraShake::Shake(std::string_view aPresetName) {
    for (const KorCameraShakePreset* preset : presets) {
        if (preset == nullptr) {
            continue;
        }
        if (Utils::IsAssetNamed(*preset, aPresetName)) {
            Shake(*preset);
            return;
        }
    }
    Core::A::Warning("Can't find `" + std::string(aPresetName) + "` preset!");
}

void KorCameraShake::StartShakes(const Settings& aSettings) {
    // One seed serves all cameras, so they swing in the same directions.
    const glm::vec3 seed = Platform::Random::InsideUnitSphere();
    // The loop walks a copy, so a change to the camera list while routines are being started can't
    // invalidate it.
    for (const auto& camera : std::vector(cameras)) {
        if (camera) {
            StartRoutine(ShakeRoutine(camera, seed, aSettings));
        }
    }
}

// Runs one shake of one camera. The parameters are taken by value because the coroutine lives on
// after the call, when references to the caller's variables would dangle.
Platform::Routine KorCameraShake::ShakeRoutine(Platform::Ref<Platform::Camera> aCamera,
                                               glm::vec3 aSeed, Settings aSettings) {
    using Platform::Time;
    // A shake started during a timed cancel waits for one frame, and the camera may be destroyed
    // in that time, so it is tested afterwards.
    if (_cancelling) {
        co_await Platform::NextFrame();
    }
    if (!aCamera) {
        co_return;
    }
    // Only the seed's comparison with 0.5 matters, not its size: (0.7, 0.2, -0.4) gives the signs
    // (1, -1, -1).
    const glm::vec3 sign(aSeed.x > 0.5f ? 1.0f : -1.0f, aSeed.y > 0.5f ? 1.0f : -1.0f,
                         aSeed.z > 0.5f ? 1.0f : -1.0f);
    // The flag belongs to the whole shaker: while it is set, further routines raise EventPreShake
    // but not another EventStartShaking.
    if (!_shaking) {
        _shaking = true;
        EventStartShaking.Raise(*this);
    }
    // EndShake counts this down to learn which routine is the last one on the camera.
    ++ShakesOf(*aCamera).running;
    EventPreShake.Raise(*this);

    int remaining = aSettings.numShakes;
    float shakeDistance = aSettings.distance;
    float rotationStrength = 1.0f;
    double startTime = Time::TimeSinceStart();
    // Read once, so a change of time scale during the shake does not alter its strength.
    const float scale = aSettings.multiplyByTimeScale ? Time::TimeScale() : 1.0f;
    // The state is shared with the camera's entry: what the routine writes here is what Apply
    // averages, and EndShake finds it by pointer.
    auto state = std::make_shared<ShakeState>();
    state->_shakeType = aSettings.shakeType;
    state->_startPosition = aCamera->Transform().Position();
    state->_startRotation = aCamera->Transform().Rotation();
    ShakesOf(*aCamera).states.push_back(state);

    // These compare squared lengths, so an amount shorter than about 0.003 counts as none.
    const bool rotates = glm::dot(aSettings.rotationAmount, aSettings.rotationAmount) > 0.00001f;
    const bool moves = glm::dot(aSettings.shakeAmount, aSettings.shakeAmount) > 0.00001f;
    // The position test reads the `distance` setting, not the decaying shake distance.
    const bool tooSmallToMove =
        moves && aSettings.distance > 0.00001f && aSettings.distance <= MIN_SHAKE_VALUE;
    for (;;) {
        if (!aCamera) {
            co_return;
        }
        // The test comes before anything is applied, so a shake with numShakes of 0 ends without
        // moving the camera.
        if (remaining <= 0 || (rotates && rotationStrength <= MIN_ROTATION_VALUE) ||
            tooSmallToMove) {
            break;
        }
        // t is an angle in radians, so speed is an angular speed. At speed 10 one oscillation
        // takes about 0.63 of the clock's units.
        const float t = static_cast<float>(Time::TimeSinceStart() - startTime) * aSettings.speed;
        const glm::vec3& amount = aSettings.shakeAmount;
        // Sine on x and z against cosine on y puts the axes a quarter turn apart, so the camera
        // circles instead of swinging along a line. At t = 0 only y is displaced, by its full
        // amount.
        state->_shakePosition =
            glm::vec3(sign.x * std::sin(t) * amount.x, sign.y * std::cos(t) * amount.y,
                      sign.z * std::sin(t) * amount.z) *
            shakeDistance * scale;
        const glm::vec3& turn = aSettings.rotationAmount;
        state->_shakeRotation = Platform::EulerToQuat(glm::vec3(sign.x * std::cos(t) * turn.x,
                                                                sign.y * std::sin(t) * turn.y,
                                                                sign.z * std::cos(t) * turn.z) *
                                                      rotationStrength * scale);
        // Apply blends every state on this camera, but this routine's type decides where the
        // result is written.
        Apply(ShakesOf(*aCamera), aSettings.shakeType);
        // One oscillation is complete: the angle restarts from zero and the strength drops for the
        // next one. With distance 0.1 and decay 0.2 the oscillations use 0.1, 0.08, 0.064 and so
        // on.
        if (t > glm::two_pi<float>()) {
            startTime = Time::TimeSinceStart();
            const float keep = 1.0f - std::clamp(aSettings.decay, 0.0f, 1.0f);
            shakeDistance *= keep;
            rotationStrength *= keep;
            --remaining;
        }
        co_await Platform::NextFrame();
    }
    EndShake(ShakesOf(*aCamera), state);
}

// Adds the quaternions up and normalizes the sum. Since q and -q are the same rotation, each is
// first flipped to the side of the running sum; otherwise equal rotations could cancel out.
glm::quat KorCameraShake::AverageRotation(const std::vector<glm::quat>& aRotations) {
    if (aRotations.empty()) {
        return NO_ROTATION;
    }
    glm::quat sum(0.0f, 0.0f, 0.0f, 0.0f);
    for (const glm::quat& rotation : aRotations) {
        // The first rotation meets a zero sum, so it is subtracted. That only flips its sign, and
        // the later ones are aligned to it.
        if (glm::dot(rotation, sum) > 0.0f) {
            sum += rotation;
        } else {
            sum = sum - rotation;
        }
    }
    // If the sum nearly vanishes it has no usable direction, and the first rotation stands in for
    // the average.
    const float length = glm::length(sum);
    return length > 0.0001f ? sum / length : aRotations.front();
}

void KorCameraShake::Apply(CameraShakes& aShakes, ShakeType aType) {
    Platform::Camera& camera = *aShakes.camera;
    glm::vec3 position(0.0f);
    std::vector<glm::quat> rotations;
    rotations.reserve(aShakes.states.size());
    for (const auto& state : aShakes.states) {
        position += state->_shakePosition;
        rotations.push_back(state->_shakeRotation);
    }
    // Overlapping shakes are averaged, not added: x positions of 0.2 and 0.4 give an offset of
    // -0.3. The lower bound of 1 avoids dividing by zero when there are no states.
    const glm::vec3 offset =
        -position / static_cast<float>(std::max<std::size_t>(1, aShakes.states.size()));
    const glm::quat rotation = glm::normalize(AverageRotation(rotations));
    // Kept so that a timed cancel can start easing from the pose applied last.
    aShakes.offset = offset;
    aShakes.rotation = rotation;
    EventShakeOffset.Raise(offset, rotation);
    // This replaces the local pose and does not add to it, so such a camera should rest at zero
    // under a parent that places it.
    if (aType == ShakeType::LocalPosition) {
        camera.Transform().LocalPosition(offset);
        camera.Transform().LocalRotation(rotation);
    } else {
        camera.WorldToCameraMatrix(ShakenMatrix(camera, offset, rotation));
    }
}

void KorCameraShake::EndShake(CameraShakes& aShakes, const std::shared_ptr<ShakeState>& aState) {
    --aShakes.running;
    EventPostShake.Raise(*this);
    // Other shakes still run on this camera, so only this state leaves the average and the camera
    // is not restored yet.
    if (aShakes.running > 0) {
        std::erase(aShakes.states, aState);
        return;
    }
    _shaking = false;
    if (Platform::Camera* camera = aShakes.camera.Get()) {
        const bool movedLocal = std::any_of(
            aShakes.states.begin(), aShakes.states.end(),
            [](const auto& aEach) { return aEach->_shakeType == ShakeType::LocalPosition; });
        // The matrix override is dropped in any case, but the local pose is zeroed only after a
        // LocalPosition shake, so a camera shaken by matrix keeps its own placement.
        PutBack(*camera, true, movedLocal);
    }
    aShakes.states.clear();
    // Raised last, so handlers find the camera restored and its states cleared.
    EventEndShaking.Raise(*this);
}

// Local position and rotation return to zero and identity, not to a saved pose.
void KorCameraShake::PutBack(Platform::Camera& aCamera, bool aUsedMatrix, bool aMovedLocal) {
    if (aUsedMatrix) {
        aCamera.ResetWorldToCameraMatrix();
    }
    if (aMovedLocal) {
        aCamera.Transform().LocalPosition(glm::vec3(0.0f));
        aCamera.Transform().LocalRotation(NO_ROTATION);
    }
}

// Cancelling ---------------------------------------------------------------------------

void KorCameraShake::CancelShake() {
    // Does nothing when no shake runs, or while a timed cancel is already bringing the cameras
    // back.
    if (!_shaking || _cancelling) {
        return;
    }
    _shaking = false;
    // Stopped routines never reach EndShake, so the loop below does its restoring and clearing.
    // EventPostShake and EventEndShaking are not raised for a cancelled shake.
    StopAllRoutines();
    for (CameraShakes& shakes : _perCamera) {
        if (Platform::Camera* camera = shakes.camera.Get()) {
            const bool movedLocal = std::any_of(
                shakes.states.begin(), shakes.states.end(),
                [](const auto& aEach) { return aEach->_shakeType == ShakeType::LocalPosition; });
            PutBack(*camera, true, movedLocal);
        }
        shakes.running = 0;
        shakes.states.clear();
    }
}

void KorCameraShake::CancelShake(float aTime) {
    if (!_shaking || _cancelling) {
        return;
    }
    // This must come before ResetRoutine is started, or it would stop that routine as well.
    StopAllRoutines();
    _cancelCaches.clear();
    for (CameraShakes& shakes : _perCamera) {
        Platform::Camera* camera = shakes.camera.Get();
        if (camera == nullptr) {
            continue;
        }
        // Records where each camera stands now and which kinds of shake moved it, because the
        // states that tell are cleared below.
        CancelCache& cache = _cancelCaches.emplace_back();
        cache.camera = *camera;
        cache.matrixOffset = shakes.offset;
        cache.matrixRotation = shakes.rotation;
        cache.localPosition = camera->Transform().LocalPosition();
        cache.localRotation = camera->Transform().LocalRotation();
        for (const auto& state : shakes.states) {
            (state->_shakeType == ShakeType::CameraMatrix ? cache.usedMatrix : cache.movedLocal) =
                true;
        }
        shakes.running = 0;
        shakes.states.clear();
    }
    // _shaking stays set until ResetRoutine ends; together with this flag it makes further cancels
    // return early.
    _cancelling = true;
    StartRoutine(ResetRoutine(aTime));
}

// Eases each camera from its cached pose to rest. With aTime 0.5 and 0.1 elapsed, f is 0.2 and 80%
// of the offset remains. A time of zero or less skips the loop, so there is no division by zero
// and the cameras are restored at once.
Platform::Routine KorCameraShake::ResetRoutine(float aTime) {
    float elapsed = 0.0f;
    while (elapsed < aTime) {
        const float f = elapsed / aTime;
        for (const CancelCache& cache : _cancelCaches) {
            Platform::Camera* camera = cache.camera.Get();
            if (camera == nullptr) {
                continue;
            }
            if (cache.usedMatrix) {
                // Rebuilt from the transform each frame, so the camera can keep moving while the
                // shake fades.
                camera->WorldToCameraMatrix(
                    ShakenMatrix(*camera, glm::mix(cache.matrixOffset, glm::vec3(0.0f), f),
                                 glm::slerp(cache.matrixRotation, NO_ROTATION, f)));
            }
            if (cache.movedLocal) {
                camera->Transform().LocalPosition(
                    glm::mix(cache.localPosition, glm::vec3(0.0f), f));
                camera->Transform().LocalRotation(glm::slerp(cache.localRotation, NO_ROTATION, f));
            }
        }
        co_await Platform::NextFrame();
        elapsed += Platform::Time::DeltaTime();
    }
    // The loop stops before f reaches 1, so this last step brings the cameras exactly to rest.
    for (const CancelCache& cache : _cancelCaches) {
        if (Platform::Camera* camera = cache.camera.Get()) {
            PutBack(*camera, cache.usedMatrix, cache.movedLocal);
        }
    }
    _cancelCaches.clear();
    _shaking = false;
    _cancelling = false;
}

// Every shaker -------------------------------------------------------------------------

void KorCameraShake::ShakeAll() {
    for (KorCameraShake* shaker : GetComponents()) {
        shaker->Shake();
    }
}

void KorCameraShake::ShakeAll(ShakeDelegate aCallback) {
    for (KorCameraShake* shaker : GetComponents()) {
        // Subscribed before the shake starts, so its end can't be missed. Each shaker raises its
        // own event, so the callback isn't a single signal for the whole group.
        shaker->EventEndShaking.Subscribe(aCallback);
        shaker->Shake();
    }
}

// Each shaker draws its own seed in StartShakes, so different shakers may swing in different
// directions despite equal settings.
void KorCameraShake::ShakeAll(ShakeType aShakeType, int aNumShakes, const glm::vec3& aShakeAmount,
                              const glm::vec3& aRotationAmount, float aDistance, float aSpeed,
                              float aDecay, bool aMultiplyByTimeScale) {
    for (KorCameraShake* shaker : GetComponents()) {
        shaker->Shake(aShakeType, aNumShakes, aShakeAmount, aRotationAmount, aDistance, aSpeed,
                      aDecay, aMultiplyByTimeScale);
    }
}

void KorCameraShake::ShakeAll(ShakeType aShakeType, int aNumShakes, const glm::vec3& aShakeAmount,
                              const glm::vec3& aRotationAmount, float aDistance, float aSpeed,
                              float aDecay, bool aMultiplyByTimeScale, ShakeDelegate aCallback) {
    for (KorCameraShake* shaker : GetComponents()) {
        // As in the overload without settings, the callback has to be in place before the shake
        // begins.
        shaker->EventEndShaking.Subscribe(aCallback);
        shaker->Shake(aShakeType, aNumShakes, aShakeAmount, aRotationAmount, aDistance, aSpeed,
                      aDecay, aMultiplyByTimeScale);
    }
}

void KorCameraShake::CancelAllShakes() {
    for (KorCameraShake* shaker : GetComponents()) {
        shaker->CancelShake();
    }
}

// Each shaker eases back by its own routine; those that are idle or already cancelling ignore the
// call.
void KorCameraShake::CancelAllShakes(float aTime) {
    for (KorCameraShake* shaker : GetComponents()) {
        shaker->CancelShake(aTime);
    }
}

}  // namespace Korvel::Cameras
