#include "app/render/renderer.h"

#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace vexlo::render {

bool Renderer::Init(bool es, std::string& error)
{
    return meshes.Init(es, error) && particles.Init(es, error) && ui.Init(es, error);
}

FrameStats Renderer::Draw(int width, int height)
{
    FrameDrawStats() = {};
    FrameStats stats;
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    vx::Camera::AllCameras(cameras);
    const vx::RenderSystem& system = vx::RenderSystem::Current();
    for (vx::Camera* camera : cameras) {
        vx::Rect r = camera->pixelRect();
        int x = int(std::lround(r.x)), y = int(std::lround(r.y));
        int w = int(std::lround(r.width)), h = int(std::lround(r.height));
        if (w <= 0 || h <= 0) continue;
        ++stats.cameras;
        glViewport(x, y, w, h);
        glScissor(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        vx::Color bg = camera->backgroundColor;
        switch (camera->clearFlags) {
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

        CameraView view;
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
        view.background = bg;
        view.viewportWidth = w;
        view.viewportHeight = h;
        view.water = MeshPass::DrawsWater(*camera);
        view.time = vx::Time::time();

        stats.meshItems += meshes.Draw(system, camera->cullingMask, view);
        particles.Draw(system, view, camera->cullingMask);
    }
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    stats.uiItems = ui.Draw(width, height);

    stats.drawCalls = FrameDrawStats().drawCalls;
    stats.instances = FrameDrawStats().instances;
    return stats;
}

} // namespace vexlo::render
