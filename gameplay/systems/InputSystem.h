#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "core/engine/KorNodeList.h"
#include "core/systems/ISystem.h"

class MainBallNode;

/// Follows the primary pointer while a ball is in play: the position where it went down
/// and its position at the end of each frame.
class InputSystem final : public Korvel::Core::ISystem, public Korvel::Core::IExecuteSystem {
public:
    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

    [[nodiscard]] glm::vec2 LastPosition() const { return _lastPosition; }
    [[nodiscard]] glm::vec2 CurrentPosition() const { return _currentPosition; }

private:
    std::shared_ptr<Korvel::Core::KorNodeList<MainBallNode>> _inputNodes;
    glm::vec2 _lastPosition{0.0f};
    glm::vec2 _currentPosition{0.0f};
};
