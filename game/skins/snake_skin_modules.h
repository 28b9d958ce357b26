#pragma once
// The skin modules every snake carries: skin, eyes, flash and outline.

namespace vx {
class GameObject;
}

namespace vexlo {

class SnakeRefsCore;

/// Adds SnakeSkinModule, SnakeEyesModule, SnakeFlashBodyModule and SnakeOutlineModule to the
/// snake's root and registers them in its registry.
void AddSkinModulesToSnake(vx::GameObject& root, SnakeRefsCore& core);

} // namespace vexlo
