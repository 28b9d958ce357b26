#pragma once
// SnakeArrowController: the local player's direction arrow.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace vx {
class Transform;
}

namespace vexlo {

class SnakeRefsCore;

/// Lives on its own object under the snake's root (the movement step places that object at the
/// head). `arrowParent` turns toward the steering target; `arrowBody`, its child, slides along
/// the parent's forward axis with the joystick deflection. Only the local player's arrow shows.
class SnakeArrowController : public vx::Behaviour {
public:
    SnakeRefsCore* snakeRefsCore = nullptr;
    vx::Transform* arrowParent = nullptr;
    vx::Transform* arrowBody = nullptr;
    float extraZ = 4.25f;
    float extraZBase = 0.75f;
    /// `arrowBody`'s local position recorded at Start.
    vx::Vector3 startLocalPos;

    /// Hides the arrow of a computer snake; records the body's start position otherwise.
    void Start() override;
    /// Turns `arrowParent` to look at the point.
    void ArrowLookAt(const vx::Vector3& point);
    /// Puts `arrowBody` extraZ * |joystick| + extraZBase ahead of its start position, along z.
    void UpdateArrowZ();
    /// Shows or hides the arrow (it hides with its dead snake and shows on the next movement step).
    void SetVisible(bool visible);
};

} // namespace vexlo
