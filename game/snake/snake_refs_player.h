#pragma once
// SnakeRefsPlayer: a reference holder of a snake.

#include "engine/scene/component.h"

namespace vexlo {

class SnakeController;

/// Holds the snake's controller; nothing reads it.
class SnakeRefsPlayer : public vx::Behaviour {
public:
    SnakeController* snakeController = nullptr;
};

} // namespace vexlo
