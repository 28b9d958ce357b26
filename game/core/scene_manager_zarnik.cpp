/*
 * Routes scene loads to the current runtime's scene manager, announcing the immediate and
 * asynchronous ones through WillLoadScene just before the request. The reload and next-scene
 * helpers go through the immediate overloads, so they announce too. As a component it can start
 * the next load itself, from Start or from its first Update.
 */
#include "game/core/scene_manager_zarnik.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "game/core/scene_manager_events_zarnik.h"

namespace vexlo {

namespace {
vx::SceneManager& Scenes() { return vx::Runtime::Current().scenes(); }
} // namespace

void SceneManagerZarnik::LoadScene(const std::string& name)
{
    SceneManagerEventsZarnik::LaunchWillLoadScene();
    Scenes().LoadScene(name);
}

void SceneManagerZarnik::LoadScene(int index)
{
    SceneManagerEventsZarnik::LaunchWillLoadScene();
    Scenes().LoadScene(index);
}

void SceneManagerZarnik::LoadSceneAsync(int index)
{
    SceneManagerEventsZarnik::LaunchWillLoadScene();
    Scenes().LoadSceneAsync(index);
}

void SceneManagerZarnik::LoadSceneAsync(const std::string& name)
{
    SceneManagerEventsZarnik::LaunchWillLoadScene();
    Scenes().LoadSceneAsync(name);
}

void SceneManagerZarnik::LoadScene(int index, float afterSeconds)
{
    // Cancelling first keeps at most one delayed load pending. The callback captures the index by
    // value and calls the engine directly, which is why no WillLoadScene is raised.
    vx::Timer::Cancel(_timer);
    _timer = vx::Timer::Register(
        afterSeconds, [index] { Scenes().LoadScene(index); }, {}, false, true);
}

void SceneManagerZarnik::ReloadActiveScene() { LoadScene(Scenes().GetActiveScene().buildIndex); }

// From build index 2 this requests 3.
void SceneManagerZarnik::LoadNextIndex() { LoadScene(Scenes().GetActiveScene().buildIndex + 1); }

void SceneManagerZarnik::LoadNextIndexOrString()
{
    if (loadNextIndex)
        LoadNextIndex();
    else
        LoadScene(loadNextSceneName);
}

void SceneManagerZarnik::Start()
{
    if (loadNextOnStart) LoadNextIndexOrString();
}

void SceneManagerZarnik::Update()
{
    if (!loadNextOnUpdate) return;
    SetEnabled(false);
    LoadNextIndexOrString();
}

} // namespace vexlo
