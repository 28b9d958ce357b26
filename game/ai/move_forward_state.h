#pragma once
// AI state: straight on, dodging walls only. No transition of the brain leads here.

#include "engine/scene/component.h"
#include "game/ai/i_simple_state_zarnik.h"

namespace vexlo {

class SnakeAIModule;

/// Each update one step straight on, then the wall dodge (a hit adds a second movement call).
class MoveForwardState : public vx::Behaviour, public ISimpleStateZarnik
{
public:
    SimpleStateMachineZarnik* simpleStateMachineZarnik = nullptr;
    SnakeAIModule* snakeAIModule = nullptr;

    void Enter(SimpleStateMachineZarnik& machine) override { simpleStateMachineZarnik = &machine; }
    /// MoveForward, then RotateAwayFromWalls with its result ignored.
    void Execute() override;
    void Exit() override {}
};

} // namespace vexlo
