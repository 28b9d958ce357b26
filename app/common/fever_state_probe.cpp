#include "app/common/fever_state_probe.h"

#include "engine/scene/game_object.h"
#include "game/core/managers_refs.h"
#include "game/pickups/fever_mode_module.h"
#include "game/pickups/fever_mode_timer_module.h"
#include "game/pickups/fever_timer_gui_module.h"
#include "game/presentation/invincibility_vfx_module.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

#include <cmath>

namespace vexlo::app {

namespace {

double Rounded(float v)
{
    return std::round(double(v) * 1000.0) / 1000.0;
}

} // namespace

void CollectFeverState(nlohmann::ordered_json& state)
{
    const ManagersRefs* refs = ManagersRefs::instance;
    const FeverModeTimerModule* timer = FeverTimer(refs);
    if (!timer) return;
    nlohmann::ordered_json s;
    s["gauge"] = Rounded(timer->secondsAccumulator);
    s["max"] = Rounded(timer->maxSeconds);
    s["active"] = timer->IsFeverModeActive();
    s["fevers"] = timer->feverCount;
    s["crashes"] = timer->crashCount;
    const SnakeRefsCore* player = refs->localPlayer;
    const FeverModeModule* effects = refs->feverModeModule;
    s["effects"] = effects && effects->isActive;
    s["extraSpeed"] = player && player->snakeModule ? Rounded(player->snakeModule->extraFeverSpeed) : 0.0;
    s["invincible"] = player && player->SnakeDestroyerModule && player->SnakeDestroyerModule->isInvincible;
    s["glow"] = refs->invincibilityVFXModule && refs->invincibilityVFXModule->IsShown();
    const FeverTimerGUIModule* gauge =
        player && player->snakeHeadModule ? player->snakeHeadModule->feverTimerGUIModule : nullptr;
    s["ringShown"] = gauge && gauge->canvasGO && gauge->canvasGO->activeInHierarchy();
    s["ringTarget"] = gauge ? Rounded(gauge->targetRatio) : 0.0;
    state["fever"] = s;
}

} // namespace vexlo::app
