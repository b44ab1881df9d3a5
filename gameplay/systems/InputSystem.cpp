/*
 * Samples the primary pointer once a frame into fields that the two getters hand out. With no ball
 * in the list nothing is sampled, and the fields keep their last values.
 */
#include "gameplay/systems/InputSystem.h"

#include "core/engine/KorEngine.h"
#include "gameplay/nodes/MainBallNode.h"
#include "platform/input/Input.h"

void InputSystem::AddedToEngine() {
    _inputNodes = Korvel::Core::KorEngine::GetNodes<MainBallNode>();
}

void InputSystem::RemovedFromEngine() {
    _inputNodes.reset();
}

void InputSystem::Execute() {
    if (!_inputNodes || _inputNodes->Count() == 0) {
        return;
    }
    if (Platform::Input::PointerDown()) {
        _lastPosition = Platform::Input::PointerPosition();
        _currentPosition = glm::vec2(0.0f);
    }
    _lastPosition = Platform::Input::PointerPosition();
}
