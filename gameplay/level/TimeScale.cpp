/*
 * Applies the authored time scale once at start, then lets Space switch the global scale between 0
 * and 2. Update reads the scale before the key, so the name written in a frame uses the scale from
 * before that frame's switch.
 */
#include "gameplay/level/TimeScale.h"

#include <array>
#include <charconv>
#include <string>

#include "platform/input/Input.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace {
std::string FloatText(float aValue) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), aValue);
    // to_chars writes no terminating zero, so the end it returns has to bound the text.
    return std::string(buffer.data(), result.ptr);
}
}  // namespace

void TimeScale::Start() {
    Platform::Time::TimeScale(timeScale);
}

void TimeScale::Update() {
    const float scale = Platform::Time::TimeScale();
    if (scale > 1.0f) {
        const auto realSeconds = static_cast<float>(Platform::Time::UnscaledTime());
        const auto playedSeconds = static_cast<float>(Platform::Time::TimeSinceLevelLoad()) / scale;
        Object().Name("Time:  " + FloatText(realSeconds) + " " + FloatText(playedSeconds));
    }
    if (Platform::Input::GetKeyDown(Platform::Key::Space)) {
        // Resuming gives 2, not the authored timeScale.
        Platform::Time::TimeScale(scale != 0.0f ? 0.0f : 2.0f);
    }
}

void TimeScale::Describe(Platform::TypeBuilder<TimeScale>& aType) {
    aType.Name("TimeScale").Field("timeScale", &TimeScale::timeScale);
}
