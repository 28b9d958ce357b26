#pragma once
// Labels of the AI brain's states, shown to designers; no behaviour reads them.

namespace vexlo {

/// The brain's state labels. Only MoveForward, Wander and CollectEnergy have a state component.
enum class AIStatesEnum {
    None = 0,
    MoveForward = 1,
    Wander = 2,
    CollectEnergy = 3,
    AttackEnemy = 4,
    EscapeFromEnemy = 5,
};

} // namespace vexlo
