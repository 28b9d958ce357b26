/*
 * Steers an AI snake to one stored orb position at a time. Execute moves the head and sets
 * reachedDestination on arrival; the looped timer acts only once that flag is set, then stores the
 * next target and clears it. Both hand over to the wander state, whose entry runs Exit here first.
 */
#include "game/ai/collect_energy_state.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/ai/simple_state_machine_zarnik.h"
#include "game/ai/snake_ai_module.h"
#include "game/ai/wander_state.h"

namespace vexlo {

void CollectEnergyState::Enter(SimpleStateMachineZarnik& machine)
{
    simpleStateMachineZarnik = &machine;
    if (!snakeAIModule) return;
    vx::Collider* orb = snakeAIModule->GetNearEnergy(snakeAIModule->defaultNearEnergyRadius);
    if (!orb) {
        if (snakeAIModule->wanderState) machine.ChangeState(*snakeAIModule->wanderState);
        return;
    }
    pointToLookAt = orb->transform().position();
    // Drops a check still held from an earlier entry, so two loops never run together.
    vx::Timer::Cancel(timer);
    timer = vx::Timer::Register(
        checkInterval, [this] { RetargetCheck(); }, {}, true, false, this);
}

void CollectEnergyState::RetargetCheck()
{
    if (!reachedDestination || !snakeAIModule) return;
    tempCollider = snakeAIModule->GetNearEnergy(snakeAIModule->defaultNearEnergyRadius);
    if (!tempCollider) {
        if (simpleStateMachineZarnik && snakeAIModule->wanderState)
            simpleStateMachineZarnik->ChangeState(*snakeAIModule->wanderState);
        return;
    }
    reachedDestination = false;
    // Only the position is kept, so an orb that moves or vanishes does not change the course.
    pointToLookAt = tempCollider->transform().position();
}

void CollectEnergyState::Execute()
{
    if (!snakeAIModule) return;
    // A dodge has already issued its own move, so this update adds no other.
    if (snakeAIModule->RotateAwayFromOtherSnakes() || snakeAIModule->RotateAwayFromWalls()) {
        if (simpleStateMachineZarnik && snakeAIModule->wanderState)
            simpleStateMachineZarnik->ChangeState(*snakeAIModule->wanderState);
        return;
    }
    // Once arrived, the distance is not tested again; otherwise the head would turn back after
    // passing the point.
    if (!reachedDestination && !snakeAIModule->didReachDestination(pointToLookAt)) {
        snakeAIModule->Move(pointToLookAt);
        return;
    }
    reachedDestination = true;
    snakeAIModule->MoveForward();
}

void CollectEnergyState::Exit()
{
    reachedDestination = false;
    vx::Timer::Cancel(timer);
    timer = {};
}

} // namespace vexlo
