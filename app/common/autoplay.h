#pragma once
// The autoplay bot: plays the player's side like a person would, through the input the front
// end feeds. In play it steers with the joystick toward food and away from walls and snakes;
// otherwise it goes through whatever screen is up by pressing its buttons by name: the main
// menu's play button, the second chance (watch or skip, chosen from the seed), the loss screen's
// tap, the pause screen's resume, the level-complete screen's tap; over the open bridge of a won
// level it crosses into the next arena. While an advert shows it waits for it to end.

#include <cstdint>

namespace vexlo::app {

class Autoplay {
public:
    explicit Autoplay(uint32_t seed) : seed(seed) {}

    /// Called before every frame.
    void Step(double time, double dt);

private:
    /// What is on the screen, in the order the bot cares about.
    enum class Screen { None, Advert, Pause, SecondChance, Loss, LevelComplete, Menu, Play };
    static Screen CurrentScreen();
    /// The choice at the n-th second-chance offer: the same for the same seed on every machine.
    bool WatchSecondChance(int offer) const;
    void Steer(double time);
    void LiftFinger();

    uint32_t seed;
    Screen screen = Screen::None;
    double screenSince = 0;
    bool pressed = false;
    int offers = 0;
    bool steering = false;
    float lastX = 0, lastY = 0;
    double nextDecision = 0;
};

} // namespace vexlo::app
