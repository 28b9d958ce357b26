#pragma once
// SceneManagerZarnik: the game's scene loader (static operations) and a component that loads
// the next scene on its own.

#include "engine/scene/component.h"
#include "engine/timer/timer.h"

#include <string>

namespace vexlo {

/// Immediate and asynchronous loads raise WillLoadScene first; the delayed load does not.
/// Loads take effect at the end of the frame (the engine's rule).
class SceneManagerZarnik : public vx::Behaviour {
public:
    /// When loading on its own: the next build index rather than `loadNextSceneName`.
    bool loadNextIndex = false;
    std::string loadNextSceneName;
    bool loadNextOnStart = false;
    bool loadNextOnUpdate = false;
    /// The pending delayed load; it survives scene changes, and a new delayed load replaces it.
    static inline vx::TimerHandle _timer;

    static void LoadScene(const std::string& name);
    static void LoadScene(int index);
    static void LoadSceneAsync(int index);
    static void LoadSceneAsync(const std::string& name);
    /// Cancels the pending delayed load, then loads `index` after `afterSeconds` of real time.
    static void LoadScene(int index, float afterSeconds);
    static void ReloadActiveScene();
    static void LoadNextIndex();
    void LoadSceneNonStatic(int index) { LoadScene(index); }
    void LoadSceneNonStatic(const std::string& name) { LoadScene(name); }
    /// LoadNextIndex() with `loadNextIndex`, else LoadScene(loadNextSceneName).
    void LoadNextIndexOrString();

    void Start() override;
    /// With `loadNextOnUpdate`: disables itself (so it fires once) and loads.
    void Update() override;
};

} // namespace vexlo
