#pragma once
// ParticlePass: every live particle of the scene's emitters as a soft camera-facing disc of
// its current colour and size (the size is a diameter), in one instanced call per camera.

#include "app/render/billboards.h"
#include "app/render/mesh_pass.h"

#include <string>
#include <vector>

namespace vexlo::render {

class ParticlePass
{
public:
    bool Init(bool es, std::string& error) { return discs.Init(es, error); }

    /// Draws the particles of the emitters on the camera's layers.
    void Draw(const vx::RenderSystem& system, const CameraView& view, int layerMask);

private:
    Billboards discs;
    std::vector<Billboard> items;
};

} // namespace vexlo::render
