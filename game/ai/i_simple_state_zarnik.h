#pragma once
// One state of a SimpleStateMachineZarnik.

namespace vexlo {

class SimpleStateMachineZarnik;

/// A state: Enter when it becomes current, Execute once per machine update, Exit when replaced.
class ISimpleStateZarnik
{
public:
    virtual ~ISimpleStateZarnik() = default;
    /// Called by the machine right after this state became current; may change state again.
    virtual void Enter(SimpleStateMachineZarnik& machine) = 0;
    /// One update of the state.
    virtual void Execute() = 0;
    /// Called before the machine makes another state current.
    virtual void Exit() = 0;
};

} // namespace vexlo
