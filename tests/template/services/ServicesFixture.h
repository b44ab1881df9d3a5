#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "support/GameTest.h"
#include "support/Recorder.h"
#include "support/TempFolder.h"

namespace Platform {
class SceneObject;
}

namespace ServicesTest {

/// Fresh layers with the SDK stand-ins writing into a temporary data folder, the logger
/// recorded at the verbose level without markup, and the platform's warnings recorded.
class ServicesFixture : public TestSupport::GameTest {
protected:
    ServicesFixture();

    /// The shipped services object ("Tovrik/Services": RemoteConfig, StatsWrapper,
    /// AdWrapper), made in the test scene.
    Platform::SceneObject& MakeServices();

    /// The lines of events.jsonl written so far, parsed; `aKind` keeps only those.
    [[nodiscard]] std::vector<nlohmann::json> Lines(std::string_view aKind = {}) const;
    /// Log lines (and platform warnings) that contain `aText`.
    [[nodiscard]] int Logged(std::string_view aText) const;
    /// Presses and releases the pointer on the centre of the widget on `aObject`.
    void Tap(const Platform::SceneObject& aObject);

    TestSupport::TempFolder folder;
    TestSupport::Recorder log;
};

}  // namespace ServicesTest
