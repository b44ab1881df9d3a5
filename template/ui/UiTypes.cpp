#include "template/ui/UiTypes.h"

#include "platform/resources/ComponentRegistry.h"
#include "template/ui/ButtonsBar.h"
#include "template/ui/LevelProgress.h"
#include "template/ui/PreloaderView.h"
#include "template/ui/ResizeScreenHandler.h"
#include "template/ui/TransitionView.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/hud/FlyingCoin.h"
#include "template/ui/hud/FlyingCoinsView.h"
#include "template/ui/hud/FlyingLabel.h"
#include "template/ui/hud/FlyingLabelsView.h"
#include "template/ui/hud/HealthBarItem.h"
#include "template/ui/hud/HealthBarView.h"
#include "template/ui/hud/TouchStickView.h"

namespace Tovrik {

void RegisterUiTypes(Platform::ComponentRegistry& aRegistry) {
    aRegistry.AddComponent<UIButtonTrigger>()
        .AddComponent<PreloaderView>()
        .AddComponent<ButtonsBar>()
        .AddComponent<ResizeScreenHandler>()
        .AddComponent<LevelProgress>()
        .AddComponent<TransitionView>()
        .AddComponent<TouchStickView>()
        .AddComponent<HealthBarItem>()
        .AddComponent<HealthBarView>()
        .AddComponent<FlyingCoin>()
        .AddComponent<FlyingCoinsView>()
        .AddComponent<FlyingLabel>()
        .AddComponent<FlyingLabelsView>();
}

}  // namespace Tovrik
