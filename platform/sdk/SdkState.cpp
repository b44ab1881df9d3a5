#include "platform/sdk/SdkState.h"

#include <cstdio>
#include <random>

#include "platform/base/Diagnostics.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {

/// Ids of the SDKs, not of the game: drawn from the system, never from the seeded source
/// the game replays from.
std::string FreshDeviceId(std::random_device& aSource) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string id(32, '0');
    for (char& c : id) {
        c = HEX[aSource() % 16];
    }
    return id;
}

}  // namespace

SdkState::SdkState() {
    std::random_device source;
    // Positive and exact in a JSON reader's double.
    sessionId = static_cast<std::int64_t>(((std::uint64_t{source()} << 32) | source()) &
                                          ((std::uint64_t{1} << 53) - 1)) |
                1;
    deviceId = FreshDeviceId(source);
}

void SdkState::ReportLogFailure() {
    if (std::string failure = writer.TakeFailure(); !failure.empty()) {
        Diagnostics::Warning(failure);
    }
}

void SdkState::AfterUpdate() {
    ReportLogFailure();
    if (showing != AdFormat::Banner && !adView) {
        // The advert's scene went away under it: it counts as closed.
        const AdFormat format = showing;
        showing = AdFormat::Banner;
        showingPlacement.clear();
        adReports.emplace_back([format](AdNetworkListener* aListener) {
            if (aListener != nullptr) {
                aListener->OnAdClosed(format);
            }
        });
    }
    // Reports raised while these run wait for the next frame.
    std::vector<std::function<void(AdNetworkListener*)>> reports = std::move(adReports);
    adReports.clear();
    for (auto& report : reports) {
        report(adListener);
    }
    if (!configRaised && !configListeners.empty()) {
        configRaised = true;
        const auto listeners = configListeners;
        for (const auto& [id, listener] : listeners) {
            listener();
        }
    }
}

}  // namespace Platform
