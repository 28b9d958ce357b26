#pragma once
// MusicButton: mutes and unmutes all audio through the listener's volume, showing a speaker
// on or off. The state is not saved: it follows the listener volume of the running process,
// so every music button on screen agrees with the others.

#include "engine/scene/component.h"

#include <string>

namespace vx {
class Image;
}

namespace vexlo {

/// Bound to a button: ToggleMusic on click.
class MusicButton : public vx::Behaviour
{
public:
    std::string musicOn = "SpeakerOn";
    std::string musicOff = "SpeakerOff";
    vx::Image* imageMine = nullptr;
    bool isMusicOn = true;

    /// On when the listener volume is above 0 (keeping that volume), else off.
    void Awake() override;
    /// Shown again (the pause screen opening): the icon catches up with the listener at once.
    void OnEnable() override;
    /// Picks up a change made elsewhere (another music button, a settings screen).
    void Update() override;

    /// Listener volume = volume, the "on" image, isMusicOn.
    void TurnMusicOn(float volume);
    /// Listener volume 0, the "off" image, not isMusicOn.
    void TurnMusicOff();
    /// Off when on; on at volume 1 when off.
    void ToggleMusic();

private:
    void FollowListener();
};

} // namespace vexlo
