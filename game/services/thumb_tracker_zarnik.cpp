/*
 * Moves an overlay to the pointer late in each frame and shows or hides it on request. The last
 * pointer position carries over between frames, which gives the overlay a place to stay while no
 * finger is down.
 */
#include "game/services/thumb_tracker_zarnik.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace vexlo {

void ThumbTracker_Zarnik::Awake()
{
    if (isSimpleSingleton) instance = this;
}

void ThumbTracker_Zarnik::OnDestroy()
{
    // A later tracker may have taken over the pointer in its Awake, so a tracker clears it only
    // while it still names itself.
    if (instance == this) instance = nullptr;
}

void ThumbTracker_Zarnik::LateUpdate()
{
    vx::Vector3 position = previousTrackerScreenPos;
    if (!vx::Input::isTouchPlatform()) {
        const vx::Vector2 mouse = vx::Input::mousePosition();
        position = vx::Vector3(mouse.x, mouse.y, 0);
    } else if (vx::Input::touchCount() > 0) {
        const vx::Vector2 touch = vx::Input::GetTouch(0).position;
        position = vx::Vector3(touch.x, touch.y, 0);
    }
    if (trackerTransform)
        trackerTransform->SetPivotScreenPosition(vx::Vector2(position.x + offset_x, position.y + offset_y));
    // Kept without the offset; otherwise each frame without a touch would add the offset once more
    // and the overlay would drift.
    previousTrackerScreenPos = position;
}

void ThumbTracker_Zarnik::ShowGUI()
{
    if (overlay) overlay->SetActive(true);
}

void ThumbTracker_Zarnik::HideGUI()
{
    if (overlay) overlay->SetActive(false);
}

} // namespace vexlo
