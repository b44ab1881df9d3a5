#include "app/Sandbox.h"

#include "gameplay/level/SandboxLevel.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/SceneFiles.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace App {

Platform::Result<SandboxLevel*> OpenSandbox(const std::string& aLevel) {
    if (aLevel == SANDBOX_SCENE) {
        return Platform::Failure{"`Sandbox` is the sandbox's own scene, not a level"};
    }
    if (!Platform::SceneFiles::Exists(aLevel)) {
        return Platform::Failure{"unknown level `" + aLevel + "`: " +
                                 Platform::SceneFiles::PathOf(aLevel).string() + " does not exist"};
    }
    try {
        (void)Platform::SceneFiles::Read(aLevel);
    } catch (const Platform::ContentError& error) {
        return Platform::Failure{error.what()};
    }
    // A bad sandbox scene has been reported with its place and problem by now.
    if (Platform::SceneManager::LoadScene(SANDBOX_SCENE) == nullptr) {
        return Platform::Failure{"the sandbox scene `" + std::string(SANDBOX_SCENE) +
                                 "` was not opened"};
    }
    SandboxLevel* sandbox = Platform::World::FindFirst<SandboxLevel>();
    if (sandbox == nullptr) {
        return Platform::Failure{Platform::SceneFiles::PathOf(SANDBOX_SCENE).string() +
                                 ": has no SandboxLevel"};
    }
    sandbox->level = aLevel;
    return sandbox;
}

}  // namespace App
