#include "app/web/web_input.h"

#include "app/common/script_input.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstring>

namespace vexlo::web {

namespace {

constexpr float kStickDeadZone = 0.22f;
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

void WebInput::FeedKey(vx::KeyCode key, bool down)
{
    if (key == vx::KeyCode::None || keysDown[int(key)] == down) return;
    keysDown[int(key)] = down;
    vx::Input::FeedKey(key, down);
}

void WebInput::SetEscapeSource(int source, bool down)
{
    const unsigned before = escapeSources;
    if (down)
        escapeSources |= 1u << source;
    else
        escapeSources &= ~(1u << source);
    if ((before != 0) != (escapeSources != 0)) FeedKey(vx::KeyCode::Escape, escapeSources != 0);
}

bool WebInput::OnTouch(int type, const EmscriptenTouchEvent& e)
{
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        if (!t.isChanged) continue;
        const vx::Vector2 p = ToScreen(double(t.targetX), double(t.targetY));
        auto it = std::find_if(fingers.begin(), fingers.end(),
                               [&](const Finger& f) { return f.browser == t.identifier; });
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (it != fingers.end()) continue;
            int id = 1;
            while (std::any_of(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.id == id; }))
                ++id;
            fingers.push_back({t.identifier, id, p});
            vx::Input::FeedTouch(id, p, vx::TouchPhase::Began);
        } else if (it != fingers.end()) {
            it->last = p;
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                vx::Input::FeedTouch(it->id, p, vx::TouchPhase::Moved);
            } else {
                vx::Input::FeedTouch(it->id, p, vx::TouchPhase::Ended);
                fingers.erase(it);
            }
        }
    }
    return true; // consumed: no scrolling, zooming or emulated mouse events
}

bool WebInput::OnMouse(int type, const EmscriptenMouseEvent& e)
{
    mouse = ToScreen(double(e.targetX), double(e.targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (leftHeld)
            vx::Input::FeedTouch(0, mouse, vx::TouchPhase::Moved);
        else
            vx::Input::FeedMouseMove(mouse);
        return false;
    }
    const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    if (e.button == 0) {
        if (down == leftHeld) return true;
        leftHeld = down;
        vx::Input::FeedTouch(0, mouse, down ? vx::TouchPhase::Began : vx::TouchPhase::Ended);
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
    if (!e.repeat) FeedKey(key, down);
    // The browser keeps its own shortcuts (reload, developer tools, fullscreen); keys the game
    // reads are consumed so that Space and the arrows do not scroll the page.
    return key != K::None && !e.ctrlKey && !e.metaKey && !(key >= K::F1 && key <= K::F12);
}

void WebInput::UpdateStick(vx::Vector2 stick)
{
    float ax = 0, ay = 0, radius = 0;
    const float length = stick.magnitude();
    if (length < kStickDeadZone) {
        if (stickActive) {
            app::ScriptInput::JoystickAnchor(ax, ay, radius);
            vx::Input::FeedTouch(kStickFinger, {ax, ay}, vx::TouchPhase::Ended);
            stickActive = false;
        }
        return;
    }
    if (length > 1) stick = stick / length;
    app::ScriptInput::JoystickAnchor(ax, ay, radius);
    if (!stickActive) {
        vx::Input::FeedTouch(kStickFinger, {ax, ay}, vx::TouchPhase::Began);
        stickActive = true;
    }
    vx::Input::FeedTouch(kStickFinger, {ax + stick.x * radius, ay + stick.y * radius}, vx::TouchPhase::Moved);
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
    FeedKey(K::GamepadA, a);
    FeedKey(K::GamepadB, b);
    SetEscapeSource(0, b);
    FeedKey(K::GamepadBack, back);
    SetEscapeSource(1, back);
    FeedKey(K::GamepadRightTrigger, trigger);
    UpdateStick(stick);
}

void WebInput::ReleaseAll()
{
    if (leftHeld) vx::Input::FeedTouch(0, mouse, vx::TouchPhase::Ended);
    leftHeld = false;
    vx::Input::FeedMouseButton(1, false);
    vx::Input::FeedMouseButton(2, false);
    for (const Finger& f : fingers)
        vx::Input::FeedTouch(f.id, f.last, vx::TouchPhase::Ended);
    fingers.clear();
    UpdateStick({});
    escapeSources = 0;
    for (int k = 1; k < vx::kKeyCodeCount; ++k)
        FeedKey(vx::KeyCode(k), false);
}

} // namespace vexlo::web
