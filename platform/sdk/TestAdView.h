#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/AdNetwork.h"

namespace Platform {

class Label;
class SceneObject;
class UiCamera;

/// The test network's full-screen advert: its own widget root over everything, a dark
/// page naming the format and the placement, a countdown of `AdNetwork::TEST_AD_SECONDS`
/// (unscaled time) and then a close button ("Close"). While it is up it has the pointer to
/// itself: the other UI cameras are switched off and back on when it closes.
/// Code-built; lives in the active scene until closed.
class TestAdView : public Cloneable<TestAdView> {
public:
    /// Builds the view for an advert of the format at the placement.
    static TestAdView& Open(AdFormat aFormat, const std::string& aPlacement);
    /// The test network's banner: a strip along the bottom edge, no input.
    static SceneObject& OpenBanner();

    [[nodiscard]] AdFormat Format() const { return _format; }
    /// Seconds left before the close button shows.
    [[nodiscard]] float Remaining() const { return _remaining; }
    /// The close button's object (inactive during the countdown).
    [[nodiscard]] SceneObject* CloseButton() const { return _close.Get(); }
    /// Closes the view as the close button does (nothing during the countdown).
    void Close();

    void Update() override;
    void OnDestroy() override;

private:
    AdFormat _format = AdFormat::Interstitial;
    float _remaining = AdNetwork::TEST_AD_SECONDS;
    bool _closed = false;
    Ref<Label> _countdown;
    Ref<SceneObject> _close;
    std::vector<Ref<UiCamera>> _silenced;
};

}  // namespace Platform
