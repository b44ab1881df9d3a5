/*
 * Gives the advertising enums their text: AdId through a table of value names, the placements
 * through switches returning snake_case names unlike their enumerators. Nothing derives these
 * strings, so a new enumerator needs a line here too.
 */
#include "platform/resources/EnumNames.h"
#include "template/services/AdId.h"

namespace Tovrik {

// The strings repeat the enumerators exactly. They serve as analytics event names, so editing one
// changes the event sent.
void DescribeEnum(Platform::EnumNames<AdId>& aNames) {
    aNames.Type("AdId")
        .Value("AdBannerClick", AdId::AdBannerClick)
        .Value("AdBannerError", AdId::AdBannerError)
        .Value("AdRewardShow", AdId::AdRewardShow)
        .Value("AdRewardClick", AdId::AdRewardClick)
        .Value("AdRewardError", AdId::AdRewardError)
        .Value("AdInterError", AdId::AdInterError)
        .Value("AdInterShow", AdId::AdInterShow)
        .Value("AdInterClick", AdId::AdInterClick);
}

std::string InterPlaceTo::String(InterPlace aPlace) {
    // Without a default case, a compiler that checks enum switches can report a missing
    // enumerator. A value cast from outside the enum reaches the empty return.
    switch (aPlace) {
        case InterPlace::LevelBetween:
            return "inter_level_between";
        case InterPlace::LevelFail:
            return "inter_level_fail";
        case InterPlace::LevelRestart:
            return "inter_level_restart";
    }
    return {};
}

std::string RewardPlaceTo::String(RewardPlace aPlace) {
    switch (aPlace) {
        case RewardPlace::LobbyReroll:
            return "reward_lobby_reroll";
        case RewardPlace::LobbyEpic:
            return "reward_lobby_epic";
        case RewardPlace::DebriefingCoins:
            return "reward_debriefing_coins";
        case RewardPlace::DebriefingBonusUnlock:
            return "reward_debriefing_bonus_unlock";
        case RewardPlace::FailSkipLevel:
            return "reward_fail_skip_level";
    }
    return {};
}

}  // namespace Tovrik
