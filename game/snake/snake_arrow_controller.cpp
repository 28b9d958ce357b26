/*
 * Places and shows the steering arrow. Start must run before UpdateArrowZ, which measures each
 * slide from the rest position recorded there.
 */
#include "game/snake/snake_arrow_controller.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void SnakeArrowController::Start()
{
    if (!snakeRefsCore) return;
    if (!snakeRefsCore->IsLocalPlayer()) {
        // Hiding the parent hides arrowBody with it, as the body is its child.
        if (arrowParent) arrowParent->gameObject().SetActive(false);
        return;
    }
    if (arrowBody) startLocalPos = arrowBody->localPosition();
}

void SnakeArrowController::ArrowLookAt(const vx::Vector3& point)
{
    if (arrowParent) arrowParent->LookAt(point);
}

void SnakeArrowController::UpdateArrowZ()
{
    if (!arrowBody) return;
    float deflection = 0.0f;
    if (snakeRefsCore && snakeRefsCore->snakeController)
        deflection = snakeRefsCore->snakeController->GetVirtualJoystickVector().magnitude();
    // Offsets start from the recorded position, so they never add up over calls. With the
    // defaults, deflection 0 gives 0.75, 0.5 gives 2.875 and 1 gives 5.
    arrowBody->SetLocalPosition(startLocalPos + vx::Vector3::forward() * (extraZ * deflection + extraZBase));
}

void SnakeArrowController::SetVisible(bool visible)
{
    // Acts only on a change of state, so repeated calls cost little.
    if (arrowParent && arrowParent->gameObject().activeSelf() != visible) arrowParent->gameObject().SetActive(visible);
}

} // namespace vexlo
