#include "app/Sandbox.h"

#include "gameplay/level/SandboxLevel.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/SceneFiles.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace App {

SandboxLevel* OpenSandbox(const std::string& aLevel, std::string& aError) {
    if (aLevel == SANDBOX_SCENE) {
        aError = "`Sandbox` is the sandbox's own scene, not a level";
        return nullptr;
    }
    if (!Platform::SceneFiles::Exists(aLevel)) {
        aError = "unknown level `" + aLevel +
                 "`: " + Platform::SceneFiles::PathOf(aLevel).string() + " does not exist";
        return nullptr;
    }
    try {
        (void)Platform::SceneFiles::Read(aLevel);
    } catch (const Platform::ContentError& error) {
        aError = error.what();
        return nullptr;
    }
    // A bad sandbox scene has been reported with its place and problem by now.
    if (Platform::SceneManager::LoadScene(SANDBOX_SCENE) == nullptr) {
        aError = "the sandbox scene `" + std::string(SANDBOX_SCENE) + "` was not opened";
        return nullptr;
    }
    SandboxLevel* sandbox = Platform::World::FindFirst<SandboxLevel>();
    if (sandbox == nullptr) {
        aError = Platform::SceneFiles::PathOf(SANDBOX_SCENE).string() + ": has no SandboxLevel";
        return nullptr;
    }
    sandbox->level = aLevel;
    return sandbox;
}

}  // namespace App
