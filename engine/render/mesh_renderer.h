#pragma once
// MeshRenderer: draws one built-in or named mesh with a material at its object's transform.
// Only data: the render system lists the enabled renderers of active objects for a front end.

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <string>

namespace vx {

/// The meshes every front end provides; Named is looked up by MeshRenderer::meshName.
enum class MeshKind : uint8_t { Sphere, Cube, Cylinder, Disc, Quad, Capsule, Cone, Named };

/// "Sphere", "Cube", ... "Named".
const char* ToString(MeshKind kind);

/// Which part of an outline is drawn: everywhere, only where the mesh is visible, or only
/// where it is hidden behind other meshes.
enum class OutlineMode : uint8_t { All, Visible, Hidden };

/// Material semantics. `sharedMaterial` is the material as assigned: usually shared with
/// other renderers, so changing it changes all of them. `material()` gives this renderer its
/// own copy on first use (of the shared one, or of a white default) and returns that copy
/// from then on; changes to it show on this renderer only. Assigning a shared material again
/// drops the copy.
class MeshRenderer : public Behaviour
{
public:
    explicit MeshRenderer(MeshKind kind = MeshKind::Sphere, MaterialPtr shared = nullptr);

    MeshKind mesh = MeshKind::Sphere;
    std::string meshName; // for MeshKind::Named
    bool outline = false;
    Color outlineColor = Color::white();
    float outlineWidth = 2;
    OutlineMode outlineMode = OutlineMode::Visible;
    bool castShadows = false;
    bool receiveShadows = false;
    /// Scale of the drawn mesh within its object's transform. Effects swell or shrink what is
    /// seen through it without touching the object's colliders (and a transform held in a pose
    /// buffer has no child to scale instead).
    Vector3 meshScale = Vector3::one();

    const MaterialPtr& sharedMaterial() const { return assigned; }
    void SetSharedMaterial(MaterialPtr m);
    /// This renderer's own material, copied on first use.
    Material& material();
    bool HasOwnMaterial() const { return ownsCopy; }
    /// The material drawn: the assigned one, or a white default when none is assigned.
    /// Inline: front ends call it for every renderer every frame.
    const Material& drawnMaterial() const { return assigned ? *assigned : DefaultMaterial(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    static const Material& DefaultMaterial();
    MaterialPtr assigned;
    bool ownsCopy = false;
    int registryIndex = -1;
    // The render system's sorted draw order: this renderer's group (its mesh and material
    // key) and its slot in the order or in the list waiting to join it.
    int drawGroup = -1;
    int orderSlot = -1;
    int pendingSlot = -1;
};

} // namespace vx
