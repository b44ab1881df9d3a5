#pragma once

#include <string>

namespace Platform {
template <class E>
class EnumNames;
}

namespace Tovrik {

/// The advertising analytics events; the event sent is the value's name.
enum class AdId {
    AdBannerClick = 0,
    AdBannerError = 1,
    AdRewardShow = 2,
    AdRewardClick = 3,
    AdRewardError = 4,
    AdInterError = 5,
    AdInterShow = 6,
    AdInterClick = 7,
};
void DescribeEnum(Platform::EnumNames<AdId>& aNames);

/// Interstitial placements (`InterPlaceTo::String` gives the names passed to `Show`).
enum class InterPlace { LevelBetween = 0, LevelFail = 1, LevelRestart = 2 };
/// Rewarded placements (`RewardPlaceTo::String`).
enum class RewardPlace {
    LobbyReroll = 0,
    LobbyEpic = 1,
    DebriefingCoins = 2,
    DebriefingBonusUnlock = 3,
    FailSkipLevel = 4,
};

struct InterPlaceTo {
    /// "inter_level_between", "inter_level_fail", "inter_level_restart"; empty outside.
    [[nodiscard]] static std::string String(InterPlace aPlace);
};
struct RewardPlaceTo {
    /// "reward_lobby_reroll" ... "reward_fail_skip_level"; empty outside the table.
    [[nodiscard]] static std::string String(RewardPlace aPlace);
};

}  // namespace Tovrik
