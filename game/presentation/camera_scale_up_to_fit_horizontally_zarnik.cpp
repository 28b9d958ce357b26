/*
 * Enlarges a camera's orthographic size once, at start, when two markers lie further apart in x
 * than its view is wide. A view that is already wide enough is left alone.
 */
#include "game/presentation/camera_scale_up_to_fit_horizontally_zarnik.h"

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

#include <cmath>

namespace vexlo {

float CameraScaleUpToFitHorizontallyZarnik::VisibleWidthAtTen(const vx::Camera& camera)
{
    if (camera.orthographic) return 2.0f * camera.orthographicSize * camera.aspect();
    // Converts half the vertical angle from degrees to radians.
    const float halfFov = camera.fieldOfView * 0.5f * 0.017453292f;
    return 2.0f * 10.0f * vx::Mathf::Tan(halfFov) * camera.aspect();
}

void CameraScaleUpToFitHorizontallyZarnik::Start()
{
    vx::Camera* camera = cameraToFit ? cameraToFit : vx::Camera::main();
    if (!camera || !leftPoint || !rightPoint) return;
    const float aspect = camera->aspect();
    // Written as a negation so that a NaN aspect returns too; zero would break the division below.
    if (!(aspect > 0)) return;
    const float needed = std::fabs(rightPoint->position().x - leftPoint->position().x);
    if (needed <= VisibleWidthAtTen(*camera)) return;
    vx::Log::Info("camera is too small, will increase its width");
    // Solves width = 2 x size x aspect for size, with 0.1 units to spare: a span of 11.9 at aspect
    // 0.5 gives size 12.
    camera->orthographicSize = (needed + 0.1f) / aspect * 0.5f;
}

} // namespace vexlo
