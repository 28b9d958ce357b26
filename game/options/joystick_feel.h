#pragma once
// JoystickFeel: the player's joystick size, dead zone and sensitivity put into the sticks
// that steer the snake. The mouse and a game controller's stick drive the same on-screen
// joystick (as a drag from its centre), so the feel applies to them too.

#include "engine/math/vector2.h"
#include "game/options/options_follower.h"

namespace vx {
class Joystick;
class TouchStick;
} // namespace vx

namespace vexlo {

/// Keeps the joystick (and the alternative touch stick, when the scene has one) at the
/// designed size times the player's size, with the player's dead zone, rescaled so the stick
/// leaves it smoothly, and sensitivity. Bind records the designed values.
class JoystickFeel : public PlayerOptionsFollower
{
public:
    void Bind(vx::Joystick* joystick, vx::TouchStick* touchStick);

protected:
    void Apply(const PlayerOptions& options) override;

private:
    vx::Joystick* joystick = nullptr;
    vx::TouchStick* touchStick = nullptr;
    vx::Vector2 backgroundSize, handleSize;
    float joystickDeadZone = 0;
    float ringSize = 0, knobSize = 0, stickDeadZone = 0;
};

} // namespace vexlo
