/*
 * Moves one reusable coin from a start point to a scattered waiting place and then on to its
 * target. Spawn() rolls the random values and resets the timers; after that UpdateLogic() has to
 * be called with the elapsed time to step through delay, spawn, wait and fly. A finished coin
 * stays at its last position, still active, until Free() hides it and marks it available for
 * another Spawn().
 */
#include "template/ui/hud/FlyingCoin.h"

#include <cmath>
#include <numbers>

#include "platform/random/Random.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/tween/CurveCodec.h"
#include "platform/scene/Transform.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

namespace {

/// Uniform in [aLower, aUpper].
float RandomIn(float aLower, float aUpper) {
    return aLower + Platform::Random::Value() * (aUpper - aLower);
}

}  // namespace

void FlyingCoin::Spawn(const glm::vec3& aPosition, const glm::vec3& aTarget) {
    Active(true);
    _initialPos = aPosition;
    _targetPlace = aTarget;
    Transform().LocalPosition(aPosition);
    // One random value serves all three axes, so the coin keeps its proportions.
    const float scale = RandomIn(randomScale.x, randomScale.y);
    Transform().LocalScale(glm::vec3(scale));
    _isFree = false;
    // With a delay of 0.2 and a randomness of 0.1 the coin starts after 0.1 to 0.3 s. A result of
    // zero or less is allowed: the coin then leaves the delay at the first update.
    _delay = spawnDelay + RandomIn(-spawnRandomness, spawnRandomness);
    const float angle = RandomIn(0.0f, spawnAngle) * std::numbers::pi_v<float> / 180.0f;
    const float distance = RandomIn(spawnDistance.x, spawnDistance.y);
    // The angle counts from the x axis towards positive y: at distance 100, 0 degrees waits 100 to
    // the right of the start and 90 degrees 100 along y.
    _waitPlace = {_initialPos.x + distance * std::cos(angle),
                  _initialPos.y + distance * std::sin(angle), 0.0f};
    _waitTime = waitTime + RandomIn(-waitTimeRandomness, waitTimeRandomness);
    _currentState = _prevState = State::Delay;
    // The old fade-in has to stop before alpha is zeroed, or it would go on raising the alpha of a
    // coin that should stay invisible during its delay.
    _tweenAlpha.Kill();
    Alpha(0.0f);
    _spawnTime = _flyTime = 0.0f;
}

void FlyingCoin::Place(const glm::vec3& aFrom, const glm::vec3& aTo, float aProgress) {
    // Progress is not clamped, so a curve value above 1 carries the coin past its goal: from (0,
    // 0) to (100, 50), 1.1 gives (110, 55).
    const glm::vec3 at = aFrom + (aTo - aFrom) * aProgress;
    Transform().LocalPosition({at.x, at.y, 0.0f});
}

void FlyingCoin::UpdateLogic(float aDeltaTime) {
    // Each call handles one state, and time left over is not carried into the next. With a wait of
    // 0.01 s left and a step of 0.03 s, the flight still starts from zero on the following call.
    switch (_currentState) {
        case State::Delay:
            _delay -= aDeltaTime;
            if (_delay <= 0.0f) {
                _currentState = State::Spawn;
                if (Platform::Widget* widget = Widget()) {
                    _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, 1.0f, FADE_IN)
                                      .SetEase(Platform::Ease::OutSine);
                }
            }
            break;
        case State::Spawn:
            _spawnTime += aDeltaTime;
            // The duration divides here, so it must be above 0. The last step evaluates the curve
            // slightly past 1, for instance 0.51 / 0.5 = 1.02.
            Place(_initialPos, _waitPlace, spawnCurve.Evaluate(_spawnTime / spawnDuration));
            if (_spawnTime > spawnDuration) {
                _currentState = State::Wait;
            }
            break;
        case State::Wait:
            _waitTime -= aDeltaTime;
            if (_waitTime <= 0.0f) {
                _currentState = State::Fly;
            }
            break;
        case State::Fly:
            _flyTime += aDeltaTime;
            // The flight starts from `_waitPlace` itself, wherever the spawn curve left the coin.
            Place(_waitPlace, _targetPlace, flyCurve.Evaluate(_flyTime / flyingDuration));
            if (_flyTime > flyingDuration) {
                _currentState = State::Finish;
            }
            break;
        case State::Finish:
            break;
    }
}

void FlyingCoin::Free() {
    _tweenAlpha.Kill();
    Active(false);
    _isFree = true;
}

void FlyingCoin::Describe(Platform::TypeBuilder<FlyingCoin>& aType) {
    aType.Name("FlyingCoin")
        .Inherit<UIElement>()
        .Field("randomScale", &FlyingCoin::randomScale)
        .Field("spawnDelay", &FlyingCoin::spawnDelay)
        .Field("spawnRandomness", &FlyingCoin::spawnRandomness)
        .Field("spawnAngle", &FlyingCoin::spawnAngle)
        .Field("spawnDistance", &FlyingCoin::spawnDistance)
        .Field("spawnDuration", &FlyingCoin::spawnDuration)
        .Field("spawnCurve", &FlyingCoin::spawnCurve)
        .Field("waitTime", &FlyingCoin::waitTime)
        .Field("waitTimeRandomness", &FlyingCoin::waitTimeRandomness)
        .Field("flyingDuration", &FlyingCoin::flyingDuration)
        .Field("flyCurve", &FlyingCoin::flyCurve);
}

}  // namespace Tovrik
