#pragma once
// TouchStick: the alternative touch stick. Put it on a UI object whose raycast-target
// graphic is the touch area (usually the whole screen, transparent). While a finger (or
// the mouse) is down on the area, a ring appears centred where it went down and a knob
// follows the pointer, held inside the ring; the direction is the knob's offset over the
// ring's radius x range, zero inside deadZone, then multiplied by sensitivity and cut to
// length 1. The ring and knob are
// child images the stick creates and restyles from the fields below every frame.

#include "engine/math/color.h"
#include "engine/ui/pointer_stick.h"

#include <string>

namespace vx {

class Image;

class TouchStick : public PointerStick
{
public:
    float ringSize = 240; // diameter, canvas units
    float knobSize = 100;
    Color ringColor{1, 1, 1, 0.35f};
    Color knobColor{1, 1, 1, 0.8f};
    std::string ringSprite = "ui/stick_ring";
    std::string knobSprite = "ui/stick_knob";
    float range = 1;    // knob travel as a share of the ring's radius
    float deadZone = 0; // share of the full deflection that reads zero
    float sensitivity = 1;
    bool hideWhenIdle = true;

    /// The current deflection, length at most 1; zero while idle.
    Vector2 activeDeviceDirection() const { return direction; }
    /// A pointer is holding the stick.
    bool isActive() const { return isHeld(); }
    Image* ring() const { return ringImage; }
    Image* knob() const { return knobImage; }

    void Awake() override;
    void LateUpdate() override { Restyle(); }

protected:
    bool CanBePressed() const override { return ringImage != nullptr; }
    void Pressed(const PointerEventData& e) override;
    void Dragged(const PointerEventData& e) override;
    void Released() override;

private:
    void Restyle();
    Image* ringImage = nullptr;
    Image* knobImage = nullptr;
    Vector2 direction;
};

} // namespace vx
