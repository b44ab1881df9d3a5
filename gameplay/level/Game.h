#pragma once

#include "core/inject/KorAbstractBootstrapper.h"
#include "core/logger/Verbosity.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// The gameplay-only bootstrapper (sandbox levels, tools): registers the scene's game
/// data and settings for injection, adds the gameplay scenario before the first frame
/// and drives the engine's phases. No screens, analytics or level loading of its own.
class Game final : public Korvel::Inject::KorAbstractBootstrapper {
public:
    /// Authored for the full bootstrapper's logger set-up; this one does not apply them.
    Korvel::Core::Verbosity verbosity = Korvel::Core::Verbosity::Verbose;
    bool stripHtmlTags = false;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void InitializeUI() {}

    static void Describe(Platform::TypeBuilder<Game>& aType);

protected:
    void Configure(Korvel::Inject::IInjectContainer& aContainer) override;

private:
    void InitializeSystems();
};
