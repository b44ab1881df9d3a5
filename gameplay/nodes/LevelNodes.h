/*
 * Declares small nodes that expose the components of level objects as typed pointers. The pointers
 * are private and start null, the accessors only read them, and the static Slots of each node
 * names its members to the slot table. The nodes neither create nor delete the components they
 * point to.
 */
#pragma once

#include "core/engine/KorNode.h"
#include "core/engine/KorSlotTable.h"

// Forward declarations are enough, since the nodes hold only pointers; code that uses a component
// through an accessor must include that component's own header.
class AngryObject;
class Crystal;
class CurveSpeedFixer;
class DestructableObstacle;
class Enemy;
class JumpCapsule;
class PlayerInput;
class Threat;

/// Level objects that carry a pointer movement.
class InputNode : public Korvel::Core::KorNode<> {
public:
    [[nodiscard]] PlayerInput* Input() const { return _input; }
    // Static, so the table can be had without a node instance.
    [[nodiscard]] static Korvel::Core::KorSlotTable Slots();

private:
    PlayerInput* _input = nullptr;
};

/// Curve objects with authored speed data.
class CurveNode : public Korvel::Core::KorNode<> {
public:
    // The leading :: is needed because the accessor has the same name as the class and hides it
    // inside the node.
    [[nodiscard]] ::CurveSpeedFixer* CurveSpeedFixer() const { return _curveSpeedFixer; }
    [[nodiscard]] static Korvel::Core::KorSlotTable Slots();

private:
    ::CurveSpeedFixer* _curveSpeedFixer = nullptr;
};

/// The level's jump capsules.
class JumpCapsuleNode : public Korvel::Core::KorNode<> {
public:
    [[nodiscard]] ::JumpCapsule* JumpCapsule() const { return _jumpCapsule; }
    [[nodiscard]] static Korvel::Core::KorSlotTable Slots();

private:
    ::JumpCapsule* _jumpCapsule = nullptr;
};

/// Collectable crystals, each also a destructible object.
class CrystalNode : public Korvel::Core::KorNode<> {
public:
    [[nodiscard]] ::Crystal* Crystal() const { return _crystal; }
    [[nodiscard]] ::DestructableObstacle* DestructableObstacle() const { return _obstacle; }
    [[nodiscard]] static Korvel::Core::KorSlotTable Slots();

private:
    ::Crystal* _crystal = nullptr;
    ::DestructableObstacle* _obstacle = nullptr;
};

/// The level's enemies.
class EnemyNode : public Korvel::Core::KorNode<> {
public:
    [[nodiscard]] ::Enemy* Enemy() const { return _enemy; }
    [[nodiscard]] static Korvel::Core::KorSlotTable Slots();

private:
    ::Enemy* _enemy = nullptr;
};

/// Objects whose nearness worries the ball's face.
class ThreatNode : public Korvel::Core::KorNode<> {
public:
    [[nodiscard]] ::Threat* Threat() const { return _threat; }
    [[nodiscard]] static Korvel::Core::KorSlotTable Slots();

private:
    ::Threat* _threat = nullptr;
};

/// Objects whose nearness angers the ball's face.
class AngryObjectNode : public Korvel::Core::KorNode<> {
public:
    [[nodiscard]] ::AngryObject* AngryObject() const { return _angryObject; }
    [[nodiscard]] static Korvel::Core::KorSlotTable Slots();

private:
    ::AngryObject* _angryObject = nullptr;
};
