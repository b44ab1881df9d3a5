#pragma once

#include <memory>
#include <vector>

#include "core/engine/KorNodeList.h"
#include "core/systems/ISystem.h"

class MainBallNode;
namespace Platform {
class Collider;
class Spline;
}  // namespace Platform

/// Finds, every physics step, the nearest point of the track splines whose colliders
/// are near the ball, and writes it into the ball's clamber skill (where the climb and
/// the depth lock read it). With no track near, the distance reads 999.
class CurveDetectionSystem final : public Korvel::Core::ISystem,
                                   public Korvel::Core::IExecuteFixedSystem,
                                   public Korvel::Core::IInitializeSystem {
public:
    static constexpr float SEARCH_RADIUS = 1.0f;
    static constexpr float NOTHING_NEAR = 999.0f;

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Initialize() override;
    void ExecuteFixed() override;

private:
    void Detect(MainBallNode& aBall);

    std::shared_ptr<Korvel::Core::KorNodeList<MainBallNode>> _mainBallNodes;
    std::vector<Platform::Collider*> _found;  // the query's hits, reused frame to frame
    std::vector<Platform::Collider*> _colliders;
    std::vector<Platform::Spline*> _splines;
};
