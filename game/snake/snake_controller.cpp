/*
 * Turns the chosen input source into calls on the snake's SnakeModule. Update or FixedUpdate,
 * picked by updateMethodType, calls Steer, which branches on movementType. The joystick path also
 * refreshes doubleSpeedActive, which carries the boost from the input check to the movement call.
 * Steering stops and resumes by disabling and enabling this component, through the pause methods
 * and the game-start event that Awake subscribes to.
 */
#include "game/snake/snake_controller.h"

#include "game/ai/snake_ai_module.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/joystick.h"
#include "engine/ui/touch_stick.h"
#include "game/core/game_events_zarnik.h"
#include "game/core/managers_refs.h"
#include "game/gui/tutorial_manager.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

using vx::Vector3;

void SnakeController::Awake()
{
    // Disabling does not skip the subscriptions below, so a controller that starts disabled can
    // still be woken by OnStartGamePlay.
    if (awakeDisabled) SetEnabled(false);
    startId = GameEventsZarnik::StartGamePlay.Add([this] { OnStartGamePlay(); }, this);
    lostId = GameEventsZarnik::LostGame.Add([this](int score) { OnLostGame(score); }, this);
    if (snakeRefsCore && snakeRefsCore->managersRefs) inputDevice = snakeRefsCore->managersRefs->stickTouchControl;
}

void SnakeController::OnDestroy()
{
    // The handlers capture this object, so they must be removed before it goes, or a later event
    // would call into a destroyed controller.
    GameEventsZarnik::StartGamePlay.Remove(startId);
    GameEventsZarnik::LostGame.Remove(lostId);
}

void SnakeController::Update()
{
    // A frozen frame (the pause) steers nothing: look-at turns are instant and the brains draw
    // random numbers, so the snakes would drift while nothing else moves.
    if (vx::Time::deltaTime() <= 0) return;
    if (updateMethodType == UpdateMethodEnum::update) Steer();
}

void SnakeController::FixedUpdate()
{
    if (updateMethodType == UpdateMethodEnum::fixedUpdate) Steer();
}

void SnakeController::Steer()
{
    SnakeModule* module = snakeRefsCore ? snakeRefsCore->snakeModule : nullptr;
    // Past this check snakeRefsCore is known to be set, which is why the cases below use it
    // without testing it.
    if (!module) return;
    switch (movementType) {
    case MovementTypeEnum::virtualJoystick:
        MoveLookAtVirtualJoystick();
        break;
    case MovementTypeEnum::mouseRaycast:
        if (vx::Camera* camera = vx::Camera::main()) {
            const vx::Vector2 mouse = vx::Input::mousePosition();
            module->Move(camera->ScreenToWorldPoint(Vector3(mouse.x, mouse.y, 10.0f)), false, false, true);
        }
        break;
    case MovementTypeEnum::arrows:
        module->Move(Vector3::zero(), true, false, true);
        break;
    case MovementTypeEnum::AI:
        if (snakeRefsCore->snakeAIModule) snakeRefsCore->snakeAIModule->UpdateMine();
        break;
    case MovementTypeEnum::Timeline:
        if (snakeRefsCore->timelinePoint && module->GetHead()) {
            const Vector3 point = snakeRefsCore->timelinePoint->position();
            // The snake follows the timeline point only while its head is more than 5 units away;
            // at exactly 5 it gets no move call.
            if (Vector3::Distance(module->GetHead()->position(), point) > 5.0f) module->Move(point, false, false, true);
        }
        break;
    case MovementTypeEnum::none:
        break;
    }
}

void SnakeController::UpdateBoostInput()
{
    if (!vx::Input::isTouchPlatform()) {
        // Off touch platforms the boost simply mirrors the held buttons, so it ends on the first
        // check after release.
        doubleSpeedActive = BoostInputHeld();
        return;
    }
    // With no touch to read, the boost flag and the tap count stay as they were.
    if (vx::Input::touchCount() <= 0) return;
    modifiedTouch = vx::Input::GetTouch(0);
    const float now = vx::Time::timeSinceLevelLoad();
    if (modifiedTouch.phase == vx::TouchPhase::Ended) doubleSpeedActive = false;
    // A drag is not a tap, so it clears the count; a boost already running goes on.
    if (modifiedTouch.phase == vx::TouchPhase::Moved) tapCounter = 0;
    // Must come before the new tap is counted and timed. Taps at 1.00 s and 1.20 s reach a count
    // of 2 and start the boost; with the second at 1.30 s the count is cleared first and becomes
    // 1. Holding the finger longer than 0.25 s clears the count but not the flag, so the boost
    // goes on during the hold.
    if (now - lastTouchTime > 0.25f) tapCounter = 0;
    if (modifiedTouch.phase == vx::TouchPhase::Began) {
        lastTouchTime = now;
        ++tapCounter;
    }
    if (tapCounter > 1) doubleSpeedActive = true;
}

bool SnakeController::BoostInputHeld()
{
    return vx::Input::GetMouseButton(1) || vx::Input::GetKey(vx::KeyCode::Space) ||
           vx::Input::GetKey(vx::KeyCode::GamepadA) || vx::Input::GetKey(vx::KeyCode::GamepadRightTrigger);
}

void SnakeController::MoveLookAtVirtualJoystick()
{
    const vx::Vector2 v = GetVirtualJoystickVector();
    // Refreshed before the flag is read, so a press takes effect in the same steering step.
    UpdateBoostInput();
    if (snakeRefsCore->IsLocalPlayer() && doubleSpeedActive) {
        ManagersRefs* refs = snakeRefsCore->managersRefs;
        if (refs && refs->tutorialManager) refs->tutorialManager->RegisterSnakeSpeedUp();
    }
    SnakeModule* module = snakeRefsCore->snakeModule;
    // A stick below the threshold counts as at rest: the snake keeps its course instead of turning
    // toward a tiny, noisy direction.
    if (v.magnitude() < joystickMagnitudeThreshold)
        module->MoveForward(doubleSpeedActive);
    else
        module->MoveLookAtUIDirectionFromCamera(v, doubleSpeedActive);
}

// Also read by SnakeArrowController for the arrow's slide. A missing source gives a zero vector,
// which any positive threshold treats as a stick at rest.
vx::Vector2 SnakeController::GetVirtualJoystickVector()
{
    const ManagersRefs* refs = snakeRefsCore ? snakeRefsCore->managersRefs : nullptr;
    if (!refs) return vx::Vector2();
    if (useTarnelControls) {
        // Fetched again on each call, so a stick assigned or replaced after Awake is picked up.
        inputDevice = refs->stickTouchControl;
        return inputDevice ? inputDevice->activeDeviceDirection() : vx::Vector2();
    }
    if (!refs->joystick) return vx::Vector2();
    return vx::Vector2(refs->joystick->Horizontal(), refs->joystick->Vertical());
}

void SnakeController::OnStartGamePlay()
{
    const SnakeDestroyerModule* destroyer = snakeRefsCore ? snakeRefsCore->SnakeDestroyerModule : nullptr;
    // A destroyed snake is not brought back by the start event.
    if (destroyer && destroyer->isDestroyed) return;
    // The menu showcase's snake stays hidden while a game is played.
    if (snakeRefsCore && snakeRefsCore->IsMenuSnake()) return;
    UnPauseSnake();
}

void SnakeController::UnPauseSnake()
{
    // Cleared before the object is activated, so an Awake that runs at that moment does not
    // disable the component again.
    awakeDisabled = false;
    SetEnabled(true);
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void SnakeController::PauseSnake()
{
    SetEnabled(false);
    // A timeline snake can be hidden on pause by its own switch, even when deactivateOnPause is
    // off.
    if (deactivateOnLossInTimeline && movementType == MovementTypeEnum::Timeline) gameObject().SetActive(false);
    if (deactivateOnPause) gameObject().SetActive(false);
}

// Stops both steering and SnakeModule while the object stays active. Undo it with
// UnPauseSnakeMovementOnly, since UnPauseSnake does not enable SnakeModule again.
void SnakeController::PauseSnakeMovementOnly()
{
    SetEnabled(false);
    if (snakeRefsCore && snakeRefsCore->snakeModule) snakeRefsCore->snakeModule->SetEnabled(false);
}

void SnakeController::UnPauseSnakeMovementOnly()
{
    SetEnabled(true);
    if (snakeRefsCore && snakeRefsCore->snakeModule) snakeRefsCore->snakeModule->SetEnabled(true);
}

// Switches only the object; the component's own enabled flag stays as the pause methods left it.
void SnakeController::ActivateSnakeGO() { gameObject().SetActive(true); }

void SnakeController::DeActivateSnakeGO() { gameObject().SetActive(false); }

} // namespace vexlo
