/*
 * Places a screen panel over a scene point late in the frame, first deciding whether the point can
 * be seen and then projecting it.
 */
#include "game/levels/world_label_tracker.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers_refs.h"

namespace vexlo {

void WorldLabelTracker::LateUpdate()
{
    if (!target || !panel || !panelObject) return;
    const vx::Camera* camera = managersRefs ? managersRefs->mainCamera : nullptr;
    // A point under the ground (a sunk wall) is out of sight too.
    const vx::Vector3 at = target->position();
    // The camera test comes first, so a missing camera hides the panel and is not dereferenced
    // here or below.
    const bool shown =
        camera && target->gameObject().activeInHierarchy() && at.y >= 0 && camera->IsVisible(at);
    if (panelObject->activeSelf() != shown) panelObject->SetActive(shown);
    if (!shown) return;
    const vx::Vector3 screen = camera->WorldToScreenPoint(target->position());
    panel->SetPivotScreenPosition(vx::Vector2(screen.x, screen.y + offsetY));
}

} // namespace vexlo
