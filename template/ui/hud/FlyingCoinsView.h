#pragma once

#include <vector>

#include "platform/scene/Ref.h"
#include "template/ui/UIView.h"

namespace Platform {
class SceneObject;
class Transform;
}  // namespace Platform

namespace Tovrik {

/// The flying-coins overlay: what its controller pools. Stays active.
class FlyingCoinsView : public UIView {
public:
    struct CoinItem {
        /// A coin object carrying a `FlyingCoin` and an entity.
        Platform::Ref<Platform::SceneObject> template_;
        /// Copies made in advance.
        int quantity = 0;
        static void Describe(Platform::TypeBuilder<CoinItem>& aType);
    };

    std::vector<CoinItem> coins;
    /// Parents the coins.
    Platform::Ref<Platform::Transform> coinsContainerRef;

    static void Describe(Platform::TypeBuilder<FlyingCoinsView>& aType);
};

}  // namespace Tovrik
