#pragma once

#include <string>

#include "core/engine/Event.h"
#include "platform/scene/Ref.h"
#include "template/ui/settings/PopupPanelView.h"

namespace Platform {
class Label;
}

namespace Tovrik {

class SettingsToggle;

/// The settings panel: sound and vibration toggles, the version line, a rate-us button
/// and close, on the shared panel animation (close is its main button). While shown, a
/// tap raises `EventClose`, `EventRateUs`, or `EventToggleSounds` / `EventToggleVibro`
/// with the toggle tapped.
class SettingsView : public PopupPanelView {
public:
    using SettingsDelegate = Korvel::Event<>;
    using ToggleDelegate = Korvel::Event<SettingsToggle&>;

    SettingsDelegate EventClose;
    SettingsDelegate EventRateUs;
    ToggleDelegate EventToggleSounds;
    ToggleDelegate EventToggleVibro;

    Platform::Ref<Platform::Label> lblVersion;
    Platform::Ref<UIButtonTrigger> btnClose;
    Platform::Ref<UIButtonTrigger> btnRateUs;
    Platform::Ref<SettingsToggle> toggleSounds;
    Platform::Ref<SettingsToggle> toggleVibro;

    /// Writes the version line.
    void SetVersion(const std::string& aValue);

    static void Describe(Platform::TypeBuilder<SettingsView>& aType);

protected:
    [[nodiscard]] UIButtonTrigger* MainButton() const override;
    void SubscribeHandlers() override;
    void UnsubscribeHandlers() override;

private:
    void CloseHandler() { EventClose.Raise(); }
    void RateUsHandler() { EventRateUs.Raise(); }
    void SoundsHandler(SettingsToggle& aToggle) { EventToggleSounds.Raise(aToggle); }
    void VibroHandler(SettingsToggle& aToggle) { EventToggleVibro.Raise(aToggle); }
};

}  // namespace Tovrik
