#pragma once
// Input: touches, mouse, keys and the keyboard axes, as one frame's state.
//
// Front ends and headless scripts feed raw events at any time; they take effect at the next
// frame start (InputSystem::OnFrameStart, before every game callback), so a whole frame sees
// one consistent state. Presses and releases are never lost or merged:
//
// | fed between two frames        | frame N                     | frame N+1               |
// |-------------------------------|-----------------------------|-------------------------|
// | key / button down             | Down, held                  | held                    |
// | key / button down then up     | Down, held                  | Up, not held            |
// | mouse down, then moved        | Down where it went down     | moved                   |
// | touch began                   | Began                       | Stationary              |
// | touch began, moved            | Began where it went down    | Moved                   |
// | touch began then ended        | Began                       | Ended                   |
// | touch ended (began earlier)   | Ended                       | gone                    |
//
// Reading needs no runtime; feeding creates the current runtime's InputSystem if missing.

#include "engine/input/key_code.h"
#include "engine/input/platform.h"
#include "engine/input/touch.h"
#include "engine/scene/runtime.h"

#include <string>
#include <string_view>

namespace vx {

/// One event as a front end, script or bot fed it, before it takes effect.
struct FedInput
{
    enum class Kind { Touch, MouseMove, MouseButton, Key, Text } kind = Kind::Touch;
    int id = 0; // finger, button or key
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
    std::string text;
};

/// Sees every fed event before it is queued: a replay recorder keeps them, a replay player
/// holds back live input while it feeds the recorded stream.
class InputFeedGate
{
public:
    virtual ~InputFeedGate() = default;
    /// False drops the event.
    virtual bool Admit(const FedInput& event) = 0;
};

class Input
{
public:
    // Feeding ------------------------------------------------------------------------------
    static void FeedTouch(int fingerId, Vector2 screenPosition, TouchPhase phase);
    static void FeedMouseMove(Vector2 screenPosition);
    /// Button 0 left, 1 right, 2 middle.
    static void FeedMouseButton(int button, bool down);
    static void FeedKey(KeyCode key, bool down);
    /// Typed characters (UTF-8); "\b" erases one, "\n" ends an edit. Read as inputString().
    static void FeedText(std::string text);
    /// Every fed event passes `gate` first (null: none). The caller keeps it alive.
    static void SetFeedGate(InputFeedGate* gate);

    // Reading this frame's state -----------------------------------------------------------
    static int touchCount();
    /// Touches in the order their fingers went down; index out of range asserts.
    static const Touch& GetTouch(int index);
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    /// Text typed since the previous frame.
    static const std::string& inputString();

    /// "Horizontal" (left/right arrows, A/D) and "Vertical" (up/down arrows, W/S), moved
    /// toward the raw value at 3 per second, back to 0 at 3 per second, and snapped to 0
    /// first when the raw value reverses. Unknown names log one error and read 0.
    static float GetAxis(std::string_view axisName);
    /// -1, 0 or 1 from the keys alone.
    static float GetAxisRaw(std::string_view axisName);

    // Device -------------------------------------------------------------------------------
    static Platform platform();
    static void SetPlatform(Platform p);
    static bool isTouchPlatform();
    /// When true (the default) the first finger also drives the mouse position and left
    /// button, as phones and browsers do.
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool value);
    /// True when the mouse state was last written by a touch (the UI then ignores the mouse
    /// so a tap is not handled twice).
    static bool mouseDrivenByTouch();

    /// Forgets every event, touch, key and setting (tests).
    static void Reset();

    /// Turns queued events into this frame's state; `now` and `dt` are unscaled seconds.
    /// InputSystem calls it; tests without a runtime may call it directly.
    static void ProcessFrame(double now, float dt);
};

/// Processes queued input at the very start of each frame.
class InputSystem : public FrameSystem
{
public:
    explicit InputSystem(Runtime& runtime) : rt(runtime) {}
    int Order() const override { return -100; }
    void OnFrameStart() override;

private:
    Runtime& rt;
};

} // namespace vx
