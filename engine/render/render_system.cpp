/*
 * Keeps registries of mesh renderers, particle emitters and cameras, and turns the renderers into
 * a draw list grouped by mesh, texture and pattern. Adding or removing a renderer just records the
 * change; the sorted order is brought up to date when a query asks for it, which is why const
 * methods write to mutable caches. A checked query first requeues renderers whose key changed,
 * then merges the queue into the kept order. Slot numbers stored in the renderers must stay in
 * step with these lists.
 */
#include "engine/render/render_system.h"

#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cassert>
#include <tuple>

namespace vx {
namespace {

// Unordered registries: O(1) add and remove, each member remembers its slot.
// `slotOf` reaches the member's private slot field.
template <class T, class SlotOf> void AddAt(std::vector<T*>& list, T& item, SlotOf slotOf)
{
    int& slot = slotOf(&item);
    if (slot >= 0) return;
    slot = int(list.size());
    list.push_back(&item);
}

// Fills the hole with the last member, so removal is O(1) but order is not kept: removing A from
// A, B, C leaves C, B, with C's slot now 0.
template <class T, class SlotOf> void RemoveAt(std::vector<T*>& list, T& item, SlotOf slotOf)
{
    int& slot = slotOf(&item);
    if (slot < 0) return;
    assert(size_t(slot) < list.size() && list[size_t(slot)] == &item && "render registry out of sync");
    T* last = list.back();
    list[size_t(slot)] = last;
    slotOf(last) = slot;
    list.pop_back();
    // Must come after the write to the last member's slot: when the item is itself last, both
    // writes hit the same field and -1 has to win.
    slot = -1;
}

} // namespace

RenderSystem::RenderSystem(Runtime& rt) : runtime(rt) {}

RenderSystem& RenderSystem::Current()
{
    return Runtime::Current().System<RenderSystem>();
}

void RenderSystem::OnAfterLateUpdate()
{
    const TimeState& t = runtime.time();
    for (ParticleEmitter* e : emitters)
        if (e->liveCount > 0) e->Simulate(e->useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void RenderSystem::CollectDrawList(std::vector<MeshDrawItem>& out, int layerMask) const
{
    out.clear();
    // Group ids are indices from 0 up, so -1 matches none and the first drawn item opens batch 0.
    // Groups 4, 4, 7 give batches 0, 0, 1; a group wholly filtered out by layer uses up no number.
    int batch = -1, lastGroup = -1;
    for (const MeshRenderer* r : SortedRenderers()) {
        const GameObject& g = r->gameObject();
        if (((unsigned(layerMask) >> unsigned(g.layer())) & 1u) == 0) continue;
        const Material& m = r->drawnMaterial();
        MeshDrawItem& d = out.emplace_back();
        d.world = g.transform().localToWorldMatrix();
        if (r->meshScale != Vector3::one()) d.world = d.world * Matrix4x4::Scale(r->meshScale);
        d.mesh = r->mesh;
        d.meshName = r->mesh == MeshKind::Named ? std::string_view(r->meshName) : std::string_view();
        d.texture = m.texture;
        d.pattern = m.pattern;
        d.textureTiling = m.textureTiling;
        d.textureOffset = m.textureOffset;
        d.color = m.color;
        d.emission = m.emissionColor;
        d.glow = m.glow;
        d.outline = r->outline;
        d.outlineColor = r->outlineColor;
        d.outlineWidth = r->outlineWidth;
        d.outlineMode = r->outlineMode;
        d.layer = g.layer();
        d.renderer = r;
        if (r->drawGroup != lastGroup) {
            ++batch;
            lastGroup = r->drawGroup;
        }
        d.batch = batch;
    }
}

// The returned id is an index into groups and stays fixed, while ranks are renumbered as keys
// arrive. If a second key sorts before the first, it gets id 1 with rank 0, and the first keeps id
// 0 with rank 1.
int RenderSystem::Intern(const MeshRenderer& r) const
{
    const Material& m = r.drawnMaterial();
    // meshName counts only for named meshes; otherwise leftover text in that field would split
    // renderers that draw the same mesh.
    const std::string_view name =
        r.mesh == MeshKind::Named ? std::string_view(r.meshName) : std::string_view();
    auto tie = [](const GroupKey& k) { return std::tie(k.mesh, k.meshName, k.texture, k.pattern); };
    for (size_t i = 0; i < groups.size(); ++i) {
        const GroupKey& k = groups[i];
        if (k.mesh == r.mesh && k.pattern == m.pattern && k.texture == m.texture && k.meshName == name)
            return int(i);
    }
    // Keys are few and kept for the runtime's life, so a new one re-ranks them all; the
    // relative order of the old ones does not change, so the kept order stays sorted.
    groups.push_back({r.mesh, std::string(name), m.texture, m.pattern, 0});
    std::vector<int> byKey(groups.size());
    for (size_t i = 0; i < byKey.size(); ++i)
        byKey[i] = int(i);
    std::sort(byKey.begin(), byKey.end(),
              [&](int a, int b) { return tie(groups[size_t(a)]) < tie(groups[size_t(b)]); });
    for (size_t i = 0; i < byKey.size(); ++i)
        groups[size_t(byKey[i])].rank = int(i);
    return int(groups.size()) - 1;
}

void RenderSystem::Enqueue(MeshRenderer& r) const
{
    if (r.pendingSlot >= 0) return;
    r.pendingSlot = int(pending.size());
    pending.push_back(&r);
}

// The order entry is nulled, not erased, so the orderSlot of other renderers stays right and
// CheckGroups can unlink during its walk.
void RenderSystem::Unlink(MeshRenderer& r) const
{
    if (r.orderSlot >= 0) {
        order[size_t(r.orderSlot)].renderer = nullptr;
        r.orderSlot = -1;
        ++removedInOrder;
    }
    if (r.pendingSlot >= 0) {
        MeshRenderer* last = pending.back();
        pending[size_t(r.pendingSlot)] = last;
        last->pendingSlot = r.pendingSlot;
        pending.pop_back();
        r.pendingSlot = -1;
    }
}

void RenderSystem::RebuildOrder() const
{
    // Registry order depends on enable/disable history; creation order breaks ties so the
    // list is the same for the same scene.
    auto before = [this](const OrderEntry& a, const OrderEntry& b) {
        const int ra = groups[size_t(a.group)].rank, rb = groups[size_t(b.group)].rank;
        return ra != rb ? ra < rb : a.id < b.id;
    };
    order.erase(std::remove_if(order.begin(), order.end(), [](const OrderEntry& e) { return !e.renderer; }),
                order.end());
    removedInOrder = 0;
    // Entries before this index are already sorted; newcomers go behind it. With 3 kept and 2
    // pending, [3, 5) is sorted alone and then merged with [0, 3).
    const size_t kept = order.size();
    // All newcomers are interned before any comparison, because a new key can change the ranks
    // that the comparator reads.
    for (MeshRenderer* r : pending) {
        r->drawGroup = Intern(*r);
        r->pendingSlot = -1;
        order.push_back({r, r->GetInstanceID(), r->drawGroup});
    }
    pending.clear();
    std::sort(order.begin() + std::ptrdiff_t(kept), order.end(), before);
    merged.resize(order.size());
    std::merge(order.begin(), order.begin() + std::ptrdiff_t(kept), order.begin() + std::ptrdiff_t(kept),
               order.end(), merged.begin(), before);
    order.swap(merged);
    sorted.resize(order.size());
    drawOrder.resize(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        MeshRenderer* r = order[i].renderer;
        // The merge moves entries, so every stored slot is rewritten; with a stale one, Unlink
        // would null another renderer's entry.
        r->orderSlot = int(i);
        sorted[i] = r;
        const GameObject& g = r->gameObject();
        drawOrder[i] = {r, &g, &g.transform(), r->drawGroup};
    }
    ++orderRevision;
}

void RenderSystem::CheckGroups() const
{
    // Renderers live wherever their objects were allocated: fetching a few entries ahead lets
    // those loads overlap instead of waiting on each in turn.
    constexpr size_t kAhead = 16;
    const size_t n = order.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n)
            if (const MeshRenderer* next = order[i + kAhead].renderer) {
                __builtin_prefetch(&next->mesh);
                __builtin_prefetch(&next->assigned);
                __builtin_prefetch(&next->drawGroup);
            }
        if (MeshRenderer* r = order[i].renderer; r && !KeyMatches(*r)) {
            // Unlink also clears a pending place, so calling it after Enqueue would drop the
            // renderer from the draw order.
            Unlink(*r);
            Enqueue(*r);
        }
    }
    if (!pending.empty() || removedInOrder > 0) RebuildOrder();
}

const std::vector<const MeshRenderer*>& RenderSystem::SortedRenderers() const
{
    CheckGroups();
    return sorted;
}

const std::vector<DrawEntry>& RenderSystem::DrawOrder() const
{
    CheckGroups();
    return drawOrder;
}

const std::vector<DrawEntry>& RenderSystem::DrawOrderUnchecked() const
{
    if (!pending.empty() || removedInOrder > 0) RebuildOrder();
    return drawOrder;
}

int RenderSystem::LiveParticleCount() const
{
    int n = 0;
    for (const ParticleEmitter* e : emitters)
        n += e->particleCount();
    return n;
}

void RenderSystem::Add(MeshRenderer& r)
{
    // Enqueue looks just at pendingSlot, so without this test a second Add of an already sorted
    // renderer would enter it into the order twice.
    if (r.registryIndex >= 0) return;
    AddAt(renderers, r, [](MeshRenderer* m) -> int& { return m->registryIndex; });
    Enqueue(r);
}
void RenderSystem::Remove(MeshRenderer& r)
{
    RemoveAt(renderers, r, [](MeshRenderer* m) -> int& { return m->registryIndex; });
    Unlink(r);
}
void RenderSystem::Add(ParticleEmitter& e)
{
    AddAt(emitters, e, [](ParticleEmitter* p) -> int& { return p->registryIndex; });
}
void RenderSystem::Remove(ParticleEmitter& e)
{
    RemoveAt(emitters, e, [](ParticleEmitter* p) -> int& { return p->registryIndex; });
}

void RenderSystem::Add(Camera& c)
{
    if (std::find(cameras.begin(), cameras.end(), &c) == cameras.end()) cameras.push_back(&c);
}

void RenderSystem::Remove(Camera& c)
{
    auto it = std::find(cameras.begin(), cameras.end(), &c);
    // Erasing in place keeps the remaining cameras in the order they were added, which the swap in
    // RemoveAt would not.
    if (it != cameras.end()) cameras.erase(it);
}

} // namespace vx
