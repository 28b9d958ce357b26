/*
 * Plays short floating texts from a pool of modules used in turn. The viewport forms turn their
 * point into a world point and join the world path, which takes the next module, clears its old
 * tweens, projects start, end and settle points to the screen and starts the move. The move's
 * completion either hides the labels or starts a second tween that hides them when it ends. The
 * module itself carries what that second step needs, so its fields must be set before the first
 * tween can complete.
 */
#include "game/gui/one_method_gui_score_up_canvas.h"

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"

namespace vexlo {

using vx::Vector3;

void OneMethodGuiScoreUpModule::EnableGUI()
{
    if (scoreLabel) scoreLabel->SetEnabled(true);
    if (scoreValueLabel) scoreValueLabel->SetEnabled(true);
}

void OneMethodGuiScoreUpModule::DisableGUI()
{
    if (scoreLabel && scoreLabel->enabled()) scoreLabel->SetEnabled(false);
    if (scoreValueLabel && scoreValueLabel->enabled()) scoreValueLabel->SetEnabled(false);
}

bool OneMethodGuiScoreUpModule::IsShowing() const
{
    return (scoreLabel && scoreLabel->enabled()) || (scoreValueLabel && scoreValueLabel->enabled());
}

void OneMethodGUIScoreUpCanvas::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::Overwrite, isSimpleSingleton,
                              ScreenSurvival::Never, dontDestroyOnLoad);
    // Kept so that a pop-up need not look the camera up; the users of this field ask for the main
    // camera again when it is null.
    mainCameraMine = vx::Camera::main();
    if (disableOnAwake) HideGUI();
}

void OneMethodGUIScoreUpCanvas::Start()
{
    if (disableOnStart) HideGUI();
}

void OneMethodGUIScoreUpCanvas::OnDestroy()
{
    UnregisterScreen(instance, this);
}

OneMethodGuiScoreUpModule* OneMethodGUIScoreUpCanvas::GetScoreUpModule()
{
    if (scoreUpModulesArray.empty()) return nullptr;
    // The index is wrapped before use, not after the increment, so it stays in range even if the
    // array has become shorter. With 3 modules the calls use 0, 1 and 2, the index is then 3, and
    // the fourth call starts again at 0.
    if (arrayIndex >= int(scoreUpModulesArray.size())) arrayIndex = 0;
    activeScoreUpModule = scoreUpModulesArray[size_t(arrayIndex)];
    ++arrayIndex;
    return activeScoreUpModule;
}

OneMethodGuiScoreUpModule* OneMethodGUIScoreUpCanvas::GetActiveScoreUpModule()
{
    if (!activeScoreUpModule) {
        vx::Log::Error(
            "No active score up module, call this method after showing a scoreup, will return next score up "
            "instead");
        // This takes a turn in the rotation, so the next pop-up uses the module after this one.
        // The result is null when the pool is empty.
        return GetScoreUpModule();
    }
    return activeScoreUpModule;
}

void OneMethodGUIScoreUpCanvas::HideGUI()
{
    for (OneMethodGuiScoreUpModule* m : scoreUpModulesArray)
        if (m) m->DisableGUI();
}

Vector3 OneMethodGUIScoreUpCanvas::ScreenPoint(const Vector3& world) const
{
    const vx::Camera* camera = mainCameraMine ? mainCameraMine : vx::Camera::main();
    // Without a camera the world point is passed through and treated as screen pixels.
    return camera ? camera->WorldToScreenPoint(world) : world;
}

void OneMethodGUIScoreUpCanvas::ShowScoreUp(const Vector3& worldSpacePos, const std::string& label,
                                            const std::string& score, bool moveDown)
{
    ShowScoreUp(worldSpacePos, label, score, Vector3(0, 1, 0), 0.4f, 0.4f, moveDown);
}

void OneMethodGUIScoreUpCanvas::ShowScoreUp(const Vector3& worldSpacePos, const std::string& label,
                                            const std::string& score, const Vector3& deltaMovement,
                                            float movementDuration, float stillDuration, bool moveDown)
{
    OneMethodGuiScoreUpModule* module = GetScoreUpModule();
    if (!module || !module->rectTransformMine) return;
    if (module->scoreLabel) module->scoreLabel->text.assign(label);
    if (module->scoreValueLabel) module->scoreValueLabel->text.assign(score);

    vx::RectTransform& rect = *module->rectTransformMine;
    vx::Transform& t = rect.transform();
    // A reused module starts clean: no earlier rise or settle may finish on it later.
    vx::Tweens::Rewind(&t);
    // Comes after the rewind, because a killed tween can no longer be wound back.
    vx::Tweens::Kill(&t);

    const Vector3 start = ScreenPoint(worldSpacePos);
    // The offset is added in world space before projecting, so under a perspective camera the same
    // deltaMovement covers fewer pixels for a distant point.
    const Vector3 end = ScreenPoint(worldSpacePos + deltaMovement);
    // With the defaults the two offsets cancel out: a text starting at y = 2 rises by 1 to 3, then
    // sinks by 1 and settles at 2 again.
    const Vector3 settle =
        moveDown ? ScreenPoint(worldSpacePos + deltaMovement + Vector3(0, bounceDownValue, 0)) : end;
    // Screen pixels to anchored positions: the module is anchored at the canvas's bottom-left.
    vx::Canvas* canvas = rect.rootCanvas();
    // A missing canvas or a zero factor counts as 1, which avoids dividing by zero. At a factor of
    // 2 the pixel (400, 300) becomes the position (200, 150).
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    const auto anchored = [scale](const Vector3& p) { return Vector3(p.x / scale, p.y / scale, 0); };
    t.SetLocalPosition(anchored(start));
    const Vector3 endLocal = anchored(end);
    const Vector3 settleLocal = anchored(settle);
    // Without moveDown the settle point equals the end point, so a positive stillDuration makes
    // the second tween a plain wait. With neither, as in the short viewport form, the text
    // vanishes on arrival.
    const bool holds = moveDown || stillDuration > 0;
    module->settleLocal = settleLocal;
    module->stillDuration = stillDuration;
    module->holds = holds;
    vx::Tweens::LocalMove(t, endLocal, movementDuration).OnComplete([module] {
        // Nothing left to play: gone the moment it arrives.
        if (!module->holds) {
            module->DisableGUI();
            return;
        }
        vx::Tweens::LocalMove(module->rectTransformMine->transform(), module->settleLocal,
                              module->stillDuration)
            .OnComplete([module] { module->DisableGUI(); });
    });
    // The labels come on once text and starting position are in place.
    module->EnableGUI();
}

void OneMethodGUIScoreUpCanvas::ShowScoreUpViewPort(const Vector3& viewPort, const std::string& label,
                                                    const std::string& score)
{
    ShowScoreUpViewPort(viewPort, label, score, Vector3(0, 0.5f, 10), 1.5f, 0, false);
}

void OneMethodGUIScoreUpCanvas::ShowScoreUpViewPort(const Vector3& viewPort, const std::string& label,
                                                    const std::string& score, const Vector3& deltaMovement,
                                                    float movementDuration, float stillDuration,
                                                    bool moveDown)
{
    const vx::Camera* camera = mainCameraMine ? mainCameraMine : vx::Camera::main();
    // The detour through world space is needed because deltaMovement is in world units.
    const Vector3 world = camera ? camera->ViewportToWorldPoint(viewPort) : viewPort;
    ShowScoreUp(world, label, score, deltaMovement, movementDuration, stillDuration, moveDown);
}

} // namespace vexlo
