#pragma once

#include <string>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "core/logger/A.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "support/CoreTest.h"
#include "support/Recorder.h"

namespace TestSupport {

/// (Header only: include it from test executables that link the core.)
/// A test world with level scenes "Level1".."Level3" (each a "Stage" holding two
/// entities), a fresh engine and a logger whose output is recorded without markup.
class LevelTest : public CoreTest {
protected:
    void SetUp() override {
        Korvel::Core::A::verbosity = Korvel::Core::Verbosity::Verbose;
        Korvel::Core::A::stripHtmlTags = true;
        Korvel::Core::A::SetSink([this](Korvel::Core::A::LogKind, std::string_view aText,
                                        Korvel::Core::A::Context) { log.Add(std::string(aText)); });
        for (const char* name : {"Level1", "Level2", "Level3"}) {
            Platform::SceneManager::RegisterScene(name, [](Platform::Scene& aScene) {
                Platform::SceneObject& stage = aScene.CreateObject("Stage");
                for (const char* child : {"Ball", "Crystal"}) {
                    Platform::World::Create(child, &stage.Transform())
                        .AddComponent<Korvel::Core::KorEntity>();
                }
            });
        }
    }
    /// Steps frames until `aDone` holds (at most ten seconds of play).
    template <class Done>
    bool StepUntil(Done aDone) {
        for (int i = 0; i < 600 && !aDone(); ++i) {
            world.Step();
        }
        return aDone();
    }

    Recorder log;
};

}  // namespace TestSupport
