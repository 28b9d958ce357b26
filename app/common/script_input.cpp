/*
 * Turns names and pixel positions into engine input. Touch, mouse and key calls go to the
 * vx::Input feed functions, while PressButton clicks through the event system and then tells a
 * single observer. The last position of each finger, the observer and the key table live in
 * function-local statics, so they are shared by all callers for the life of the process.
 */
#include "app/common/script_input.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/scene/runtime.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace vexlo::app {
namespace {

// Maps lower-case names to key codes and is built on first use. The three loops rely on
// consecutive codes: i = 2 gives "c" as A + 2 and "f3" as F1 + 2.
const std::map<std::string, vx::KeyCode>& KeyNames()
{
    static const std::map<std::string, vx::KeyCode> names = [] {
        std::map<std::string, vx::KeyCode> m;
        for (int i = 0; i < 26; ++i) m[std::string(1, char('a' + i))] = vx::KeyCode(int(vx::KeyCode::A) + i);
        for (int i = 0; i < 10; ++i) m[std::string(1, char('0' + i))] = vx::KeyCode(int(vx::KeyCode::Alpha0) + i);
        for (int i = 0; i < 12; ++i) m["f" + std::to_string(i + 1)] = vx::KeyCode(int(vx::KeyCode::F1) + i);
        m["up"] = vx::KeyCode::UpArrow;
        m["down"] = vx::KeyCode::DownArrow;
        m["left"] = vx::KeyCode::LeftArrow;
        m["right"] = vx::KeyCode::RightArrow;
        m["space"] = vx::KeyCode::Space;
        m["escape"] = vx::KeyCode::Escape;
        m["return"] = vx::KeyCode::Return;
        m["enter"] = vx::KeyCode::Return;
        m["backspace"] = vx::KeyCode::Backspace;
        m["tab"] = vx::KeyCode::Tab;
        m["delete"] = vx::KeyCode::Delete;
        m["shift"] = vx::KeyCode::LeftShift;
        m["ctrl"] = vx::KeyCode::LeftControl;
        m["alt"] = vx::KeyCode::LeftAlt;
        return m;
    }();
    return names;
}

std::string Lower(std::string s)
{
    // The cast is needed because std::tolower is undefined for negative char values other than
    // EOF.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Last known place of each scripted finger, so "up" without a position lifts where it is.
std::map<int, vx::Vector2>& FingerPositions()
{
    static std::map<int, vx::Vector2> positions;
    return positions;
}

std::function<void(const std::string&)>& PressObserver()
{
    static std::function<void(const std::string&)> observer;
    return observer;
}

} // namespace

void ScriptInput::TouchDown(int finger, float x, float y)
{
    FingerPositions()[finger] = vx::Vector2(x, y);
    vx::Input::FeedTouch(finger, vx::Vector2(x, y), vx::TouchPhase::Began);
}

void ScriptInput::TouchMove(int finger, float x, float y)
{
    FingerPositions()[finger] = vx::Vector2(x, y);
    vx::Input::FeedTouch(finger, vx::Vector2(x, y), vx::TouchPhase::Moved);
}

void ScriptInput::TouchUp(int finger)
{
    auto it = FingerPositions().find(finger);
    // A finger with no recorded position lifts at a default Vector2. Entries stay in the map after
    // a lift, so a repeated "up" reuses the same place.
    vx::Vector2 at = it != FingerPositions().end() ? it->second : vx::Vector2();
    vx::Input::FeedTouch(finger, at, vx::TouchPhase::Ended);
}

void ScriptInput::TouchUp(int finger, float x, float y)
{
    FingerPositions()[finger] = vx::Vector2(x, y);
    vx::Input::FeedTouch(finger, vx::Vector2(x, y), vx::TouchPhase::Ended);
}

void ScriptInput::MouseMove(float x, float y) { vx::Input::FeedMouseMove(vx::Vector2(x, y)); }
void ScriptInput::MouseButton(int button, bool down) { vx::Input::FeedMouseButton(button, down); }

bool ScriptInput::IsKnownKey(const std::string& name) { return KeyNames().count(Lower(name)) > 0; }

void ScriptInput::Key(const std::string& name, bool down)
{
    auto it = KeyNames().find(Lower(name));
    // An unknown name feeds nothing and gives no warning; IsKnownKey lets a caller check
    // beforehand.
    if (it != KeyNames().end()) vx::Input::FeedKey(it->second, down);
}

bool ScriptInput::PressButton(const std::string& objectName)
{
    if (vx::EventSystem::ClickButtonByName(objectName)) {
        // Reached only when a button was really clicked, so a recording holds no failed presses.
        if (PressObserver()) PressObserver()(objectName);
        return true;
    }
    vx::Log::WarningFormat("script: no active button named '{0}'", objectName);
    return false;
}

void ScriptInput::SetPressObserver(std::function<void(const std::string&)> observer)
{
    PressObserver() = std::move(observer);
}

void ScriptInput::JoystickAnchor(float& x, float& y, float& radius)
{
    // The joystick floats: a finger anywhere in the lower part of the screen brings it up.
    x = float(vx::Screen::width()) * 0.5f;
    y = float(vx::Screen::height()) * 0.3f;
    // These are the fallback values: a 1080 by 1920 screen gives x 540, y 576 and radius 129.6.
    radius = float(std::min(vx::Screen::width(), vx::Screen::height())) * 0.12f;
    vx::Joystick* j = vx::CurrentWorld().FindObjectOfType<vx::Joystick>();
    if (j && j->background) {
        float r = j->background->ScreenRect().width * 0.5f;
        // Full deflection is half the background's width, so 300 pixels give 150. A width that
        // yields 1 or less, such as a rectangle not laid out yet, keeps the screen-based radius.
        if (r > 1) radius = r;
    }
}

} // namespace vexlo::app
