#pragma once
// OneMethodVFX: the toolkit's tween helpers. Windows pop in and out with an elastic scale
// punch; an object can travel through a punch-scale sequence (to a middle point, punch up and
// back, then on to an end point) with callbacks at the middle and the end.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

#include <functional>

namespace vx {
class Transform;
}

namespace vexlo {

class OneMethodVFX : public vx::Behaviour
{
public:
    using Action = std::function<void()>;

    // Designer preview settings only.
    vx::Vector3 punch{0.2f, 0.2f, 0};
    float duration = 0.5f;
    int vibrato = 6;
    float elasticiy = 2;

    /// Activates the window when asked, rewinds its tweens, punches its scale by (0.2, 0.2, 0)
    /// over 0.5 s (vibrato 6, elasticity 2).
    static void ShowObjectByScale(vx::Transform& window, bool autoEnableGameObject);
    /// Rewinds its tweens, punches by (-0.2, -0.2, 0) over 0.25 s, then deactivates it when asked.
    static void HideObjectByScale(vx::Transform& window, bool autoDisableGameObject);

    static void MovePunchScaleAndMove(vx::Transform& target, const vx::Vector3& middlePosition,
                                      const vx::Vector3& endPosition, Action middleAction, Action endAction);
    static void MovePunchScaleAndMove(vx::Transform& target, const vx::Vector3& middlePosition,
                                      const vx::Vector3& endPosition, Action middleAction, Action endAction,
                                      const vx::Vector3& punchScale, float startToMiddleDuration,
                                      float punchUpDuration, float punchBackDuration,
                                      float middleToEndDuration);
    /// Ends where the target is now.
    static void MovePunchScaleAndMoveBack(vx::Transform& target, const vx::Vector3& middlePosition,
                                          Action middleAction, Action endAction);
    static void MovePunchScaleAndMoveBack(vx::Transform& target, const vx::Vector3& middlePosition,
                                          Action middleAction, Action endAction,
                                          const vx::Vector3& punchScale, float startToMiddleDuration,
                                          float punchUpDuration, float punchBackDuration,
                                          float middleToEndDuration);
    /// The middle is the point 10 units in front of the main camera's centre.
    static void MovePunchScaleAndMoveBackCenter(vx::Transform& target, Action middleAction, Action endAction);
};

} // namespace vexlo
