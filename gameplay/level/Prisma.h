#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace Platform {
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// One background prism. Near the ball (`_radius` > |Δx| + |Δy|) it moves to the front
/// (depth `FRONT_DEPTH`), otherwise back to a new random depth in the back band, each
/// move a tween of `_moveTime` that replaces the running one; x and y never change.
/// Its field (`PrismaBack`) has it follow the ball.
class Prisma final : public Platform::Component {
public:
    static constexpr float FRONT_DEPTH = 5.6f;
    static constexpr float BACK_MIN_DEPTH = 6.5f;
    static constexpr float BACK_MAX_DEPTH = 8.5f;

    /// Reach in the x–y plane, measured as |Δx| + |Δy|, and the length of a move
    /// (authored).
    float _radius = 3.0f;
    float _moveTime = 1.0f;

    void Ball(Platform::Transform* aBall) { _ball = aBall; }
    /// Starts the move the ball's place asks for, unless it is already under way.
    void Follow();
    [[nodiscard]] bool IsMovingToFront() const { return _isMoveTo; }
    [[nodiscard]] bool IsMovingBack() const { return _isMoveBack; }

    static void Describe(Platform::TypeBuilder<Prisma>& aType);

private:
    Platform::Ref<Platform::Transform> _ball;
    Platform::Tween _tween;
    bool _isMoveTo = false;
    bool _isMoveBack = false;
};

/// Builds the prism field before the first frame: 50 × 50 copies of `prism`, column i at
/// x = 1.3 i, row j at y = 1.3 j − 30 (odd columns 0.65 higher), each at a random depth
/// in the back band, turned (22, 90, 90). Every frame it has the prisms follow `ball`;
/// only those the ball can reach and those in front are visited, since a prism that is
/// out of reach and on its way back has nothing to do, so a field the ball is far from
/// costs nothing.
class PrismaBack final : public Platform::Component {
public:
    static constexpr int COLUMNS = 50;
    static constexpr int ROWS = 50;
    static constexpr float SPACING = 1.3f;
    static constexpr float FIRST_ROW_Y = -30.0f;
    static constexpr float ODD_COLUMN_LIFT = 0.65f;

    /// The template of one prism, carrying `Prisma`, and the ball (authored).
    Platform::Ref<Platform::SceneObject> prism;
    Platform::Ref<Platform::Transform> ball;

    [[nodiscard]] int PrismCount() const { return static_cast<int>(_prisms.size()); }

    void Start() override;
    void Update() override;

    static void Describe(Platform::TypeBuilder<PrismaBack>& aType);

private:
    /// Has the prism follow the ball; keeps `_front` current.
    void Visit(Prisma& aPrism);

    // Runtime state: the field built by `Start`, by column then row.
    std::vector<Platform::Ref<Prisma>> _prisms;
    std::vector<Platform::Ref<Prisma>> _front;  // moving to (or resting at) the front
    float _reach = 0.0f;                       // the largest prism radius
    bool _isFirstFrame = true;
};
