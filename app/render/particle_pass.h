#pragma once
// ParticlePass: every live particle of the scene's emitters as a soft camera-facing disc of
// its current colour and size (the size is a diameter), in one instanced call per camera.

#include "app/render/billboards.h"
#include "app/render/frame_packet.h"

#include <string>
#include <vector>

namespace vexlo::render {

class ParticlePass
{
public:
    bool Init(bool es, std::string& error) { return discs.Init(es, error); }

    /// Scene thread, no GL: the particles of the emitters on the camera's layers, into `items`.
    static void Gather(const vx::RenderSystem& system, int layerMask, std::vector<Billboard>& items);

    /// Context thread: draws gathered particles as `view` sees them.
    void Submit(const std::vector<Billboard>& items, const CameraView& view);

private:
    Billboards discs;
};

} // namespace vexlo::render
