#pragma once
// ThreeWindowsPlayButton: the three-window GUI's play button: the next scene (or a named one, or
// the active one again), behind the minimum-time loading screen.

#include "engine/scene/component.h"

#include <string>

namespace vexlo {

/// Loads through the game's scene loader; the loading screen hides once the scene has loaded.
class ThreeWindowsPlayButton : public vx::Behaviour
{
public:
    bool autoPlayNextIndex = true;
    bool autoPlayResetartScene = false;
    bool autoShowLoadingMinTime = true;
    float loadingMinTime = 3;
    std::string sceneNameToLoad;

    void LoadTargetScene();
    void LoadTargetSceneAsync();

private:
    void Load(bool async);
};

} // namespace vexlo
