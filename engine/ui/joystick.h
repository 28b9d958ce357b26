#pragma once
// Joystick: an on-screen stick. Put it on a UI object with a raycast-target graphic (the
// touch area); `background` is the stick's base inside that area and `handle` a child of
// the background anchored at its centre.
//
// Value: the pointer's offset from the background's centre divided by the background's
// radius (half its width), in the background's own units, so it does not depend on the
// screen's size or the canvas scale. Then, in order: the axis option zeroes the other
// axis; a length at or below deadZone reads zero (with rescaleDeadZone, a length above it
// is mapped from (deadZone, 1] onto (0, 1], so the stick leaves its dead zone smoothly); the
// length is multiplied by sensitivity; a length above 1 is cut to 1 (Dynamic: the
// background first follows the pointer by its excess over moveThreshold); snapping, when on,
// turns each axis into -1, 0 or 1 by the direction's sector. The handle sits at value x radius x
// handleRange. Only the pointer that pressed the stick moves it; release reads zero.
//
// Types: Fixed stays put; Floating and Dynamic hide the background while idle and show it
// centred where the pointer goes down (the background's pivot should be its centre).

#include "engine/ui/pointer_stick.h"

namespace vx {

class RectTransform;
class Transform;

enum class JoystickType { Fixed, Floating, Dynamic };
enum class AxisOptions { Both, Horizontal, Vertical };

class Joystick : public PointerStick
{
public:
    JoystickType joystickType = JoystickType::Fixed;
    float handleRange = 1;
    float deadZone = 0;
    bool rescaleDeadZone = false;
    /// Multiplies the deflection before it is cut to length 1 (more: less travel to the rim).
    float sensitivity = 1;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    /// Dynamic: how far (in radii) the pointer may pull before the base follows.
    float moveThreshold = 1;
    RectTransform* background = nullptr;
    RectTransform* handle = nullptr;

    float Horizontal() const;
    float Vertical() const;
    /// (Horizontal, Vertical); length at most 1.
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    bool isPressed() const { return isHeld(); }

    /// A stick under `parent`: a full-parent touch area with a transparent image, a
    /// background of `size` canvas units (centred, at the bottom third) and a handle.
    static Joystick& Create(Transform& parent, JoystickType type, float size = 300);

    void Start() override;

protected:
    bool CanBePressed() const override { return background != nullptr; }
    void Pressed(const PointerEventData& e) override;
    void Dragged(const PointerEventData& e) override;
    void Released() override;

private:
    void SetHandle();
    float Snap(float value, bool horizontal) const;
    Vector2 input;
};

} // namespace vx
