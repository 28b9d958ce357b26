#pragma once
// The engine calls behind input scripts and the autoplay bot: touches, mouse, keys and
// button presses, fed the way a front end feeds them.

#include <functional>
#include <string>

namespace vexlo::app {

struct ScriptInput {
    static void TouchDown(int finger, float x, float y);
    static void TouchMove(int finger, float x, float y);
    static void TouchUp(int finger);
    static void TouchUp(int finger, float x, float y);
    static void MouseMove(float x, float y);
    static void MouseButton(int button, bool down);
    static bool IsKnownKey(const std::string& name);
    static void Key(const std::string& name, bool down);
    /// Clicks the active button with that object name; false (and a warning) if none.
    static bool PressButton(const std::string& objectName);
    /// Told of every button PressButton clicked (a replay being recorded); empty stops.
    static void SetPressObserver(std::function<void(const std::string& objectName)> observer);
    /// Where a finger goes down to steer (screen pixels) and how far a full deflection is.
    static void JoystickAnchor(float& x, float& y, float& radius);
};

} // namespace vexlo::app
