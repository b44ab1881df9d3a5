#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/engine/Event.h"
#include "platform/resources/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "template/services/ConfigId.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Tovrik {

class Decision;

/// The table of named configuration items (authored on the main scene's object) and the
/// notification that configuration has arrived. An item is a plain value (`Config`) or an
/// A/B test (`ABTest`) whose value is the key of one of its decisions. Game code asks by an
/// enumeration value whose name is the item's name (`ConfigId`); a debug key per item name
/// (the local overrides file sets them at creation) replaces the authored default.
///
/// Every operation but the event and `RemoteConfigUpdatedHandler` is static; the instance
/// and the debug keys live in the game runtime. Nothing throws: a missing item, a kind
/// mismatch, a wrong number of parts or a value that does not parse is logged (sender
/// "[RemoteConfig]") and the caller gets an empty item, the value anyway, its own fallback
/// or -1.
class RemoteConfig : public Platform::Component {
public:
    static constexpr const char* SENDER = "[RemoteConfig]";

    enum class Kind { ABTest = 0, Config = 1 };

    /// One decision of an A/B test.
    struct DecisionItem {
        std::string key;
        Platform::Ref<Decision> decision;

        static void Describe(Platform::TypeBuilder<DecisionItem>& aType);
    };

    /// One configuration item.
    struct ConfigItem {
        Kind kind = Kind::ABTest;
        /// Equals the name of an identifier value.
        std::string name;
        /// The value; for a test the key of the decision to use.
        std::string defaultValue;
        std::string comment;
        bool isEditComment = false;
        bool isOpened = false;
        std::vector<DecisionItem> decisions;

        static void Describe(Platform::TypeBuilder<ConfigItem>& aType);
    };

    using RemoteConfigDelegate = std::function<void()>;

    std::vector<ConfigItem> configs;
    Korvel::Event<> EventConfigUpdate;

    // The instance ----------------------------------------------------------------------
    /// The active instance; asserts "Not initialized yet!" and gives null when none.
    [[nodiscard]] static RemoteConfig* Current();
    [[nodiscard]] static bool IsInitialized();
    /// When initialised: the one-shot callback of the next notification (replacing any).
    static void OnConfigUpdate(RemoteConfigDelegate aCallback);

    // Items by identifier ---------------------------------------------------------------
    template <class T>
    requires std::is_enum_v<T>
    static void SetDebugKey(T aConfigId, std::string aValue) {
        SetDebugKeyByName(NameOf(aConfigId), std::move(aValue));
    }
    /// The first item of that name; an empty item (logged as an error) when none.
    template <class T>
    requires std::is_enum_v<T>
    [[nodiscard]] static const ConfigItem& GetConfigItem(T aConfigId) {
        return ItemByName(NameOf(aConfigId));
    }
    /// The debug key for the item when set, else its default value; no kind check.
    template <class T>
    requires std::is_enum_v<T>
    [[nodiscard]] static std::string GetKey(T aConfigId) { return KeyByName(NameOf(aConfigId)); }
    /// As `GetKey`, warning first when the item is not a `Config`.
    template <class T>
    requires std::is_enum_v<T>
    [[nodiscard]] static std::string GetConfig(T aConfigId) {
        return ConfigByName(NameOf(aConfigId));
    }
    /// The value split at `aSeparator` into `aResult` when the part count equals its size;
    /// otherwise a warning and `aResult` stays (the caller's fallback).
    template <class T>
    requires std::is_enum_v<T>
    static void GetConfig(T aConfigId, char aSeparator, std::span<std::string> aResult) {
        SplitConfig(ConfigByName(NameOf(aConfigId)), aSeparator, aResult);
    }
    /// The value as a decimal integer; -1 when it does not parse.
    template <class T>
    requires std::is_enum_v<T>
    [[nodiscard]] static int GetConfigAsInt(T aConfigId) {
        return ParseIntOr(ConfigByName(NameOf(aConfigId)), -1);
    }
    /// As the split form; each part that parses replaces its element, the others stay.
    template <class T>
    requires std::is_enum_v<T>
    static void GetConfigAsInt(T aConfigId, char aSeparator, std::span<int> aResult) {
        SplitConfigAsInt(ConfigByName(NameOf(aConfigId)), aSeparator, aResult);
    }
    /// The keys of the item's decisions in order; none before initialisation.
    template <class T>
    requires std::is_enum_v<T>
    [[nodiscard]] static std::vector<std::string> GetKeys(T aConfigId) {
        return KeysByName(NameOf(aConfigId));
    }
    /// The decision an A/B test applies: the debug key's, else the default key's; null
    /// when not initialised, not a test, or no decision matches either key.
    template <class T>
    requires std::is_enum_v<T>
    [[nodiscard]] static Decision* GetDecision(T aConfigId) {
        return DecisionByName(NameOf(aConfigId));
    }

    // Notification ----------------------------------------------------------------------
    /// Raises `EventConfigUpdate`, then calls and clears the one-shot callback.
    void RemoteConfigUpdatedHandler();

    /// Becomes the active instance, takes the local overrides as debug keys and listens
    /// for the platform's configuration-updated notification.
    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::TypeBuilder<RemoteConfig>& aType);

    // By item name (what the identifier forms call) -------------------------------------
    static void SetDebugKeyByName(const std::string& aName, std::string aValue);
    [[nodiscard]] static const ConfigItem& ItemByName(const std::string& aName);
    [[nodiscard]] static std::string KeyByName(const std::string& aName);
    [[nodiscard]] static std::string ConfigByName(const std::string& aName);
    [[nodiscard]] static std::vector<std::string> KeysByName(const std::string& aName);
    [[nodiscard]] static Decision* DecisionByName(const std::string& aName);

private:
    template <class T>
    [[nodiscard]] static std::string NameOf(T aValue) {
        return Platform::EnumNamesOf<T>().NameOf(aValue);
    }
    static void SplitConfig(const std::string& aValue, char aSeparator,
                            std::span<std::string> aResult);
    static void SplitConfigAsInt(const std::string& aValue, char aSeparator,
                                 std::span<int> aResult);
    [[nodiscard]] static int ParseIntOr(std::string_view aText, int aFallback);

    RemoteConfigDelegate _configUpdateCallback;
    std::uint64_t _platformSubscription = 0;
};
void DescribeEnum(Platform::EnumNames<RemoteConfig::Kind>& aNames);

}  // namespace Tovrik
