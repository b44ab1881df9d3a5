#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "core/engine/KorNodeList.h"
#include "core/systems/ISystem.h"
#include "platform/scene/Ref.h"

class EnemyNode;
class GameData;
class GameSettings;
class MainBallNode;
namespace Korvel::Inject {
template <class T>
class Members;
}

/// Has an enemy swing ("Hammer") when the ball will soon reach its attack point: the
/// ball is within `MAX_HEIGHT_DIFFERENCE` of the enemy's height, the enemy's cooldown
/// has passed on game time, the ball heads for the point within `MAX_ANGLE` degrees, and
/// at its present speed it gets there in under `MAX_ARRIVAL_TIME`. A ball at rest is
/// never attacked. Knocked-out enemies are still visited.
class EnemyAttackSystem final : public Korvel::Core::ISystem, public Korvel::Core::IExecuteSystem {
public:
    static constexpr float MAX_HEIGHT_DIFFERENCE = 2.0f;
    static constexpr float MAX_ANGLE = 30.0f;
    static constexpr float MAX_ARRIVAL_TIME = 1.1f;

    /// Injected; not read.
    Platform::Ref<::GameSettings> GameSettings;
    Platform::Ref<::GameData> GameData;

    /// Whether a ball at `aBall` moving at `aVelocity` heads for `aAttackPoint` closely and
    /// soon enough to be swung at (the height and cooldown rules aside).
    [[nodiscard]] static bool IsHeadingFor(const glm::vec3& aBall, const glm::vec3& aVelocity,
                                           const glm::vec3& aAttackPoint);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

    static void InjectedMembers(Korvel::Inject::Members<EnemyAttackSystem>& aMembers);

private:
    std::shared_ptr<Korvel::Core::KorNodeList<MainBallNode>> _mainBallNodes;
    std::shared_ptr<Korvel::Core::KorNodeList<EnemyNode>> _enemyNodes;
};
