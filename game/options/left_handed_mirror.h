#pragma once
// LeftHandedMirror: puts an on-screen control on the other side of the screen while the
// left-handed layout is on, and back where it was designed when it is off.

#include "engine/math/vector2.h"
#include "game/options/options_follower.h"

namespace vx {
class RectTransform;
}

namespace vexlo {

/// Mirrors `target` about the vertical centre line of its parent: the anchors and the pivot
/// change sides and the horizontal offset changes sign, so the control keeps its size and its
/// distance from the edge it now sits at, moved by `mirroredShift` where the other side holds
/// something in its way. Bind records the designed placement.
class LeftHandedMirror : public PlayerOptionsFollower
{
public:
    /// Takes `rect`'s current placement as the designed (right-handed) one.
    void Bind(vx::RectTransform& rect, vx::Vector2 mirroredShift = vx::Vector2::zero());
    vx::RectTransform* target() const { return rect; }
    bool mirrored() const { return isMirrored; }

protected:
    void Apply(const PlayerOptions& options) override;

private:
    vx::RectTransform* rect = nullptr;
    vx::Vector2 anchorMin, anchorMax, pivot, position, shift;
    bool isMirrored = false;
};

} // namespace vexlo
