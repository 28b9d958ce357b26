#pragma once
// MeshPass: draws a camera's view of the scene's meshes, one call per material batch. The
// renderers arrive grouped (RenderSystem::SortedRenderers); each group is one draw call with
// per-object matrix, colour and emission. One frame of one camera, in order:
//   1. outlines: the outlined meshes as hulls pushed out by the outline width, so that only
//      their rims stay visible once the meshes are drawn over them
//   2. opaque batches (alpha 1), lit by one sun and a sky / ground ambient; ground discs get
//      the procedural pattern of their material's pattern id; uniformly scaled spheres are
//      ray-traced impostors (one quad each)
//   3. water: the scene's water renderers (material pattern kWaterPattern), after the ground
//      and only for world cameras (see DrawsWater); a scene without one shows its background
//   4. halos: a soft additive disc around every glowing or emissive mesh, in one call
//   5. translucent batches (alpha below 1), without depth writes
// Draw calls therefore grow with the number of distinct materials, never with objects.
// Objects wholly outside the camera's side and near planes (with room for the impostor's
// enlarged quad, outlines and halos) are skipped: they could not touch a pixel.
//
// The pass works in two halves that may run on different threads. Gather (the thread that owns
// the scene) reads each renderer, its object and its transform once (the render system keeps
// them side by side in its draw order and re-sorts only when that changes), keeps each
// renderer's axis scales while its transform's version holds, and writes the camera's records
// and runs into a MeshBatch; it makes no GL call. Submit (the thread that owns the context)
// compares each sphere's record with the one last uploaded, so the driver receives one upload
// of the span that changed (none for a still scene), specifies the buffers again only when
// they grow, and issues the draws. Each half touches only its own members.

#include "app/render/billboards.h"
#include "app/render/frame_packet.h"
#include "app/render/gl_api.h"
#include "app/render/mesh_geometry.h"
#include "app/render/shader.h"
#include "engine/render/render.h"
#include "engine/scene/pose_buffer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexlo::render {

/// The pattern id the water plane is drawn with; ground skins use small positive ids.
constexpr int kWaterPattern = vx::kWaterPattern;

class MeshPass
{
public:
    MeshPass() = default;
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    /// Builds the shaders and uploads the built-in meshes.
    bool Init(bool es, std::string& error);

    /// Scene thread, no GL: writes the renderers of `system` on the layers of `layerMask` (in its
    /// sorted draw order) as `view` sees them into `batch`; returns how many renderers it took.
    int Gather(const vx::RenderSystem& system, int layerMask, const CameraView& view, MeshBatch& batch);

    /// Context thread: draws a gathered batch as `view` sees it, into the bound viewport.
    void Submit(const MeshBatch& batch, const CameraView& view);

    /// True for cameras that see the world with a background (not UI or overlay cameras):
    /// perspective, clearing to a colour or sky, tagged MainCamera.
    static bool DrawsWater(const vx::Camera& camera);

private:
    // A translucent or outlined renderer of the frame, kept for the passes after the water.
    struct Item
    {
        const vx::MeshRenderer* renderer;
        const vx::Material* material;
        const vx::Matrix4x4* world;
        bool impostor;
        bool seen;
        bool outlineSeen;
    };
    // A renderer's largest and smallest axis scale, kept while its transform's version holds;
    // for a transform whose pose lives in a pose buffer, also its world matrix, built here from
    // the buffer's arrays rather than in the transform.
    struct AxisScale
    {
        vx::Matrix4x4 poseMatrix;
        // Where the version came from: binding or unbinding a transform switches its version
        // to another counter, which may hold the same number.
        const vx::PoseBuffer* poses = nullptr;
        uint32_t poseIndex = 0;
        uint32_t version = 0;
        vx::Vector3 meshScale = vx::Vector3::one(); // the renderer's drawn scale it was built with
        float hi = 0;
        float lo = 0;
        bool known = false;
    };
    struct GpuMesh
    {
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
        bool closed = true;
        float radius = 0; // farthest vertex from the local origin
    };

    void Append(MeshBatch& batch, std::vector<MeshRun>& runs, vx::MeshKind mesh, int pattern, bool impostor,
                const vx::Matrix4x4& world, const vx::Color& color, const vx::Color& emission,
                float outlineWidth) const;
    void UploadInstances(const std::vector<MeshInstance>& instances);
    void UploadSpheres(const std::vector<SphereRecord>& spheres);
    void SetUniforms(const Shader& program, const CameraView& view, int mode) const;
    void DrawRuns(const std::vector<MeshRun>& runs, const CameraView& view, int mode);
    void PointInstances(const GpuMesh& mesh, int first);
    void UploadMesh(GpuMesh& mesh, const MeshGeometry& geometry);

    // Set up by Init; read by both halves afterwards (the meshes' radii bound the culling).
    Shader shader;
    Shader sphereShader;
    std::array<GpuMesh, 8> meshes{};

    // The gather's own, reused every frame: no allocation once the scene has reached its size.
    std::vector<Item> items;
    struct Water
    {
        const vx::Matrix4x4* world;
        const vx::Material* material;
    };
    std::vector<Water> waters;
    std::vector<AxisScale> scales; // per entry of the render system's draw order
    uint64_t scalesRevision = 0;

    // The submit's own.
    GLuint sphereVao = 0;
    GLuint sphereIndices = 0;
    GLuint sphereBuffer = 0;
    int sphereCapacity = 0; // spheres the index and vertex buffers hold
    Billboards halos;
    GLuint instanceBuffer = 0;
    size_t instanceCapacity = 0;
    // The sphere vertices as last uploaded (each record at its quad's four corners); only the
    // range this frame changes goes to the driver, so a still scene uploads nothing.
    std::vector<SphereRecord> sphereVertices;
    bool sphereBufferStale = true; // the buffer must be specified again, whole
    std::vector<uint32_t> indexScratch;
};

} // namespace vexlo::render
