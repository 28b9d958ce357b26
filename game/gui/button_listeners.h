#pragma once
// Runtime listeners of a button: a screen replaces the ones it added (owned by the screen) and
// leaves those set up in the scene (added without an owner) in place.

#include <functional>

namespace vx {
class Button;
}

namespace vexlo {

using ScreenAction = std::function<void()>;

/// Removes the listeners `owner` added to `button`, then adds `action` (none when empty).
void ReplaceRuntimeListeners(vx::Button* button, const void* owner, ScreenAction action);

} // namespace vexlo
