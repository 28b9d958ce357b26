/*
 * Reuses deactivated copies of prefabs instead of building new ones. The static calls forward to
 * the current runtime's PoolSystem, where a list per prefab holds its copies, with the idle ones
 * listed again, and a map leads from each object back to its list. Spawn takes an idle copy or
 * builds one, Recycle returns it, and the destruction hook removes dead copies from all three
 * places.
 */
#include "engine/pool/pool.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cassert>

namespace vx {

namespace {
PoolSystem& PoolGlobals()
{
    return Runtime::Current().System<PoolSystem>();
}
} // namespace

// ---- Pool (static facade) --------------------------------------------------------------------

GameObject& Pool::Spawn(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent)
{
    return PoolGlobals().Spawn(prefab, position, rotation, parent);
}
void Pool::Recycle(GameObject& object)
{
    PoolGlobals().Recycle(object);
}
void Pool::GetPooled(const Prefab& prefab, std::vector<GameObject*>& out)
{
    PoolGlobals().GetPooled(prefab, out);
}
int Pool::CountSpawned(const Prefab& prefab)
{
    return PoolGlobals().CountSpawned(prefab);
}
int Pool::CountIdle(const Prefab& prefab)
{
    return PoolGlobals().CountIdle(prefab);
}
void Pool::Prewarm(const Prefab& prefab, int count)
{
    PoolGlobals().Prewarm(prefab, count);
}
bool Pool::IsPooled(const GameObject& object)
{
    return PoolGlobals().IsPooled(object);
}

// ---- PoolSystem ------------------------------------------------------------------------------

PoolSystem::TemplatePool* PoolSystem::Find(const Prefab& prefab) const
{
    for (const TemplatePool& p : pools)
        if (p.prefab == &prefab) return const_cast<TemplatePool*>(&p);
    return nullptr;
}

// Returns an index rather than a pointer, because adding a pool may move the others in memory.
// Pools are never removed, so an index stays valid.
uint32_t PoolSystem::FindOrAdd(const Prefab& prefab)
{
    for (uint32_t i = 0; i < pools.size(); ++i)
        if (pools[i].prefab == &prefab) return i;
    pools.push_back(TemplatePool{&prefab, {}, {}});
    return uint32_t(pools.size() - 1);
}

GameObject& PoolSystem::Build(uint32_t pool, const Vector3& position, const Quaternion& rotation,
                              Transform* parent, bool inactive)
{
    // This refers to the prefab itself, not to the pool entry, so it survives growth of the pools
    // vector. The entry is looked up afresh by index after Instantiate.
    const Prefab& prefab = *pools[pool].prefab;
    World& world = runtime.world();
    GameObject* copy;
    {
        // Deactivating inside the batch keeps an idle copy from waking before its first spawn.
        BuildBatch batch(world);
        copy = &Instantiate(prefab, position, rotation, parent);
        if (inactive) copy->SetActive(false);
    }
    pools[pool].all.push_back(copy);
    // Every copy may be idle at once: with room for all of them, Recycle never allocates.
    if (pools[pool].idle.capacity() < pools[pool].all.size())
        pools[pool].idle.reserve(pools[pool].all.capacity());
    members[copy] = Membership{pool, inactive};
    if (inactive) pools[pool].idle.push_back(copy);
    return *copy;
}

GameObject& PoolSystem::Spawn(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                              Transform* parent)
{
    const uint32_t pool = FindOrAdd(prefab);
    std::vector<GameObject*>& idle = pools[pool].idle;
    // The idle reference is last used before the copy is activated, so callbacks that add pools
    // cannot leave it dangling here.
    if (idle.empty()) {
        GameObject& copy = Build(pool, position, rotation, parent, false);
        // A template may itself be inactive, yet a spawned copy has to come out active.
        if (!copy.activeSelf()) copy.SetActive(true);
        return copy;
    }
    GameObject& copy = *idle.back();
    idle.pop_back();
    // Cleared before activation, so a callback that recycles the copy during SetActive finds it
    // spawned and is not ignored.
    members.find(&copy)->second.idle = false;
    Transform& t = copy.transform();
    // The local pose need not be kept, since the world pose is set right after. Parenting has to
    // come first, or it would shift that pose.
    t.SetParent(parent, false);
    t.SetPositionAndRotation(position, rotation);
    copy.SetActive(true);
    return copy;
}

void PoolSystem::Recycle(GameObject& object)
{
    auto it = members.find(&object);
    if (it == members.end()) {
        Log::WarningFormat("Pool: '{0}' was not spawned from a pool; it is only deactivated", object.name());
        object.SetActive(false);
        return;
    }
    if (it->second.idle) return;
    // Idle from here on, so a callback that recycles it again does nothing; listed for reuse
    // only once deactivated, so a callback that spawns cannot get it back half-disabled.
    it->second.idle = true;
    // Read before deactivating, since callbacks may spawn or destroy copies and invalidate the
    // iterator.
    const uint32_t pool = it->second.pool;
    object.SetActive(false);
    object.transform().SetParent(nullptr, true);
    // A callback may have destroyed the object and so ended its membership; listing it then would
    // hand out a dead copy later.
    if (IsPooled(object)) pools[pool].idle.push_back(&object);
}

void Pool::GetTemplates(std::vector<const Prefab*>& out)
{
    PoolGlobals().GetTemplates(out);
}

void PoolSystem::GetTemplates(std::vector<const Prefab*>& out) const
{
    for (const TemplatePool& p : pools)
        out.push_back(p.prefab);
}

void PoolSystem::GetPooled(const Prefab& prefab, std::vector<GameObject*>& out) const
{
    if (const TemplatePool* p = Find(prefab)) out.insert(out.end(), p->all.begin(), p->all.end());
}

int PoolSystem::CountSpawned(const Prefab& prefab) const
{
    const TemplatePool* p = Find(prefab);
    // With 5 copies and 2 idle this gives 3. A copy still being deactivated counts as spawned, as
    // it is not yet listed idle.
    return p ? int(p->all.size() - p->idle.size()) : 0;
}

int PoolSystem::CountIdle(const Prefab& prefab) const
{
    const TemplatePool* p = Find(prefab);
    return p ? int(p->idle.size()) : 0;
}

void PoolSystem::Prewarm(const Prefab& prefab, int count)
{
    const uint32_t pool = FindOrAdd(prefab);
    pools[pool].all.reserve(pools[pool].all.size() + size_t(std::max(0, count)));
    pools[pool].idle.reserve(size_t(std::max(0, count)));
    // Tops up to count rather than adding count: with 3 idle and a count of 5, two are built. A
    // count at or below the idle number, or a negative one, builds none.
    while (int(pools[pool].idle.size()) < count)
        Build(pool, Vector3::zero(), Quaternion::identity(), nullptr, true);
}

void PoolSystem::OnComponentDestroyed(Component& component)
{
    if (members.empty()) return;
    // The transform stands for its whole object, so other components being destroyed leave the
    // pool untouched.
    auto* t = dynamic_cast<Transform*>(&component);
    if (!t) return;
    auto it = members.find(&t->gameObject());
    if (it == members.end()) return;
    TemplatePool& p = pools[it->second.pool];
    GameObject* g = &t->gameObject();
    // Shifting the later entries down keeps creation order here and reuse order in the idle list.
    p.all.erase(std::remove(p.all.begin(), p.all.end(), g), p.all.end());
    p.idle.erase(std::remove(p.idle.begin(), p.idle.end(), g), p.idle.end());
    members.erase(it);
}

} // namespace vx
