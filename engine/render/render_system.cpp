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

template <class T, class SlotOf> void RemoveAt(std::vector<T*>& list, T& item, SlotOf slotOf)
{
    int& slot = slotOf(&item);
    if (slot < 0) return;
    assert(size_t(slot) < list.size() && list[size_t(slot)] == &item && "render registry out of sync");
    T* last = list.back();
    list[size_t(slot)] = last;
    slotOf(last) = slot;
    list.pop_back();
    slot = -1;
}

auto GroupKey(const MeshDrawItem& d)
{
    return std::make_tuple(d.mesh, d.meshName, d.texture, d.pattern);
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
    for (const MeshRenderer* r : renderers) {
        const GameObject& g = r->gameObject();
        if (((unsigned(layerMask) >> unsigned(g.layer())) & 1u) == 0) continue;
        const Material& m = r->drawnMaterial();
        MeshDrawItem& d = out.emplace_back();
        d.world = g.transform().localToWorldMatrix();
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
    }
    // Registry order depends on enable/disable history; creation order breaks ties so the
    // list is the same for the same scene.
    std::sort(out.begin(), out.end(), [](const MeshDrawItem& a, const MeshDrawItem& b) {
        const auto ka = GroupKey(a), kb = GroupKey(b);
        if (ka != kb) return ka < kb;
        return a.renderer->GetInstanceID() < b.renderer->GetInstanceID();
    });
    int batch = -1;
    for (size_t i = 0; i < out.size(); ++i) {
        if (i == 0 || GroupKey(out[i]) != GroupKey(out[i - 1])) ++batch;
        out[i].batch = batch;
    }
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
    AddAt(renderers, r, [](MeshRenderer* m) -> int& { return m->registryIndex; });
}
void RenderSystem::Remove(MeshRenderer& r)
{
    RemoveAt(renderers, r, [](MeshRenderer* m) -> int& { return m->registryIndex; });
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
    if (it != cameras.end()) cameras.erase(it);
}

} // namespace vx
