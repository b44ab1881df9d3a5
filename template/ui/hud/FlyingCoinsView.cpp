/*
 * Registers the coin table and its container with the type builder under string names.
 */
#include "template/ui/hud/FlyingCoinsView.h"

#include "platform/resources/TypeBuilder.h"

namespace Tovrik {

void FlyingCoinsView::CoinItem::Describe(Platform::TypeBuilder<CoinItem>& aType) {
    // The registered name drops the underscore that the member needs because template is a C++
    // keyword.
    aType.Name("CoinItem")
        .Field("template", &CoinItem::template_)
        .Field("quantity", &CoinItem::quantity);
}

void FlyingCoinsView::Describe(Platform::TypeBuilder<FlyingCoinsView>& aType) {
    aType.Name("FlyingCoinsView")
        .Inherit<UIView>()
        .Field("coins", &FlyingCoinsView::coins)
        .Field("coinsContainerRef", &FlyingCoinsView::coinsContainerRef);
}

}  // namespace Tovrik
