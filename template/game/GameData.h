#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "template/game/GameRecords.h"

/// The level counters and the saved progress, on an object of the main scene.
class GameData : public Platform::Component {
public:
    ::SessionData SessionData;

    /// The saved progress, read from the store on first use and kept; every change goes
    /// to this one object. A negative stored level number reads as 0, with a warning.
    [[nodiscard]] ::SavedData& SavedData();

    static void Describe(Platform::TypeBuilder<GameData>& aType);

private:
    std::optional<::SavedData> _savedData;
};
