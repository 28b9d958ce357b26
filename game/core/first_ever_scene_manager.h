#pragma once
// FirstEverSceneManager: a marker component with no fields and no behaviour.

#include "engine/scene/component.h"

namespace vexlo {

/// Marks the first scene of the game; nothing reads it.
class FirstEverSceneManager : public vx::Behaviour {};

} // namespace vexlo
