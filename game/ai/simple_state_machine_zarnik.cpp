/*
 * Runs one state at a time, passing itself to Enter so states can request changes.
 */
#include "game/ai/simple_state_machine_zarnik.h"

#include "game/ai/i_simple_state_zarnik.h"

namespace vexlo {

void SimpleStateMachineZarnik::ChangeState(ISimpleStateZarnik& newState)
{
    if (currentState) currentState->Exit();
    currentState = &newState;
    newState.Enter(*this);
}

void SimpleStateMachineZarnik::UpdateActiveState()
{
    if (currentState) currentState->Execute();
}

void SimpleStateMachineZarnik::Stop()
{
    ISimpleStateZarnik* state = currentState;
    // Cleared before Exit runs, so the leaving state already sees a stopped machine.
    currentState = nullptr;
    if (state) state->Exit();
}

} // namespace vexlo
