#include "app/web/web_input.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstring>

namespace vexlo::web {

namespace {

constexpr float kTriggerThreshold = 0.35f;
// The browser's standard gamepad mapping.
constexpr int kButtonA = 0, kButtonB = 1, kButtonBack = 8, kButtonRightTrigger = 7;

EM_BOOL TouchCallback(int type, const EmscriptenTouchEvent* e, void* self)
{
    return static_cast<WebInput*>(self)->OnTouch(type, *e);
}
EM_BOOL MouseCallback(int type, const EmscriptenMouseEvent* e, void* self)
{
    return static_cast<WebInput*>(self)->OnMouse(type, *e);
}
EM_BOOL KeyCallback(int type, const EmscriptenKeyboardEvent* e, void* self)
{
    return static_cast<WebInput*>(self)->OnKey(type, *e);
}

struct CodeKey
{
    const char* code;
    vx::KeyCode key;
};
using K = vx::KeyCode;
constexpr CodeKey kNamedKeys[] = {
    {"ArrowUp", K::UpArrow},
    {"ArrowDown", K::DownArrow},
    {"ArrowLeft", K::LeftArrow},
    {"ArrowRight", K::RightArrow},
    {"Space", K::Space},
    {"Escape", K::Escape},
    {"Enter", K::Return},
    {"NumpadEnter", K::Return},
    {"Backspace", K::Backspace},
    {"Tab", K::Tab},
    {"Delete", K::Delete},
    {"ShiftLeft", K::LeftShift},
    {"ShiftRight", K::RightShift},
    {"ControlLeft", K::LeftControl},
    {"ControlRight", K::RightControl},
    {"AltLeft", K::LeftAlt},
    {"AltRight", K::RightAlt},
};

// True for a text the key produces by itself: one printable character, no shortcut held.
bool IsTypedText(const EmscriptenKeyboardEvent& e)
{
    if (e.ctrlKey || e.metaKey || e.altKey || e.key[0] == '\0') return false;
    const unsigned char first = static_cast<unsigned char>(e.key[0]);
    const size_t length = std::strlen(e.key);
    const size_t expected = first < 0x80 ? 1 : (first >> 5) == 6 ? 2 : (first >> 4) == 14 ? 3 : 4;
    return length == expected && first >= 0x20 && first != 0x7F;
}

} // namespace

WebInput::WebInput(const char* canvasSelector, bool choosePlatform) : canvas(canvasSelector)
{
    // A page on a touch screen is a phone to the game (touch steering, phone layout).
    const bool touchScreen = EM_ASM_INT({ return navigator.maxTouchPoints > 0 ? 1 : 0; }) != 0;
    if (choosePlatform)
        vx::Input::SetPlatform(touchScreen ? vx::Platform::WebPhone : vx::Platform::WebDesktop);
    emscripten_set_touchstart_callback(canvas, this, true, TouchCallback);
    emscripten_set_touchmove_callback(canvas, this, true, TouchCallback);
    emscripten_set_touchend_callback(canvas, this, true, TouchCallback);
    emscripten_set_touchcancel_callback(canvas, this, true, TouchCallback);
    emscripten_set_mousedown_callback(canvas, this, true, MouseCallback);
    emscripten_set_mousemove_callback(canvas, this, true, MouseCallback);
    emscripten_set_mouseup_callback(canvas, this, true, MouseCallback);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, KeyCallback);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, KeyCallback);
}

WebInput::~WebInput()
{
    emscripten_html5_remove_all_event_listeners();
}

void WebInput::SetSurface(int canvasHeightPixels, float pixelsPerCssPixel)
{
    height = std::max(canvasHeightPixels, 1);
    scale = pixelsPerCssPixel > 0 ? pixelsPerCssPixel : 1;
}

vx::Vector2 WebInput::ToScreen(double cssX, double cssY) const
{
    return {float(cssX) * scale, float(height) - float(cssY) * scale};
}

vx::KeyCode WebInput::Translate(const char* code)
{
    const size_t n = std::strlen(code);
    if (n == 4 && std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z')
        return K(int(K::A) + (code[3] - 'A'));
    if (n == 6 && std::strncmp(code, "Digit", 5) == 0 && code[5] >= '0' && code[5] <= '9')
        return K(int(K::Alpha0) + (code[5] - '0'));
    if ((n == 2 || n == 3) && code[0] == 'F') {
        const int number = n == 2 ? code[1] - '0' : (code[1] - '0') * 10 + (code[2] - '0');
        if (number >= 1 && number <= 12) return K(int(K::F1) + number - 1);
        return K::None;
    }
    for (const CodeKey& named : kNamedKeys)
        if (std::strcmp(code, named.code) == 0) return named.key;
    return K::None;
}

bool WebInput::OnTouch(int type, const EmscriptenTouchEvent& e)
{
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        if (!t.isChanged) continue;
        const vx::Vector2 p = ToScreen(double(t.targetX), double(t.targetY));
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
            feed.FingerDown(int64_t(t.identifier), p);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
            feed.FingerMove(int64_t(t.identifier), p);
        else
            feed.FingerUp(int64_t(t.identifier), p);
    }
    return true; // consumed: no scrolling, zooming or emulated mouse events
}

bool WebInput::OnMouse(int type, const EmscriptenMouseEvent& e)
{
    const vx::Vector2 mouse = ToScreen(double(e.targetX), double(e.targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        feed.PointerMove(mouse);
        return false;
    }
    const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    if (e.button == 0) {
        feed.PrimaryButton(mouse, down);
    } else if (e.button == 2) {
        vx::Input::FeedMouseMove(mouse);
        vx::Input::FeedMouseButton(1, down);
    } else if (e.button == 1) {
        vx::Input::FeedMouseButton(2, down);
    }
    return true;
}

bool WebInput::OnKey(int type, const EmscriptenKeyboardEvent& e)
{
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    const vx::KeyCode key = Translate(e.code);
    if (down && !e.repeat) {
        if (key == K::Backspace) vx::Input::FeedText("\b");
        if (key == K::Return) vx::Input::FeedText("\n");
        if (IsTypedText(e)) vx::Input::FeedText(e.key);
    }
    if (!e.repeat) feed.Key(key, down);
    // The browser keeps its own shortcuts (reload, developer tools, fullscreen); keys the game
    // reads are consumed so that Space and the arrows do not scroll the page.
    return key != K::None && !e.ctrlKey && !e.metaKey && !(key >= K::F1 && key <= K::F12);
}

void WebInput::Update()
{
    vx::Vector2 stick;
    bool a = false, b = false, back = false, trigger = false;
    if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS) {
        const int count = emscripten_get_num_gamepads();
        for (int i = 0; i < count; ++i) {
            EmscriptenGamepadEvent pad;
            if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected)
                continue;
            if (pad.numAxes >= 2) {
                const vx::Vector2 s{float(pad.axis[0]), -float(pad.axis[1])};
                if (s.sqrMagnitude() > stick.sqrMagnitude()) stick = s;
            }
            a = a || (pad.numButtons > kButtonA && pad.digitalButton[kButtonA]);
            b = b || (pad.numButtons > kButtonB && pad.digitalButton[kButtonB]);
            back = back || (pad.numButtons > kButtonBack && pad.digitalButton[kButtonBack]);
            trigger = trigger || (pad.numButtons > kButtonRightTrigger &&
                                  pad.analogButton[kButtonRightTrigger] > kTriggerThreshold);
        }
    }
    feed.Key(K::GamepadA, a);
    feed.Key(K::GamepadB, b);
    feed.EscapeHeld(app::InputFeed::ControllerB, b);
    feed.Key(K::GamepadBack, back);
    feed.EscapeHeld(app::InputFeed::ControllerBack, back);
    feed.Key(K::GamepadRightTrigger, trigger);
    feed.Stick(stick);
}

void WebInput::ReleaseAll()
{
    feed.ReleaseAll();
}

} // namespace vexlo::web
