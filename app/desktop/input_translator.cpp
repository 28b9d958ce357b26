/*
 * Turns SDL events into engine input, mostly through the shared feed; text and the right and
 * middle buttons go straight to the engine. Mouse and finger positions are converted with the size
 * and scale last stored by SetSurface, so it must run again whenever the drawable changes. Handle
 * takes events as they arrive, and Update, run once per frame, samples the sticks, whose motion
 * Handle does not feed. Controllers opened here belong to this object and are closed on removal or
 * destruction.
 */
#include "app/desktop/input_translator.h"

#include <algorithm>
#include <cmath>

namespace vexlo::desktop {

namespace {

constexpr float kTriggerThreshold = 0.35f;

} // namespace

InputTranslator::InputTranslator()
{
    vx::Input::SetPlatform(vx::Platform::Desktop);
}

InputTranslator::~InputTranslator()
{
    for (SDL_GameController* c : controllers)
        SDL_GameControllerClose(c);
}

void InputTranslator::SetSurface(int drawableWidth, int drawableHeight, float pixelsPerPoint)
{
    width = std::max(drawableWidth, 1);
    height = std::max(drawableHeight, 1);
    scale = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
}

vx::Vector2 InputTranslator::ToScreen(float x, float y) const
{
    // With height 1440 and scale 2, window point (100, 50) becomes (200, 1340).
    return {x * scale, float(height) - y * scale};
}

vx::KeyCode InputTranslator::Translate(SDL_Keycode key)
{
    using K = vx::KeyCode;
    // The offsets rely on letters, digits and function keys being consecutive in both
    // enumerations: SDLK_c is 2 past SDLK_a and so maps to K::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return K(int(K::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return K(int(K::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return K(int(K::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_UP:
        return K::UpArrow;
    case SDLK_DOWN:
        return K::DownArrow;
    case SDLK_LEFT:
        return K::LeftArrow;
    case SDLK_RIGHT:
        return K::RightArrow;
    case SDLK_SPACE:
        return K::Space;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return K::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return K::Return;
    case SDLK_BACKSPACE:
        return K::Backspace;
    case SDLK_TAB:
        return K::Tab;
    case SDLK_DELETE:
        return K::Delete;
    case SDLK_LSHIFT:
        return K::LeftShift;
    case SDLK_RSHIFT:
        return K::RightShift;
    case SDLK_LCTRL:
        return K::LeftControl;
    case SDLK_RCTRL:
        return K::RightControl;
    case SDLK_LALT:
        return K::LeftAlt;
    case SDLK_RALT:
        return K::RightAlt;
    default:
        return K::None;
    }
}

bool InputTranslator::Handle(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true; // the finger events carry it
        feed.PointerMove(ToScreen(float(e.motion.x), float(e.motion.y)));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return true;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const vx::Vector2 mouse = ToScreen(float(e.button.x), float(e.button.y));
        if (e.button.button == SDL_BUTTON_LEFT) {
            feed.PrimaryButton(mouse, down);
        } else if (e.button.button == SDL_BUTTON_RIGHT) {
            // The position goes in before the button, so the click is seen where it happened even
            // without a preceding move event.
            vx::Input::FeedMouseMove(mouse);
            vx::Input::FeedMouseButton(1, down);
        } else if (e.button.button == SDL_BUTTON_MIDDLE) {
            vx::Input::FeedMouseButton(2, down);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        if (down && !e.key.repeat) {
            // SDL_TEXTINPUT does not carry Backspace or Return, so they are fed as characters
            // here, once per press because repeats are skipped.
            if (e.key.keysym.sym == SDLK_BACKSPACE) vx::Input::FeedText("\b");
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                vx::Input::FeedText("\n");
        }
        if (!e.key.repeat) feed.Key(Translate(e.key.keysym.sym), down);
        return true;
    }
    case SDL_TEXTINPUT:
        vx::Input::FeedText(e.text.text);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger coordinates are fractions of the window.
        vx::Vector2 p{e.tfinger.x * float(width), (1 - e.tfinger.y) * float(height)};
        // Fractions need no pixel scale, only the flip to a bottom-left origin: y 0.25 on a height
        // of 800 gives 600.
        if (e.type == SDL_FINGERDOWN)
            feed.FingerDown(int64_t(e.tfinger.fingerId), p);
        else if (e.type == SDL_FINGERMOTION)
            feed.FingerMove(int64_t(e.tfinger.fingerId), p);
        else
            feed.FingerUp(int64_t(e.tfinger.fingerId), p);
        return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, as opening needs; in the removal event it is an instance
        // id, hence the search there. A failed open adds nothing to the list.
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers.push_back(c);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        for (auto it = controllers.begin(); it != controllers.end(); ++it)
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
                SDL_GameControllerClose(*it);
                controllers.erase(it);
                break;
            }
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A:
            feed.Key(vx::KeyCode::GamepadA, down);
            break;
        case SDL_CONTROLLER_BUTTON_B:
            feed.Key(vx::KeyCode::GamepadB, down);
            // Escape is held per source, so letting go of B does not end an Escape that Back still
            // holds.
            feed.EscapeHeld(app::InputFeed::ControllerB, down);
            break;
        case SDL_CONTROLLER_BUTTON_BACK:
            feed.Key(vx::KeyCode::GamepadBack, down);
            feed.EscapeHeld(app::InputFeed::ControllerBack, down);
            break;
        default:
            break;
        }
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        // The axis peaks at 32767, so the key counts as down from a value of 11469 upwards.
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
            feed.Key(vx::KeyCode::GamepadRightTrigger, float(e.caxis.value) / 32767.0f > kTriggerThreshold);
        return true;
    default:
        return false;
    }
}

void InputTranslator::Update()
{
    vx::Vector2 stick;
    for (SDL_GameController* c : controllers) {
        vx::Vector2 s{float(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX)) / 32767.0f,
                      -float(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY)) / 32767.0f};
        // The stick pushed furthest wins rather than a sum: (0.6, 0) beats (0.3, 0.4), as 0.36 is
        // more than 0.25. SDL's y axis grows downwards, hence the minus sign above.
        if (s.sqrMagnitude() > stick.sqrMagnitude()) stick = s;
    }
    feed.Stick(stick);
}

void InputTranslator::ReleaseAll()
{
    feed.ReleaseAll();
}

} // namespace vexlo::desktop
