#pragma once

#include <memory>

#include "core/engine/KorNodeList.h"
#include "core/systems/ISystem.h"

class CatapultPointNode;
class MainBallNode;

/// Tells each ball's catapult skill, every frame, which catapult is within reach: one
/// whose position is closer than `REACH` to the ball (with several, the last in list order).
class CatapultDetectionSystem final : public Korvel::Core::ISystem,
                                      public Korvel::Core::IExecuteSystem {
public:
    static constexpr float REACH = 1.5f;

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

private:
    std::shared_ptr<Korvel::Core::KorNodeList<MainBallNode>> _mainBallNodes;
    std::shared_ptr<Korvel::Core::KorNodeList<CatapultPointNode>> _catapultPointNodes;
};
