#pragma once
// SnakeHeadVFX: the snake's mouth. The upper jaw (the head model with its eyes) tilts up on a
// hinge at the back of the head when an orb comes near, showing the lower jaw, and tilts back
// once nothing eatable is near any more.

#include "engine/scene/component.h"

#include <string>

namespace vx {
class Collider;
class Transform;
struct Collision;
} // namespace vx

namespace vexlo {

/// On the head object. A tilt never restarts while the jaw's tween runs: a request made
/// meanwhile is ignored (the mouth trigger asks again every frame until it holds).
class SnakeHeadVFX : public vx::Behaviour
{
public:
    /// The tag of the colliders that open the mouth.
    static constexpr const char* kEatableTag = "IOEatableObject";
    static constexpr float kOpenDegrees = -60;

    /// The upper jaw's hinge: tilted about its x axis.
    vx::Transform* snakeHeadRotationParent = nullptr;
    bool isHeadOpen = false;
    /// Both jaws: what a dying snake's head shrinks.
    vx::Transform* headArt = nullptr;
    /// Writes a debug line for every contact and tilt (off: play logs nothing per orb).
    bool logDebugLines = false;

    /// Opens the mouth for an eatable collider, unless it is open or the jaw is moving.
    void OpenSnakeHead(const vx::Collider& other);
    /// Closes the mouth for an eatable collider, unless it is closed or the jaw is moving.
    void CloseSnakeHead(const vx::Collider& other);
    void CloseSnakeHead(const vx::Collision& collision);
    static bool ShouldOpenHeadFor(const std::string& tag);
    static bool ShouldCloseHeadFor(const std::string& tag);

    /// Opens or closes for a contact with this tag and object name (the colliders' forms call it).
    void TryOpen(const std::string& tag, const std::string& objectName);
    void TryClose(const std::string& tag, const std::string& objectName);
    /// True while the jaw's tilt tween runs.
    bool IsJawMoving() const;
};

} // namespace vexlo
