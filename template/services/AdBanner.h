#pragma once

#include <string>

namespace Tovrik {

class AdWrapper;

/// The banner format: a strip at the bottom edge when a network shows one (the test
/// network's placeholder). Sender "[AdBanner]".
class AdBanner {
public:
    static constexpr const char* SENDER = "[AdBanner]";

    explicit AdBanner(AdWrapper& aWrapper);
    AdBanner(const AdBanner&) = delete;
    AdBanner& operator=(const AdBanner&) = delete;

    /// Whether a banner is up.
    [[nodiscard]] bool IsBackground() const { return _isBackgroundExists; }
    [[nodiscard]] int RetryAttempt() const { return _retryAttempt; }

    void Request();
    void Destroy();
    /// Logs "Show." unless the wrapper's `hideBanner` is set, and puts the banner up.
    void Show();
    /// Logs "Hide." and takes the banner down.
    void Hide();

private:
    AdWrapper& _wrapper;
    bool _isBackgroundExists = false;
    int _retryAttempt = 0;
    std::string _selfName = SENDER;
};

}  // namespace Tovrik
