/*
 * Treats the listener volume as the shared state and isMusicOn as this button's copy of it; Update
 * refreshes the copy and the icon when the two disagree.
 */
#include "game/util/music_button.h"

#include "engine/audio/audio_listener.h"
#include "engine/ui/image.h"

namespace vexlo {

void MusicButton::Awake()
{
    FollowListener();
}

void MusicButton::OnEnable()
{
    FollowListener();
}

void MusicButton::Update()
{
    if ((vx::AudioListener::volume() > 0) != isMusicOn) FollowListener();
}

void MusicButton::FollowListener()
{
    if (vx::AudioListener::volume() > 0)
        TurnMusicOn(vx::AudioListener::volume());
    else
        TurnMusicOff();
}

void MusicButton::TurnMusicOn(float volume)
{
    vx::AudioListener::SetVolume(volume);
    if (imageMine) imageMine->sprite = musicOn;
    isMusicOn = true;
}

void MusicButton::TurnMusicOff()
{
    vx::AudioListener::SetVolume(0);
    if (imageMine) imageMine->sprite = musicOff;
    isMusicOn = false;
}

void MusicButton::ToggleMusic()
{
    // The volume before a mute is not remembered: muting at 0.5 and unmuting gives 1.
    if (isMusicOn)
        TurnMusicOff();
    else
        TurnMusicOn(1);
}

} // namespace vexlo
