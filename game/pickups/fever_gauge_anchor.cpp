#include "game/pickups/fever_gauge_anchor.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace vexlo {

void FeverGaugeAnchor::LateUpdate()
{
    if (!target || !ring || !camera) return;
    const vx::Vector3 screen = camera->WorldToScreenPoint(target->position());
    ring->SetPivotScreenPosition(vx::Vector2(screen.x, screen.y));
}

} // namespace vexlo
