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
    const bool shown = camera && target->gameObject().activeInHierarchy() && camera->IsVisible(target->position());
    if (panelObject->activeSelf() != shown) panelObject->SetActive(shown);
    if (!shown) return;
    const vx::Vector3 screen = camera->WorldToScreenPoint(target->position());
    panel->SetPivotScreenPosition(vx::Vector2(screen.x, screen.y + offsetY));
}

} // namespace vexlo
