/*
 * Passes one show or hide request on to an object held by ManagersRefs, dropping it when a
 * reference is unset.
 */
#include "game/snake/visible_joystick_module.h"

#include "engine/scene/game_object.h"
#include "game/core/managers_refs.h"

namespace vexlo {

void VisibleJoystickModule::TryShowJoystick(bool showIt)
{
    if (!isFeatureEnabled || !managersRefs || !managersRefs->stickControlCameraGO) return;
    managersRefs->stickControlCameraGO->SetActive(showIt);
}

} // namespace vexlo
