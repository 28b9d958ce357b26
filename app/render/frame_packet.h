#pragma once
// FramePacket: everything one frame draws, read from the scene by the renderer's gather and
// drawn by its submit on the thread that owns the GL context (the desktop's render thread, or
// the same thread in the browser and the tests). It keeps no pointer into the scene, so the
// scene may change while a packet is being drawn. Its lists are reused: once the scene has
// reached its size, filling a packet allocates nothing.

#include "app/render/billboards.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/render.h"

#include <cstddef>
#include <vector>

namespace vexlo::render {

/// What one frame cost the GPU side, for the window title and the benchmark.
struct FrameStats
{
    int drawCalls = 0;
    int instances = 0;
    int cameras = 0;
    int meshItems = 0;
    int uiItems = 0;
};

/// What the mesh and particle passes need of a camera for one frame.
struct CameraView
{
    vx::Matrix4x4 viewProj;
    vx::Vector3 position;
    vx::Vector3 right;
    vx::Vector3 up;
    vx::Vector3 forward;
    bool orthographic = false;
    float pixelWorld = 0.01f; // one pixel in world units: at depth 1 (perspective) or anywhere
    vx::Color background;
    int viewportWidth = 1;
    int viewportHeight = 1;
    bool water = false;
    float time = 0; // game seconds, for the water's motion
};

/// One instanced mesh: its world matrix (column-major), colour, emission and parameters
/// (x: outline width in pixels).
struct MeshInstance
{
    float model[16];
    float color[4];
    float emission[4];
    float params[4];
};

/// One sphere impostor: the centre with the radius in w, the colour, the emission with the
/// outline width in w.
struct SphereRecord
{
    float attributes[3][4];
};

/// Consecutive records drawn by one call: same mesh, pattern and impostor choice. `first`
/// indexes the batch's spheres for impostor runs, else its instances.
struct MeshRun
{
    vx::MeshKind mesh;
    int pattern;
    bool impostor;
    int first;
    int count;
};

/// One camera's meshes and halos, in the order the mesh pass draws them.
struct MeshBatch
{
    std::vector<MeshInstance> instances;
    std::vector<SphereRecord> spheres;
    std::vector<MeshRun> opaqueRuns;
    std::vector<MeshRun> outlineRuns;
    std::vector<MeshRun> translucentRuns;
    std::vector<Billboard> halos;

    /// Empties every list, keeping its storage.
    void Clear();
};

/// One UI quad: see UiPass for the meaning of its fields.
struct UiQuad
{
    float origin[2]; // screen pixels of the local (0, 0) corner
    float axisX[2];  // screen vector of the local x edge (its length is the width)
    float axisY[2];
    float shape[2]; // SpriteShape, then: glyph scale or ring thickness in pixels
    float color[4];
    float uv[4];   // glyph box in the atlas
    float fill[4]; // method + 1 (0: none), amount, origin, clockwise
};

/// The UI of a frame and, when glyphs were baked for it, the font atlas as it now stands.
struct UiBatch
{
    std::vector<UiQuad> quads;
    std::vector<unsigned char> atlas;
    bool atlasChanged = false;
};

/// A camera's part of the frame: where it draws, how it clears, its meshes and particles.
struct CameraPacket
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    vx::CameraClearFlags clearFlags = vx::CameraClearFlags::SolidColor;
    CameraView view;
    MeshBatch meshes;
    std::vector<Billboard> particles;
};

struct FramePacket
{
    int width = 0;
    int height = 0;
    /// The first `cameraCount` entries are this frame's; later ones keep their storage.
    std::vector<CameraPacket> cameras;
    size_t cameraCount = 0;
    UiBatch ui;
    /// The counts the gather knows (cameras, mesh and UI items); the submit adds draw calls.
    FrameStats stats;
};

} // namespace vexlo::render
