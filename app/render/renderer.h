#pragma once
// Renderer: one frame of the game on screen. Every enabled camera draws its view in
// ascending depth, into its viewport: clear as the camera asks, meshes, particles. The UI
// then goes on top of everything, canvases by sort order. Nothing here keeps game state.
//
// A frame is drawn in two halves so that they can run on different threads: Gather reads the
// scene into a FramePacket on the thread that runs the game and makes no GL call; Submit draws
// a packet on the thread whose GL context is current and reads nothing of the scene. The two
// may overlap (the next frame gathered while the last one is submitted) as long as each packet
// is used by one of them at a time. Draw does both on the calling thread.

#include "app/render/frame_packet.h"
#include "app/render/mesh_pass.h"
#include "app/render/particle_pass.h"
#include "app/render/ui_pass.h"

#include <string>
#include <vector>

namespace vexlo::render {

class Renderer
{
public:
    /// Builds every pass, on the thread whose context is current; false with a message when a
    /// shader or the font fails.
    bool Init(bool es, std::string& error);

    /// Scene thread, no GL: reads the current runtime's scene, as a `width` x `height` pixel
    /// framebuffer shows it, into `packet` (whose storage is reused).
    void Gather(int width, int height, FramePacket& packet);

    /// Context thread: draws a gathered packet into the bound framebuffer; the packet's stats
    /// with the draw calls and instances it took.
    FrameStats Submit(const FramePacket& packet);

    /// Gather and Submit on the calling thread, through the renderer's own packet.
    FrameStats Draw(int width, int height);

private:
    MeshPass meshes;
    ParticlePass particles;
    UiPass ui;
    std::vector<vx::Camera*> cameras; // the gather's
    FramePacket own;                  // Draw's
};

} // namespace vexlo::render
