/*
 * Fits both on-screen sticks to the player's options. Bind records the designed sizes and dead
 * zones, and Apply works from those records, not from what the sticks hold at the time, so
 * repeated changes don't pile up: size 1.5 followed by 1.2 ends at 1.2 times the design. Either
 * stick may be null and is then skipped.
 */
#include "game/options/joystick_feel.h"

#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/touch_stick.h"
#include "game/options/player_options.h"

namespace vexlo {

void JoystickFeel::Bind(vx::Joystick* j, vx::TouchStick* t)
{
    joystick = j;
    touchStick = t;
    if (j) {
        joystickDeadZone = j->deadZone;
        if (j->background) backgroundSize = j->background->sizeDelta;
        if (j->handle) handleSize = j->handle->sizeDelta;
    }
    if (t) {
        ringSize = t->ringSize;
        knobSize = t->knobSize;
        stickDeadZone = t->deadZone;
    }
    // Runs after the records are filled, as Apply would otherwise size the sticks from unfilled
    // ones.
    ApplyCurrent();
}

void JoystickFeel::Apply(const PlayerOptions& o)
{
    // At the defaults the designed values are put back exactly, not recomputed.
    const PlayerOptions d;
    const bool designed = o.joystickSize == d.joystickSize && o.joystickDeadZone == d.joystickDeadZone &&
                          o.joystickSensitivity == d.joystickSensitivity;
    if (joystick) {
        if (joystick->background)
            joystick->background->sizeDelta = designed ? backgroundSize : backgroundSize * o.joystickSize;
        if (joystick->handle)
            joystick->handle->sizeDelta = designed ? handleSize : handleSize * o.joystickSize;
        // The player's dead zone adds to the designer's, never lowers it.
        joystick->deadZone =
            designed ? joystickDeadZone : vx::Mathf::Max(joystickDeadZone, o.joystickDeadZone);
        // A designer's dead zone alone keeps its unscaled response; rescaling starts only with a
        // dead zone of the player's own.
        joystick->rescaleDeadZone = !designed && o.joystickDeadZone > 0;
        joystick->sensitivity = o.joystickSensitivity;
    }
    if (touchStick) {
        touchStick->ringSize = designed ? ringSize : ringSize * o.joystickSize;
        touchStick->knobSize = designed ? knobSize : knobSize * o.joystickSize;
        touchStick->deadZone = designed ? stickDeadZone : vx::Mathf::Max(stickDeadZone, o.joystickDeadZone);
        touchStick->sensitivity = o.joystickSensitivity;
    }
}

} // namespace vexlo
