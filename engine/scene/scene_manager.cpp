/*
 * Queues scene loads and unloads and carries them out on the runtime's world. The public load
 * calls only validate the scene and append a request. ProcessPending handles unloads first, then
 * the requests whose wait is over, and hands each of those to Perform, which replaces or adds
 * scenes and raises the events. LoadSceneNow goes straight to Perform and leaves the queue alone.
 */
#include "engine/scene/scene_manager.h"

#include "engine/log/log.h"
#include "engine/scene/runtime.h"

#include <algorithm>

namespace vx {

SceneManager::SceneManager(Runtime& r) : runtime(r) {}

// Entries are only appended, so a build index stays valid. Duplicate names are accepted:
// BuildIndexOf finds the first, and a later one can be loaded by index only.
int SceneManager::Register(const std::string& name, Builder builder)
{
    registered.push_back(Entry{name, std::move(builder)});
    return int(registered.size()) - 1;
}

int SceneManager::BuildIndexOf(const std::string& name) const
{
    for (size_t i = 0; i < registered.size(); ++i)
        if (registered[i].name == name) return int(i);
    return -1;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode)
{
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::ErrorFormat("Scene '{0}' couldn't be loaded because it has not been registered", name);
        return;
    }
    LoadScene(index, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode)
{
    if (buildIndex < 0 || buildIndex >= int(registered.size())) {
        Log::ErrorFormat("Scene with build index {0} couldn't be loaded: no such scene", buildIndex);
        return;
    }
    requests.push_back(Request{buildIndex, mode, nullptr, 0});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::ErrorFormat("Scene '{0}' couldn't be loaded because it has not been registered", name);
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode)
{
    if (buildIndex < 0 || buildIndex >= int(registered.size())) {
        Log::ErrorFormat("Scene with build index {0} couldn't be loaded: no such scene", buildIndex);
        return nullptr;
    }
    // Shared by caller and request: the caller reads progress and may clear allowSceneActivation,
    // which ProcessPending checks on each call.
    auto op = std::make_shared<AsyncOperation>();
    // Loading is spread over a few frames so progress is observable, as on a device.
    requests.push_back(Request{buildIndex, mode, op, 3});
    return op;
}

void SceneManager::UnloadScene(const std::string& name) { unloadRequests.push_back(name); }

void SceneManager::LoadSceneNow(int buildIndex, LoadSceneMode mode)
{
    if (buildIndex < 0 || buildIndex >= int(registered.size())) {
        Log::ErrorFormat("Scene with build index {0} couldn't be loaded: no such scene", buildIndex);
        return;
    }
    Perform(buildIndex, mode);
}

void SceneManager::ProcessPending()
{
    for (const std::string& name : unloadRequests) {
        auto it = std::find_if(loaded.begin(), loaded.end(), [&](const Scene& s) { return s.name == name; });
        if (it == loaded.end() || loaded.size() < 2) continue; // the last scene is never unloaded
        // Copied because the erase below invalidates the iterator while the events still need the
        // scene.
        Scene gone = *it;
        runtime.world().UnloadScene(gone.handle);
        loaded.erase(it);
        gone.isLoaded = false;
        sceneUnloaded.Raise(gone);
        if (active.handle == gone.handle) {
            Scene old = active;
            active = loaded.front();
            activeSceneChanged.Raise(old, active);
        }
    }
    unloadRequests.clear();

    // Copy: a load's callbacks may ask for more loads, which wait for the next frame.
    std::vector<Request> due;
    std::vector<Request> later;
    for (Request& r : requests) {
        if (r.op) {
            if (r.framesLeft > 0) {
                --r.framesLeft;
                // Successive calls give 0.3, 0.6 and 0.9. On the third the load also becomes due,
                // unless allowSceneActivation is false; then it waits at 0.9 until a call finds
                // the flag set.
                r.op->progress = 0.9f * float(3 - r.framesLeft) / 3.0f;
            }
            if (r.framesLeft > 0 || !r.op->allowSceneActivation) {
                later.push_back(r);
                continue;
            }
        }
        due.push_back(r);
    }
    // Must come before the loads run: assigned afterwards, it would drop the requests their
    // callbacks add.
    requests = later;
    for (Request& r : due) {
        Perform(r.buildIndex, r.mode);
        if (r.op) {
            r.op->progress = 1;
            r.op->isDone = true;
        }
    }
}

void SceneManager::Perform(int buildIndex, LoadSceneMode mode)
{
    World& world = runtime.world();
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene> old;
        // Emptied up front, so sceneUnloaded handlers no longer find the old scenes in
        // LoadedScenes().
        old.swap(loaded);
        for (Scene& s : old) {
            world.UnloadScene(s.handle);
            s.isLoaded = false;
            sceneUnloaded.Raise(s);
        }
    }
    Scene scene;
    // Handles start at 1 and are not reused, so 0 keeps meaning invalid and loading one scene
    // twice gives two distinct handles.
    scene.handle = nextHandle++;
    scene.name = registered[size_t(buildIndex)].name;
    scene.buildIndex = buildIndex;
    scene.isLoaded = true;
    loaded.push_back(scene);

    int previousScene = world.CurrentScene();
    world.SetCurrentScene(scene.handle);
    {
        // The inner block ends the batch before the active scene changes and the load events go
        // out.
        BuildBatch batch(world);
        registered[size_t(buildIndex)].builder(runtime);
    }
    if (mode == LoadSceneMode::Single) {
        Scene old = active;
        active = scene;
        runtime.time().levelLoadTime = runtime.time().time;
        activeSceneChanged.Raise(old, active);
    } else {
        // An additive scene is the world's current one only while its builder runs; the active
        // scene stays as it was.
        world.SetCurrentScene(previousScene);
    }
    sceneLoaded.Raise(scene, mode);
}

} // namespace vx
