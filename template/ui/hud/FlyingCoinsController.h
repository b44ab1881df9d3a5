#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "core/engine/Event.h"
#include "core/engine/KorNodeList.h"
#include "core/systems/ISystem.h"
#include "platform/scene/Ref.h"
#include "template/ui/ViewController.h"
#include "template/ui/hud/FlyingCoin.h"
#include "template/ui/hud/FlyingCoinsView.h"

namespace Platform {
class Camera;
}

namespace Tovrik {

/// Coins that burst out of a point and fly one by one to a target (the coin counter).
/// Each frame, for every coin in flight from the last to the first: its step; the frame
/// its burst starts, `EventCoinSpawn`; the frame it arrives it is freed, leaves the
/// engine, `EventCoinCollect` is raised and the batch count drops, and at 0 or below the
/// one-shot completion callback runs. A new batch replaces the count of an unfinished
/// one. The pool is made from the view's table at creation and grows when it runs out.
class FlyingCoinsController final
    : public ViewController<FlyingCoinsController, FlyingCoinsView>,
      public Korvel::Core::IExecuteSystem {
public:
    using FlyingCoinDelegate = Korvel::Event<>;
    static constexpr ViewPlacement VIEW{"UI/FlyingCoinsView/FlyingCoinsView", true, false};

    FlyingCoinDelegate EventCoinSpawn;
    FlyingCoinDelegate EventCoinCollect;

    void Show() override {}
    void Hide() override {}

    /// Positions in the widget root's space.
    FlyingCoinsController& SpawnCoins(int aAmount, const glm::vec3& aSpawnPos,
                                      const glm::vec3& aTargetPos);
    /// The spawn position given in world space.
    FlyingCoinsController& SpawnCoinsWorld(int aAmount, const glm::vec3& aSpawnPos,
                                           const glm::vec3& aTargetPos);
    FlyingCoinsController& OnComplete(std::function<void()> aCallback);
    [[nodiscard]] glm::vec3 ConvertToUICoordinates(const glm::vec3& aWorldPosition) const;

    /// Coins of the current batch not yet arrived.
    [[nodiscard]] int SpawnCount() const { return _spawnCount; }
    [[nodiscard]] const std::vector<Platform::Ref<FlyingCoin>>& Pool() const { return _coinsPool; }

    void Execute() override;

protected:
    void ViewCreated() override;
    void ViewRemoving() override;

private:
    [[nodiscard]] FlyingCoin* MakeCoin(const Platform::SceneObject& aTemplate);
    [[nodiscard]] FlyingCoin* TakeCoin();
    void CoinStep(FlyingCoinNode& aNode);

    std::vector<Platform::Ref<FlyingCoin>> _coinsPool;
    std::shared_ptr<Korvel::Core::KorNodeList<FlyingCoinNode>> _coinNodes;
    std::function<void()> _completeCallback;
    int _spawnCount = 0;
    Platform::Ref<Platform::Camera> _worldCamera;
};

}  // namespace Tovrik
