#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/WordText.h"
#include "platform/resources/EnumNames.h"
#include "platform/scene/Component.h"
#include "template/services/TrackId.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Tovrik {

class StatsSettings;

/// The one door through which the game reports analytics events (`TrackId`, `AdId`):
/// the event's name is the enumeration value's name, its properties string pairs in
/// order. Events go to the event-analytics SDK once it is initialised (at the component's
/// creation, with the key of "Tovrik/StatsSettings") and are mirrored into the verbose log
/// either way ("Sent <b>LevelStart</b>."; the properties part only at the verbose level).
/// A component of the main scene; every operation is static and nothing fails to the
/// caller. Its state lives in the game runtime.
class StatsWrapper : public Platform::Component {
public:
    using Property = std::pair<std::string, std::string>;
    static constexpr const char* SENDER = "[StatsWrapper]";
    /// What `DeviceID` reads without a ready SDK (the text as the game has always shown it).
    static constexpr const char* NO_DEVICE_ID = "<Undifined>";

    // Events --------------------------------------------------------------------------
    template <class T>
    requires std::is_enum_v<T>
    static void Track(T aEnumID) { Send(Platform::EnumNamesOf<T>().NameOf(aEnumID), nullptr); }
    template <class T>
    requires std::is_enum_v<T>
    static void Track(T aEnumID, const std::vector<Property>& aProperties) {
        Send(Platform::EnumNamesOf<T>().NameOf(aEnumID), &aProperties);
    }
    /// One property whose value is the text form of `aValue` (numbers in decimal). Its
    /// sent-line is the plain one, without a properties part.
    template <class T, class V>
    requires std::is_enum_v<T>
    static void Track(T aEnumID, std::string aKey, const V& aValue) {
        const std::vector<Property> properties{{std::move(aKey), TextOf(aValue)}};
        Send(Platform::EnumNamesOf<T>().NameOf(aEnumID), &properties, false);
    }

    /// A user property the SDK keeps from its first setting on; nothing without a ready SDK.
    static void SetOnceUserProperty(std::string_view aKey, std::string_view aValue);
    /// Only logs "Set value `{0}` to `{1}` dimension." (verbose).
    static void SetCustomDimension(std::string_view aValue, int aDimensionIndex);
    /// Only warns that currency tracking is not implemented for the SDK.
    static void TrackVirtualCurrency(std::string_view aItemName, float aCost,
                                     std::string_view aCurrency);

    // Observers -------------------------------------------------------------------------
    /// The SDK's session id when it is ready, else a random number from 1000 to 9998.
    [[nodiscard]] static std::int64_t SessionID();
    /// The SDK's device id when it is ready, else `NO_DEVICE_ID`.
    [[nodiscard]] static std::string DeviceID();
    /// "Tovrik/StatsSettings", loaded on first use; null (reported) when it cannot be.
    [[nodiscard]] static StatsSettings* Settings();
    [[nodiscard]] static std::string_view Version() { return "1.1"; }
    [[nodiscard]] static bool IsReadyEventAnalytics();
    /// The component of the main scene; null before its creation and after its end.
    [[nodiscard]] static StatsWrapper* Current();

    /// The text form of a property value: text as it is, booleans "True"/"False",
    /// numbers in their shortest decimal form.
    template <class V>
    [[nodiscard]] static std::string TextOf(const V& aValue) {
        if constexpr (std::is_same_v<V, bool>) {
            return aValue ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<V>) {
            return Platform::ShortestText(aValue);
        } else if constexpr (std::is_enum_v<V>) {
            return Platform::EnumNamesOf<V>().NameOf(aValue);
        } else {
            return std::string(std::string_view(aValue));
        }
    }

    // Life cycle ---------------------------------------------------------------------
    /// Becomes the instance and initialises the SDK from the settings.
    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::TypeBuilder<StatsWrapper>& aType);

private:
    /// Sends one event (properties: none when null) and writes its sent-line, with the
    /// properties part when `aShowProperties` and the logger is at the verbose level.
    static void Send(const std::string& aName, const std::vector<Property>* aProperties,
                     bool aShowProperties = true);
};

}  // namespace Tovrik
