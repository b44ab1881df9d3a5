#pragma once

#include "core/engine/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// A trigger at the end of a level's track: the ball entering it has reached the end.
/// Levels played without screens use it in place of the finish line.
class TrackEnd final : public Platform::Component {
public:
    /// Raised each time the ball enters the trigger.
    Korvel::Event<> EventReached;

    /// True once the ball has entered since the level was loaded.
    [[nodiscard]] bool Reached() const { return _reached; }

    void OnTriggerEnter(Platform::Collider& aOther) override;

    static void Describe(Platform::TypeBuilder<TrackEnd>& aType);

private:
    bool _reached = false;
};
