#pragma once
// Runtime: one running game — its world of objects, scenes, time and engine systems — and the
// frame loop that drives them. Exactly one runtime is current at a time (tests make their own).
//
// One frame, in order:
//   1. time advances (unscaled step capped by maximumDeltaTime, then scaled by timeScale)
//   2. systems' OnFrameStart (input turns queued events into this frame's state; UI events)
//   3. start flush
//   4. fixed steps from the accumulator, at most maximumFixedStepsPerFrame: each runs a start
//      flush, every FixedUpdate, then systems' OnFixedStep (the physics step and its contact
//      callbacks)
//   5. start flush, every Update
//   6. systems' OnAfterUpdate (routines)
//   7. start flush, every LateUpdate
//   8. systems' OnAfterLateUpdate (timers, tweens, particles, audio)
//   9. end of frame: queued destroys, then pending scene loads, then systems' OnEndOfFrame

#include "engine/scene/world.h"
#include "engine/time/time.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace vx {

class SceneManager;

/// An engine area that takes part in the frame. Systems run in ascending Order() within each
/// hook; equal orders keep their creation order.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual int Order() const { return 0; }
    virtual void OnFrameStart() {}
    virtual void OnFixedStep() {}
    virtual void OnAfterUpdate() {}
    virtual void OnAfterLateUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnObjectDeactivated(GameObject&) {}
    virtual void OnComponentDestroyed(Component&) {}
    /// When Destroy() marks the component (see World::onDestroyQueued); it is freed at the end
    /// of the frame.
    virtual void OnDestroyQueued(Component&) {}
    /// After GameObject::SetLayer changed the object's layer (physics caches it per collider).
    virtual void OnLayerChanged(GameObject&) {}
    /// After the object gained a component overriding hooks it had none of (ComponentHooks()).
    virtual void OnHooksChanged(GameObject&) {}
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime created last and not yet destroyed.
    static Runtime& Current();
    static bool HasCurrent();

    World& world() { return *worldPtr; }
    SceneManager& scenes() { return *sceneManager; }
    TimeState& time() { return timeState; }

    /// The system of type T, created on first use (T needs a constructor taking Runtime&).
    template <class T> T& System()
    {
        if (T* s = FindSystem<T>()) return *s;
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        AddSystem(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T> T* FindSystem() const
    {
        for (const auto& e : systems)
            if (e.type == std::type_index(typeid(T))) return static_cast<T*>(e.system.get());
        return nullptr;
    }

    /// Runs one frame with `realDeltaSeconds` of real time elapsed.
    void Frame(double realDeltaSeconds);
    /// Runs n frames of dt seconds each.
    void RunFrames(int n, double dt = 1.0 / 60.0);

private:
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<FrameSystem> system;
    };
    void AddSystem(std::type_index type, std::unique_ptr<FrameSystem> system);

    Runtime* previous = nullptr;
    TimeState timeState;
    std::unique_ptr<World> worldPtr;
    std::unique_ptr<SceneManager> sceneManager;
    std::vector<SystemEntry> systems; // sorted by Order()
};

/// Shorthands for the current runtime's world, as game code uses them everywhere.
World& CurrentWorld();
void Destroy(GameObject& object);
void Destroy(Component& component);
void DontDestroyOnLoad(GameObject& object);

} // namespace vx
