#pragma once
// DoSomethingAfterXSeconds: runs scene-configured actions after a real-time delay.

#include "engine/scene/component.h"

#include <functional>
#include <vector>

namespace vexlo {

/// Meant to be bound to a scene event (a button, a screen shown). The delay runs in real time,
/// so a paused game does not hold it, and ends with this component.
class DoSomethingAfterXSeconds : public vx::Behaviour
{
public:
    /// The actions, run in order.
    std::vector<std::function<void()>> eventMine;

    /// Runs `eventMine` after `waitSeconds` of real time. Each call schedules its own run.
    void DoSomethingAfter(float waitSeconds);
};

} // namespace vexlo
