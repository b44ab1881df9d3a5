#pragma once

#include "ScreenFixture.h"
#include "platform/store/Store.h"
#include "support/EngineDriver.h"
#include "support/TempFolder.h"
#include "template/ui/PopupNotifyController.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/settings/RateUsController.h"
#include "template/ui/settings/SettingsController.h"

namespace ScreenTest {

/// The notice, settings and rate-us controllers made as the bootstrap makes them, the
/// engine run by the frame loop (delayed calls tick), over a store in a folder of the
/// test's own.
class PanelFixture : public ScreenFixture {
protected:
    static constexpr float SETTLE = 0.8f;  // entry animations done

    PanelFixture()
        : notice(menu.Create<Tovrik::PopupNotifyController>()),
          settings(menu.Create<Tovrik::SettingsController>()),
          rateUs(menu.Create<Tovrik::RateUsController>()) {
        world.Create("Engine").AddComponent<TestSupport::EngineDriver>();
    }
    void SetUp() override { ASSERT_TRUE(Platform::Store::Open(folder.Path())); }

    /// Closes the store and opens it again from its file, as a restart does.
    void Reopen() {
        Platform::Store::Close();
        ASSERT_TRUE(Platform::Store::Open(folder.Path()));
    }
    [[nodiscard]] static bool Up(const Tovrik::UIElement& aView) {
        return aView.Object().ActiveSelf();
    }
    [[nodiscard]] bool Logged(const std::string& aText) const {
        return log.Joined().find(aText) != std::string::npos;
    }

    TestSupport::TempFolder folder;
    Tovrik::PopupNotifyController& notice;
    Tovrik::SettingsController& settings;
    Tovrik::RateUsController& rateUs;
};

}  // namespace ScreenTest
