/*
 * Declares the components, settings assets and plain record that the content tests load from JSON.
 * Each class states its readable members in a static Describe, and the initial values here are
 * what an object keeps when its file leaves a field out.
 */
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/Component.h"

// Small authored types standing in for the game's: every field kind appears once.
namespace ContentTest {

enum class Mode { Idle = 0, Spin = 1, Wobble = 2 };
// An enum cannot hold a static Describe as the classes do, so a free function gives its names.
void DescribeEnum(Platform::EnumNames<Mode>& aNames);

struct Step {
    Mode mode = Mode::Idle;
    int priority = 0;
    static void Describe(Platform::TypeBuilder<Step>& aType);
};

class Palette : public Platform::SettingsAsset {
public:
    glm::vec4 fluidColor{1.0f};
    std::string gemSpriteName;
    static void Describe(Platform::TypeBuilder<Palette>& aType);
};

class Tuning : public Platform::SettingsAsset {
public:
    bool isHideUI = false;
    std::vector<Step> _steps;
    // Resources keeps the asset and hands the same object to everyone who names it; it is not
    // owned here.
    Palette* palette = nullptr;
    std::vector<Palette*> palettes;
    static void Describe(Platform::TypeBuilder<Tuning>& aType);
};

class Spinner : public Platform::Component {
public:
    bool flag = false;
    int count = 3;
    float speed = 1.5f;
    std::string label = "spin";
    glm::vec2 size{1.0f, 2.0f};
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    glm::vec4 weights{0.0f};
    // glm takes w first here, so this is the identity rotation.
    glm::quat tilt{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 tint{1.0f};
    Mode mode = Mode::Idle;
    std::vector<int> notches;
    std::vector<Step> steps;
    Platform::Ref<Platform::SceneObject> target;
    // Stricter than target: the object at the path must also carry a Spinner, or the reference
    // counts as dangling.
    Platform::Ref<Spinner> partner;
    Tuning* tuning = nullptr;
    Platform::Template* prefab = nullptr;
    Platform::TextAsset* greeting = nullptr;
    static void Describe(Platform::TypeBuilder<Spinner>& aType);
};

/// A derived component: its own field after the base's.
class FastSpinner : public Spinner {
public:
    float boost = 2.0f;
    static void Describe(Platform::TypeBuilder<FastSpinner>& aType);
};

void RegisterContentTestTypes(Platform::ComponentRegistry& aRegistry);

}  // namespace ContentTest
