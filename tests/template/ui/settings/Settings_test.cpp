/*
 * Checks the settings panel against a real store: toggles show and write their flags, closing and
 * the rate-us button pass control on, and the version line is composed from the application
 * version and a build asset. Stored values are read straight from the store or through a freshly
 * loaded SaveBox, not from the panel, and Reopen proves that they reached the file. Time is
 * stepped by hand, so a test can look at an animation or a delayed callback before and after it
 * ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/resources/Resources.h"
#include "platform/sdk/AppInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "settings/PanelFixture.h"
#include "template/game/SaveBox.h"
#include "template/ui/settings/SettingsToggle.h"

using namespace Tovrik;
using Platform::Store;

namespace {

class SettingsTest : public ScreenTest::PanelFixture {
protected:
    [[nodiscard]] SettingsView& View() const { return *settings.View(); }
    // The knob's horizontal position tells the state: -35 is off, 35 is on, and a value between
    // them is an animation under way.
    [[nodiscard]] static float Knob(const SettingsToggle& aToggle) {
        return aToggle.sprToggle->Transform().LocalPosition().x;
    }
    // The background's alpha goes with the knob: 0 when off, 1 when on.
    [[nodiscard]] static float Track(const SettingsToggle& aToggle) {
        return aToggle.sprBackground->Alpha();
    }
    void TapToggle(const SettingsToggle& aToggle) { Tap(*aToggle.Object().Get<UIButtonTrigger>()); }
    void Open() {
        settings.Show();
        world.StepSeconds(SETTLE);
    }
};

/// The two toggles: each shows and writes its own flag under its own key.
struct ToggleCase {
    const char* key;
    // Pointers to members let one loop run the same steps on either toggle, with the store key,
    // the view's toggle and the SaveBox flag kept together in a row.
    Platform::Ref<SettingsToggle> SettingsView::*toggle;
    bool SaveBox::*flag;
};
const ToggleCase TOGGLES[] = {
    {"enableSounds", &SettingsView::toggleSounds, &SaveBox::enableSounds},
    {"enableVibro", &SettingsView::toggleVibro, &SaveBox::enableVibro},
};

TEST_F(SettingsTest, EachToggleShowsItsStoredFlagAndATapStoresTheFlipReadBackAfterReopening) {
    for (const ToggleCase& use : TOGGLES) {
        SCOPED_TRACE(use.key);
        // The store is emptied so that the flag written in the previous round cannot influence
        // this one.
        Store::DeleteAll();
        // The flag is stored as off because a missing one counts as on, and the test must see the
        // stored value and not the default.
        Store::SetInt(use.key, 0);
        Open();
        SettingsToggle& toggle = *(View().*use.toggle);
        EXPECT_FALSE(toggle.Value());
        EXPECT_EQ(Knob(toggle), -35.0f);  // shown without animation
        EXPECT_EQ(Track(toggle), 0.0f);

        TapToggle(toggle);
        EXPECT_TRUE(toggle.Value());
        // The fallback of -1 is neither flag value, so a key that was never written cannot pass
        // for 0 or 1.
        EXPECT_EQ(Store::GetInt(use.key, -1), 1);
        EXPECT_LT(Knob(toggle), 35.0f);  // on its way
        world.StepSeconds(0.3f);
        EXPECT_EQ(Knob(toggle), 35.0f);
        EXPECT_EQ(Track(toggle), 1.0f);
        // The slide changes only x; the knob's own height of -2 must survive it.
        EXPECT_EQ(toggle.sprToggle->Transform().LocalPosition().y, -2.0f);

        TapToggle(toggle);
        EXPECT_FALSE(toggle.Value());
        Reopen();
        EXPECT_EQ(Store::GetInt(use.key, -1), 0);
        settings.Hide();
        world.StepSeconds(SETTLE);
        Open();
        EXPECT_FALSE(toggle.Value());
        // Operator ->* needs a plain pointer, hence get(). The loaded box lives until the end of
        // the statement, long enough for the flag to be read.
        EXPECT_FALSE(SaveBoxLoader::Load().get()->*use.flag);
        settings.Hide();
        world.StepSeconds(SETTLE);
    }
}

TEST_F(SettingsTest, ATogglePutsBackNothingAnotherHolderWroteWhileThePanelWasOpen) {
    Open();  // the panel's copy is loaded now
    auto leaderboardCopy = SaveBoxLoader::Load();
    // The place is written through a second copy after the panel has loaded its own, so the
    // panel's copy is out of date from here on.
    SaveBoxLoader::Change(*leaderboardCopy, &SaveBox::leadboardPlace,
                          [](int& aPlace) { aPlace = 17; });
    TapToggle(*View().toggleSounds);
    TapToggle(*View().toggleVibro);
    EXPECT_EQ(Store::GetInt("leadboardPlace", -1), 17);
    // A toggle that saved its whole copy would create these keys and put back the old place. Their
    // absence shows that only the changed flag is written.
    for (const char* untouched : {"levelIndex", "displayLevelIndex", "coins"}) {
        EXPECT_FALSE(Store::HasKey(untouched)) << untouched;
    }
    Reopen();
    const auto stored = SaveBoxLoader::Load();
    EXPECT_FALSE(stored->enableSounds);
    EXPECT_FALSE(stored->enableVibro);
    EXPECT_EQ(stored->leadboardPlace, 17);
}

TEST_F(SettingsTest, ShowingTwiceSubscribesOnceSoATapFlipsOnce) {
    // With two subscriptions one tap would flip the flag off and on again, leaving it on instead
    // of storing 0.
    settings.Show();
    Open();
    TapToggle(*View().toggleSounds);
    EXPECT_EQ(Store::GetInt("enableSounds", -1), 0);
    EXPECT_FALSE(View().toggleSounds->Value());
}

TEST_F(SettingsTest, CloseHidesThePanelAndCallsTheNextCallbackOnceAfterAQuarterSecond) {
    int next = 0;
    settings.OnNext([&] { ++next; });
    Open();
    Tap(*View().btnClose);
    // The handlers go at once, while the callback still waits: it has not run at 0.2 s and has run
    // by 0.3 s.
    EXPECT_FALSE(settings.HasHandlers());
    world.StepSeconds(0.2f);
    EXPECT_EQ(next, 0);
    world.StepSeconds(0.1f);
    EXPECT_EQ(next, 1);
    world.StepSeconds(0.4f);
    EXPECT_FALSE(Up(View()));
    // The handler is called directly because the hidden panel's button is no longer the way in;
    // the count must stay at 1.
    settings.CloseHandler();  // a second close
    world.StepSeconds(0.5f);
    EXPECT_EQ(next, 1);
}

TEST_F(SettingsTest, RateUsSwapsThePanelsAndMaybeLaterComesBackToTheSettings) {
    Open();
    Tap(*View().btnRateUs);
    EXPECT_FALSE(settings.HasHandlers());
    EXPECT_TRUE(Up(*rateUs.View()));
    // This step and the next add up to 2.7 s, past the 2.5 s reveal, so the button can be tapped.
    world.StepSeconds(0.7f);
    EXPECT_FALSE(Up(View()));
    world.StepSeconds(2.0f);  // Maybe later is revealed 2.5 s after opening
    Tap(*rateUs.View()->btnMaybeLater);
    world.StepSeconds(0.3f);
    EXPECT_TRUE(Up(View()));
    EXPECT_TRUE(settings.HasHandlers());
    world.StepSeconds(SETTLE);
    EXPECT_FALSE(Up(*rateUs.View()));
}

TEST_F(SettingsTest, TheVersionLineNamesTheApplicationVersionAndTheBuildAsset) {
    const std::string version = "Ver " + Platform::AppInfo::Version();
    settings.Show();
    EXPECT_EQ(View().lblVersion->Text(), version + " (build 1)");  // the shipped asset
    settings.Hide();

    struct Case {
        const char* what;
        const char* asset;  // the text of BuildVersion.json; null: no file
        const char* build;
    };
    // A missing file and a JSON text cut off in the middle both end in "?" as the build, with the
    // application version still shown.
    const Case cases[] = {
        {"another build", R"({"type": "BuildVersion", "fields": {"value": "42"}})", "42"},
        {"no asset", nullptr, "?"},
        {"a malformed asset", R"({"type": "BuildVersion", "fields": {"value": )", "?"},
    };
    for (const Case& use : cases) {
        SCOPED_TRACE(use.what);
        // Only the build asset differs: the panel is made already.
        TestSupport::TempFolder assets;
        const std::filesystem::path folder = assets.Path() / "resources" / "Tovrik";
        std::filesystem::create_directories(folder);
        if (use.asset != nullptr) {
            std::ofstream(folder / "BuildVersion.json") << use.asset;
        }
        // The version line follows the root in force when the panel is shown, so the root must
        // change before Show. Hiding at the end of each round makes the next Show a real one.
        Platform::Resources::SetAssetsRoot(assets.Path());
        settings.Show();
        EXPECT_EQ(View().lblVersion->Text(), version + " (build " + use.build + ")");
        settings.Hide();
    }
}

}  // namespace
