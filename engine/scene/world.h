#pragma once
// World: every live GameObject, the life cycle that the runtime drives, and the deferred
// destroy queue.
//
// Life-cycle contract (each row is tested in tests/engine/scene/lifecycle_test.cpp):
//
// | situation                                   | what runs                                             |
// |---------------------------------------------|-------------------------------------------------------|
// | objects built in a batch (scene load,       | after the batch closes, in creation order, for every  |
// |   Instantiate of a template)                | active object: per component Awake then OnEnable       |
// |                                             | (enabled Behaviours); no Start before all are done     |
// | AddComponent on an active object            | Awake, then OnEnable, before AddComponent returns      |
// | SetActive(true) on an inactive object       | inside the call, for it and its newly active           |
// |                                             | descendants, parents first: Awake (first time only),   |
// |                                             | OnEnable                                               |
// | Start                                       | once, before the component's first FixedUpdate /       |
// |                                             | Update / LateUpdate, in the next start flush after it  |
// |                                             | is first enabled (flushes run before fixed steps,      |
// |                                             | before Update and before LateUpdate)                   |
// | SetActive(false)                            | OnDisable of every enabled component of the subtree;   |
// |                                             | no further updates; its routines stop                  |
// | Behaviour::SetEnabled(false)                | OnDisable; no further updates; routines continue       |
// | Destroy(object or component)                | marked at once; at the end of the frame OnDisable (if  |
// |                                             | enabled), then OnDestroy (if awoken), then freed       |
// | object list changes during any callback     | components added during a phase are not visited in     |
// |                                             | that pass and start first; removed ones are skipped;   |
// |                                             | nobody is visited twice                                |
// | disabled or inactive component              | receives no FixedUpdate / Update / LateUpdate          |

#include "engine/pool/slot_table.h" // component handles
#include "engine/scene/game_object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx {

class World {
    friend class PoseBuffer; // lists itself as changed
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Creates an active object at the origin, under `parent` when given.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    /// Deferred to the end of the frame; the object stays readable until then.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Runs the end-of-frame destroy for one object now (tests and scene unloads).
    void DestroyImmediate(GameObject& object);
    void DontDestroyOnLoad(GameObject& object);

    /// Build batches defer Awake/OnEnable of the objects created inside them until the
    /// outermost batch closes, so a builder can set fields before anything wakes.
    void BeginBatch();
    void EndBatch();
    bool InBatch() const { return batchDepth > 0; }

    // Lookups: objects in creation order; only active ones unless stated.
    GameObject* FindWithTag(const std::string& tag) const;
    void FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out) const;
    GameObject* Find(const std::string& name) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const
    {
        for (GameObject* g : objects)
            if (g && !g->IsDestroyed() && (includeInactive || g->activeInHierarchy()))
                if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const
    {
        for (GameObject* g : objects)
            if (g && !g->IsDestroyed() && (includeInactive || g->activeInHierarchy())) g->GetComponents<T>(out);
    }
    const std::vector<GameObject*>& Objects() const { return objects; }
    size_t ObjectCount() const { return liveObjects; }

    /// The component a handle names, or null when it was destroyed.
    Component* Resolve(ComponentHandle handle) const;
    template <class T> T* Resolve(ComponentHandle handle) const { return dynamic_cast<T*>(Resolve(handle)); }

    // Driven by the runtime, in this order within a frame (see runtime.h).
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();

    /// Destroys every object of `sceneHandle` that is not kept across loads.
    void UnloadScene(int sceneHandle);
    void SetCurrentScene(int sceneHandle) { currentScene = sceneHandle; }
    int CurrentScene() const { return currentScene; }

    /// Moved-transform notification for a system that follows some transforms (physics): a
    /// watched transform whose world pose changes (its own or an ancestor's) is listed once,
    /// in the order of the changes, until the reader clears the list. Watches count, so
    /// several followers of one transform each watch it; a destroyed transform leaves the list.
    void WatchMoves(const Transform& t);
    void UnwatchMoves(const Transform& t);
    const std::vector<Transform*>& MovedTransforms() const { return movedTransforms; }
    void ClearMovedTransforms();
    /// Every pose buffer holding a transform of this world, by slot (null where none is, a
    /// slot being reused later); each buffer's serial tells a reused slot apart.
    const std::vector<PoseBuffer*>& PoseBuffers() const { return poseBuffers; }
    /// The pose buffers changed since the list was last cleared, each once, in the order of
    /// their first change; one reader (physics) clears it after a pass over them.
    const std::vector<PoseBuffer*>& ChangedPoseBuffers() const { return changedPoseBuffers; }
    void ClearChangedPoseBuffers();

    /// Observers for other engine areas (routines stop with their owner; physics forgets).
    std::function<void(GameObject&)> onObjectDeactivated;
    std::function<void(Component&)> onComponentDestroyed;
    /// When Destroy() marks a component (itself, its object or an ancestor), once per component,
    /// before Destroy returns, with every object of the destroyed subtree already marked: the
    /// component stays readable and enrolled until the end of the frame, but IsDestroyed() is
    /// true from here on.
    std::function<void(Component&)> onDestroyQueued;
    std::function<void(GameObject&)> onLayerChanged;
    /// After a component whose class overrides hooks the object had none of was attached.
    std::function<void(GameObject&)> onHooksChanged;

    // Internal: used by GameObject, Component and Transform.
    void OnComponentAttached(Component& component, uint8_t phases);
    void OnActivationChanged(GameObject& object, bool nowActive);
    void NotifyEnabledChanged(Behaviour& behaviour, bool enabled);
    bool IsPending(const GameObject& object) const;
    /// Every change of a transform's world pose; lists it when watched.
    void NoteMoved(Transform& t)
    {
        const uint32_t slot = t.handle().index;
        if (slot >= moveWatchers.size() || moveWatchers[slot] == 0 || moveListed[slot]) return;
        moveListed[slot] = 1;
        movedTransforms.push_back(&t);
    }
    void AddPoseBuffer(PoseBuffer& buffer);
    void RemovePoseBuffer(PoseBuffer& buffer);

private:
    void WakeComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void QueueStart(Component& c);
    void RunPhase(std::vector<Component*>& list, uint8_t phase);
    void Unregister(Component& c);
    void DestroyNow(GameObject& object);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);

    std::vector<GameObject*> objects; // creation order; null after destruction until compaction
    size_t liveObjects = 0;
    std::vector<Component*> updateList, fixedList, lateList;
    int iterating = 0;
    bool needsCompaction = false;
    std::vector<Component*> startQueue;
    std::vector<Component*> startBatch; // the queue being flushed
    int startFlushDepth = 0;
    std::vector<GameObject*> pendingActivation;
    int batchDepth = 0;
    std::vector<GameObject*> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    // Per component slot (only transforms are ever watched): watch counts and listed flags.
    std::vector<uint16_t> moveWatchers;
    std::vector<uint8_t> moveListed;
    std::vector<Transform*> movedTransforms;
    std::vector<PoseBuffer*> poseBuffers;
    std::vector<PoseBuffer*> changedPoseBuffers;
    uint32_t nextPoseBufferSerial = 1;
    int currentScene = 0;

    SlotTable<Component*> slots; // what each ComponentHandle names
};

/// Opens a build batch for its lifetime.
class BuildBatch {
public:
    explicit BuildBatch(World& w) : world(w) { world.BeginBatch(); }
    ~BuildBatch() { world.EndBatch(); }
    BuildBatch(const BuildBatch&) = delete;
    BuildBatch& operator=(const BuildBatch&) = delete;

private:
    World& world;
};

} // namespace vx
