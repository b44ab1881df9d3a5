#pragma once

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

// Data-less markers that tell level pieces apart; the palette set-up and the crystal
// system find them by type.

/// On the start area's plate meshes.
class StarterPlate final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<StarterPlate>& aType);
};
/// On the start area's ring mesh.
class StarterRing final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<StarterRing>& aType);
};
/// On glass panes.
class Glass final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<Glass>& aType);
};
/// On a collectable crystal (which is also a destructible object).
class Crystal final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<Crystal>& aType);
};
/// On a level object whose nearness worries the ball's face.
class Threat final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<Threat>& aType);
};
/// On a level object whose nearness angers the ball's face.
class AngryObject final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<AngryObject>& aType);
};
