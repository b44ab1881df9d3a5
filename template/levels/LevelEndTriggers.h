#pragma once

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Tovrik {

/// Ends the level as completed when anything enters its trigger: the touch stick is put
/// away (disabled, hidden, reset), the in-game screen drops its restart button and crystal
/// bar, the health bars hide; 0.25 s later the leaderboard shows the player climbing 3 to
/// 10 places, and its Next brings the debriefing.
class LevelCompleteTrigger : public Platform::Component {
public:
    static constexpr float LEADERBOARD_DELAY = 0.25f;
    static constexpr int PLACES_FROM = 3;
    static constexpr int PLACES_TO = 10;

    void OnTriggerEnter(Platform::Collider& aOther) override;

    static void Describe(Platform::TypeBuilder<LevelCompleteTrigger>& aType);
};

/// Costs the joystick character (`PlayerMovement`) 25 health per contact; other contacts
/// are ignored. At 0 or less the level fails: the notice "Oops!", the touch stick put
/// away, the in-game screen's restart button and crystal bar and the health bars hidden;
/// 1.25 s later the leaderboard shows the player dropping 3 to 10 places, and its Next
/// brings the game-over screen. Every further contact fails it again.
class GameOverTrigger : public Platform::Component {
public:
    static constexpr float DAMAGE = 25.0f;
    static constexpr float LEADERBOARD_DELAY = 1.25f;
    static constexpr int PLACES_FROM = -10;
    static constexpr int PLACES_TO = -3;
    static constexpr const char* NOTICE = "Oops!";

    void OnTriggerEnter(Platform::Collider& aOther) override;

    static void Describe(Platform::TypeBuilder<GameOverTrigger>& aType);
};

}  // namespace Tovrik
