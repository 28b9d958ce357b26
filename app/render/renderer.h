#pragma once
// Renderer: one frame of the game on screen. Every enabled camera draws its view in
// ascending depth, into its viewport: clear as the camera asks, meshes, particles. The UI
// then goes on top of everything, canvases by sort order. Nothing here keeps game state.

#include "app/render/mesh_pass.h"
#include "app/render/particle_pass.h"
#include "app/render/ui_pass.h"

#include <string>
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

class Renderer
{
public:
    /// Builds every pass; false with a message when a shader or the font fails.
    bool Init(bool es, std::string& error);

    /// Draws the current runtime's scene into a `width` x `height` pixel framebuffer.
    FrameStats Draw(int width, int height);

private:
    MeshPass meshes;
    ParticlePass particles;
    UiPass ui;
    std::vector<vx::Camera*> cameras;
};

} // namespace vexlo::render
