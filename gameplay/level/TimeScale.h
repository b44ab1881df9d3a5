#pragma once

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// Developer aid: sets the time scale at start; Space pauses (0) and resumes at 2×;
/// while faster than real time the object's name shows the real and the played time.
class TimeScale final : public Platform::Component {
public:
    float timeScale = 1.0f;

    void Start() override;
    void Update() override;

    static void Describe(Platform::TypeBuilder<TimeScale>& aType);
};
