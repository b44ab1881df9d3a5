/*
 * Runs the settings panel: it fills the view from the saved record, writes toggle changes back and
 * leads on to the rate-us panel or to the caller's next step. View events arrive in the handlers
 * here. A toggle click goes through Flip to the store and back to the toggle, while closing hides
 * the view and starts a delayed call that runs the stored callback. Set the callback with OnNext
 * before the panel is closed, or nothing follows the close.
 */
#include "template/ui/settings/SettingsController.h"

#include "core/delayed/KorDelayed.h"
#include "core/engine/KorEngine.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/AppInfo.h"
#include "template/game/SaveBox.h"
#include "template/services/BuildVersion.h"
#include "template/ui/Menu.h"
#include "template/ui/settings/RateUsController.h"
#include "template/ui/settings/SettingsToggle.h"

namespace Tovrik {

std::string SettingsController::VersionLine() {
    const auto* build = Platform::Resources::Load<BuildVersion>(BuildVersion::RESOURCE_NAME);
    return "Ver " + Platform::AppInfo::Version() + " (build " + (build ? build->value : "?") + ")";
}

void SettingsController::Show() {
    SettingsView* view = View();
    if (view == nullptr) {
        return;
    }
    AddHandlers();
    _saveBox = SaveBoxLoader::Load();
    // `Value` raises no `EventChange`, so filling in the toggles cannot flip the flags just
    // loaded.
    if (view->toggleSounds) {
        view->toggleSounds->Value(_saveBox->enableSounds);
    }
    if (view->toggleVibro) {
        view->toggleVibro->Value(_saveBox->enableVibro);
    }
    view->SetVersion(VersionLine());
    view->Show();
}

void SettingsController::Hide() {
    // Handlers go first, so taps made while the panel is closing no longer reach this controller.
    RemoveHandlers();
    if (SettingsView* view = View()) {
        view->Hide();
    }
}

SettingsController& SettingsController::OnNext(std::function<void()> aCallback) {
    _nextCallback = std::move(aCallback);
    return *this;
}

void SettingsController::CloseHandler() {
    Hide();
    // At most one call is pending: a second close restarts the 0.25 s wait.
    if (_nextCall) {
        _nextCall->Kill();
    }
    _nextCall = Korvel::Core::KorDelayed::Call(NEXT_DELAY, [this] {
        // The member is emptied before the callback runs, so the callback may call OnNext for the
        // next round without its new function being lost.
        if (auto callback = std::exchange(_nextCallback, nullptr)) {
            callback();
        }
    });
}

void SettingsController::ToggleSoundsHandler(SettingsToggle& aToggle) {
    Flip(aToggle, &SaveBox::enableSounds);
}

void SettingsController::ToggleVibroHandler(SettingsToggle& aToggle) {
    Flip(aToggle, &SaveBox::enableVibro);
}

void SettingsController::Flip(SettingsToggle& aToggle, bool SaveBox::*aFlag) {
    // Covers a toggle handled before any Show has loaded the record.
    if (!_saveBox) {
        _saveBox = SaveBoxLoader::Load();
    }
    // The toggle gets the value that Change returns, not its own value inverted, so it shows what
    // the record holds.
    aToggle.SetValue(SaveBoxLoader::Change(*_saveBox, aFlag, [](bool& aOn) { aOn = !aOn; }));
}

void SettingsController::RateUsHandler() {
    Hide();
    if (auto* rateUs = Korvel::Core::KorEngine::Get<Menu>()->Get<RateUsController>()) {
        // `_nextCallback` is left alone on this path, so the callback given by the opener still
        // waits for the close after the panel returns.
        rateUs->OnNext([this] { Show(); }).Show();
    }
}

void SettingsController::SubscribeHandlers() {
    if (SettingsView* view = View()) {
        view->EventClose.Subscribe<&SettingsController::CloseHandler>(*this);
        view->EventRateUs.Subscribe<&SettingsController::RateUsHandler>(*this);
        view->EventToggleSounds.Subscribe<&SettingsController::ToggleSoundsHandler>(*this);
        view->EventToggleVibro.Subscribe<&SettingsController::ToggleVibroHandler>(*this);
    }
}

void SettingsController::UnsubscribeHandlers() {
    if (SettingsView* view = View()) {
        view->EventClose.Unsubscribe<&SettingsController::CloseHandler>(*this);
        view->EventRateUs.Unsubscribe<&SettingsController::RateUsHandler>(*this);
        view->EventToggleSounds.Unsubscribe<&SettingsController::ToggleSoundsHandler>(*this);
        view->EventToggleVibro.Unsubscribe<&SettingsController::ToggleVibroHandler>(*this);
    }
}

void SettingsController::ViewRemoving() {
    // The pending call points at this controller, which goes with its view.
    if (_nextCall) {
        _nextCall->Kill();
        _nextCall = nullptr;
    }
}

}  // namespace Tovrik
