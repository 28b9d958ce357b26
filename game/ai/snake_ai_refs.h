#pragma once
// Marker component of an AI-capable snake.

#include "engine/scene/component.h"

namespace vexlo {

/// Empty marker that SnakeAIModule links to; it carries no data.
class SnakeAIRefs : public vx::Component
{
};

} // namespace vexlo
