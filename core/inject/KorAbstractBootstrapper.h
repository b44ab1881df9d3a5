#pragma once

#include "core/inject/IInjectContainer.h"
#include "platform/scene/Component.h"

namespace Korvel::Inject {

/// The component that starts a game: at its creation it builds the injection container,
/// installs it as `KorInject`'s injector and lets the concrete bootstrapper register the
/// shared objects. A concrete bootstrapper is a registered kind (see Component.h):
/// `class Game : public Korvel::Inject::KorAbstractBootstrapper`.
class KorAbstractBootstrapper : public Platform::Component {
public:
    /// A subclass that needs its own creation step calls this first.
    void Awake() override;

protected:
    /// Registers the game's shared objects.
    virtual void Configure(IInjectContainer& aContainer) = 0;
};

}  // namespace Korvel::Inject
