#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "support/Recorder.h"

namespace TestSupport {

/// A component that writes each lifecycle call as "<label>.<Call>" to a recorder.
class Probe : public Platform::Cloneable<Probe> {
public:
    Probe(Recorder& aRecorder, std::string aLabel)
        : _recorder(&aRecorder), label(std::move(aLabel)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    /// Whether fixed steps are recorded (they make per-frame traces long).
    bool recordFixed = false;

private:
    void Note(const char* aCall) {
        if (recordFixed || std::string(aCall) != "FixedUpdate") {
            _recorder->Add(label + "." + aCall);
        }
    }

    Recorder* _recorder;

public:
    std::string label;
};

}  // namespace TestSupport
