/*
 * Reads configuration overrides from a JSON file into the shared `SdkState` and keeps the list of
 * update listeners there. `Load` parses the file, has `Read` check and convert each item, and
 * stores the result only if the whole file is accepted. A refused file costs a warning and leaves
 * no overrides.
 */
#include "platform/sdk/RemoteSettings.h"

#include <algorithm>

#include "platform/base/Diagnostics.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ResourceLoading.h"
#include "platform/sdk/SdkState.h"

namespace Platform {

namespace {

SdkState& State() {
    return Current<SdkState>::Get();
}

/// The overrides of a parsed file, or the reason it is refused.
std::string Read(const Json& aDocument, RemoteSettings::Values& aOut) {
    if (!aDocument.is_object()) {
        return "the file must hold one JSON object of item names and values";
    }
    for (const auto& [name, value] : aDocument.items()) {
        if (name.empty()) {
            return "an item name is empty";
        }
        if (value.is_string()) {
            aOut.emplace_back(name, value.get<std::string>());
        } else if (value.is_number_integer()) {
            // Whole numbers are kept as their text, 5 as "5"; 1.5, true and null are refused
            // below.
            aOut.emplace_back(name, value.dump());
        } else {
            return "`" + name + "` must be a text or a whole number, not " +
                   std::string(value.type_name());
        }
    }
    return {};
}

}  // namespace

void RemoteSettings::Load(const std::filesystem::path& aFile, bool aRequired) {
    SdkState& state = State();
    // Cleared first, so overrides from an earlier load do not outlive a missing or refused file.
    state.overrides.clear();
    std::error_code error;
    // With `error` passed, a failed check does not throw but counts as a missing file. A required
    // file skips the check and goes on to the read.
    if (!aRequired && !std::filesystem::exists(aFile, error)) {
        return;  // no overrides: the authored defaults stand
    }
    const std::string shown = aFile.string();
    const std::string ignored = "; the configuration overrides are ignored";
    try {
        const std::string text = ResourceLoading::ReadFile(aFile, shown);
        const Json document = ResourceLoading::Parse(text, shown);
        // `Read` may stop halfway with some items already added, so it fills a local list that is
        // dropped on a problem.
        Values values;
        if (const std::string problem = Read(document, values); !problem.empty()) {
            Diagnostics::Warning(shown + ": " + problem + ignored);
            return;
        }
        state.overrides = std::move(values);
    } catch (const ContentError& aError) {
        Diagnostics::Warning(std::string(aError.what()) + ignored);
    }
}

const RemoteSettings::Values& RemoteSettings::Overrides() {
    return State().overrides;
}

RemoteSettings::ListenerId RemoteSettings::OnUpdated(std::function<void()> aListener) {
    SdkState& state = State();
    // The counter only goes up, so removing a listener does not free its id for a later one.
    const ListenerId id = state.nextListenerId++;
    state.configListeners.emplace_back(id, std::move(aListener));
    return id;
}

void RemoteSettings::RemoveListener(ListenerId aId) {
    auto& listeners = State().configListeners;
    // An id that is not in the list removes nothing.
    std::erase_if(listeners, [aId](const auto& aEntry) { return aEntry.first == aId; });
}

bool RemoteSettings::WasRaised() {
    return State().configRaised;
}

}  // namespace Platform
