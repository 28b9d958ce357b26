#pragma once
// Scenes are builder functions registered by name; the registration order is the build
// index. Loads take effect at the end of the frame in which they were asked for; asynchronous
// loads report progress over later frames first. A single load destroys every object of the
// loaded scenes except those kept with DontDestroyOnLoad.

#include "engine/event/event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx {

class Runtime;

struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    bool IsValid() const { return handle != 0; }
};

enum class LoadSceneMode { Single, Additive };

/// Progress of an asynchronous load: 0 to 0.9 while loading, 1 once activated.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void(Runtime&)>;

    explicit SceneManager(Runtime& runtime);

    /// Registers a scene; returns its build index.
    int Register(const std::string& name, Builder builder);
    int sceneCountInBuildSettings() const { return int(registered.size()); }
    int BuildIndexOf(const std::string& name) const;

    /// Both ignore unknown scenes with an error line.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads a loaded additive scene at the end of the frame.
    void UnloadScene(const std::string& name);

    Scene GetActiveScene() const { return active; }
    const std::vector<Scene>& LoadedScenes() const { return loaded; }

    /// Raised after a scene's objects were built and woken.
    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;

    /// Loads the scene now, outside the frame (the app's first scene, tests).
    void LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    /// End of frame: advances asynchronous loads and performs due ones.
    void ProcessPending();

private:
    struct Request {
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op; // null for immediate loads
        int framesLeft = 0;
    };
    struct Entry {
        std::string name;
        Builder builder;
    };

    void Perform(int buildIndex, LoadSceneMode mode);

    Runtime& runtime;
    std::vector<Entry> registered;
    std::vector<Request> requests;
    std::vector<std::string> unloadRequests;
    std::vector<Scene> loaded;
    Scene active;
    int nextHandle = 1;
};

} // namespace vx
