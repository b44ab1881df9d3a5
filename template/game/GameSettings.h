#pragma once

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

class MainSettings;

/// Reaches the game's settings assets; on an object of the main scene.
class GameSettings : public Platform::Component {
public:
    /// Authored on the object; the skill system loads "Data/MainSettings" when empty.
    MainSettings* mainSettings = nullptr;

    static void Describe(Platform::TypeBuilder<GameSettings>& aType);
};
