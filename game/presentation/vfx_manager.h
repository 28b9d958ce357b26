#pragma once
// VFXManager: the game's tween recipes (tilts, squashes, the ground shake). Each recipe first
// rewinds and drops whatever tween its target was playing, so a recipe played again never
// stacks on itself.

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace vx {
class Transform;
}

namespace vexlo {

/// Scene component (ManagersRefs::vFXManager); `instance` is the last one created. The recipes
/// keep no state, so they are static and need no instance.
class VFXManager : public vx::Behaviour
{
public:
    static inline VFXManager* instance = nullptr;
    bool isSimpleSingleton = true;

    void Awake() override;

    /// Local rotation to (xAxisDegrees, 0, 0) over 0.15 s, linear.
    static vx::TweenHandle Rotate_Vexlo(vx::Transform& snakeHead, float xAxisDegrees);
    /// Tilts to (-30, 0, 0) over 0.2 s and back, for ever.
    static vx::TweenHandle RotateLocalInfinite_Vexlo(vx::Transform& snakeHead);
    /// A 0.1 s squash, wider by 0.15 and flatter by 0.15 and back, in real time (for screens
    /// that play while the game is paused).
    static vx::TweenHandle PunchScaleKeepVolume_Lock_Vexlo(vx::Transform& playerArt);
    /// The same squash with its own amount and duration, in game time.
    static vx::TweenHandle PunchScaleKeepVolume(vx::Transform& playerArt, float horizontalIncrease, float duration);
    /// Shakes the ground's scale for 0.5 s by a quarter of its scale, vibrato 2, randomness 5,
    /// without fading out; with the player's reduced motion, no shake (an empty handle).
    static vx::TweenHandle ShakeScaleGround_Vexlo(vx::Transform& groundTransform);
};

} // namespace vexlo
