/*
 * Keeps a UI overlay over a scene object: ShowGUI stores the target and shows the overlay, and
 * LateUpdate projects the target's position through the main camera. HideGUI leaves the target
 * set.
 */
#include "game/services/character_thumb_tracker_zarnik.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers_refs.h"

namespace vexlo {

void CharacterThumbTracker_Zarnik::Awake()
{
    if (isSimpleSingleton) instance = this;
}

void CharacterThumbTracker_Zarnik::OnDestroy()
{
    // Another tracker may have taken over in its own Awake; its registration must survive this
    // one's destruction.
    if (instance == this) instance = nullptr;
}

void CharacterThumbTracker_Zarnik::LateUpdate()
{
    if (!targetToFollow || !trackerTransform) return;
    const ManagersRefs* refs = ManagersRefs::instance;
    const vx::Camera* camera = refs ? refs->mainCamera : nullptr;
    if (!camera) return;
    const vx::Vector3 screen = camera->WorldToScreenPoint(targetToFollow->position());
    // The offsets are added after the projection, so they are screen distances and do not change
    // with the target's depth.
    trackerTransform->SetPivotScreenPosition(vx::Vector2(screen.x + offset_x, screen.y + offset_y));
}

void CharacterThumbTracker_Zarnik::ShowGUI(vx::Transform* target)
{
    targetToFollow = target;
    if (overlay) overlay->SetActive(true);
}

void CharacterThumbTracker_Zarnik::HideGUI()
{
    if (overlay) overlay->SetActive(false);
}

} // namespace vexlo
