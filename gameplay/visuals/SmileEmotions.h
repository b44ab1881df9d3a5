#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Animator;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// The ball's face: its animator has a float "Blend" (how broad the smile is) and an int
/// "State" (the mood), which the emotion system writes every frame.
class SmileEmotions final : public Platform::Component {
public:
    /// The moods written to "State".
    enum Mood { NONE = 0, THREAT = 1, ANGRY = 2, DEMOLISH = 3, CRYSTAL = 4 };

    /// The face's animation controller (authored).
    Platform::Ref<Platform::Animator> animator;

    static void Describe(Platform::TypeBuilder<SmileEmotions>& aType);
};
