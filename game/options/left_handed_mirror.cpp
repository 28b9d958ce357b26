/*
 * Moves a control between its recorded placement and the mirror image of it. Both are worked out
 * from the values Bind saved, so switching back and forth adds no drift.
 */
#include "game/options/left_handed_mirror.h"

#include "engine/ui/rect_transform.h"
#include "game/options/player_options.h"

namespace vexlo {

void LeftHandedMirror::Bind(vx::RectTransform& r, vx::Vector2 mirroredShift)
{
    rect = &r;
    shift = mirroredShift;
    anchorMin = r.anchorMin;
    anchorMax = r.anchorMax;
    pivot = r.pivot;
    position = r.anchoredPosition();
    isMirrored = false;
    ApplyCurrent();
}

void LeftHandedMirror::Apply(const PlayerOptions& options)
{
    // Acts only on a change of side, so other option changes leave the control alone.
    if (!rect || options.leftHanded == isMirrored) return;
    isMirrored = options.leftHanded;
    if (!isMirrored) {
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->pivot = pivot;
        rect->SetAnchoredPosition(position);
        return;
    }
    // The right edge of the anchor box becomes the left one, and the other way round.
    rect->anchorMin = vx::Vector2(1 - anchorMax.x, anchorMin.y);
    // Anchors at 0.7 and 0.9 become 0.1 and 0.3.
    rect->anchorMax = vx::Vector2(1 - anchorMin.x, anchorMax.y);
    rect->pivot = vx::Vector2(1 - pivot.x, pivot.y);
    rect->SetAnchoredPosition(vx::Vector2(-position.x, position.y) + shift);
}

} // namespace vexlo
