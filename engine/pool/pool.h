#pragma once
// Object pool: copies of a template (Prefab) that are recycled instead of destroyed and
// reused by the next spawn of the same template. Pools are keyed by the Prefab's address, so
// keep a template alive (and at one address) while its copies are in use.
//
// Contract:
// - Spawn reuses an idle copy when there is one: it sets the parent and the world pose first,
//   then activates the copy, so its OnEnable (and Awake, the first time) runs inside Spawn and
//   sees the new pose. Otherwise it instantiates a new copy at that pose.
// - Recycle deactivates the copy (OnDisable runs, its routines stop) and detaches it from its
//   parent, keeping its world pose. Recycling an idle copy again does nothing; recycling an
//   object that no pool made logs a warning and only deactivates it.
// - A copy that is destroyed (Destroy, scene unload) leaves its pool.
// - After warm-up, spawning and recycling allocate nothing: the idle lists keep their capacity.

#include "engine/math/math.h"
#include "engine/scene/prefab.h"
#include "engine/scene/runtime.h"

#include <unordered_map>
#include <vector>

namespace vx {

class GameObject;
class Transform;

/// Static access to the current runtime's pools.
class Pool
{
public:
    static GameObject& Spawn(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);
    static void Recycle(GameObject& object);
    /// Appends every live copy of the template, spawned or idle, in creation order.
    static void GetPooled(const Prefab& prefab, std::vector<GameObject*>& out);
    static int CountSpawned(const Prefab& prefab);
    static int CountIdle(const Prefab& prefab);
    /// Makes sure at least `count` idle copies exist. New copies are built inactive, so they
    /// wake (Awake, OnEnable) only when first spawned.
    static void Prewarm(const Prefab& prefab, int count);
    /// Appends every template that has a pool, in the order the pools were made.
    static void GetTemplates(std::vector<const Prefab*>& out);
    /// True when the object is a copy held by a pool (spawned or idle).
    static bool IsPooled(const GameObject& object);
};

/// The frame system behind Pool: the per-template lists of one runtime.
class PoolSystem final : public FrameSystem
{
public:
    explicit PoolSystem(Runtime& runtime) : runtime(runtime) {}

    GameObject& Spawn(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                      Transform* parent);
    void Recycle(GameObject& object);
    void GetPooled(const Prefab& prefab, std::vector<GameObject*>& out) const;
    int CountSpawned(const Prefab& prefab) const;
    int CountIdle(const Prefab& prefab) const;
    void Prewarm(const Prefab& prefab, int count);
    void GetTemplates(std::vector<const Prefab*>& out) const;
    bool IsPooled(const GameObject& object) const { return members.count(&object) != 0; }

    void OnComponentDestroyed(Component& component) override;

private:
    struct TemplatePool
    {
        const Prefab* prefab = nullptr;
        std::vector<GameObject*> all;  // creation order
        std::vector<GameObject*> idle; // last recycled is reused first
    };
    struct Membership
    {
        uint32_t pool = 0;
        bool idle = false;
    };

    TemplatePool* Find(const Prefab& prefab) const;
    uint32_t FindOrAdd(const Prefab& prefab);
    GameObject& Build(uint32_t pool, const Vector3& position, const Quaternion& rotation, Transform* parent,
                      bool inactive);

    Runtime& runtime;
    std::vector<TemplatePool> pools;
    std::unordered_map<const GameObject*, Membership> members;
};

} // namespace vx
