#pragma once
// The generic eat-by-size rules: a snake as something that can be eaten.

#include "engine/event/event.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace vx {
class Transform;
}

namespace vexlo {

class SnakeRefsCore;
class IOPlayerRefsCore;

/// A snake seen as prey by the generic rules: a bigger eater may eat it once; being eaten
/// turns its body into small orbs (from index 3 for the local player, the whole snake for AI).
class IOEatablePlayer : public vx::Behaviour
{
public:
    SnakeRefsCore* snakeRefsCore = nullptr;
    IOPlayerRefsCore* ioPlayerRefsCore = nullptr;
    int64_t points = 0; // what the eater gains
    vx::Event<> OnGotEaten;
    bool autoDeactivateOnEat = false;
    vx::Transform* parentToDeactivate = nullptr;
    bool isEaten = false;

    void Awake() override;
    /// Not eaten yet and this snake's size level is below the attacker's.
    bool CanBeEaten(int attackerSizeLevel) const;
    /// Once: marks eaten, runs OnGotEaten, optionally hides, and cuts the body into orbs.
    void GetEatenActions();
};

} // namespace vexlo
