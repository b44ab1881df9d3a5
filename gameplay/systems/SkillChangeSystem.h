#pragma once

#include <memory>

#include "core/engine/KorNodeList.h"
#include "core/systems/ISystem.h"
#include "platform/scene/Ref.h"

class GameData;
class GameSettings;
class MainBallNode;
namespace Korvel::Inject {
template <class T>
class Members;
}

/// Turns the primary pointer into skill calls: a press chooses the best skill for the
/// spot, every held frame starts it (the neutral skill keeps choosing again), a release
/// stops it; an active skill is updated every frame.
class SkillChangeSystem final : public Korvel::Core::ISystem, public Korvel::Core::IExecuteSystem {
public:
    Platform::Ref<::GameSettings> GameSettings;
    Platform::Ref<::GameData> GameData;

    SkillChangeSystem() = default;
    /// Lets go of the ball list even when dropped without `RemovedFromEngine` (an engine
    /// reset), so the list never calls into a dead system.
    ~SkillChangeSystem() override;
    SkillChangeSystem(const SkillChangeSystem&) = delete;
    SkillChangeSystem& operator=(const SkillChangeSystem&) = delete;

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

    static void InjectedMembers(Korvel::Inject::Members<SkillChangeSystem>& aMembers);

private:
    void UpdateBall(MainBallNode& aBall);
    void OnNodeRemoved(MainBallNode& aBall);
    void ReleaseNodes();

    std::shared_ptr<Korvel::Core::KorNodeList<MainBallNode>> _mainBallNodes;
};
