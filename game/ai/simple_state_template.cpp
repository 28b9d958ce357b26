/*
 * Logs a fixed line at each step of a state's life; the machine is stored on entry but not used
 * here.
 */
#include "game/ai/simple_state_template.h"

#include "engine/log/log.h"

namespace vexlo {

void SimpleStateTemplate::Enter(SimpleStateMachineZarnik& machine)
{
    simpleStateMachineZarnik = &machine;
    vx::Log::Info("Enter moveForward");
}

void SimpleStateTemplate::Execute()
{
    vx::Log::Info("Execute moveForward");
}

void SimpleStateTemplate::Exit()
{
    vx::Log::Info("Exit moveForward");
}

} // namespace vexlo
