/*
 * Switches a renderer between a shared material and its own copy, and lists it with the render
 * system while it is enabled.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_system.h"

namespace vx {

const char* ToString(MeshKind kind)
{
    switch (kind) {
    case MeshKind::Sphere:
        return "Sphere";
    case MeshKind::Cube:
        return "Cube";
    case MeshKind::Cylinder:
        return "Cylinder";
    case MeshKind::Disc:
        return "Disc";
    case MeshKind::Quad:
        return "Quad";
    case MeshKind::Capsule:
        return "Capsule";
    case MeshKind::Cone:
        return "Cone";
    case MeshKind::Named:
        return "Named";
    }
    return "Unknown";
}

MeshRenderer::MeshRenderer(MeshKind kind, MaterialPtr shared) : mesh(kind), assigned(std::move(shared)) {}

void MeshRenderer::SetSharedMaterial(MaterialPtr m)
{
    assigned = std::move(m);
    // Without this reset, material() would hand out the newly assigned shared material as if it
    // were a private copy.
    ownsCopy = false;
}

Material& MeshRenderer::material()
{
    if (!ownsCopy) {
        // Copying before returning a mutable reference keeps edits away from other renderers; the
        // flag makes later calls return the same copy, keeping earlier edits.
        assigned = assigned ? std::make_shared<Material>(*assigned) : std::make_shared<Material>();
        ownsCopy = true;
    }
    return *assigned;
}

const Material& MeshRenderer::DefaultMaterial()
{
    // Built on the first call and then shared by every renderer with no material, so it is const.
    static const Material fallback;
    return fallback;
}

void MeshRenderer::OnEnable()
{
    RenderSystem::Current().Add(*this);
}
void MeshRenderer::OnDisable()
{
    RenderSystem::Current().Remove(*this);
}

} // namespace vx
