#pragma once
// Ground3DRefs: what the levels mode needs to know of a ground template's copy: its root, the
// centres of its near and far edge, its renderers and the skin it was built from.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

#include <vector>

namespace vx {
class MeshRenderer;
class Transform;
} // namespace vx

namespace vexlo {

class GroundSkin;

/// On the root of every ground template. `bottomCenter` is the edge that attaches to a bridge,
/// `topCenter` the far edge; `bottomAttachmentOffset` is the gap kept at the attachment.
class Ground3DRefs : public vx::Behaviour
{
public:
    int type = 0;
    vx::Transform* groundTransform = nullptr;
    vx::Transform* bottomCenter = nullptr;
    vx::Transform* topCenter = nullptr;
    std::vector<vx::MeshRenderer*> renderersList;
    vx::Vector3 bottomAttachmentOffset;
    GroundSkin* groundSkin = nullptr;
};

} // namespace vexlo
