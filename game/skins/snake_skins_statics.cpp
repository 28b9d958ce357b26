#include "game/skins/snake_skins_statics.h"

#include "game/skins/snake_eyes_module.h"
#include "game/skins/snake_skin_module.h"

namespace vexlo {

void ResetSkinsStaticState()
{
    SnakeSkinModule::useSkinNames = false;
    SnakeEyesModule::AIBlinkingEnabled = false;
    SnakeEyesModule::localPlayerBlinkingEnabled = false;
}

} // namespace vexlo
