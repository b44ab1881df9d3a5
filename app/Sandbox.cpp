/*
 * Checks a level file before opening the sandbox scene to play it. `OpenSandbox` reads the level's
 * objects into a list that is dropped on return, loads the sandbox scene, then searches that list
 * with `HasActiveObject` for the container named by the scene's level manager. The level's name
 * reaches the `SandboxLevel` only after every check has passed.
 */
#include "app/Sandbox.h"

#include "gameplay/level/SandboxLevel.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ResourceLoading.h"
#include "platform/resources/SceneFiles.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "template/levels/LevelManager.h"

namespace App {

namespace {
// Walks the trees depth first with its own stack, so deep nesting does not deepen the call stack.
bool HasActiveObject(const std::vector<std::unique_ptr<Platform::SceneObject>>& aRoots,
                     const std::string& aName) {
    std::vector<const Platform::Transform*> open;
    for (const auto& root : aRoots) {
        open.push_back(&root->Transform());
    }
    while (!open.empty()) {
        const Platform::Transform* at = open.back();
        open.pop_back();
        // Skipped before its children are pushed, so an inactive parent hides its whole subtree:
        // an active `Stage` below it does not count.
        if (!at->Object().ActiveSelf()) {
            continue;
        }
        if (at->Object().Name() == aName) {
            return true;
        }
        for (int i = 0; i < at->ChildCount(); ++i) {
            open.push_back(&at->GetChild(i));
        }
    }
    return false;
}
}  // namespace

Platform::Result<SandboxLevel*> OpenSandbox(const std::string& aLevel) {
    if (aLevel == SANDBOX_SCENE) {
        return Platform::Failure{"`Sandbox` is the sandbox's own scene, not a level"};
    }
    if (!Platform::SceneFiles::Exists(aLevel)) {
        return Platform::Failure{"unknown level `" + aLevel + "`: " +
                                 Platform::SceneFiles::PathOf(aLevel).string() + " does not exist"};
    }
    // Read before the scene is loaded, so an unreadable level leaves the current scene in place.
    std::vector<std::unique_ptr<Platform::SceneObject>> levelRoots;
    try {
        levelRoots = Platform::SceneFiles::Read(aLevel);
    } catch (const Platform::ContentError& error) {
        return Platform::Failure{error.what()};
    }
    // A null scene carries no reason, so the file is checked again to get one; the second message
    // covers a file that passes.
    if (Platform::SceneManager::LoadScene(SANDBOX_SCENE) == nullptr) {
        if (Platform::Result<void> read = Platform::SceneFiles::Check(SANDBOX_SCENE); !read) {
            return Platform::Failure{read.Error()};
        }
        return Platform::Failure{"the sandbox scene `" + std::string(SANDBOX_SCENE) +
                                 "` was not opened"};
    }
    SandboxLevel* sandbox = Platform::World::FindFirst<SandboxLevel>();
    if (sandbox == nullptr) {
        return Platform::Failure{Platform::SceneFiles::PathOf(SANDBOX_SCENE).string() +
                                 ": has no SandboxLevel"};
    }
    // The level's objects join the game below their container; without it the level
    // would load and sit there with nothing registered.
    const auto* manager = sandbox->Get<Tovrik::LevelManager>();
    const std::string container = manager != nullptr ? manager->entityContainerName : "Stage";
    if (!HasActiveObject(levelRoots, container)) {
        return Platform::Failure{
            Platform::ResourceLoading::Shown(std::filesystem::path("scenes") / (aLevel + ".json")) +
            ": the level has no active `" + container + "` object to hold its objects"};
    }
    // Set last: the failures above return with the sandbox scene possibly open but this level not
    // assigned.
    sandbox->level = aLevel;
    return sandbox;
}

}  // namespace App
