/*
 * Both callbacks act only while ManagersRefs::instance is set; without it the cross-promotion
 * widget is left as it was.
 */
#include "game/gui/credits_gui_manager_vexlo.h"

#include "engine/sdk/sdk.h"
#include "game/core/managers_refs.h"

namespace vexlo {

void CreditsGUIManagerVexlo::OnEnable()
{
    if (ManagersRefs::instance) vx::Sdk::HideCrossPromo();
}

void CreditsGUIManagerVexlo::OnDisable()
{
    if (ManagersRefs::instance) vx::Sdk::ShowCrossPromo();
}

} // namespace vexlo
