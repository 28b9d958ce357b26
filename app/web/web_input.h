#pragma once
// WebInput: the browser's input events (emscripten/html5.h) to the shared input core
// (app/common/input_feed.h), in engine screen pixels (canvas pixels, origin bottom-left). The
// page's counterpart of the desktop's SDL translator, with the same mapping:
//
// | device                        | fed as                                                  |
// |-------------------------------|---------------------------------------------------------|
// | left button down / drag / up  | touch 0 Began / Moved / Ended                           |
// | mouse move, button up         | mouse position (hover)                                  |
// | right / middle button         | mouse button 1 / 2                                      |
// | keys (by physical code)       | key codes (arrows, WASD, Space, Escape, ...) and text   |
// | touch screen finger           | touches 1, 2, ... in the order fingers went down        |
// | gamepad left stick            | touch 90 dragged from the joystick's anchor             |
// | gamepad A / right trigger     | GamepadA / GamepadRightTrigger (boost, as Space)        |
// | gamepad B / Back              | GamepadB / GamepadBack, and Escape while either is held |
// Events the game uses are consumed (no page scroll, zoom or context menu); ReleaseAll runs
// when the page is hidden so nothing sticks down across a pause.

#include "app/common/input_feed.h"
#include "engine/input/input.h"

#include <emscripten/html5.h>

namespace vexlo::web {

class WebInput
{
public:
    /// Finger id of the synthetic touch a gamepad's left stick drives.
    static constexpr int kStickFinger = app::InputFeed::kStickFinger;

    /// Registers the callbacks on `canvasSelector` (touch, mouse) and the window (keys). With
    /// `choosePlatform` the game is told it runs on a phone when the page has a touch screen.
    WebInput(const char* canvasSelector, bool choosePlatform);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    /// Canvas pixels per CSS pixel and the canvas height in pixels, for conversion.
    void SetSurface(int canvasHeightPixels, float pixelsPerCssPixel);

    /// Per-frame feed that events do not carry: gamepads.
    void Update();

    /// Ends every touch and releases every key and button held.
    void ReleaseAll();

    /// Engine key for a KeyboardEvent.code ("KeyA", "ArrowUp", "Space"), None when unknown.
    static vx::KeyCode Translate(const char* code);

    // Event handlers, public for the C callbacks that forward to them.
    bool OnTouch(int eventType, const EmscriptenTouchEvent& e);
    bool OnMouse(int eventType, const EmscriptenMouseEvent& e);
    bool OnKey(int eventType, const EmscriptenKeyboardEvent& e);

private:
    vx::Vector2 ToScreen(double cssX, double cssY) const;

    const char* canvas;
    int height = 1;
    float scale = 1;
    app::InputFeed feed;
};

} // namespace vexlo::web
