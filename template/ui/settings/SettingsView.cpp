/*
 * Passes the clicks of the settings panel's buttons and toggles on as the view's own events, and
 * writes the version text. The private handlers only re-raise, so the owner listens to the view
 * and need not know the widgets behind it. Subscribing and unsubscribing mirror each other, and a
 * widget that is not assigned is skipped in both.
 */
#include "template/ui/settings/SettingsView.h"

#include "platform/resources/TypeBuilder.h"
#include "platform/ui/Label.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/settings/SettingsToggle.h"

namespace Tovrik {

void SettingsView::SetVersion(const std::string& aValue) {
    if (Platform::Label* label = lblVersion.Get()) {
        label->Text(aValue);
    }
}

// May return null when no close button is assigned.
UIButtonTrigger* SettingsView::MainButton() const {
    return btnClose.Get();
}

void SettingsView::SubscribeHandlers() {
    if (btnClose) {
        btnClose->EventClick.Subscribe<&SettingsView::CloseHandler>(*this);
    }
    if (btnRateUs) {
        btnRateUs->EventClick.Subscribe<&SettingsView::RateUsHandler>(*this);
    }
    // The two toggles raise the same kind of event, so each has its own handler to keep sound and
    // vibration apart.
    if (toggleSounds) {
        toggleSounds->EventChange.Subscribe<&SettingsView::SoundsHandler>(*this);
    }
    if (toggleVibro) {
        toggleVibro->EventChange.Subscribe<&SettingsView::VibroHandler>(*this);
    }
}

// Each line has to name the same handler as its partner in SubscribeHandlers, or that subscription
// would stay behind.
void SettingsView::UnsubscribeHandlers() {
    if (btnClose) {
        btnClose->EventClick.Unsubscribe<&SettingsView::CloseHandler>(*this);
    }
    if (btnRateUs) {
        btnRateUs->EventClick.Unsubscribe<&SettingsView::RateUsHandler>(*this);
    }
    if (toggleSounds) {
        toggleSounds->EventChange.Unsubscribe<&SettingsView::SoundsHandler>(*this);
    }
    if (toggleVibro) {
        toggleVibro->EventChange.Unsubscribe<&SettingsView::VibroHandler>(*this);
    }
}

void SettingsView::Describe(Platform::TypeBuilder<SettingsView>& aType) {
    aType.Name("SettingsView")
        .Inherit<PopupPanelView>()
        .Field("lblVersion", &SettingsView::lblVersion)
        .Field("btnClose", &SettingsView::btnClose)
        .Field("btnRateUs", &SettingsView::btnRateUs)
        .Field("toggleSounds", &SettingsView::toggleSounds)
        .Field("toggleVibro", &SettingsView::toggleVibro);
}

}  // namespace Tovrik
