#pragma once
// FeverGaugeAnchor: keeps the fever gauge's ring over the player's head on screen.

#include "engine/scene/component.h"

namespace vx {
class Camera;
class RectTransform;
class Transform;
} // namespace vx

namespace vexlo {

/// On the gauge's canvas: after every frame's updates (the camera has followed by then) the ring
/// is centred on the camera's projection of `target`, and hidden while `target` is out of view
/// or far from the camera (the dead player is parked out of sight). It runs only while the
/// canvas shows.
class FeverGaugeAnchor : public vx::Behaviour
{
public:
    vx::Transform* target = nullptr;
    vx::RectTransform* ring = nullptr;
    vx::Camera* camera = nullptr;

    void LateUpdate() override;

private:
    /// How far past the screen's edges (viewport units) the ring may still stand.
    static constexpr float kMargin = 0.2f;
    static constexpr float kFarSquared = 1000.0f * 1000.0f;
};

} // namespace vexlo
