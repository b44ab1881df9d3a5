/*
 * Sets up the surroundings of a service test and offers ways to observe it. The constructor opens
 * the event log in a temporary folder and sends both the game's logger and the platform's
 * diagnostics into one list of strings. Tests then act, and count entries with Logged or read the
 * written events back from disk with Lines, while Tap plays a user by feeding pointer events and
 * stepping the world.
 */
#include "ServicesFixture.h"

#include <fstream>

#include "core/logger/A.h"
#include "platform/base/Diagnostics.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/EventLog.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"

namespace ServicesTest {

using Korvel::Core::A;

ServicesFixture::ServicesFixture() {
    Platform::EventLog::Open(folder.Path());
    Platform::Input::Feed(Platform::DeviceEvent::Screen(828, 1792));
    A::verbosity = Korvel::Core::Verbosity::Verbose;
    A::stripHtmlTags = true;
    // Both sinks hold a pointer to this fixture, so they may only be called while it is alive.
    A::SetSink(
        [this](A::LogKind, std::string_view aText, A::Context) { log.Add(std::string(aText)); });
    Platform::Diagnostics::SetSink([this](Platform::Diagnostics::Level, std::string_view aText) {
        log.Add("platform: " + std::string(aText));
    });
}

Platform::SceneObject& ServicesFixture::MakeServices() {
    Platform::SceneObject* services = Platform::Resources::Instantiate("Tovrik/Services");
    EXPECT_NE(services, nullptr);
    return *services;
}

std::vector<nlohmann::json> ServicesFixture::Lines(std::string_view aKind) const {
    // Lines still held in memory must reach the file before it is read.
    Platform::EventLog::Flush();
    std::vector<nlohmann::json> lines;
    std::ifstream in(folder.Path() / Platform::EventLog::FILE_NAME);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json parsed = nlohmann::json::parse(line);
        if (aKind.empty() || parsed["kind"] == aKind) {
            lines.push_back(std::move(parsed));
        }
    }
    return lines;
}

int ServicesFixture::Logged(std::string_view aText) const {
    int count = 0;
    for (const std::string& entry : log.Entries()) {
        // Counts entries, not occurrences: an entry holding the text twice adds one.
        count += entry.find(aText) != std::string::npos ? 1 : 0;
    }
    return count;
}

void ServicesFixture::Tap(const Platform::SceneObject& aObject) {
    const Platform::Widget* widget = aObject.Get<Platform::Widget>();
    // A failed ASSERT returns from Tap only; the calling test carries on.
    ASSERT_NE(widget, nullptr);
    const Platform::UiRect rect = widget->RectInRoot();
    const glm::vec2 point = widget->Root()->RootToScreen(
        {(rect.left + rect.right) / 2.0f, (rect.bottom + rect.top) / 2.0f});
    using Type = Platform::DeviceEvent::Type;
    Platform::Input::Feed(Platform::DeviceEvent::Pointer(Type::PointerDown, point));
    // A frame runs between press and release so that the widget sees them as two separate states.
    world.Step();
    Platform::Input::Feed(Platform::DeviceEvent::Pointer(Type::PointerUp, point));
    world.Step();
}

}  // namespace ServicesTest
