#pragma once

#include "platform/resources/Resource.h"

namespace Platform {
template <class T>
class TypeBuilder;
}  // namespace Platform

/// The name lists the leaderboard's generated players draw from ("Tovrik/NameData"). Each
/// is a text asset in the binary JSON form {"content": {"names": [...]}}, written by
/// `korvel-namedata` from the text lists in tools/namedata/lists/.
class NameData : public Platform::SettingsAsset {
public:
    /// Nicknames and given names with an initial: the leaderboard's rows.
    Platform::TextAsset* names = nullptr;
    Platform::TextAsset* firstNames = nullptr;
    /// Family names.
    Platform::TextAsset* middleNames = nullptr;
    /// Towns and cities.
    Platform::TextAsset* places = nullptr;

    static void Describe(Platform::TypeBuilder<NameData>& aType);
};
