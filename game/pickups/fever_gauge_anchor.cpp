/*
 * Projects the target through the camera each late update, then either hides the gauge ring or
 * centres it on the projected point.
 */
#include "game/pickups/fever_gauge_anchor.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace vexlo {

void FeverGaugeAnchor::LateUpdate()
{
    if (!target || !ring || !camera) return;
    // A dead player is parked far away: its projection could land anywhere, even on screen.
    const vx::Vector3 viewport = camera->WorldToViewportPoint(target->position());
    // Positive z means in front of the camera. The margin of 0.2 accepts x and y between -0.2 and
    // 1.2, so the ring slides off the edge before it is hidden. The distance limit is 1000 units,
    // compared squared to save a root.
    const bool inView = viewport.z > 0 && viewport.x > -kMargin && viewport.x < 1 + kMargin &&
                        viewport.y > -kMargin && viewport.y < 1 + kMargin &&
                        (target->position() - camera->transform().position()).sqrMagnitude() < kFarSquared;
    if (ring->gameObject().activeSelf() != inView) ring->gameObject().SetActive(inView);
    if (!inView) return;
    const vx::Vector3 screen = camera->ViewportToScreenPoint(viewport);
    ring->SetPivotScreenPosition(vx::Vector2(screen.x, screen.y));
}

} // namespace vexlo
