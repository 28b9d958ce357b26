#pragma once
// The autoplay bot: plays the player's side like a person would, through the input the
// front end feeds — it steers with the joystick toward food and away from walls and snakes,
// and goes through whatever screens are up (menus, death, second chance, loss).

namespace vexlo::app {

class Autoplay {
public:
    /// Called before every frame.
    void Step(double time, double dt);

private:
    bool steering = false;
    float lastX = 0, lastY = 0;
    double nextDecision = 0;
    double deadSince = -1;
};

} // namespace vexlo::app
