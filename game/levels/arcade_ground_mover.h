#pragma once
// ArcadeGroundMover: attaches a built arena to the far end of the bridge.

#include "engine/scene/component.h"

namespace vexlo {

class Ground3DRefs;

/// The bridge piece's `topCenter` is where the next arena's near edge goes.
class ArcadeGroundMover : public vx::Behaviour
{
public:
    Ground3DRefs* bridgeGround3DRefs = nullptr;

    /// Translates the ground's root so that its `bottomCenter` lands on the bridge's `topCenter`
    /// plus the ground's `bottomAttachmentOffset`.
    void AddGroundToEnd(Ground3DRefs& refs);
};

} // namespace vexlo
