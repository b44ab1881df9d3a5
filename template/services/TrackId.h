#pragma once

namespace Platform {
template <class E>
class EnumNames;
}

namespace Tovrik {

/// The game's analytics events; the event sent is the value's name.
enum class TrackId {
    GameStarted = 0,
    LevelLoaded = 1,
    LevelStart = 2,
    LevelCompleted = 3,
    LevelFailed = 4,
    LevelNext = 5,
    RestartDuring = 6,
    RestartInEnd = 7,
};
void DescribeEnum(Platform::EnumNames<TrackId>& aNames);

}  // namespace Tovrik
