#pragma once

namespace Platform {
template <class E>
class EnumNames;
}

namespace Tovrik {

/// The configuration items the game reads; the value's name is the item's name.
enum class ConfigId {
    /// "before" or "after": when the debriefing shows its interstitial.
    InterDebrief = 0,
    /// "on/delay": interstitial pacing switch and minimum seconds between two.
    InterSetup = 1,
    /// The saved level number from which the debriefing shows interstitials.
    InterFromLvl = 2,
};
void DescribeEnum(Platform::EnumNames<ConfigId>& aNames);

}  // namespace Tovrik
