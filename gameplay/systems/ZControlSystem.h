#pragma once

#include <memory>

#include "core/engine/KorNodeList.h"
#include "core/systems/ISystem.h"

class CurveNode;
class JumpCapsuleNode;
class MainBallNode;

/// The ball's depth lock: every physics step z is frozen while the ball is on a
/// non-rounded escalator spline, near an enemy or a jump capsule, or on a rope; free
/// otherwise. Position freezes set elsewhere last one step; rotation freezes stay.
class ZControlSystem final : public Korvel::Core::ISystem,
                             public Korvel::Core::IExecuteFixedSystem {
public:
    static constexpr float SPLINE_LOCK_DISTANCE = 0.7f;
    static constexpr float ENEMY_LOCK_RADIUS = 1.0f;
    static constexpr float CAPSULE_LOCK_DISTANCE = 0.7f;

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void ExecuteFixed() override;

private:
    [[nodiscard]] bool IsDepthLocked(const MainBallNode& aBall) const;

    std::shared_ptr<Korvel::Core::KorNodeList<MainBallNode>> _mainBallNodes;
    std::shared_ptr<Korvel::Core::KorNodeList<CurveNode>> _curveNodes;  // taken, not read
    std::shared_ptr<Korvel::Core::KorNodeList<JumpCapsuleNode>> _jumpCapsuleNodes;
};
