#pragma once
// Markers on the head's front and back collider objects naming their snake.

#include "engine/scene/component.h"

namespace vexlo {

class SnakeRefsCore;

/// On the head's front collider object (tag "HeadFrontCollider"); set by SnakeHeadModule::Initialize.
class SnakeHeadFrontCollider : public vx::Behaviour {
public:
    SnakeRefsCore* snakeRefsCore = nullptr;
};

/// On the head's back collider object (tag "HeadBackCollider"); set by SnakeHeadModule::Initialize.
class SnakeHeadBackCollider : public vx::Behaviour {
public:
    SnakeRefsCore* snakeRefsCore = nullptr;
};

} // namespace vexlo
