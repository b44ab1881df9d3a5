/*
 * Builds the test network's advert page and banner from code and takes the page from countdown to
 * close. Open makes the widgets and switches off the other enabled UI cameras, Update counts down
 * and then swaps the number for the close button, and Close queues the closed report and destroys
 * the root. Listeners are not called from here: reports go into the adReports of the current
 * SdkState, whose AfterUpdate hands them over, so an SdkState must exist while a view runs.
 */
#include "platform/sdk/TestAdView.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/sdk/SdkState.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"

namespace Platform {

namespace {

constexpr glm::vec4 PAGE_COLOUR{0.07f, 0.08f, 0.10f, 1.0f};
constexpr glm::vec4 TEXT_COLOUR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 BUTTON_COLOUR{0.88f, 0.47f, 0.0f, 1.0f};
constexpr glm::vec4 BANNER_COLOUR{0.20f, 0.22f, 0.26f, 1.0f};
constexpr int BANNER_HEIGHT = 150;

/// A widget root of its own, drawn over the roots made before it.
SceneObject& NewRoot(const char* aName) {
    SceneObject& root = World::Create(aName);
    root.AddComponent<UiRoot>().minimumWidth = UiRoot::DESIGN_WIDTH;
    return root;
}

Label& AddLabel(SceneObject& aParent, const char* aName, std::string aText, int aSize, float aY) {
    SceneObject& object = World::Create(aName, &aParent.Transform());
    object.Transform().LocalPosition({0.0f, aY, 0.0f});
    Label& label = object.AddComponent<Label>(std::move(aText), aSize);
    label.Color(TEXT_COLOUR);
    label.Depth(2);
    return label;
}

// Every format other than Rewarded reads as an interstitial.
const char* FormatName(AdFormat aFormat) {
    return aFormat == AdFormat::Rewarded ? "Rewarded advert" : "Interstitial advert";
}

// Rounds up, so 4.2 seconds left shows 5 and the 0 appears only once the time is used up.
std::string CountdownText(float aRemaining) {
    return std::to_string(static_cast<int>(std::ceil(aRemaining)));
}

}  // namespace

TestAdView& TestAdView::Open(AdFormat aFormat, const std::string& aPlacement) {
    SceneObject& root = NewRoot("TestAdvert");
    Platform::Transform& top = root.Transform();

    SceneObject& page = World::Create("Page", &top);
    Sprite& pageSprite = page.AddComponent<Sprite>("white");
    pageSprite.Color(PAGE_COLOUR);
    pageSprite.raycastTarget = true;  // nothing below hears the pointer
    pageSprite.SetAnchor(top, 0, 0, 0, 0);

    AddLabel(root, "Title", "Test advert", 72, 320.0f);
    AddLabel(root, "Format", FormatName(aFormat), 44, 200.0f);
    AddLabel(root, "Placement", aPlacement, 40, 120.0f);
    Label& countdown =
        AddLabel(root, "Countdown", CountdownText(AdNetwork::TEST_AD_SECONDS), 160, -120.0f);

    SceneObject& close = World::Create("Close", &top);
    close.Transform().LocalPosition({0.0f, -420.0f, 0.0f});
    Sprite& closeSprite = close.AddComponent<Sprite>("panel_small", Sprite::Type::Sliced);
    closeSprite.Color(BUTTON_COLOUR);
    closeSprite.Width(360.0f);
    closeSprite.Height(130.0f);
    closeSprite.Depth(1);
    Button& button = close.AddComponent<Button>();
    AddLabel(close, "Label", "Close", 56, 0.0f).Depth(3);
    // Stays inactive until Update sees the countdown reach zero.
    close.SetActive(false);

    root.AddComponent<UiCamera>();
    TestAdView& view = root.AddComponent<TestAdView>();
    view._format = aFormat;
    view._countdown = Ref<Label>(&countdown);
    view._close = Ref<SceneObject>(&close);
    button.onClick.push_back([&view] { view.Close(); });
    // Only cameras that are enabled now are switched off and remembered, so one that was already
    // off stays off after the advert. The view's own camera is left out.
    UiCamera* own = root.Get<UiCamera>();
    for (UiCamera* camera : World::FindAll<UiCamera>()) {
        if (camera != own && camera->Enabled()) {
            camera->Enabled(false);
            view._silenced.emplace_back(camera);
        }
    }
    return view;
}

// The root carries no TestAdView, so nothing here counts down, reports or closes the banner.
SceneObject& TestAdView::OpenBanner() {
    SceneObject& root = NewRoot("TestBanner");
    Platform::Transform& top = root.Transform();
    SceneObject& strip = World::Create("Strip", &top);
    Sprite& sprite = strip.AddComponent<Sprite>("white");
    sprite.Color(BANNER_COLOUR);
    sprite.SetAnchor(top, 0.0f, 0, 0.0f, 0, 1.0f, 0, 0.0f, BANNER_HEIGHT);
    AddLabel(strip, "Label", "Test banner", 40, 0.0f);
    return root;
}

void TestAdView::Update() {
    // Once the time is up the code below must not run again, or a rewarded advert would queue its
    // reward every frame.
    if (_remaining <= 0.0f) {
        return;
    }
    // Clamped at zero: with 0.3 seconds left, a frame of 0.5 gives 0 and finishes the countdown in
    // this same call.
    _remaining = std::max(0.0f, _remaining - Time::UnscaledDeltaTime());
    if (Label* countdown = _countdown.Get()) {
        countdown->Text(CountdownText(_remaining));
    }
    if (_remaining > 0.0f) {
        return;
    }
    if (Label* countdown = _countdown.Get()) {
        countdown->Object().SetActive(false);
    }
    if (SceneObject* close = _close.Get()) {
        close->SetActive(true);
    }
    // The reward is earned when the countdown ends, not on closing, so its report is queued ahead
    // of the closed one.
    if (_format == AdFormat::Rewarded) {
        Current<SdkState>::Get().adReports.emplace_back([](AdNetworkListener* aListener) {
            if (aListener != nullptr) {
                aListener->OnAdRewarded();
            }
        });
    }
}

void TestAdView::Close() {
    // The _closed flag keeps a second call from queuing a second closed report.
    if (_remaining > 0.0f || _closed) {
        return;
    }
    _closed = true;
    SdkState& state = Current<SdkState>::Get();
    // Reset along with the closed report: AfterUpdate takes a full-screen format whose adView is
    // gone as an advert that still has to be reported closed, and would report it again.
    state.showing = AdFormat::Banner;
    state.showingPlacement.clear();
    // Copied into the report, which runs later and must not reach back into the destroyed view.
    const AdFormat format = _format;
    state.adReports.emplace_back([format](AdNetworkListener* aListener) {
        if (aListener != nullptr) {
            aListener->OnAdClosed(format);
        }
    });
    World::Destroy(Object());
}

// Restoring the cameras here instead of in Close also covers a view that is destroyed without
// being closed. A camera that has gone in the meantime yields null and is skipped.
void TestAdView::OnDestroy() {
    for (const Ref<UiCamera>& camera : _silenced) {
        if (UiCamera* live = camera.Get()) {
            live->Enabled(true);
        }
    }
    _silenced.clear();
}

}  // namespace Platform
