#pragma once
// AI state: roam when there is no orb nearby, and go back to collecting after a while.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"
#include "game/ai/i_simple_state_zarnik.h"

namespace vexlo {

class SnakeAIModule;

/// Steers to a point fixed in world space, redrawn every changeDecisionEvery seconds of game
/// time (left 20 %, right 20 %, straight 60 % with the defaults) and after every dodge; returns
/// to CollectEnergy switchToCollectEnergyAfter seconds of real time after entry.
class WanderState : public vx::Behaviour, public ISimpleStateZarnik
{
public:
    SimpleStateMachineZarnik* simpleStateMachineZarnik = nullptr;
    SnakeAIModule* snakeAIModule = nullptr;
    float changeDecisionEvery = 0.5f;
    float turnLeftThreshold = 0.2f;
    float turnRightThreshold = 0.4f;
    float switchToCollectEnergyAfter = 1;
    vx::Vector3 pointToLookAt;
    vx::TimerHandle timer;
    vx::TimerHandle collectEnergyTimer;

    /// Heads straight on and starts both timers.
    void Enter(SimpleStateMachineZarnik& machine) override;
    /// A dodge redraws the point (no further movement this update); otherwise one step toward it.
    void Execute() override;
    /// Cancels both timers.
    void Exit() override;

    /// Draws the next point from the head's current pose.
    void RandomizePointToLookAt();
};

} // namespace vexlo
