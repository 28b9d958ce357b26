#pragma once
// One finger on the screen as the game sees it in a frame.

#include "engine/math/vector2.h"

namespace vx {

/// Began and Ended are each seen in exactly one frame; Moved / Stationary in between.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch
{
    int fingerId = 0;
    Vector2 position;      // pixels, origin bottom-left
    Vector2 deltaPosition; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1; // 2 for the second quick tap at about the same place, and so on
};

} // namespace vx
