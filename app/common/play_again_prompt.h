#pragma once
// The front end's way back into play while the game has no menu of its own: once the
// player's snake has died, a full-screen "Tap to play again" button comes up; pressing it
// does what the play button does (the player's play-pressed steps, then StartGamePlay).
// People tap it, the autoplay bot presses it by name, scripts can too ("button PlayAgainButton").

#include "engine/scene/component.h"

namespace vexlo::app {

class PlayAgainPrompt {
public:
    static constexpr const char* kButtonName = "PlayAgainButton";

    /// Called before every frame: shows the prompt a moment after the player died.
    void Step(double time);
    /// The play-button steps for the local player.
    static void PressPlay();

private:
    void Build();
    void Show(bool visible);

    vx::ComponentHandle root; // the prompt canvas's transform
    bool built = false;
    bool shown = false;
    double deadSince = -1;
};

} // namespace vexlo::app
