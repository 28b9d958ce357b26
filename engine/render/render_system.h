#pragma once
// RenderSystem: the registry of what is drawn — cameras, mesh renderers and particle
// emitters that are enabled on active objects — and the particle simulation. Components
// join in OnEnable and leave in OnDisable, so the lists hold exactly the drawable set and a
// front end walks contiguous arrays. Particles step after LateUpdate, in game time (or real
// time for emitters that ask for it).

#include "engine/math/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/runtime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

class Camera;
class ParticleEmitter;

/// One renderer's draw, with everything a front end needs to instance it. The string views
/// point into the renderer and its material: valid until they change (use within a frame).
struct MeshDrawItem
{
    Matrix4x4 world;
    MeshKind mesh = MeshKind::Sphere;
    std::string_view meshName;
    std::string_view texture;
    int pattern = 0;
    Vector2 textureTiling{1, 1};
    Vector2 textureOffset{0, 0};
    Color color;
    Color emission;
    float glow = 0;
    bool outline = false;
    Color outlineColor;
    float outlineWidth = 0;
    OutlineMode outlineMode = OutlineMode::Visible;
    int layer = 0;
    /// Consecutive items with the same batch share mesh, texture and pattern, so they can be
    /// drawn as one instanced call with per-instance matrix and colours.
    int batch = 0;
    const MeshRenderer* renderer = nullptr;
};

/// A renderer of the draw order with its object and transform, gathered so that a walk over
/// the order reaches all three at once instead of chasing one pointer after another.
struct DrawEntry
{
    const MeshRenderer* renderer;
    const GameObject* object;
    const Transform* transform;
    int group; // RenderSystem::GroupOf(*renderer)
};

/// The drawable set of one runtime and the particle step.
class RenderSystem : public FrameSystem
{
public:
    explicit RenderSystem(Runtime& runtime);
    int Order() const override { return 200; }

    /// The current runtime's render system.
    static RenderSystem& Current();

    /// Steps every registered emitter.
    void OnAfterLateUpdate() override;

    /// Fills `out` (cleared first; its capacity is reused) with the enabled renderers of
    /// active objects on the layers of `layerMask`, sorted by mesh kind, mesh name, texture
    /// and pattern, then by object creation, with batch numbers counting the groups.
    void CollectDrawList(std::vector<MeshDrawItem>& out, int layerMask = ~0) const;

    /// Every registered renderer in the order CollectDrawList gives (not filtered by layer),
    /// for front ends that read renderers directly. Valid until a renderer is added, removed
    /// or changes its mesh, texture or pattern, and until the next call.
    ///
    /// The order is kept, not rebuilt: each renderer caches the id of its group (mesh kind,
    /// mesh name, texture, pattern; interned, so ranks compare as integers). A call checks
    /// every cached group against the renderer's current state (string compares only of
    /// equal-length names), drops removed or changed renderers, sorts only the newcomers and
    /// merges them in. A frame with no change costs one pass over the list and no sort.
    const std::vector<const MeshRenderer*>& SortedRenderers() const;

    /// The order of SortedRenderers() with each renderer's object and transform; same validity.
    const std::vector<DrawEntry>& DrawOrder() const;

    /// DrawOrder() without the check of every renderer's group: joins and leaves are applied,
    /// but a renderer whose mesh or material key changed in place stays in its old group. For
    /// a walk that reads each renderer anyway: it tests each entry with InDrawGroup() and, at
    /// the first that fails, calls DrawOrder() (which regroups) and walks again.
    const std::vector<DrawEntry>& DrawOrderUnchecked() const;
    /// True while `e`'s renderer still has the mesh and material key of its group.
    bool InDrawGroup(const DrawEntry& e) const;

    /// Changes whenever the draw order does (a renderer joins, leaves or changes group), and
    /// only then: a front end keys what it caches per entry of DrawOrder() to it.
    uint64_t DrawOrderRevision() const { return orderRevision; }

    /// The group id SortedRenderers() filed `r` under; equal ids are equal keys.
    static int GroupOf(const MeshRenderer& r) { return r.drawGroup; }

    const std::vector<MeshRenderer*>& Renderers() const { return renderers; }
    /// Emitters with their live particles (ParticleEmitter::particles()).
    const std::vector<ParticleEmitter*>& Emitters() const { return emitters; }
    int LiveParticleCount() const;
    /// Enabled cameras of active objects, in the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return cameras; }

    // Registration, called by the components themselves.
    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    void Add(ParticleEmitter& e);
    void Remove(ParticleEmitter& e);
    void Add(Camera& c);
    void Remove(Camera& c);

private:
    struct GroupKey
    {
        MeshKind mesh;
        std::string meshName;
        std::string texture;
        int pattern;
        int rank; // position among all groups by (mesh, meshName, texture, pattern)
    };
    struct OrderEntry
    {
        MeshRenderer* renderer; // null once removed, until the next rebuild
        uint64_t id;
        int group;
    };
    bool KeyMatches(const MeshRenderer& r) const;
    int Intern(const MeshRenderer& r) const;
    void Enqueue(MeshRenderer& r) const;
    void Unlink(MeshRenderer& r) const;
    void RebuildOrder() const;
    void CheckGroups() const;

    Runtime& runtime;
    std::vector<MeshRenderer*> renderers;
    // The sorted draw order and what it is rebuilt from; caches of a const query.
    mutable std::vector<GroupKey> groups;
    mutable std::vector<OrderEntry> order;
    mutable std::vector<OrderEntry> merged;
    mutable std::vector<MeshRenderer*> pending;
    mutable std::vector<const MeshRenderer*> sorted;
    mutable std::vector<DrawEntry> drawOrder;
    mutable uint64_t orderRevision = 0;
    mutable int removedInOrder = 0;
    std::vector<ParticleEmitter*> emitters;
    std::vector<Camera*> cameras;
};

inline bool RenderSystem::KeyMatches(const MeshRenderer& r) const
{
    const GroupKey& k = groups[size_t(r.drawGroup)];
    const Material& m = r.drawnMaterial();
    return k.mesh == r.mesh && k.pattern == m.pattern && k.texture == m.texture &&
           (r.mesh != MeshKind::Named || k.meshName == r.meshName);
}

// Inline: front ends call it for every renderer every frame.
inline bool RenderSystem::InDrawGroup(const DrawEntry& e) const
{
    return KeyMatches(*e.renderer);
}

} // namespace vx
