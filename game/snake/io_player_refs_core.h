#pragma once
// IOPlayerRefsCore: what the eat-by-size components need of a snake.

#include "engine/scene/component.h"

namespace vexlo {

class IOPlayerData;
class IOEatablePlayer;

/// The snake's player data and its eatable-player component, for the eat-by-size rules.
class IOPlayerRefsCore : public vx::Behaviour {
public:
    IOPlayerData* ioPlayerData = nullptr;
    IOEatablePlayer* ioEatablePlayer = nullptr;
};

} // namespace vexlo
