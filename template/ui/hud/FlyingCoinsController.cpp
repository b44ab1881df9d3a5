/*
 * Clones coin objects from the view's table into a pool and moves the ones in flight. A coin
 * counts as available by its free flag, but it is stepped only while its entity is in the engine.
 * SpawnCoins therefore starts the coin and then adds the entity, Execute walks the node list, and
 * CoinStep frees a finished coin and takes its entity out again. The remaining count and the
 * completion callback are single members shared by all batches.
 */
#include "template/ui/hud/FlyingCoinsController.h"

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "template/ui/hud/OverlayCoordinates.h"

namespace Tovrik {

void FlyingCoinsController::ViewCreated() {
    _worldCamera = Platform::Camera::Main();
    _coinNodes = Korvel::Core::KorEngine::GetNodes<FlyingCoinNode>();
    FlyingCoinsView* view = View();
    if (view == nullptr) {
        return;
    }
    // A row with an unset template or a quantity of 0 or less adds nothing. Each copy is freed at
    // once so that it waits in the pool for TakeCoin.
    for (const FlyingCoinsView::CoinItem& item : view->coins) {
        const Platform::SceneObject* original = item.template_.Get();
        for (int i = 0; original != nullptr && i < item.quantity; ++i) {
            if (FlyingCoin* coin = MakeCoin(*original)) {
                coin->Free();
            }
        }
    }
}

void FlyingCoinsController::ViewRemoving() {
    for (const Platform::Ref<FlyingCoin>& coin : _coinsPool) {
        if (FlyingCoin* live = coin.Get()) {
            // Coins still in flight have their entities in the engine, so these are taken out
            // before the objects that carry them are destroyed.
            if (auto* entity = live->Object().Get<Korvel::Core::KorEntity>();
                entity != nullptr && entity->IsAddedToEngine()) {
                Korvel::Core::KorEngine::RemoveEntity(*entity);
            }
            Platform::World::Destroy(live->Object());
        }
    }
    _coinsPool.clear();
    // Without the node list Execute does nothing.
    _coinNodes.reset();
}

// Parents the copy to the container if one is set, else to the view itself. A copy without a
// FlyingCoin is destroyed and never enters the pool. The coin is returned without being freed or
// started, so the caller does one or the other: ViewCreated frees it, SpawnCoins starts it.
FlyingCoin* FlyingCoinsController::MakeCoin(const Platform::SceneObject& aTemplate) {
    FlyingCoinsView* view = View();
    Platform::Transform* parent = view != nullptr && view->coinsContainerRef
                                      ? view->coinsContainerRef.Get()
                                      : (view != nullptr ? &view->Transform() : nullptr);
    Platform::SceneObject& copy = Platform::World::Instantiate(aTemplate, parent);
    FlyingCoin* coin = copy.Get<FlyingCoin>();
    if (coin == nullptr) {
        Platform::World::Destroy(copy);
        return nullptr;
    }
    _coinsPool.emplace_back(coin);
    return coin;
}

FlyingCoin* FlyingCoinsController::TakeCoin() {
    for (const Platform::Ref<FlyingCoin>& coin : _coinsPool) {
        if (FlyingCoin* live = coin.Get(); live != nullptr && live->IsFree()) {
            return live;
        }
    }
    // Coins never run out: one more of the first kind.
    const FlyingCoinsView* view = View();
    if (view == nullptr || view->coins.empty() || !view->coins.front().template_) {
        return nullptr;
    }
    return MakeCoin(*view->coins.front().template_.Get());
}

FlyingCoinsController& FlyingCoinsController::SpawnCoins(int aAmount, const glm::vec3& aSpawnPos,
                                                         const glm::vec3& aTargetPos) {
    for (int i = 0; i < aAmount; ++i) {
        FlyingCoin* coin = TakeCoin();
        if (coin == nullptr) {
            break;
        }
        // Must come before the next TakeCoin, which hands out the first coin in the pool that
        // still reports itself free.
        coin->Spawn(aSpawnPos, aTargetPos);
        if (auto* entity = coin->Object().Get<Korvel::Core::KorEntity>();
            entity != nullptr && !entity->IsAddedToEngine()) {
            Korvel::Core::KorEngine::AddEntity(*entity);
        }
    }
    _spawnCount = aAmount;
    return *this;
}

FlyingCoinsController& FlyingCoinsController::SpawnCoinsWorld(int aAmount,
                                                              const glm::vec3& aSpawnPos,
                                                              const glm::vec3& aTargetPos) {
    // Only the start point is converted; the target is passed on as it is and must already be in
    // the widget root's space.
    return SpawnCoins(aAmount, ConvertToUICoordinates(aSpawnPos), aTargetPos);
}

FlyingCoinsController& FlyingCoinsController::OnComplete(std::function<void()> aCallback) {
    // Replaces a callback that is still pending. Coins finish only in Execute, so chaining this
    // after SpawnCoins sets it in time.
    _completeCallback = std::move(aCallback);
    return *this;
}

glm::vec3 FlyingCoinsController::ConvertToUICoordinates(const glm::vec3& aWorldPosition) const {
    const Platform::Camera* camera =
        _worldCamera ? _worldCamera.Get() : Platform::Camera::Main();
    // The namespace is needed because this member hides the free function of the same name.
    return Tovrik::ConvertToUICoordinates(camera, UiRoot(), aWorldPosition);
}

void FlyingCoinsController::Execute() {
    if (_coinNodes) {
        // CoinStep can remove the current coin's entity in the middle of this walk, which goes
        // from the last node to the first.
        _coinNodes->WalkBackward([this](FlyingCoinNode& aNode) { CoinStep(aNode); });
    }
}

void FlyingCoinsController::CoinStep(FlyingCoinNode& aNode) {
    FlyingCoin& coin = *aNode.Component<0>();
    coin.UpdateLogic(Platform::Time::DeltaTime());
    if (coin.CurrentState() == FlyingCoin::State::Spawn &&
        coin.PrevState() != FlyingCoin::State::Spawn) {
        // Recording Spawn as the previous state makes the test above fail on later frames of the
        // burst, so the event is raised once.
        coin.PrevState(FlyingCoin::State::Spawn);
        EventCoinSpawn.Raise();
    }
    if (coin.CurrentState() == FlyingCoin::State::Finish) {
        coin.Free();
        Korvel::Core::KorEngine::RemoveEntity(*aNode.Entity());
        EventCoinCollect.Raise();
        if (--_spawnCount <= 0) {
            // The member is emptied before the call, so the callback can start a new batch and set
            // its own OnComplete without losing it. For a batch of 3 the count goes 2, 1, 0 and
            // the third arrival gets here.
            if (auto callback = std::exchange(_completeCallback, nullptr)) {
                callback();
            }
        }
    }
}

}  // namespace Tovrik
