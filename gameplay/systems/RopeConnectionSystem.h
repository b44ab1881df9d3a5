#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/engine/KorNodeList.h"
#include "core/systems/ISystem.h"

class MainBallNode;
class RopePoint;
class RopePointNode;

/// Lists, every frame, the rope points within reach of each ball, nearest first, for the
/// ball's rope skill. Runs last in the frame, so the skills see the previous frame's list.
class RopeConnectionSystem final : public Korvel::Core::ISystem,
                                   public Korvel::Core::IExecuteSystem {
public:
    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

private:
    void ListPointsInReach(MainBallNode& aBall);

    std::shared_ptr<Korvel::Core::KorNodeList<MainBallNode>> _mainBallNodes;
    std::shared_ptr<Korvel::Core::KorNodeList<RopePointNode>> _ropePointNodes;
    // Reused every frame so steady play does not allocate.
    std::vector<std::pair<float, RopePoint*>> _inReach;
};
