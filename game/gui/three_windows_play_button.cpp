/*
 * Loads a scene chosen by two flags, first bringing up the loading screen if that is switched on.
 * autoPlayNextIndex wins over autoPlayResetartScene, and sceneNameToLoad counts only when both are
 * off. The two public methods differ only in the loader call that Load ends with.
 */
#include "game/gui/three_windows_play_button.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "game/core/scene_manager_zarnik.h"
#include "game/gui/one_method_gui_loading_canvas.h"

namespace vexlo {

void ThreeWindowsPlayButton::LoadTargetScene() { Load(false); }

void ThreeWindowsPlayButton::LoadTargetSceneAsync() { Load(true); }

void ThreeWindowsPlayButton::Load(bool async)
{
    if (autoShowLoadingMinTime && OMGuiLoadingMinTime::instance) OMGuiLoadingMinTime::instance->ShowGUI(loadingMinTime);
    if (!vx::Runtime::HasCurrent()) return;
    vx::SceneManager& scenes = vx::Runtime::Current().scenes();
    if (autoPlayNextIndex) {
        // An active scene with build index 2 leads to index 3.
        const int next = scenes.GetActiveScene().buildIndex + 1;
        if (async)
            SceneManagerZarnik::LoadSceneAsync(next);
        else
            SceneManagerZarnik::LoadScene(next);
        return;
    }
    const std::string name = autoPlayResetartScene ? scenes.GetActiveScene().name : sceneNameToLoad;
    if (async)
        SceneManagerZarnik::LoadSceneAsync(name);
    else
        SceneManagerZarnik::LoadScene(name);
}

} // namespace vexlo
