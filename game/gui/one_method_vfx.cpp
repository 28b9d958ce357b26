/*
 * Builds tween effects on a transform that the caller owns; no state is kept between calls. The
 * window helpers clear the transform's running tweens and then punch its scale, with hiding
 * deactivating the object only when the punch has ended. The travel helpers all lead to the full
 * MovePunchScaleAndMove, which finishes what was running and then chains move, punch and move into
 * one sequence; the others only fill in the end point, the middle point or the timings.
 */
#include "game/gui/one_method_vfx.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace vexlo {

using vx::Vector3;

namespace {
// An absolute scale to tween to, not a factor: an object at scale 2 would go to 1.4 in x and y,
// then back to 2.
const Vector3 kPunchScale(1.4f, 1.4f, 1);
constexpr float kStartToMiddle = 0.5f;
constexpr float kPunchUp = 0.2f;
constexpr float kPunchBack = 0.2f;
constexpr float kMiddleToEnd = 0.5f;
} // namespace

void OneMethodVFX::ShowObjectByScale(vx::Transform& window, bool autoEnableGameObject)
{
    if (autoEnableGameObject) window.gameObject().SetActive(true);
    // Rewinding restores the scale from before an unfinished punch, so quick repeated calls do not
    // build on a half-changed size. Killing then drops a pending hide together with its
    // deactivation.
    vx::Tweens::Rewind(&window);
    vx::Tweens::Kill(&window);
    vx::Tweens::PunchScale(window, Vector3(0.2f, 0.2f, 0), 0.5f, 6, 2);
}

void OneMethodVFX::HideObjectByScale(vx::Transform& window, bool autoDisableGameObject)
{
    vx::Tweens::Rewind(&window);
    vx::Tweens::Kill(&window);
    // The completion runs after this call has returned, so the transform must live until the punch
    // ends or is killed.
    vx::Transform* w = &window;
    vx::Tweens::PunchScale(window, Vector3(-0.2f, -0.2f, 0), 0.25f, 6, 2)
        .OnComplete([w, autoDisableGameObject] {
            if (autoDisableGameObject) w->gameObject().SetActive(false);
        });
}

void OneMethodVFX::MovePunchScaleAndMove(vx::Transform& target, const Vector3& middlePosition,
                                         const Vector3& endPosition, Action middleAction, Action endAction)
{
    MovePunchScaleAndMove(target, middlePosition, endPosition, std::move(middleAction), std::move(endAction),
                          kPunchScale, kStartToMiddle, kPunchUp, kPunchBack, kMiddleToEnd);
}

void OneMethodVFX::MovePunchScaleAndMove(vx::Transform& target, const Vector3& middlePosition,
                                         const Vector3& endPosition, Action middleAction, Action endAction,
                                         const Vector3& punchScale, float startToMiddleDuration,
                                         float punchUpDuration, float punchBackDuration,
                                         float middleToEndDuration)
{
    // Start from the final state of whatever was still playing on it.
    for (int guard = 0; guard < 16 && vx::Tweens::IsTweening(&target); ++guard)
        vx::Tweens::Complete(&target);
    // Read only after the loop above, so that an interrupted punch does not leave its enlarged
    // scale as the one to return to. The loop repeats because completing one tween can start
    // another from its callback, and its limit of 16 stops a chain that keeps restarting itself.
    const Vector3 startScale = target.localScale();
    // With the default times the object arrives at 0.5 s, is fully enlarged at 0.7 s, where
    // middleAction runs, is back to its own scale at 0.9 s and reaches the end at 1.4 s, where
    // endAction runs.
    vx::Sequence s = vx::Tweens::NewSequence();
    s.Append(vx::Tweens::Move(target, middlePosition, startToMiddleDuration));
    // The position tweens to where it already is serve as each punch step's completion.
    s.Append(vx::Tweens::Scale(target, punchScale, punchUpDuration));
    s.Join(vx::Tweens::Move(target, middlePosition, punchUpDuration));
    s.AppendCallback([middleAction] {
        if (middleAction) middleAction();
    });
    s.Append(vx::Tweens::Scale(target, startScale, punchBackDuration));
    s.Join(vx::Tweens::Move(target, middlePosition, punchBackDuration));
    s.Append(vx::Tweens::Move(target, endPosition, middleToEndDuration));
    s.AppendCallback([endAction] {
        if (endAction) endAction();
    });
    // Ties the sequence to the transform, so that a later call for the same object can find it and
    // finish or clear it.
    s.SetTarget(&target);
}

void OneMethodVFX::MovePunchScaleAndMoveBack(vx::Transform& target, const Vector3& middlePosition,
                                             Action middleAction, Action endAction)
{
    MovePunchScaleAndMove(target, middlePosition, target.position(), std::move(middleAction),
                          std::move(endAction));
}

void OneMethodVFX::MovePunchScaleAndMoveBack(vx::Transform& target, const Vector3& middlePosition,
                                             Action middleAction, Action endAction, const Vector3& punchScale,
                                             float startToMiddleDuration, float punchUpDuration,
                                             float punchBackDuration, float middleToEndDuration)
{
    MovePunchScaleAndMove(target, middlePosition, target.position(), std::move(middleAction),
                          std::move(endAction), punchScale, startToMiddleDuration, punchUpDuration,
                          punchBackDuration, middleToEndDuration);
}

void OneMethodVFX::MovePunchScaleAndMoveBackCenter(vx::Transform& target, Action middleAction,
                                                   Action endAction)
{
    const vx::Camera* camera = vx::Camera::main();
    // Without a camera the middle is the object's own position, so it punches in place and both
    // callbacks still run.
    const Vector3 middle = camera ? camera->ViewportToWorldPoint(Vector3(0.5f, 0.5f, 10)) : target.position();
    MovePunchScaleAndMoveBack(target, middle, std::move(middleAction), std::move(endAction));
}

} // namespace vexlo
