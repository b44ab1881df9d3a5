/*
 * Turns analytics calls into lines of `EventLog`, with an optional trace on standard error.
 * `EventAnalytics` drops events and user properties until `Initialize` has accepted a key, and its
 * flags and once-only properties live in the shared `SdkState`. `Publisher` has no such gate and
 * writes straight to the log.
 */
#include "platform/sdk/EventAnalytics.h"

#include <cstdio>

#include "platform/sdk/SdkState.h"

namespace Platform {

namespace {

SdkState& State() {
    return Current<SdkState>::Get();
}

/// The SDK's own logging, when switched on.
void Trace(std::string_view aCall, std::string_view aName) {
    if (State().analyticsLogging) {
        // A `string_view` need not end in a zero byte, so each length is passed as the precision,
        // which `printf` expects as an `int`.
        std::fprintf(stderr, "[EventAnalytics] %.*s %.*s\n", static_cast<int>(aCall.size()),
                     aCall.data(), static_cast<int>(aName.size()), aName.data());
    }
}

}  // namespace

void EventAnalytics::SetLogging(bool aOn) {
    State().analyticsLogging = aOn;
}

Result<void> EventAnalytics::Initialize(std::string_view aProjectKey) {
    if (aProjectKey.empty()) {
        return Failure{"the event-analytics SDK needs a project key"};
    }
    SdkState& state = State();
    state.analyticsReady = true;
    Trace("init", "");
    EventLog::Write("init", "EventAnalytics");
    return {};
}

bool EventAnalytics::IsInitialized() {
    return State().analyticsReady;
}

void EventAnalytics::LogEvent(std::string_view aName) {
    LogEvent(aName, {});
}

void EventAnalytics::LogEvent(std::string_view aName, const EventProperties& aProperties) {
    if (!IsInitialized()) {
        return;
    }
    Trace("event", aName);
    EventLog::Write("event", aName, aProperties);
}

void EventAnalytics::SetOnceUserProperty(std::string_view aKey, std::string_view aValue) {
    SdkState& state = State();
    // A call before `Initialize` does not use the key up: nothing is stored, so the first value
    // set afterwards is the one kept.
    if (!state.analyticsReady || state.onceUserProperties.contains(aKey)) {
        return;
    }
    state.onceUserProperties.emplace(std::string(aKey), std::string(aValue));
    Trace("user_property", aKey);
    EventLog::Write("user_property", aKey, {{"value", std::string(aValue)}});
}

std::int64_t EventAnalytics::SessionId() {
    return State().sessionId;
}

std::string EventAnalytics::DeviceId() {
    return State().deviceId;
}

void Publisher::GameStarted(std::string_view aLevel) {
    EventLog::Write("game_started", "Publisher", {{"level", std::string(aLevel)}});
}

void Publisher::GameFinished(bool aSuccess, std::int64_t aScore, std::string_view aLevel,
                             const EventProperties& aExtra) {
    EventProperties properties{{"success", aSuccess ? "true" : "false"},
                               {"score", std::to_string(aScore)},
                               {"level", std::string(aLevel)}};
    // Extras come last, and `EventLog::Write` assigns by key, so an extra named "score" replaces
    // the value given here.
    properties.insert(properties.end(), aExtra.begin(), aExtra.end());
    EventLog::Write("game_finished", "Publisher", properties);
}

}  // namespace Platform
