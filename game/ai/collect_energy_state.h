#pragma once
// AI state: head for an orb near the head; re-target only after arriving.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"
#include "game/ai/i_simple_state_zarnik.h"

namespace vx {
class Collider;
}

namespace vexlo {

class SnakeAIModule;

/// Steers to the position of an orb found on entry (stored once), goes straight on after
/// arriving, and every checkInterval seconds of game time after arrival looks for the next orb;
/// no orb, or any dodge, switches to Wander.
class CollectEnergyState : public vx::Behaviour, public ISimpleStateZarnik
{
public:
    SimpleStateMachineZarnik* simpleStateMachineZarnik = nullptr;
    SnakeAIModule* snakeAIModule = nullptr;
    float checkInterval = 0.25f;
    vx::Vector3 pointToLookAt;
    vx::TimerHandle timer;
    bool reachedDestination = false;
    vx::Collider* tempCollider = nullptr;

    /// No orb within reach: Wander at once. Otherwise store its position and start the
    /// looped re-targeting check.
    void Enter(SimpleStateMachineZarnik& machine) override;
    /// Dodge (snakes first, walls only when no snake was ahead) switches to Wander; else steer
    /// to the stored point until arrival, then straight on.
    void Execute() override;
    /// Forgets the arrival and cancels the check.
    void Exit() override;

    /// One tick of the re-targeting check (the looped timer's callback).
    void RetargetCheck();
};

} // namespace vexlo
