#pragma once

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// Put into every level scene: when the level scene is opened alone (the only scene
/// loaded), it brings the main scene "Main" in additively, whose bootstrapper then
/// plays the open level. With more scenes loaded (the game loading its levels) it does
/// nothing. It loads through a level loader of its own and registers nothing: the
/// bootstrapper registers the open level's entities itself, once.
class FakeGame final : public Platform::Component {
public:
    static constexpr const char* MAIN_SCENE = "Main";

    void Awake() override;

    static void Describe(Platform::TypeBuilder<FakeGame>& aType);
};
