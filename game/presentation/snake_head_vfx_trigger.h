#pragma once
// SnakeHeadVFXTrigger: the volume ahead of a snake's head that opens its mouth for orbs. It
// follows the head after every frame's updates, opens the mouth when an orb enters it, and
// closes it once no orb has been inside for a moment.

#include "engine/scene/component.h"

namespace vexlo {

class SnakeRefsCore;

/// On the object carrying the mouth's trigger collider (SnakeRefsCore::openHeadTriggerTransform,
/// which the movement turns with the head and the growth scales with the snake). Closing: an orb
/// eaten inside the volume switches its collider off, which ends the contact without an exit, so
/// the mouth closes when no orb has been reported inside for kCloseAfterSeconds (orbs inside are
/// reported every physics step).
class SnakeHeadVFXTrigger : public vx::Behaviour
{
public:
    static constexpr float kCloseAfterSeconds = 0.15f;

    SnakeRefsCore* snakeRefsCore = nullptr;
    /// Writes a debug line for every orb that enters.
    bool logDebugLines = false;

    void LateUpdate() override;
    void OnTriggerEnter(vx::Collider& mine, vx::Collider& other) override;
    void OnTriggerStay(vx::Collider& mine, vx::Collider& other) override;

private:
    void Saw(const vx::Collider& other);
    /// Game time an orb was last inside; far in the past when none was.
    float lastEatableSeen = -1000;
};

} // namespace vexlo
