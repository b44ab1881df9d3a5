#pragma once

#include <glm/glm.hpp>

#include "core/engine/KorNode.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIElement.h"

namespace Tovrik {

/// One pooled coin of the flying-coins overlay (its object also carries an entity).
/// `Spawn` places it at a point; then, frame by frame through `UpdateLogic`:
///   Delay (`spawnDelay` ± `spawnRandomness`, fading in when it ends)
///   → Spawn (bursts to a random point `spawnDistance` away within `spawnAngle`, along
///     `spawnCurve` over `spawnDuration`)
///   → Wait (`waitTime` ± `waitTimeRandomness`)
///   → Fly (to the target along `flyCurve` over `flyingDuration`) → Finish.
/// Curves are taken unclamped, so one that overshoots 1 overshoots the target. Times in
/// seconds, distances in widget units.
class FlyingCoin : public UIElement {
public:
    enum class State { Delay = 0, Spawn = 1, Wait = 2, Fly = 3, Finish = 4 };

    static constexpr float FADE_IN = 0.25f;

    glm::vec2 randomScale{0.5f, 1.0f};
    float spawnDelay = 0.15f;
    float spawnRandomness = 0.1f;
    float spawnAngle = 360.0f;
    glm::vec2 spawnDistance{5.0f, 20.0f};
    float spawnDuration = 1.0f;
    Platform::AnimationCurve spawnCurve;
    float waitTime = 0.25f;
    float waitTimeRandomness = 0.2f;
    float flyingDuration = 5.0f;
    Platform::AnimationCurve flyCurve;

    [[nodiscard]] bool IsFree() const { return _isFree; }
    [[nodiscard]] State CurrentState() const { return _currentState; }
    [[nodiscard]] State PrevState() const { return _prevState; }
    void PrevState(State aState) { _prevState = aState; }

    /// Activates the coin at `aPosition` (overlay space) bound for `aTarget`.
    void Spawn(const glm::vec3& aPosition, const glm::vec3& aTarget);
    void UpdateLogic(float aDeltaTime);
    /// Deactivates the coin and returns it to the pool.
    void Free();

    static void Describe(Platform::TypeBuilder<FlyingCoin>& aType);

private:
    void Place(const glm::vec3& aFrom, const glm::vec3& aTo, float aProgress);

    float _delay = 0.0f;
    glm::vec3 _initialPos{0.0f};
    glm::vec3 _targetPlace{0.0f};
    glm::vec3 _waitPlace{0.0f};
    float _waitTime = 0.0f;
    float _spawnTime = 0.0f;
    float _flyTime = 0.0f;
    bool _isFree = true;
    State _currentState = State::Delay;
    State _prevState = State::Delay;
    Platform::Tween _tweenAlpha;
};

/// The coins in flight.
using FlyingCoinNode = Korvel::Core::KorNode<FlyingCoin>;

}  // namespace Tovrik
