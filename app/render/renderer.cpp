/*
 * Copies each camera's viewport, view data, meshes and particles into a packet, adds one UI batch,
 * and later replays the packet as GL calls. The packet's cameraCount, not the size of its vector,
 * tells which camera slots are valid, and both halves rely on it. Submit draws the cameras in
 * packet order and the UI last, over the full framebuffer. Draw totals come back through the
 * FrameDrawStats counters, which are cleared at the start of Submit and read at its end.
 */
#include "app/render/renderer.h"

#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace vexlo::render {

bool Renderer::Init(bool es, std::string& error)
{
    // The chain stops at the first failure, so `error` keeps that pass's message and the passes
    // after it are not built.
    return meshes.Init(es, error) && particles.Init(es, error) && ui.Init(es, error);
}

void Renderer::Gather(int width, int height, FramePacket& packet)
{
    packet.width = width;
    packet.height = height;
    packet.cameraCount = 0;
    packet.stats = {};
    vx::Camera::AllCameras(cameras);
    const vx::RenderSystem& system = vx::RenderSystem::Current();
    for (vx::Camera* camera : cameras) {
        vx::Rect r = camera->pixelRect();
        int x = int(std::lround(r.x)), y = int(std::lround(r.y));
        int w = int(std::lround(r.width)), h = int(std::lround(r.height));
        if (w <= 0 || h <= 0) continue;
        // Slots are reused and never removed, so their vectors can keep their storage between
        // frames. Slots from cameraCount onwards hold old data and must not be read.
        if (packet.cameras.size() <= packet.cameraCount) packet.cameras.emplace_back();
        CameraPacket& out = packet.cameras[packet.cameraCount++];
        ++packet.stats.cameras;
        out.x = x;
        out.y = y;
        out.width = w;
        out.height = h;
        out.clearFlags = camera->clearFlags;

        CameraView& view = out.view;
        vx::Matrix4x4 projection = camera->projectionMatrix();
        view.viewProj = projection * camera->worldToCameraMatrix();
        vx::Matrix4x4 toWorld = camera->cameraToWorldMatrix();
        view.position = toWorld.GetPosition();
        view.right = toWorld.MultiplyVector({1, 0, 0}).normalized();
        view.up = toWorld.MultiplyVector({0, 1, 0}).normalized();
        view.forward = toWorld.MultiplyVector({0, 0, -1}).normalized();
        view.orthographic = camera->orthographic;
        // Projection's y scale: 1 / tan(fov / 2) in perspective, 1 / half-height in ortho.
        view.pixelWorld = 2.0f / (std::max(std::fabs(projection(1, 1)), 1e-6f) * float(h));
        view.background = camera->backgroundColor;
        view.viewportWidth = w;
        view.viewportHeight = h;
        view.water = MeshPass::DrawsWater(*camera);
        view.time = vx::Time::time();

        packet.stats.meshItems += meshes.Gather(system, camera->cullingMask, view, out.meshes);
        ParticlePass::Gather(system, camera->cullingMask, out.particles);
    }
    packet.stats.uiItems = ui.Gather(packet.ui);
}

FrameStats Renderer::Submit(const FramePacket& packet)
{
    FrameDrawStats() = {};
    // glClear obeys the scissor and the write masks, so whatever the last frame left set is undone
    // before the whole framebuffer is cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, packet.width, packet.height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    for (size_t c = 0; c < packet.cameraCount; ++c) {
        const CameraPacket& camera = packet.cameras[c];
        glViewport(camera.x, camera.y, camera.width, camera.height);
        glScissor(camera.x, camera.y, camera.width, camera.height);
        // The viewport does not limit glClear, but the scissor does; without it one camera's clear
        // would wipe the views drawn before it.
        glEnable(GL_SCISSOR_TEST);
        const vx::Color& bg = camera.view.background;
        switch (camera.clearFlags) {
        case vx::CameraClearFlags::Skybox:
        case vx::CameraClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case vx::CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case vx::CameraClearFlags::Nothing:
            break;
        }
        meshes.Submit(camera.meshes, camera.view);
        particles.Submit(camera.particles, camera.view);
    }
    // Left enabled, the last camera's scissor would clip the UI to that camera's rectangle.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, packet.width, packet.height);
    ui.Submit(packet.ui, packet.width, packet.height);

    FrameStats stats = packet.stats;
    stats.drawCalls = FrameDrawStats().drawCalls;
    stats.instances = FrameDrawStats().instances;
    return stats;
}

FrameStats Renderer::Draw(int width, int height)
{
    Gather(width, height, own);
    return Submit(own);
}

} // namespace vexlo::render
