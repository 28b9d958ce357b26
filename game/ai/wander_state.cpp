/*
 * Roams toward a target point that stays fixed between redraws. Entry aims it straight ahead, a
 * repeating timer redraws it, and an update either dodges or takes one step toward it. A second,
 * one-shot timer hands control back to the collecting state, and Exit cancels both so that neither
 * fires after the state is left.
 */
#include "game/ai/wander_state.h"

#include "engine/math/random.h"
#include "game/ai/collect_energy_state.h"
#include "game/ai/simple_state_machine_zarnik.h"
#include "game/ai/snake_ai_module.h"

namespace vexlo {

void WanderState::Enter(SimpleStateMachineZarnik& machine)
{
    simpleStateMachineZarnik = &machine;
    if (!snakeAIModule) return;
    pointToLookAt = snakeAIModule->GetPointMoveForward();
    // Cancelling first keeps a second Enter without an Exit from leaving two pairs of timers
    // running.
    vx::Timer::Cancel(collectEnergyTimer);
    vx::Timer::Cancel(timer);
    collectEnergyTimer = vx::Timer::Register(
        switchToCollectEnergyAfter,
        [this] {
            if (simpleStateMachineZarnik && snakeAIModule && snakeAIModule->collectEnergyState)
                simpleStateMachineZarnik->ChangeState(*snakeAIModule->collectEnergyState);
        },
        {}, false, true, this);
    timer = vx::Timer::Register(
        changeDecisionEvery, [this] { RandomizePointToLookAt(); }, {}, true, false, this);
}

void WanderState::RandomizePointToLookAt()
{
    if (!snakeAIModule) return;
    const float r = vx::Random::Value();
    // One draw is compared with cumulative thresholds: with the defaults, 0.1 goes left, 0.3 right
    // and 0.7 straight on.
    if (r < turnLeftThreshold)
        pointToLookAt = snakeAIModule->GetPointMoveLeft();
    else if (r < turnRightThreshold)
        pointToLookAt = snakeAIModule->GetPointMoveRight();
    else
        pointToLookAt = snakeAIModule->GetPointMoveForward();
}

void WanderState::Execute()
{
    if (!snakeAIModule) return;
    // A dodged snake short-circuits the test, so the wall rays are skipped for that update.
    if (snakeAIModule->RotateAwayFromOtherSnakes() || snakeAIModule->RotateAwayFromWalls()) {
        RandomizePointToLookAt();
        return;
    }
    snakeAIModule->Move(pointToLookAt);
}

void WanderState::Exit()
{
    vx::Timer::Cancel(timer);
    vx::Timer::Cancel(collectEnergyTimer);
    timer = {};
    collectEnergyTimer = {};
}

} // namespace vexlo
