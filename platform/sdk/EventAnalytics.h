#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Result.h"
#include "platform/sdk/EventLog.h"

namespace Platform {

/// The event-analytics SDK, a local stand-in: every call is a line of `EventLog` (kinds
/// "init", "event", "user_property").
class EventAnalytics {
public:
    /// The SDK's own logging (a line per call on standard error through `Diagnostics`).
    static void SetLogging(bool aOn);
    /// Starts the SDK with the project key (never written anywhere); fails without one.
    static Result<void> Initialize(std::string_view aProjectKey);
    [[nodiscard]] static bool IsInitialized();

    static void LogEvent(std::string_view aName);
    static void LogEvent(std::string_view aName, const EventProperties& aProperties);
    /// Kept from its first setting on: a later value for the key is ignored.
    static void SetOnceUserProperty(std::string_view aKey, std::string_view aValue);

    [[nodiscard]] static std::int64_t SessionId();
    [[nodiscard]] static std::string DeviceId();
};

/// The publisher's SDK, a local stand-in: game-started and game-finished notifications as
/// lines of `EventLog` (kinds "game_started", "game_finished").
class Publisher {
public:
    /// The player started a level (`aLevel`: the saved level number as text).
    static void GameStarted(std::string_view aLevel);
    /// A level ended: success, score, the level as text and extra properties.
    static void GameFinished(bool aSuccess, std::int64_t aScore, std::string_view aLevel,
                             const EventProperties& aExtra = {});
};

}  // namespace Platform
