/*
 * Statics outlive the objects of one runtime, so they are cleared by hand; the Storage pointer is
 * dropped without deleting its target.
 */
#include "game/skins/snake_skins_statics.h"

#include "game/menu_snake/menu_snake_template_preview.h"
#include "game/skins/snake_eyes_module.h"
#include "game/skins/snake_skin_module.h"

namespace vexlo {

void ResetSkinsStaticState()
{
    SnakeSkinModule::useSkinNames = false;
    SnakeEyesModule::AIBlinkingEnabled = false;
    SnakeEyesModule::localPlayerBlinkingEnabled = false;
    Storage::_inst = nullptr;
}

} // namespace vexlo
