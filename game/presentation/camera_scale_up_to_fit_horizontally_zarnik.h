#pragma once
// CameraScaleUpToFitHorizontallyZarnik: at start-up, widens the main orthographic camera until
// the span between two marker points fits across the view (arenas designed for a wide screen
// stay whole on a narrow phone).

#include "engine/scene/component.h"

namespace vx {
class Camera;
class Transform;
} // namespace vx

namespace vexlo {

class CameraScaleUpToFitHorizontallyZarnik : public vx::Behaviour
{
public:
    vx::Transform* leftPoint = nullptr;
    vx::Transform* rightPoint = nullptr;
    /// The camera to widen; null: the main camera.
    vx::Camera* cameraToFit = nullptr;

    void Start() override;

    /// The camera's visible width at 10 units from it (orthographic: 2 x size x aspect).
    static float VisibleWidthAtTen(const vx::Camera& camera);
};

} // namespace vexlo
