/*
 * Passes named events to the event-analytics SDK and logs them whether or not the SDK runs.
 * `Awake` loads the settings, starts the SDK and, on success, sets the readiness flag in
 * `ServicesState`. `Send`, `SetOnceUserProperty`, `SessionID` and `DeviceID` test that flag before
 * they touch the SDK, so events sent before a successful `Awake` are logged but not delivered
 * later.
 */
#include "template/services/StatsWrapper.h"

#include <exception>

#include "core/logger/A.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/EventAnalytics.h"
#include "template/services/ServicesState.h"
#include "template/services/StatsSettings.h"

namespace Tovrik {

using Korvel::Core::A;
using Korvel::Core::Verbosity;

namespace {

ServicesState& State() {
    return Platform::Current<ServicesState>::Get();
}

}  // namespace

void DescribeEnum(Platform::EnumNames<TrackId>& aNames) {
    aNames.Type("TrackId")
        .Value("GameStarted", TrackId::GameStarted)
        .Value("LevelLoaded", TrackId::LevelLoaded)
        .Value("LevelStart", TrackId::LevelStart)
        .Value("LevelCompleted", TrackId::LevelCompleted)
        .Value("LevelFailed", TrackId::LevelFailed)
        .Value("LevelNext", TrackId::LevelNext)
        .Value("RestartDuring", TrackId::RestartDuring)
        .Value("RestartInEnd", TrackId::RestartInEnd);
}

void StatsWrapper::Awake() {
    ServicesState& state = State();
    state.stats = this;
    // The key is handed to the SDK and nowhere else: no message below carries it.
    const StatsSettings* settings = Settings();
    // Settings that did not load leave the SDK's logging off and give an empty key; `Initialize`
    // is still called, and its result decides.
    Platform::EventAnalytics::SetLogging(settings != nullptr && settings->debugMode);
    const Platform::Result<void> started =
        Platform::EventAnalytics::Initialize(settings != nullptr ? settings->ProjectKey() : "");
    if (!started) {
        A::Warning("The event-analytics SDK did not start: " + started.Error() +
                       "; events are only logged.",
                   SENDER);
        return;
    }
    state.isReadyEventAnalytics = true;
    A::Verbose("The event-analytics SDK is initialised.", SENDER);
}

void StatsWrapper::OnDestroy() {
    // The handle reads as none by itself; the readiness flag stays for the run.
}

// Gives null without an assertion when there is no instance, so the caller has to check.
StatsWrapper* StatsWrapper::Current() {
    return State().stats.Get();
}

bool StatsWrapper::IsReadyEventAnalytics() {
    return State().isReadyEventAnalytics;
}

StatsSettings* StatsWrapper::Settings() {
    ServicesState& state = State();
    if (!state.statsSettingsTried) {
        // Set before the load, so there is one attempt per run: after a failure, later calls
        // return null without loading or reporting again.
        state.statsSettingsTried = true;
        try {
            state.statsSettings =
                Platform::Resources::Load<StatsSettings>(StatsSettings::RESOURCE_NAME);
        } catch (const std::exception& aError) {
            A::Error(std::string("Error getting Settings: ") + aError.what(), SENDER);
        }
        // Covers a load that returned null as well as one that threw, since both leave the pointer
        // null.
        A::Assert(state.statsSettings == nullptr, "Can't load StatsSettings!", SENDER);
    }
    return state.statsSettings;
}

void StatsWrapper::Send(const std::string& aName, const std::vector<Property>* aProperties,
                        bool aShowProperties) {
    if (IsReadyEventAnalytics()) {
        // A null list selects the event form without properties; an empty list still takes the
        // form with them.
        if (aProperties == nullptr) {
            Platform::EventAnalytics::LogEvent(aName);
        } else {
            Platform::EventAnalytics::LogEvent(aName, *aProperties);
        }
    }
    // `aShowProperties` affects the log only; it does not hold the properties back from the SDK.
    if (aProperties == nullptr || !aShowProperties) {
        A::Verbose("Sent <b>" + aName + "</b>.", SENDER);
        return;
    }
    // The joined pairs serve a verbose message only, so other levels skip the work.
    if (A::verbosity != Verbosity::Verbose) {
        return;
    }
    std::string pairs;
    for (const auto& [key, value] : *aProperties) {
        // The comma goes before every pair but the first: level=3 and time=12 become
        // "level=3,time=12".
        pairs += (pairs.empty() ? "" : ",") + key + "=" + value;
    }
    A::Verbose("Sent <b>" + aName + "</b> (" + pairs + ")", SENDER);
}

void StatsWrapper::SetOnceUserProperty(std::string_view aKey, std::string_view aValue) {
    if (IsReadyEventAnalytics()) {
        Platform::EventAnalytics::SetOnceUserProperty(aKey, aValue);
    }
}

void StatsWrapper::SetCustomDimension(std::string_view aValue, int aDimensionIndex) {
    A::Verbose("Set value `" + std::string(aValue) + "` to `" + std::to_string(aDimensionIndex) +
                   "` dimension.",
               SENDER);
}

void StatsWrapper::TrackVirtualCurrency(std::string_view aItemName, float /*aCost*/,
                                        std::string_view /*aCurrency*/) {
    A::Warning("Virtual currency tracking is not implemented for the event-analytics SDK (" +
                   std::string(aItemName) + ").",
               SENDER);
}

std::int64_t StatsWrapper::SessionID() {
    if (IsReadyEventAnalytics()) {
        return Platform::EventAnalytics::SessionId();
    }
    // Drawn anew at each call, so without the SDK two calls can give different numbers.
    return Platform::Random::Range(1000, 9999);
}

std::string StatsWrapper::DeviceID() {
    return IsReadyEventAnalytics() ? Platform::EventAnalytics::DeviceId() : NO_DEVICE_ID;
}

void StatsWrapper::Describe(Platform::TypeBuilder<StatsWrapper>& aType) {
    aType.Name("StatsWrapper");
}

}  // namespace Tovrik
