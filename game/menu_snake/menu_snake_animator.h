#pragma once
// MenuSnakeAnimator: the menu snake's head sways left and right and its body follows it like
// a playing snake's.

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <vector>

namespace vx {
class Transform;
}

namespace vexlo {

class MenuSnakeManager;

/// Every frame: the head turns one step toward its look-at point, then each anchor from the
/// second on moves by t = min(speed * smoothed frame time / minDistanceToHead, 0.5) of the way
/// toward the one ahead (at height 0; X or Z kept with zeroX / zeroZ) and turns as far toward
/// its rotation.
class MenuSnakeAnimator : public vx::Behaviour
{
public:
    MenuSnakeManager* menuSnakeManager = nullptr;
    bool zeroX = false;
    bool zeroZ = true;
    vx::Transform* headRightPoint = nullptr;
    /// Seconds of one sway leg.
    float duration = 0.25f;
    vx::Ease ease = vx::Ease::InOutSine;
    /// The anchors, head first (the skin module's bodyPartsList).
    std::vector<vx::Transform*> bodyPartsParents;
    bool headMovementStarted = false;

    void Update() override;

    /// The first call starts the head anchor's endless back-and-forth toward headRightPoint.
    void StartHeadMovement();
    /// Rewinds the tweens of the head part itself (its anchor keeps swaying).
    void DisableHeadMovement();
};

} // namespace vexlo
