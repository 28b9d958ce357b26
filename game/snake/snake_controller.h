#pragma once
// SnakeController: decides once per update how a snake is steered, turns a double tap (or a
// held boost input) into a boost, and pauses and unpauses the snake with the game flow.

#include "engine/event/event.h"
#include "engine/input/touch.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace vx {
class TouchStick;
}

namespace vexlo {

class SnakeRefsCore;

enum class MovementTypeEnum { virtualJoystick = 0, mouseRaycast = 1, none = 2, arrows = 3, AI = 4, Timeline = 5 };
enum class UpdateMethodEnum { update = 0, fixedUpdate = 1 };

/// Steering of one snake. Listens to StartGamePlay (unpause) and LostGame (pause) from wake
/// until destruction, so a disabled controller is still unpaused by the next StartGamePlay.
///
/// Boost input on touch platforms, per update, from the first touch (no touch: nothing changes):
///   phase Ended                         -> boost off
///   phase Moved                         -> tap series reset
///   more than 0.25 s since the last tap -> tap series reset
///   phase Began                         -> tap time = now, series + 1
///   series > 1                          -> boost on (until that touch ends)
/// Elsewhere the boost is on exactly while any boost input is held: the right mouse button,
/// Space, or a game controller's A button or right trigger.
class SnakeController : public vx::Behaviour {
public:
    UpdateMethodEnum updateMethodType = UpdateMethodEnum::update;
    MovementTypeEnum movementType = MovementTypeEnum::virtualJoystick;
    /// Start disabled and wait to be unpaused.
    bool awakeDisabled = true;
    bool deactivateOnLossInTimeline = true;
    bool deactivateOnPause = false;
    SnakeRefsCore* snakeRefsCore = nullptr;
    /// Read the stick from the alternative touch-stick input instead of the on-screen joystick.
    bool useTarnelControls = false;
    /// Below this deflection the snake goes straight on.
    float joystickMagnitudeThreshold = 0.2f;
    /// Seconds since the scene loaded, of the last touch that began.
    float lastTouchTime = 0;
    int tapCounter = 0;
    bool doubleSpeedActive = false;
    vx::Touch modifiedTouch;
    vx::Vector2 debugJoystickVector;
    /// The alternative input's active device.
    vx::TouchStick* inputDevice = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    /// Clears `awakeDisabled`, enables the controller and activates the snake's root if needed.
    void UnPauseSnake();
    /// Disables the controller; may deactivate the snake's root (Timeline loss, deactivateOnPause).
    void PauseSnake();
    /// Disables the controller and the movement component (which stops the turning too).
    void PauseSnakeMovementOnly();
    void UnPauseSnakeMovementOnly();
    void ActivateSnakeGO();
    void DeActivateSnakeGO();
    /// Unpauses the snake unless it lies dead: a dead snake waits for its own respawn (or the
    /// play press that places the player again) to unpause it.
    void OnStartGamePlay();
    void OnLostGame(int /*score*/) { PauseSnake(); }
    void TestOnLostGame() { PauseSnake(); }

    /// The joystick deflection: x right, y up, length 0 to 1.
    vx::Vector2 GetVirtualJoystickVector();
    /// The joystick step: boost input, then straight on below the threshold, else steer.
    void MoveLookAtVirtualJoystick();

private:
    void Steer();
    void UpdateBoostInput();
    static bool BoostInputHeld();
    vx::ListenerId startId = 0, lostId = 0;
};

} // namespace vexlo
