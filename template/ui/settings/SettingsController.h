#pragma once

#include <functional>
#include <memory>
#include <string>

#include "template/ui/ViewController.h"
#include "template/ui/settings/SettingsView.h"

namespace Korvel::Core {
class DelayedCall;
}

namespace Tovrik {

struct SaveBox;

/// The settings panel, opened from the lobby: `OnNext(showLobby).Show()`.
///  - `Show()`: a fresh `SaveBox` from the store sets both toggles (no animation); the
///    version line reads "Ver <application version> (build <BuildVersion's value>)",
///    "(build ?)" without the "Tovrik/BuildVersion" asset.
///  - A toggle flips its flag and animates to it; the flag alone is written to the store
///    (re-read first, so no other holder's value is put back).
///  - Close: hide; 0.25 s later the next-callback runs once.
///  - Rate us: hide and open the rate-us panel, which comes back here.
class SettingsController final : public ViewController<SettingsController, SettingsView> {
public:
    static constexpr ViewPlacement VIEW{"UI/SettingsView/SettingsView"};
    static constexpr float NEXT_DELAY = 0.25f;

    void Show() override;
    void Hide() override;
    /// The one-shot callback run after the panel has closed.
    SettingsController& OnNext(std::function<void()> aCallback);

    /// "Ver 0.1.0 (build 7)", or "Ver 0.1.0 (build ?)" without the build asset.
    [[nodiscard]] static std::string VersionLine();

    void CloseHandler();
    void ToggleSoundsHandler(SettingsToggle& aToggle);
    void ToggleVibroHandler(SettingsToggle& aToggle);
    void RateUsHandler();

protected:
    void ViewRemoving() override;
    void SubscribeHandlers() override;
    void UnsubscribeHandlers() override;

private:
    /// Flips one flag of the record (only its key is written) and animates the toggle to it.
    void Flip(SettingsToggle& aToggle, bool SaveBox::*aFlag);

    std::shared_ptr<SaveBox> _saveBox;
    std::function<void()> _nextCallback;
    std::shared_ptr<Korvel::Core::DelayedCall> _nextCall;
};

}  // namespace Tovrik
