/*
 * Answers requests for configuration values by item name from two sources: the debug keys in
 * `ServicesState` and the authored items of the active instance. `Awake` publishes the instance,
 * copies the overrides of known items into the debug keys and subscribes to the platform's
 * notification; `OnDestroy` ends that subscription. Plain values go through `KeyByName`, which
 * prefers a debug key, and the split and integer forms work on the string it returns.
 * `DecisionByName` repeats that preference itself so that it can log which source won. The
 * notification handler changes no item; it raises the event and runs the one-shot callback.
 */
#include "template/services/RemoteConfig.h"

#include <charconv>

#include "core/logger/A.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/sdk/RemoteSettings.h"
#include "template/services/Decision.h"
#include "template/services/ServicesState.h"

namespace Tovrik {

using Korvel::Core::A;

namespace {

ServicesState& State() {
    return Platform::Current<ServicesState>::Get();
}

// A function-local static, so the reference stays valid after the call. Its kind is the default
// `ABTest`, which is why `ConfigByName` also gives its kind warning for a missing item.
const RemoteConfig::ConfigItem& EmptyItem() {
    static const RemoteConfig::ConfigItem empty;
    return empty;
}

std::string KindName(RemoteConfig::Kind aKind) {
    return Platform::EnumNamesOf<RemoteConfig::Kind>().NameOf(aKind);
}

/// The parts of `aValue` between the separators ("3/x" → "3", "x").
std::vector<std::string> Split(const std::string& aValue, char aSeparator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = aValue.find(aSeparator, from);
        // For the last part `at` is `npos`, and `substr` cuts the oversized count to the rest of
        // the string. "3/x" gives "3" with `from` 0 and `at` 1, then "x" from 2; "3/" gives "3"
        // and "", and an empty value gives one empty part.
        parts.push_back(aValue.substr(from, at - from));
        if (at == std::string::npos) {
            return parts;
        }
        from = at + 1;
    }
}

void WarnLength(const std::string& aValue) {
    A::Warning("Length of config values is not equals to server version! (value=" + aValue + ")",
               RemoteConfig::SENDER);
}

}  // namespace

// Lookups compare these names with the `name` of the authored items, so renaming one here without
// the other makes the item unfindable.
void DescribeEnum(Platform::EnumNames<ConfigId>& aNames) {
    aNames.Type("ConfigId")
        .Value("InterDebrief", ConfigId::InterDebrief)
        .Value("InterSetup", ConfigId::InterSetup)
        .Value("InterFromLvl", ConfigId::InterFromLvl);
}

void DescribeEnum(Platform::EnumNames<RemoteConfig::Kind>& aNames) {
    aNames.Type("Kind")
        .Value("ABTest", RemoteConfig::Kind::ABTest)
        .Value("Config", RemoteConfig::Kind::Config);
}

// The instance --------------------------------------------------------------------------

RemoteConfig* RemoteConfig::Current() {
    RemoteConfig* current = State().remoteConfig.Get();
    // The first argument is the condition of failure, not the expected state.
    A::Assert(current == nullptr, "Not initialized yet!", SENDER);
    return current;
}

bool RemoteConfig::IsInitialized() {
    return static_cast<bool>(State().remoteConfig);
}

void RemoteConfig::OnConfigUpdate(RemoteConfigDelegate aCallback) {
    // Without an instance the callback is dropped; it is not kept for an instance created later.
    if (RemoteConfig* current = State().remoteConfig.Get()) {
        current->_configUpdateCallback = std::move(aCallback);
    }
}

void RemoteConfig::Awake() {
    ServicesState& state = State();
    state.remoteConfig = this;  // a later instance replaces it at its creation
    // The local overrides are the debug keys of this run; a name no item has is a typo
    // in the file, said once.
    for (const auto& [name, value] : Platform::RemoteSettings::Overrides()) {
        bool known = false;
        for (const ConfigItem& item : configs) {
            known = known || item.name == name;
        }
        // `insert` tells whether the name is new. The set belongs to the run, not to the
        // component, so a second instance does not repeat the warning.
        if (!known && state.unknownOverrides.insert(name).second) {
            A::Warning("The configuration overrides name `" + name +
                           "`, which is no configuration item; it is ignored.",
                       SENDER);
        }
        if (known) {
            // This overwrites a debug key already stored under the name, for example one set by
            // `SetDebugKey` before a second instance awakes.
            SetDebugKeyByName(name, value);
        }
    }
    _platformSubscription =
        Platform::RemoteSettings::OnUpdated([this] { RemoteConfigUpdatedHandler(); });
    A::Verbose("Initialized.", SENDER);
}

void RemoteConfig::OnDestroy() {
    // The platform's notification must not reach a destroyed component; the instance
    // handle reads as null by itself.
    Platform::RemoteSettings::RemoveListener(_platformSubscription);
}

// By name -------------------------------------------------------------------------------

void RemoteConfig::SetDebugKeyByName(const std::string& aName, std::string aValue) {
    A::Verbose("Set debug key `" + aValue + "` for `" + aName + "` test.", SENDER);
    State().debugKeys.insert_or_assign(aName, std::move(aValue));
}

// The reference usually points into `configs` of the active instance, so it must not be kept
// across a change to that vector or the component's destruction. Without an instance the empty
// item comes back with no message.
const RemoteConfig::ConfigItem& RemoteConfig::ItemByName(const std::string& aName) {
    const RemoteConfig* current = State().remoteConfig.Get();
    if (current == nullptr) {
        return EmptyItem();
    }
    for (const ConfigItem& item : current->configs) {
        if (item.name == aName) {
            return item;
        }
    }
    A::Error("Can't find `" + aName + "` test! (-1)", SENDER);
    return EmptyItem();
}

// A debug key answers before any item is looked up, so it works without an instance and for a name
// no item has. With the default "on/30" and the debug key "on/5" the result is "on/5".
std::string RemoteConfig::KeyByName(const std::string& aName) {
    const ServicesState& state = State();
    if (const auto found = state.debugKeys.find(aName); found != state.debugKeys.end()) {
        return found->second;
    }
    return ItemByName(aName).defaultValue;
}

std::string RemoteConfig::ConfigByName(const std::string& aName) {
    const ConfigItem& item = ItemByName(aName);
    // A wrong kind only warns. For a test the caller still receives a string, the key of a
    // decision.
    if (item.kind != Kind::Config) {
        A::Warning("Requesting `" + aName + "` as config value but it's a `" + KindName(item.kind) +
                       "` value.",
                   SENDER);
    }
    return KeyByName(aName);
}

std::vector<std::string> RemoteConfig::KeysByName(const std::string& aName) {
    std::vector<std::string> keys;
    if (!IsInitialized()) {
        return keys;
    }
    for (const DecisionItem& decision : ItemByName(aName).decisions) {
        keys.push_back(decision.key);
    }
    return keys;
}

Decision* RemoteConfig::DecisionByName(const std::string& aName) {
    if (!IsInitialized()) {
        return nullptr;
    }
    const ConfigItem& item = ItemByName(aName);
    // The empty item for an unknown name passes this check as an `ABTest`; its empty decision list
    // then leads to the null at the end.
    if (item.kind != Kind::ABTest) {
        A::Warning("Requesting `" + aName + "` as ABTest value but it's a `" + KindName(item.kind) +
                       "` value.",
                   SENDER);
        return nullptr;
    }
    const ServicesState& state = State();
    std::string key;
    if (const auto found = state.debugKeys.find(aName); found != state.debugKeys.end()) {
        key = found->second;
        A::Verbose("Select decision `" + key + "` by debug key.", SENDER);
    } else {
        key = item.defaultValue;
        A::Verbose("Select decision `" + key + "`.", SENDER);
    }
    for (const DecisionItem& decision : item.decisions) {
        if (decision.key == key) {
            // A matching key ends the search even if its reference holds no decision, so null can
            // come back without the default being tried.
            return decision.decision.Get();
        }
    }
    // With decisions "a" and "b", default "a" and debug key "c", the first loop finds nothing and
    // the second returns the decision of "a". If `key` was the default already, the second loop
    // fails as well and the result is null.
    A::Warning("Can't find `" + key + "` decision! Try to select default decision.", SENDER);
    for (const DecisionItem& decision : item.decisions) {
        if (decision.key == item.defaultValue) {
            A::Verbose("Selected default `" + decision.key + "` decision.", SENDER);
            return decision.decision.Get();
        }
    }
    return nullptr;
}

// Values --------------------------------------------------------------------------------

void RemoteConfig::SplitConfig(const std::string& aValue, char aSeparator,
                               std::span<std::string> aResult) {
    std::vector<std::string> parts = Split(aValue, aSeparator);
    // Checked before the first write, so `aResult` is either replaced whole or left untouched:
    // "on/30/x" for two elements changes neither.
    if (parts.size() != aResult.size()) {
        WarnLength(aValue);
        return;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        aResult[i] = std::move(parts[i]);
    }
}

void RemoteConfig::SplitConfigAsInt(const std::string& aValue, char aSeparator,
                                    std::span<int> aResult) {
    const std::vector<std::string> parts = Split(aValue, aSeparator);
    if (parts.size() != aResult.size()) {
        WarnLength(aValue);
        return;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Each element is its own fallback: {1, 25} with "x/40" becomes {1, 40}.
        aResult[i] = ParseIntOr(parts[i], aResult[i]);
    }
}

int RemoteConfig::ParseIntOr(std::string_view aText, int aFallback) {
    // A decimal integer, optionally signed and surrounded by spaces.
    const std::size_t first = aText.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return aFallback;
    }
    // `first` was found, so a last non-space exists too. For " 12 " the positions are 1 and 2,
    // which gives a length of 2.
    aText = aText.substr(first, aText.find_last_not_of(' ') - first + 1);
    // `from_chars` accepts a minus but no plus, so the plus is removed here. A second sign has to
    // be refused by hand, or "+-5" would be read as -5.
    if (!aText.empty() && aText.front() == '+') {
        aText.remove_prefix(1);
        if (!aText.empty() && (aText.front() == '-' || aText.front() == '+')) {
            return aFallback;
        }
    }
    int value = 0;
    const char* end = aText.data() + aText.size();
    const auto [ptr, error] = std::from_chars(aText.data(), end, value);
    // `ptr == end` refuses trailing text such as "12a", and a number outside the range of `int`
    // sets `error`. A lone "+" is empty by now and gives the fallback too.
    return error == std::errc{} && ptr == end && !aText.empty() ? value : aFallback;
}

// Notification --------------------------------------------------------------------------

void RemoteConfig::RemoteConfigUpdatedHandler() {
    A::Verbose("Configuration received from the analytics service.", SENDER);
    EventConfigUpdate.Raise();
    if (_configUpdateCallback) {
        // Moved out and cleared before the call, so a callback that registers its successor
        // through `OnConfigUpdate` keeps that registration; clearing afterwards would erase it.
        RemoteConfigDelegate callback = std::move(_configUpdateCallback);
        _configUpdateCallback = nullptr;
        callback();
    }
}

// Descriptions --------------------------------------------------------------------------

void RemoteConfig::DecisionItem::Describe(Platform::TypeBuilder<DecisionItem>& aType) {
    aType.Name("DecisionItem")
        .Field("key", &DecisionItem::key)
        .Field("decision", &DecisionItem::decision);
}

void RemoteConfig::ConfigItem::Describe(Platform::TypeBuilder<ConfigItem>& aType) {
    aType.Name("ConfigItem")
        .Field("kind", &ConfigItem::kind)
        .Field("name", &ConfigItem::name)
        .Field("defaultValue", &ConfigItem::defaultValue)
        .Field("comment", &ConfigItem::comment)
        .Field("isEditComment", &ConfigItem::isEditComment)
        .Field("isOpened", &ConfigItem::isOpened)
        .Field("decisions", &ConfigItem::decisions);
}

void RemoteConfig::Describe(Platform::TypeBuilder<RemoteConfig>& aType) {
    aType.Name("RemoteConfig").Field("configs", &RemoteConfig::configs);
}

}  // namespace Tovrik
