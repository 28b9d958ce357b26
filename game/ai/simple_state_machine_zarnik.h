#pragma once
// Enter / execute / exit state machine of the in-house kit; one per AI snake.

#include "engine/scene/component.h"

#include <string>

namespace vexlo {

class ISimpleStateZarnik;

/// Holds the current state and forwards updates to it. A change always runs the old state's
/// Exit and the new state's Enter, even when both are the same state; a change requested from
/// inside Enter runs to completion before the outer Enter returns.
class SimpleStateMachineZarnik : public vx::Behaviour
{
public:
    ISimpleStateZarnik* currentState = nullptr;
    std::string currentStateString;  // inspector aid
    bool breakOnChangeState = false; // inspector aid

    /// Exit of the current state (if any), then `newState` becomes current and enters.
    void ChangeState(ISimpleStateZarnik& newState);
    /// Execute of the current state, if any.
    void UpdateActiveState();
    /// Exit of the current state (if any), leaving the machine without a state.
    void Stop();
};

} // namespace vexlo
