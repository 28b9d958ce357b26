#pragma once
// The state kit's example state; no snake uses it.

#include "engine/scene/component.h"
#include "game/ai/i_simple_state_zarnik.h"

namespace vexlo {

/// Logs each of its three steps; a starting point for new states.
class SimpleStateTemplate : public vx::Behaviour, public ISimpleStateZarnik
{
public:
    SimpleStateMachineZarnik* simpleStateMachineZarnik = nullptr;

    /// Remembers the machine and logs "Enter moveForward".
    void Enter(SimpleStateMachineZarnik& machine) override;
    /// Logs "Execute moveForward".
    void Execute() override;
    /// Logs "Exit moveForward".
    void Exit() override;
};

} // namespace vexlo
