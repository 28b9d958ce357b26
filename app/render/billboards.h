#pragma once
// Billboards: camera-facing discs drawn as one instanced call — the soft halos of glowing
// meshes and the particles. Each disc fades from its centre; `soft` discs fade all the way
// (halos, added to what is behind), others keep a solid core with a smooth rim (particles).

#include "app/render/gl_api.h"
#include "app/render/quad_batch.h"
#include "app/render/shader.h"
#include "engine/math/math.h"

#include <string>
#include <vector>

namespace vexlo::render {

struct Billboard
{
    float center[3];
    float radius;
    float color[4];
};

class Billboards
{
public:

    bool Init(bool es, std::string& error);

    /// Draws `items` for the camera whose view-projection is `viewProj` and whose right and up
    /// axes in world space are given. Additive blending for halos, alpha blending otherwise;
    /// depth is tested but not written. Nothing is drawn for an empty list.
    void Draw(const std::vector<Billboard>& items, const vx::Matrix4x4& viewProj, const vx::Vector3& right,
              const vx::Vector3& up, bool additive);

private:
    Shader shader;
    QuadBatch quads;
};

} // namespace vexlo::render
