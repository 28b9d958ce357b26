/*
 * Requests the configured scene first, then sets the frame rate.
 */
#include "game/core/init_scene_manaber.h"

#include "engine/time/time.h"
#include "game/core/scene_manager_zarnik.h"

namespace vexlo {

void InitSceneManaber::Start()
{
    SceneManagerZarnik::LoadScene(targetIndex);
    vx::Time::SetTargetFrameRate(60);
}

} // namespace vexlo
