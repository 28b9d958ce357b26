/*
 * Moves a ground by the gap between its near edge and the bridge's far end, or leaves it where it
 * is when a needed reference is missing.
 */
#include "game/levels/arcade_ground_mover.h"

#include "engine/scene/transform.h"
#include "game/levels/ground_3d_refs.h"

namespace vexlo {

void ArcadeGroundMover::AddGroundToEnd(Ground3DRefs& refs)
{
    if (!bridgeGround3DRefs || !bridgeGround3DRefs->topCenter || !refs.bottomCenter || !refs.groundTransform)
        return;
    // With topCenter at z 40, offset 1 and bottomCenter at z 25, delta is 16: a root at z 30 goes
    // to 46.
    const vx::Vector3 delta = bridgeGround3DRefs->topCenter->position() + refs.bottomAttachmentOffset -
                              refs.bottomCenter->position();
    refs.groundTransform->SetPosition(refs.groundTransform->position() + delta);
}

} // namespace vexlo
